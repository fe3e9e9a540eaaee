#include "TGrundElement.h"

#include "EFejl.h"
#include "Katalog.h"
#include "OpstillingsFil.h"
#include "TApplication.h"

TGrundElement::TGrundElement(QWidget* owner) : TCustomControl(owner) {
  SetCursor(crHandPoint);
  setFocusPolicy(Qt::ClickFocus);
  OnKeyDown = [this](TObject* s, int& k, TShiftState sh) { ElementKeyDown(s, k, sh); };
  OnClick = [this](TObject* s) { ElementClick(s); };
  initFelter();
}

TGrundElement::~TGrundElement() = default;

void TGrundElement::initFelter() {
  const QWidget* foraelder = parentWidget();
  const int bredde = foraelder ? foraelder->width() : width();
  const int hojde = foraelder ? foraelder->height() - 62 : height();
  SetBounds(0, 32, bredde, hojde);
  FGitter.initFelter(width() / FFeltDim, height() / FFeltDim);
}

void TGrundElement::Paint() {
  TCanvas& c = Canvas();
  c.Brush().Color = FFeltfarve;
  c.Brush().Style = bsSolid;
  c.FillRect(TRect{0, 0, width(), height()});
  c.Pen().Color = udenOmrids ? FFeltfarve : FStregfarve;
  c.Pen().Width = 1;
  c.Pen().Style = psSolid;
  const int d = FFeltDim;
  TFelter& felter = FGitter.FeltR();
  for (int i = 1; i <= FGitter.AntalVandret(); ++i)
    for (int j = 1; j <= FGitter.AntalLodret(); ++j) {
      felter(i, j).R = TRect{(i - 1) * d, (j - 1) * d, i * d, j * d};
      paintFelt(i, j);
    }
}

void TGrundElement::paintFelt(int i, int j) {
  const Felter& felt = FGitter.FeltR()(i, j);
  TCanvas& c = Canvas();
  if (felt.feltID == 0) {
    c.Brush().Color = FFeltfarve;
    c.Rectangle(felt.R);
  } else if (felt.feltID == 1) {
    c.Brush().Color = FAktivfarve;
    if (anvendEllipse) c.Ellipse(felt.R);
    else c.Rectangle(felt.R);
  }
}

void TGrundElement::saetFelt(int i, int j, bool levende) {
  if (!FGitter.ErInde(i, j)) return;
  Felter& felt = FGitter.FeltR()(i, j);
  felt.feltID = felt.lagerID = levende ? 1 : 0;
  paintFelt(i, j);
  FGitter.SetGenerationsNo(0);
}

bool TGrundElement::generationGo() {
  if (FGitter.beregnNaesteGeneration() == 0) return false;
  opdaterFelter();
  return true;
}

void TGrundElement::opdaterFelter() {
  FGitter.opdaterFelter([this](int i, int j) { paintFelt(i, j); });
}

void TGrundElement::ElementClick(TObject*) { setFocus(); }

void TGrundElement::ElementKeyDown(TObject*, int&, TShiftState) {
  // Keys are the main window's business.
}

void TGrundElement::makeStruktur(int strukturNo) {
  initFelter();
  // Lays out the cells' rectangles, which the commit draws into.
  Repaint();
  if (const TStruktur* struktur = Struktur(strukturNo)) {
    if (!struktur->Passer(FGitter.AntalVandret(), FGitter.AntalLodret())) {
      ikkeFelterNok();
      return;
    }
    PlacerCeller(FGitter, struktur->celler);
  }
  opdaterFelter();
}

void TGrundElement::ikkeFelterNok() { VisInformation(QStringLiteral("Der er ikke felter nok til strukturen.")); }

void TGrundElement::GemOpstilling(const QString& aFilename) { GemOpstillingsfil(aFilename, SkrivOpstilling(FGitter)); }

void TGrundElement::HentOpstilling(const QString& aFilename) {
  initFelter();
  Repaint();
  const TLaesning laesning = IndlaesOpstilling(FGitter, LaesOpstillingsfil(aFilename));
  switch (laesning.udfald) {
    case luLaest: opdaterFelter(); break;
    case luForStor: ikkeFelterNok(); break;
    case luIkkeTal:
    case luUdenforTal:
    case luUdenfor: throw EFejl(Laesefejl(laesning, aFilename, FGitter.AntalVandret(), FGitter.AntalLodret()));
  }
}
