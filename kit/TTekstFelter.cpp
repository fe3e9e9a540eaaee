/*
 * Keeps a list of texts beside the bitmap grid and hands the entry for each shown field to a
 * borrowed text painter. Entry numbers count through the whole list, while field numbers start at
 * 0 for the entry at StartNr. The painter has one OnChange slot for all its grids, so taking it
 * and giving it back go through TekstForbindelse, which tells whose handler sits there.
 */
#include "kit/TTekstFelter.h"

#include "platform/EFejl.h"

#include <algorithm>

// The grid's hold on its text painter's OnChange, recognisable in the painter.
struct TTekstFelter::TekstForbindelse {
  TTekstFelter* felter;
  void operator()(TObject*) const { felter->Invalidate(); }
};

TTekstFelter::TTekstFelter(QWidget* AOwner) : TBitmapFelter(AOwner) {}

TTekstFelter::~TTekstFelter() { SlipCompoTekst(); }

void TTekstFelter::SetTekstListe(const QStringList& v) {
  FTekstListe = v;
  Invalidate();
}

void TTekstFelter::SlipCompoTekst() {
  if (!FCompoTekst) return;
  // A null target means OnChange holds some other callable, and a different felter means a later
  // grid took the painter over; either handler must survive.
  if (const auto* f = FCompoTekst->OnChange.target<TekstForbindelse>(); f && f->felter == this)
    FCompoTekst->OnChange = nullptr;
}

void TTekstFelter::SetCompoTekst(TCompoTekst* v) {
  if (v != FCompoTekst) SlipCompoTekst();
  FCompoTekst = v;
  if (v) v->OnChange = TekstForbindelse{this};
  Invalidate();
}

void TTekstFelter::SaetIndgang(int Nr, const QString& S) {
  // Checked before the loop, which a negative Nr would pass straight through to the indexing.
  if (Nr < 0) throw EFejl(tr("Listeindekset %1 ligger uden for listen.").arg(Nr));
  while (FTekstListe.size() <= Nr) FTekstListe.append(QString());
  FTekstListe[Nr] = S;
}

void TTekstFelter::Tekst(int TotalNr, const QString& S) {
  if (!CompoMade()) FTekstListe.append(S);
  else SaetIndgang(TotalNr, S);
}

void TTekstFelter::TekstFelt(int Nr, const QString& S) {
  SaetIndgang(Nr, S);
  if (!CompoMade() || Nr < StartNr() || Nr > SlutNr()) return;
  const int i = Nr - StartNr();
  if (!ErFelt(i)) return;
  TegnFelt(i);
  TegnBitmap(i);
  TegnTekst(i);
}

int TTekstFelter::TekstBredde() {
  if (FTekstListe.isEmpty()) return 0;
  Canvas().Font() = Font();
  int bredde = 0;
  for (const QString& tekst : FTekstListe) bredde = std::max(bredde, Canvas().TextWidth(tekst));
  return bredde;
}

int TTekstFelter::TekstHojde() {
  if (FTekstListe.isEmpty()) return 0;
  Canvas().Font() = Font();
  return Canvas().TextHeight(QStringLiteral("Aykj"));
}

void TTekstFelter::TegnTekst(int i) {
  // Added in 64 bits, since i + StartNr could overflow an int.
  const long long nr = static_cast<long long>(i) + StartNr();
  if (!FCompoTekst || nr < 0 || nr >= FTekstListe.size()) return;
  const Kit::TFelt& f = Felt()[std::size_t(i)];
  FCompoTekst->SkrivTekst(Canvas(), f.IR, Font(), FTekstListe[qsizetype(nr)], f.FSit);
}

void TTekstFelter::Paint() {
  TBitmapFelter::Paint();
  if (!FCompoTekst) return;
  for (int i = 0; i < AntalTegnes(); ++i) TegnTekst(i);
}
