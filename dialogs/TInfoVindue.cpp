/*
 * Builds the window and button bar shared by the information windows, and puts off reading the
 * panels until the window is first shown. The constructor stores the form file's name in FFormfil;
 * setVisible takes it from there, has TFormLaeser fill the window, and then shows it. An empty
 * FFormfil means that there is nothing left to read.
 */
#include "dialogs/TInfoVindue.h"

#include "kit/CompoTekst.h"
#include "kit/Felter.h"
#include "platform/Haandter.h"
#include "dialogs/Ikon.h"
#include "platform/TFont.h"
#include "platform/TFormLaeser.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"

#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <utility>

namespace {

constexpr int Bredde = 376, FunkHojde = 44;

}  // namespace

TInfoVindue::TInfoVindue(int hojde, TColor skriftfarve, QString formfil, QWidget* parent)
    : TForm(parent), FFormfil(std::move(formfil)) {
  setWindowTitle(tr("Information"));
  setFont(TFont(QStringLiteral("Tahoma"), -11, skriftfarve).ToQFont());
  QPalette palet = palette();
  // A QFont carries no colour, so the text colour has to reach the window through its palette as
  // well.
  palet.setColor(QPalette::WindowText, ColorToQColor(skriftfarve));
  setPalette(palet);
  SetFastDialog(Bredde, hojde);

  funkPanel = new TPanel(this);
  funkPanel->setObjectName(QStringLiteral("funkPanel"));
  funkPanel->setGeometry(0, hojde - FunkHojde, Bredde, FunkHojde);

  Image1 = new QLabel;
  Image1->setObjectName(QStringLiteral("Image1"));
  const QPixmap ikon = QPixmap::fromImage(CelvariaIkon());
  Image1->setPixmap(ikon);
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Image1->resize(ikon.size());
  funkPanel->Tilfoej(Image1, alLeft, TMargins{3, 3, 0, 0});

  Label1 = new TLabel;
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->SetCaption(QStringLiteral("Celvaria version 1.0"));
  Label1->SetWordWrap(true);
  Label1->SetFont(TFont(QStringLiteral("Tahoma"), -16, clBlack));
  Label1->SetWidth(122);
  funkPanel->Tilfoej(Label1, alLeft, TMargins{12, 2, 0, 0});

  lukKnap = new QPushButton(tr("Luk"));
  lukKnap->setObjectName(QStringLiteral("lukKnap"));
  lukKnap->resize(75, 30);
  connect(lukKnap, &QPushButton::clicked, this, Haandter(this, &TInfoVindue::lukKnapClick));
  funkPanel->Tilfoej(lukKnap, alRight, TMargins{0, 6, 6, 6});
}

void TInfoVindue::lukKnapClick() { close(); }

void TInfoVindue::setVisible(bool synlig) {
  if (synlig && !FFormfil.isEmpty()) {
    // The name is taken out before the reading starts, so a file that fails is not tried again at
    // the next showing, and a nested call cannot read it twice.
    const QString formfil = std::exchange(FFormfil, QString());
    KoerHaandter([&] {
      // Lists the classes the form file's objects may need besides the window itself.
      TFormLaeser::LaesFil(this, formfil,
                           {&TTekstInfo::staticMetaObject, &TCompoTekst::staticMetaObject, &TLabel::staticMetaObject});
    });
  }
  TForm::setVisible(synlig);
}
