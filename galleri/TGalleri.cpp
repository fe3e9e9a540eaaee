#include "galleri/TGalleri.h"

#include <QPainter>
#include <functional>

namespace {

constexpr int Margen = 12;
constexpr int FeltgitreY = 680;

// A glider of five cells in a 32 × 32 picture, in the given colour.
QImage Glider(QColor farve) {
  QImage b(32, 32, QImage::Format_RGB32);
  b.fill(Qt::white);
  QPainter p(&b);
  for (const QPoint c : {QPoint(1, 0), QPoint(2, 1), QPoint(0, 2), QPoint(1, 2), QPoint(2, 2)})
    p.fillRect(5 + c.x() * 8, 5 + c.y() * 8, 7, 7, farve);
  return b;
}

const char* const Tilstande[] = {"Normal", "Aktiv", "Over", "OverAktiv", "Inaktiv"};

}  // namespace

TGalleri::TGalleri(QWidget* parent) : TCustomControl(parent) {
  SetColor(clBtnFace);
  FBaggrund.SetArt(rtInd);
  FBaggrund.SetBredde(1);
  FBaggrund.SetFarveFelt(true);
  FBaggrund.SetFeltFarve(clInfoBk);

  // Vertical bars of every preset, then horizontal ones of three.
  for (int type = 1; type <= 7; ++type) {
    Bar b{std::make_unique<TRulBar>(), Rect(0, 0, 0, 0), 10};
    b.bar->SetRulBarType(TRulBarType(type));
    b.bar->SetMedTimer(true);
    b.bar->SetPosition(type + 1);
    FBarer.push_back(std::move(b));
  }
  for (int type : {1, 4, 7}) {
    Bar b{std::make_unique<TRulBar>(), Rect(0, 0, 0, 0), 20};
    b.bar->SetRulBarType(TRulBarType(type));
    b.bar->SetOrientering(orVandret);
    b.bar->SetMedTimer(true);
    b.bar->SetPosition(5 * (type - 1) / 2);
    FBarer.push_back(std::move(b));
  }

  LavFeltgitre(FeltgitreY);

  OnMouseDown = [this](TObject*, TMouseButton knap, TShiftState, int X, int Y) {
    if (knap != mbLeft) return;
    FAktivBar = Ramt(X, Y);
    if (FAktivBar) FAktivBar->MusDown(X, Y);
  };
  OnMouseMove = [this](TObject*, TShiftState, int X, int Y) {
    if (FAktivBar) FAktivBar->MusMove(X, Y);
  };
  OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int X, int Y) {
    if (FAktivBar) FAktivBar->MusUp(X, Y);
    FAktivBar = nullptr;
  };
}

TGalleri::~TGalleri() = default;

TRulBar* TGalleri::Ramt(int X, int Y) {
  for (Bar& b : FBarer) {
    const TRect& c = b.bar->Geometri().CRekt;
    if (X >= c.Left && X <= c.Right && Y >= c.Top && Y <= c.Bottom) return b.bar.get();
  }
  return nullptr;
}

void TGalleri::Overskrift(int x, int y, const QString& tekst) {
  Canvas().Font() = TFont(QStringLiteral("Tahoma"), -13, clBlack, fsBold);
  Canvas().Brush().Style = bsClear;
  Canvas().TextOut(x, y, tekst);
  Canvas().Brush().Style = bsSolid;
}

void TGalleri::Etiket(const TRect& r, const QString& tekst) {
  TCompoTekst etiket;
  etiket.SetAlignLodret(tlOppe);
  etiket.SkrivTekst(Canvas(), Rect(r.Left - 10, r.Bottom + 4, r.Right + 10, r.Bottom + 20), FEtiketFont, tekst, 0);
}

void TGalleri::Paint() {
  Rammer(Margen);
  Tekster(140);
  Rulleskakter(400);
  Feltgitre(FeltgitreY);
}

void TGalleri::Rammer(int y) {
  Overskrift(Margen, y, QStringLiteral("Rammer"));
  struct Eksempel {
    const char* navn;
    std::function<void(TXRamme&)> saet;
    std::function<void(TXRamme&, TCanvas&, const TRect&)> tegn;
  };
  const auto ramme = [](TXRamme& r, TCanvas& c, const TRect& R) { r.MakeRamme(c, R); };
  const std::vector<Eksempel> eksempler = {
      {"Flad 2", [](TXRamme& r) { r.SetArt(rtIngen); r.SetBredde(2); }, ramme},
      {"Hævet 2", [](TXRamme& r) { r.SetArt(rtUd); r.SetBredde(2); }, ramme},
      {"Sænket 2", [](TXRamme& r) { r.SetArt(rtInd); r.SetBredde(2); }, ramme},
      {"Hævet 4, D 1", [](TXRamme& r) { r.SetArt(rtUd); r.SetBredde(4); r.SetDybde(1); }, ramme},
      {"Sænket 6, D 2", [](TXRamme& r) { r.SetArt(rtInd); r.SetBredde(6); r.SetDybde(2); }, ramme},
      {"Riflet 6, 1/1", [](TXRamme& r) { r.SetArt(rtRiflet); r.SetBredde(6); r.SetDybde(1); r.SetRifleBredde(1); }, ramme},
      {"Riflet 8, 2/1", [](TXRamme& r) { r.SetArt(rtRiflet); r.SetBredde(8); r.SetDybde(2); r.SetRifleBredde(1); }, ramme},
      {"Fyld og omrids",
       [](TXRamme& r) {
         r.SetArt(rtUd); r.SetBredde(3); r.SetFarveFelt(true); r.SetFeltFarve(clInfoBk); r.SetOmrids(true);
       }, ramme},
      {"Bredde 0, fyld", [](TXRamme& r) { r.SetFarveFelt(true); r.SetFeltFarve(clLime); r.SetOmrids(true); }, ramme},
      {"Aktiv farve",
       [](TXRamme& r) { r.SetBredde(3); r.SetAktivFarve(clRed); r.SetFarveAktiv(true); }, ramme},
      {"Art: sænket",
       [](TXRamme& r) { r.SetArt(rtUd); r.SetBredde(2); r.SetAnvendOmrids(true); r.SetFarveFelt(true); r.SetFeltFarve(clWhite); },
       [](TXRamme& r, TCanvas& c, const TRect& R) { r.MakeRammeArt(c, R, rtInd); }},
      {"Standard ud", [](TXRamme&) {}, [](TXRamme& r, TCanvas& c, const TRect& R) { r.MakeStandard(c, R, rrUd); }},
      {"Standard ind", [](TXRamme&) {}, [](TXRamme& r, TCanvas& c, const TRect& R) { r.MakeStandard(c, R, rrInd); }},
  };
  int x = Margen;
  for (const Eksempel& e : eksempler) {
    TXRamme r;
    e.saet(r);
    const TRect R = Rect(x, y + 28, x + 56, y + 28 + 56);
    e.tegn(r, Canvas(), R);
    Etiket(R, QString::fromUtf8(e.navn));
    x += 76;
  }
}

void TGalleri::Tekster(int y) {
  Overskrift(Margen, y, QStringLiteral("Tekster"));
  struct Eksempel {
    const char* navn;
    std::function<void(TCompoTekst&)> saet;
    const char* tekst;
    std::uint8_t sit;
  };
  const std::vector<Eksempel> eksempler = {
      {"Centreret", [](TCompoTekst&) {}, "Midt i feltet", FeltSit::Normal},
      {"Venstre, oppe", [](TCompoTekst& t) { t.SetAlignVandret(tvVenstre); t.SetAlignLodret(tlOppe); t.SetMargenVenstre(4); t.SetMargenOppe(2); },
       "Oppe til venstre", FeltSit::Normal},
      {"Højre, nede", [](TCompoTekst& t) { t.SetAlignVandret(tvHojre); t.SetAlignLodret(tlNede); t.SetMargenHojre(4); t.SetMargenNede(2); },
       "Nede til højre", FeltSit::Normal},
      {"Skåret", [](TCompoTekst&) {}, "En alt for lang linje der skæres af", FeltSit::Normal},
      {"Aktiv (+2, +2)", [](TCompoTekst&) {}, "Aktivt felt", FeltSit::Aktiv},
      {"Genvej", [](TCompoTekst& t) { t.SetGenkey(true); }, "&Fil og &&", FeltSit::Normal},
      {"Ombrudt", [](TCompoTekst& t) { t.SetOpdelTekst(true); t.SetMargenVenstre(8); t.SetMargenOppe(2); t.SetLinieAfstand(1); },
       "Venstre musknap indsætter, højre fjerner allerede indsat.", FeltSit::Normal},
      {"Lodret", [](TCompoTekst& t) { t.SetLodretTekst(true); }, "Lodret", FeltSit::Normal},
      {"Relief ud",
       [](TCompoTekst& t) {
         t.SetTypeTekst(true); t.SetNormal(ttUd); t.SetDybdeLodret(1); t.SetDybdeVandret(1);
         t.SetFontDybde(TFont(QStringLiteral("Tahoma"), -16, clWhite, fsBold));
       }, "Relief", FeltSit::Normal},
      {"Relief ind",
       [](TCompoTekst& t) {
         t.SetTypeTekst(true); t.SetNormal(ttInd); t.SetDybdeLodret(2); t.SetDybdeVandret(2);
         t.SetFontDybde(TFont(QStringLiteral("Tahoma"), -16, clGray, fsBold));
       }, "Relief", FeltSit::Normal},
  };
  const TFont font(QStringLiteral("Tahoma"), -13, clBlack);
  const TFont relief(QStringLiteral("Tahoma"), -16, clNavy, fsBold);
  int x = Margen, top = y + 28;
  for (std::size_t i = 0; i < eksempler.size(); ++i) {
    const Eksempel& e = eksempler[i];
    TCompoTekst t;
    t.FontAktiv() = TFont(QStringLiteral("Tahoma"), -13, clMaroon);
    e.saet(t);
    const bool lodret = t.LodretTekst(), ombrudt = t.OpdelTekst();
    const TRect R = Rect(x, top, x + (lodret ? 40 : 150), top + (lodret ? 110 : ombrudt ? 60 : 40));
    FBaggrund.MakeRamme(Canvas(), R);
    t.SkrivTekst(Canvas(), Rect(R.Left + 1, R.Top + 1, R.Right, R.Bottom), t.TypeTekst() ? relief : font,
                 QString::fromUtf8(e.tekst), e.sit);
    Etiket(R, QString::fromUtf8(e.navn));
    x = R.Right + 24;
    if (x > 850) {
      x = Margen;
      top += 70;
    }
  }
}

void TGalleri::Rulleskakter(int y) {
  Overskrift(Margen, y, QStringLiteral("Rullebjælker"));
  const int top = y + 28;
  int x = Margen + 16, raekke = 0;
  for (Bar& b : FBarer) {
    // A bar lies along the right or the bottom edge of the rectangle it is given.
    if (b.bar->Orientering() == orLodret) {
      b.R = Rect(x - 30, top, x + b.bar->Bredde() + 1, top + 200);
      x += 76;
    } else {
      b.R = Rect(600, top + raekke * 70, 960, top + raekke * 70 + 44);
      ++raekke;
    }
    b.bar->BeregnDim(Canvas(), b.R, b.antal);
    b.bar->Paint();
    const TRect& c = b.bar->Geometri().CRekt;
    Etiket(Rect(c.Left - 20, c.Top, c.Right + 20, c.Bottom), QStringLiteral("rbType%1").arg(int(b.bar->RulBarType())));
  }
}

void TGalleri::LavFeltgitre(int y) {
  const int top = y + 28;

  // A text grid of 2 × 3 fields paging through 20 items with its scroll bar,
  // which the gallery, as the grid's owner, hands the mouse.
  FSider = new TTekstFelter(this);
  FSider->SetBounds(Margen, top, 260, 190);
  FSider->GrundRamme()->SetArt(rtInd);
  FSider->GrundRamme()->SetBredde(2);
  FSider->GrundRamme()->SetAfstandLodret(4);
  FSider->GrundRamme()->SetAfstandVandret(4);
  FSider->SetColor(clBtnFace);
  FSider->FeltRamme()->SetArt(rtUd);
  FSider->FeltRamme()->SetBredde(2);
  FSider->FeltRamme()->SetAfstandLodret(3);
  FSider->FeltRamme()->SetAfstandVandret(3);
  FSider->SetReaktion(rtInd);
  FSider->SetAntalVandret(2);
  FSider->SetAntalLodret(3);
  FSider->SetAntalFelter(6);
  FSider->SetFont(TFont(QStringLiteral("Tahoma"), -13, clBlack));
  FFeltTekst.FontAktiv() = TFont(QStringLiteral("Tahoma"), -13, clMaroon, fsBold);
  FSider->SetCompoTekst(&FFeltTekst);
  for (int i = 1; i <= 20; ++i) FSider->Tekst(i - 1, QStringLiteral("Felt %1").arg(i));
  FSideBar.SetRulBarType(rbType1);
  FSideBar.SetMedTimer(true);
  FSideBar.SetAfstand(3);
  FSider->SetRulBar(&FSideBar);
  FSider->SetAntalIalt(20);
  FSider->SetStartNr(4);
  FSider->InitAktiv(3);
  FSider->OnMouseDown = [this](TObject*, TMouseButton knap, TShiftState, int X, int Y) {
    if (knap == mbLeft) FSideBar.MusDown(X, Y);
  };
  FSider->OnMouseMove = [this](TObject*, TShiftState, int X, int Y) { FSideBar.MusMove(X, Y); };
  FSider->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int X, int Y) { FSideBar.MusUp(X, Y); };

  // Bitmap fields in the five states: pictures 0 (normal), 1 (hovered) and
  // 2 (active) shared by all, an inactive field its own number's, blended.
  FBilleder.Add(Glider(QColor(20, 40, 140)));
  FBilleder.Add(Glider(QColor(230, 120, 0)));
  FBilleder.Add(Glider(QColor(200, 0, 0)));
  FBilleder.Add(Glider(QColor(0, 120, 0)));
  FBilleder.Add(Glider(QColor(20, 40, 140)));
  FBilleder.SetBlendColor(clSilver);
  FBilledfelter = new TBitmapFelter(this);
  FBilledfelter->SetBounds(300, top, 5 * 60 + 10, 62);
  FBilledfelter->SetColor(clBtnFace);
  FBilledfelter->GrundRamme()->SetBredde(0);
  FBilledfelter->FeltRamme()->SetArt(rtUd);
  FBilledfelter->FeltRamme()->SetBredde(2);
  FBilledfelter->FeltRamme()->SetAfstandLodret(10);
  FBilledfelter->SetReaktion(rtInd);
  FBilledfelter->SetOverReaktion(rtRiflet);
  FBilledfelter->FeltRamme()->SetDybde(1);
  FBilledfelter->FeltRamme()->SetRifleBredde(0);
  FBilledfelter->SetAntalVandret(5);
  FBilledfelter->SetAntalLodret(1);
  FBilledfelter->SetAntalFelter(5);
  TFeltBit& bit = *FBilledfelter->FeltBitmap();
  bit.SetBitmapListe(&FBilleder);
  bit.SetBitType(btTrio);
  bit.SetCentrer(true);
  bit.SetFeltDim(true);
  bit.SetAktivVandret(1);
  bit.SetAktivLodret(1);

  // The same states as plain rectangles.
  FFladeFelter = new Kit::TFelter(this);
  FFladeFelter->SetBounds(300, top + 90, 5 * 60 + 10, 30);
  FFladeFelter->SetColor(clBtnFace);
  FFladeFelter->GrundRamme()->SetBredde(0);
  FFladeFelter->SetRulFunktion(true);
  FFladeFelter->SetBrugOverFarve(true);
  FFladeFelter->FeltRamme()->SetAfstandLodret(10);
  FFladeFelter->FeltRamme()->SetFeltFarve(clWhite);
  FFladeFelter->FeltRamme()->SetAktivFarve(clRed);
  FFladeFelter->FeltRamme()->SetOverFarve(clGray);
  FFladeFelter->SetAntalVandret(5);
  FFladeFelter->SetAntalLodret(1);
  FFladeFelter->SetAntalFelter(5);
  FFladeFelter->Repaint();  // laid out now: the labels below it need its fields

  // The states as an owner sets them: the Init operations repaint nothing.
  for (Kit::TFelter* felter : {static_cast<Kit::TFelter*>(FBilledfelter), FFladeFelter}) {
    felter->InitInAktiv(4);
    felter->InitAktiv(1);
    felter->InitOver(2);
    felter->Felt()[3].FSit = FeltSit::OverAktiv;
    felter->Invalidate();
  }

  // An information panel as the information windows show them.
  FInfo = new TTekstInfo(this);
  FInfo->SetBounds(620, top, 370, 134);
  FInfo->SetColor(clLime);
  FInfo->GrundRamme()->SetAfstandVandret(0);
  FInfo->FeltRamme()->SetBredde(0);
  FInfo->FeltRamme()->SetArt(rtIngen);
  FInfo->SetAntalLodret(3);
  FInfo->SetAntalFelter(3);
  FInfo->SetAntalIalt(3);
  FInfo->SetFont(TFont(QStringLiteral("Tahoma"), -13, clBlack));
  FInfoTekst.SetMargenVenstre(8);
  FInfoTekst.SetOpdelTekst(true);
  FInfo->SetCompoTekst(&FInfoTekst);
  FInfo->SetTekstListe({
      QStringLiteral("Vælg Indsæt for at indsætte forudbestemte strukturer eller bestemme egenskaber ved universet."),
      QStringLiteral("Alternativt kan strukturer indsættes med musen. Venstre musknap indsætter, højre fjerner allerede indsat."),
      QStringLiteral("Anvend Generationsknappen til at udvikle strukturer til næste generation eller benyt autoknappen: Start."),
  });
}

void TGalleri::Feltgitre(int y) {
  Overskrift(Margen, y, QStringLiteral("Feltgitre"));
  const QRect sider = FSider->geometry();
  Etiket(Rect(sider.left(), sider.top(), sider.right(), sider.bottom()), QStringLiteral("Tekstfelter, side for side"));
  for (int i = 0; i < 5; ++i) {
    const Kit::TFelt& f = FFladeFelter->Felt().size() > std::size_t(i) ? FFladeFelter->Felt()[std::size_t(i)] : Kit::TFelt{};
    const int x = FFladeFelter->x() + (f.X1 + f.X2) / 2;
    Etiket(Rect(x - 30, FFladeFelter->y(), x + 30, FFladeFelter->geometry().bottom()),
           QString::fromLatin1(Tilstande[i]));
  }
  const QRect info = FInfo->geometry();
  Etiket(Rect(info.left(), info.top(), info.right(), info.bottom()), QStringLiteral("TTekstInfo"));
}
