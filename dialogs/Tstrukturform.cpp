/*
 * Builds the control panel on demand and turns its clicks and keys into signals. The constructor
 * sets up an empty window; Byg makes the controls at the first showing, or earlier when an
 * accessor asks for one. Options that arrive before that wait in FVenterOptioner and are shown
 * silently at the end of Byg. Whether strukturListe is set tells all of this code if the controls
 * exist. Colour choices from both pickers pass through farveValg, which keeps entry 0 and the
 * index reported for it in step.
 */
#include "dialogs/Billednumre.h"
#include "dialogs/Tstrukturform.h"

#include "platform/Haandter.h"
#include "dialogs/StrukturListe.h"
#include "dialogs/TFarveBoks.h"
#include "platform/TFont.h"
#include "platform/TImageList.h"
#include "platform/TPanel.h"
#include "platform/TRadioGroup.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Sizes the label to its text, as no layout does it. The size depends on the font inherited from
// the parent, so the form's font must be set before this is called.
QLabel* Etiket(QWidget* foraelder, const char* navn, const QString& tekst, int x, int y) {
  auto* etiket = new QLabel(tekst, foraelder);
  etiket->setObjectName(QString::fromLatin1(navn));
  etiket->move(x, y);
  etiket->resize(etiket->sizeHint());
  return etiket;
}

}  // namespace

// Keeps a pointer to the image list, not a copy: the list must still exist when Byg reads the
// icons, which may be much later.
Tstrukturform::Tstrukturform(const TImageList& billeder, QWidget* parent) : TForm(parent), FBilleder(&billeder) {
  setObjectName(QStringLiteral("strukturform"));
  setWindowTitle(tr("Indsæt struktur"));
  setFont(TFont(QStringLiteral("Tahoma"), -11, clWindowText).ToQFont());
  SetFastDialog(374, 582);
  SetTopmost(true);
  move(8, 8);
}

void Tstrukturform::Byg() {
  // Makes repeated calls harmless. LavListe sets strukturListe first of all, so a call to
  // VisOptioner further down finds the controls present.
  if (strukturListe) return;
  LavListe();
  Label1 = Etiket(this, "Label1", tr("Resultatet er afhængig af følgende naturlove:"), 6, 279);
  Label1->setEnabled(false);
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setPlainText(
      tr("Fødsel: Tomt felt med præcis 3 naboer.\n"
         "Død: Felt med mindre end 2 naboer eller flere end 3 naboer.\n"
         "\n"
         "Bevarer livet: Felt med 2 eller 3 naboer."));
  Memo1->setEnabled(false);
  Memo1->setGeometry(0, 298, 374, 66);
  Label2 = Etiket(this, "Label2", tr("Start et nyt univers:"), 6, 370);

  FsizeBox = new TRadioGroup(tr("Feltstørrelse"), {tr("Lille"), tr("Middel"), tr("Stor")}, 3, this);
  FsizeBox->setObjectName(QStringLiteral("sizeBox"));
  FsizeBox->setGeometry(0, 389, 374, 44);
  FsizeBox->setToolTip(tr("Gem eventuelt eksisterende struktur før ændring af feltstørrelse"));
  // Selected before OnClick is set, so building the dialog does not ask for a new cell size.
  FsizeBox->SetItemIndex(0);
  FsizeBox->OnClick = [this](TObject*) { emit setFeltDim(FsizeBox->ItemIndex()); };

  auto* Panel1 = new QWidget(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setGeometry(0, 433, 374, 31);
  FfigurBox = new QCheckBox(tr("Anvend ellipser"), Panel1);
  FfigurBox->setObjectName(QStringLiteral("figurBox"));
  FfigurBox->setGeometry(3, 3, 120, 25);
  FomridsBox = new QCheckBox(tr("Uden feltomrids"), Panel1);
  FomridsBox->setObjectName(QStringLiteral("omridsBox"));
  FomridsBox->setGeometry(129, 3, 120, 25);
  // A change made by the program counts as a click too.
  connect(FfigurBox, &QCheckBox::toggled, this, Haandter(this, &Tstrukturform::setFigurer));
  connect(FomridsBox, &QCheckBox::toggled, this, Haandter(this, &Tstrukturform::setOmrids));

  auto* Panel2 = new QWidget(this);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  Panel2->setGeometry(0, 464, 374, 72);
  Etiket(Panel2, "Label3", tr("Baggrundsfarve"), 16, 8);
  Etiket(Panel2, "Label4", tr("Feltfarve"), 170, 8);
  FfarveBoksBg = new TFarveBoks(Panel2);
  FfarveBoksBg->setObjectName(QStringLiteral("farveBoksBg"));
  FfarveBoksBg->setGeometry(16, 27, 128, 33);
  FfarveBoksBg->SetSelectedColor(clBlack);
  FfarveBoksFelt = new TFarveBoks(Panel2);
  FfarveBoksFelt->setObjectName(QStringLiteral("farveBoksFelt"));
  FfarveBoksFelt->setGeometry(170, 27, 128, 33);
  FfarveBoksFelt->SetSelectedColor(clMoneyGreen);
  // Each picker brings its own memory, passed by reference, and its own signal; the rest of the
  // handling is shared.
  connect(FfarveBoksBg, &TFarveBoks::Valgt, this, [this](int index) {
    KoerHaandter([&] { farveValg(FfarveBoksBg, FBgValgtFra, index, &Tstrukturform::bgFarveValgt); });
  });
  connect(FfarveBoksFelt, &TFarveBoks::Valgt, this, [this](int index) {
    KoerHaandter([&] { farveValg(FfarveBoksFelt, FFeltValgtFra, index, &Tstrukturform::aktivFarveValgt); });
  });

  LavBund(*FBilleder);
  if (FVenterOptioner) {
    // What the main window already has: nothing to report back.
    const QSignalBlocker stille(this);
    VisOptioner(*FVenterOptioner);
    // Emptied only after use, because VisOptioner works on a reference into it.
    FVenterOptioner.reset();
  }
}

void Tstrukturform::setVisible(bool synlig) {
  // The controls must be there before the window shows, and hiding a dialog that was never opened
  // should not build them.
  if (synlig) Byg();
  TForm::setVisible(synlig);
}

void Tstrukturform::LavListe() {
  strukturListe = new QTableWidget(int(StrukturTekster.size()), 4, this);
  strukturListe->setObjectName(QStringLiteral("strukturListe"));
  strukturListe->setGeometry(0, 0, 374, 273);
  strukturListe->setHorizontalHeaderLabels({tr("Type"), tr("Art"), tr("Resultat"), tr("Levetid")});
  strukturListe->verticalHeader()->hide();
  // Fourteen rows of 17 take 238 of the list's 273 pixels, leaving 35 for the header and frame.
  strukturListe->verticalHeader()->setDefaultSectionSize(17);
  strukturListe->setShowGrid(true);
  strukturListe->setEditTriggers(QAbstractItemView::NoEditTriggers);
  strukturListe->setSelectionBehavior(QAbstractItemView::SelectRows);
  strukturListe->setSelectionMode(QAbstractItemView::SingleSelection);
  strukturListe->setWordWrap(false);
  strukturListe->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The three fixed widths add up to 312 of 374, so at most 62 pixels remain for "Levetid". With
  // the horizontal scroll bar off, anything wider would be out of reach.
  strukturListe->setColumnWidth(0, 60);
  strukturListe->setColumnWidth(1, 120);
  strukturListe->setColumnWidth(2, 132);
  // "Levetid" fills what the others leave. The header never stretches its
  // last column below the width it had when stretching was switched on: let
  // that be the smallest, or the column runs on past the list's edge and its
  // centred caption is cut.
  QHeaderView* hoved = strukturListe->horizontalHeader();
  hoved->resizeSection(3, hoved->minimumSectionSize());
  hoved->setStretchLastSection(true);
  // Tab leaves the list; the arrow keys move between its rows.
  strukturListe->setTabKeyNavigation(false);
  // The row number is the catalogue index that makeStruktur reports later. Sorting the table or
  // inserting rows would break that link.
  for (int raekke = 0; raekke < int(StrukturTekster.size()); ++raekke) {
    const TStrukturTekst& t = StrukturTekster[std::size_t(raekke)];
    int kolonne = 0;
    for (const char* tekst : {t.type, t.art, t.resultat, t.levetid})
      strukturListe->setItem(raekke, kolonne++, new QTableWidgetItem(tr(tekst)));
  }
  connect(strukturListe, &QTableWidget::cellDoubleClicked, this, Haandter(this, &Tstrukturform::strukturListeDblClick));
  // For Return and Enter, which eventFilter treats as a double click.
  strukturListe->installEventFilter(this);
}

void Tstrukturform::LavBund(const TImageList& billeder) {
  funkPanel = new TPanel(this);
  funkPanel->setObjectName(QStringLiteral("funkPanel"));
  funkPanel->setGeometry(0, 551, 374, 31);
  // Makes one button of the bar and returns it, so that the caller can add an icon or a tooltip.
  // The handler may be one of the form's signals, as for infoLitt and info; the click is then sent
  // straight on.
  const auto knap = [this](const char* navn, const QString& tekst, int bredde, TAlign align, auto handler) {
    auto* k = new QPushButton(tekst);
    k->setObjectName(QString::fromLatin1(navn));
    k->resize(bredde, 23);
    connect(k, &QPushButton::clicked, this, handler);
    funkPanel->Tilfoej(k, align);
    return k;
  };
  knap("infoLittKnap", QString(), 20, alLeft, Haandter(this, &Tstrukturform::infoLitt))->setIcon(billeder.Ikon(bnInfoLitt));
  knap("infoknap", QString(), 20, alLeft, Haandter(this, &Tstrukturform::info))->setIcon(billeder.Ikon(bnInfo));
  QPushButton* lov = knap("lovKnap", QString(), 20, alLeft, Haandter(this, &Tstrukturform::lovKnapClick));
  lov->setIcon(billeder.Ikon(bnLove));
  lov->setToolTip(tr("Klik her for at ændre naturlove"));
  knap("loadKnap", tr("Vælg"), 75, alRight, Haandter(this, &Tstrukturform::loadKnapClick));
  knap("loadLukKnap", tr("Vælg og luk"), 75, alRight, Haandter(this, &Tstrukturform::loadLukKnapClick));
  knap("lukKnap", tr("Luk"), 75, alRight, Haandter(this, &Tstrukturform::lukKnapClick));
}

void Tstrukturform::VisOptioner(const TOptioner& optioner) {
  if (!strukturListe) {
    // A later call replaces options that are still waiting.
    FVenterOptioner = optioner;
    return;
  }
  FsizeBox->SetItemIndex(optioner.feltSize);
  // toggled is raised only by a change: on a box that is still unchecked, false reports nothing.
  FfigurBox->setChecked(optioner.feltElipser);
  FomridsBox->setChecked(optioner.udenOmrids);
  // Sets the colour shown in the box but leaves the picker's entry 0 and its remembered index
  // alone. "Valgt farve" therefore keeps its starting colour until the user chooses a cell.
  FfarveBoksBg->SetSelectedColor(BgPaletFarve(optioner.bgIndex));
  FfarveBoksFelt->SetSelectedColor(FeltPaletFarve(optioner.aktivIndex));
}

// Until the pickers exist, their entries are the palette's.
TColor Tstrukturform::BgPaletFarve(int index) const {
  return FfarveBoksBg ? FfarveBoksBg->Farve(index) : PaletFarve(index);
}

// The pickers hold separate colours, so index 0 can give one colour here and another in
// BgPaletFarve.
TColor Tstrukturform::FeltPaletFarve(int index) const {
  return FfarveBoksFelt ? FfarveBoksFelt->Farve(index) : PaletFarve(index);
}

int Tstrukturform::ValgtRaekke() const {
  if (!strukturListe) return -1;
  const QModelIndexList valgte = strukturListe->selectionModel()->selectedRows();
  // The list allows a single selected row, so the first is the only one.
  return valgte.isEmpty() ? -1 : valgte.first().row();
}

bool Tstrukturform::eventFilter(QObject* objekt, QEvent* event) {
  if (objekt == strukturListe && event->type() == QEvent::KeyPress) {
    const int tast = static_cast<QKeyEvent*>(event)->key();
    if (tast == Qt::Key_Return || tast == Qt::Key_Enter) {
      KoerHaandter([this] { strukturListeDblClick(); });
      // The key is used up here; neither the list nor the dialog sees it. Other keys go on as
      // usual.
      return true;
    }
  }
  return TForm::eventFilter(objekt, event);
}

// Shared by the double click, the Return key, "Vælg" and "Vælg og luk". It goes by the selected
// row, and without one nothing is sent.
void Tstrukturform::strukturListeDblClick() {
  const int raekke = ValgtRaekke();
  if (raekke >= 0) emit makeStruktur(raekke);
}

void Tstrukturform::loadKnapClick() { strukturListeDblClick(); }

void Tstrukturform::loadLukKnapClick() {
  // The request is sent before the window closes. With no row selected the window closes all the
  // same.
  strukturListeDblClick();
  close();
}

void Tstrukturform::lukKnapClick() { close(); }

void Tstrukturform::lovKnapClick() {
  // Does nothing until KendLovform has supplied the dialog.
  if (FLovform) FLovform->Vis();
}

// Suppose entry 7 is chosen: entry 0 takes over its colour, valgtFra becomes 7 and 7 is reported.
// Choosing entry 0 next reports 7 again with the same colour. Before any cell has been chosen,
// entry 0 reports index 0 and its starting colour.
void Tstrukturform::farveValg(TFarveBoks* boks, int& valgtFra, int index,
                              void (Tstrukturform::*signal)(int, TColor)) {
  // The picker sends -1 for a colour outside the palette, which has no index to report.
  if (index < 0) return;
  // Read while index is still the entry clicked; below, index may be replaced by the remembered
  // one.
  const TColor farve = boks->Farve(index);
  // "Valgt farve" always shows the last colour chosen in this picker.
  // Choosing it reports the entry that colour came from: entry 0 starts
  // black at every run, so its own index would not bring the colour back
  // from the options file.
  if (index == 0) {
    index = valgtFra;
  } else {
    boks->SetFarve(0, farve);
    valgtFra = index;
  }
  emit(this->*signal)(index, farve);
}
