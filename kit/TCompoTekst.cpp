/*
 * Draws a text into a rectangle in a font and position chosen by the field's state. SkrivTekst
 * enters Skriv, which picks the font, applies margins and shifts, and hands the rectangle to one
 * of EnLinje, Opdelt and Lodret. For a relief, Skriv first draws the depth copy and then calls
 * itself once for the text on top. The layouts measure with the canvas font, so it must be set
 * before they run.
 */
#include "kit/TCompoTekst.h"

#include "kit/Heltal.h"

#include <utility>
#include <vector>

using Heltal::Klem;

namespace {

// The characters of a text, a surrogate pair counting as one.
std::vector<QString> Tegnene(const QString& tekst) {
  std::vector<QString> tegn;
  for (qsizetype i = 0; i < tekst.size(); ++i) {
    const qsizetype n = tekst[i].isHighSurrogate() && i + 1 < tekst.size() && tekst[i + 1].isLowSurrogate() ? 2 : 1;
    tegn.push_back(tekst.mid(i, n));
    i += n - 1;
  }
  return tegn;
}

const QString Mellemrum = QStringLiteral(" ");
const QString Og = QStringLiteral("&");

void Understreget(TCanvas& Can, long long X, long long Y, const QString& tegn) {
  const TFontStyles stil = Can.Font().Style();
  Can.Font().SetStyle(stil | fsUnderline);
  Can.TextOut(Klem(X), Klem(Y), tegn);
  Can.Font().SetStyle(stil & ~TFontStyles(fsUnderline));
}

}  // namespace

// With 64-bit edges, int margins and shifts can be added without overflow. Margins larger than the
// rectangle make W or H negative, which the fit test in Skriv turns away.
struct TCompoTekst::Felt {
  long long Left, Top, Right, Bottom;

  long long W() const { return Right - Left; }
  long long H() const { return Bottom - Top; }
  void Flyt(long long dx, long long dy) {
    Left += dx;
    Right += dx;
    Top += dy;
    Bottom += dy;
  }
};

TCompoTekst::TCompoTekst(QObject* AOwner) : TComponent(AOwner) {}

// typeFont is set for a state drawn without relief while TypeTekst is on; then Over takes
// FFontAktiv instead of FFontOver. The result is a reference to an owned font or to CTFont itself.
const TFont& TCompoTekst::StatusFont(const TFont& CTFont, std::uint8_t FeltSit, bool typeFont) const {
  switch (FeltSit) {
    case FeltSit::Aktiv:
    case FeltSit::OverAktiv: return FFontAktiv;
    case FeltSit::Over: return typeFont ? FFontAktiv : FFontOver;
    case FeltSit::Inaktiv: return FFontInAktiv;
    default: return CTFont;
  }
}

TTekstType TCompoTekst::Type(std::uint8_t FeltSit) const {
  switch (FeltSit) {
    case FeltSit::Aktiv: return FAktiv;
    case FeltSit::Over: return FOver;
    case FeltSit::OverAktiv: return FOverAktiv;
    case FeltSit::Inaktiv: return FInaktiv;
    default: return FNormal;
  }
}

void TCompoTekst::SkrivTekst(TCanvas& Can, TRect Rekt, const TFont& CTFont, QString Tekst, std::uint8_t FeltSit) {
  Skriv(Can, Rekt, CTFont, std::move(Tekst), FeltSit, false);
}

void TCompoTekst::Skriv(TCanvas& Can, TRect Rekt, const TFont& CTFont, QString Tekst, std::uint8_t FeltSit, bool hovedPass) {
  if (Tekst.isEmpty()) return;
  const TColor pensel = Can.Brush().Color;
  Felt R{Rekt.Left, Rekt.Top, Rekt.Right, Rekt.Bottom};
  bool relief = false;
  if (!FTypeTekst || hovedPass) {
    Can.Font() = StatusFont(CTFont, FeltSit, false);
  } else {
    const TTekstType type = Type(FeltSit);
    if (type == ttUd || type == ttInd) {
      relief = true;
      Can.Font() = FFontDybde;
      const int retning = type == ttUd ? -1 : 1;
      // For ttUd with FDybdeLodret = 1 and FDybdeVandret = 2 the copy moves by (-1, -2), for ttInd
      // by (1, 2). Only the local R moves, so the second pass starts from the unshifted Rekt.
      R.Flyt(retning * FDybdeLodret, retning * FDybdeVandret);
    } else {
      Can.Font() = StatusFont(CTFont, FeltSit, true);
    }
  }
  // FHojreStillet overrules the chosen alignment for a single line only: Lodret reads
  // FAlignVandret directly and Opdelt starts at the left edge.
  const TAlignVandret align = FHojreStillet && !FLodretTekst ? tvHojre : FAlignVandret;
  R.Left += FMargenVenstre;
  R.Top += FMargenOppe;
  R.Right -= FMargenHojre;
  R.Bottom -= FMargenNede;
  // The whole rectangle moves and keeps its size, so the shift does not affect whether the text
  // fits.
  if (FeltSit == FeltSit::Aktiv || FeltSit == FeltSit::OverAktiv) R.Flyt(FAktivVandret, FAktivLodret);

  const long long h = Can.TextHeight(Tekst);
  const bool passer = FLodretTekst ? Can.TextWidth(QStringLiteral("A")) <= R.W() : h <= R.H();
  if (!passer) return;
  // A clear brush keeps the text's background unpainted, so the depth copy stays visible around
  // the text above it. The return above comes before this change and therefore has nothing to
  // restore.
  Can.Brush().Style = bsClear;
  // Only EnLinje hands back a changed text: a relief's second pass starts from what was left after
  // cutting in the depth font.
  if (FLodretTekst) Lodret(Can, R, Tekst, h);
  else if (FOpdelTekst) Opdelt(Can, R, Tekst, h);
  else Tekst = EnLinje(Can, R, Tekst, h, align);
  Can.Brush().Style = bsSolid;
  Can.Brush().Color = pensel;

  // The depth copy is down; the text itself goes on top of it.
  if (relief) Skriv(Can, Rekt, CTFont, Tekst, FeltSit, true);
}

QString TCompoTekst::EnLinje(TCanvas& Can, const Felt& R, QString Tekst, long long h, TAlignVandret align) {
  if (Can.TextWidth(Tekst) > R.W()) {
    QString taget;
    for (const QString& tegn : Tegnene(Tekst)) {
      // Characters are taken while they fit whole: at 8 pixels each, a width of 50 holds six (48
      // pixels).
      if (Can.TextWidth(taget) + static_cast<long long>(Can.TextWidth(tegn)) > R.W()) break;
      taget += tegn;
    }
    Tekst = taget;
  }
  const long long bredde = Can.TextWidth(Tekst);
  long long X = R.Left;
  if (align == tvCenter) X = R.Left + (R.W() - bredde) / 2;
  else if (align == tvHojre) X = R.Right - bredde;
  long long Y = R.Top;
  if (FAlignLodret == tlCenter) Y = R.Top + (R.H() - h) / 2;
  else if (FAlignLodret == tlNede) Y = R.Bottom - h;

  if (!FGenkey) {
    Can.TextOut(Klem(X), Klem(Y), Tekst);
    return Tekst;
  }
  // The measured width includes the ampersand, which marks the next character and is not drawn
  // itself. Half its width brings a centred text back to the middle.
  X += Can.TextWidth(Og) / 2;
  const std::vector<QString> tegn = Tegnene(Tekst);
  for (std::size_t i = 0; i < tegn.size(); ++i) {
    if (tegn[i] == Og) {
      // The character after the mark is consumed here, so "&&" draws one underlined ampersand, and
      // a mark at the very end draws nothing.
      if (++i == tegn.size()) break;
      Understreget(Can, X, Y, tegn[i]);
    } else {
      Can.TextOut(Klem(X), Klem(Y), tegn[i]);
    }
    X += Can.TextWidth(tegn[i]);
  }
  return Tekst;
}

void TCompoTekst::Opdelt(TCanvas& Can, const Felt& R, const QString& Tekst, long long h) {
  const int X = Klem(R.Left);
  long long Y = R.Top;
  if (Can.TextWidth(Tekst) <= R.W()) {
    Can.TextOut(X, Klem(Y), Tekst);
    return;
  }
  const std::vector<QString> tegn = Tegnene(Tekst);
  QString linje;
  std::size_t i = 0;
  while (i < tegn.size()) {
    const QString& c = tegn[i];
    const long long linjeBredde = Can.TextWidth(linje);
    bool med = linjeBredde + Can.TextWidth(c) <= R.W();
    if (med && c == Mellemrum) {
      // A space stays on the line only if the word after it fits there too.
      QString ord = Mellemrum;
      for (std::size_t j = i + 1; j < tegn.size() && tegn[j] != Mellemrum; ++j) ord += tegn[j];
      // With equal character widths and room for four, "AB CD" breaks at the space: "AB" plus "
      // CD" needs five. "AB" is written and "CD" starts the next line.
      med = linjeBredde + Can.TextWidth(ord) <= R.W();
    }
    if (med) {
      linje += c;
      ++i;
      continue;
    }
    // A character wider than the whole line never joins one: all that could
    // follow are empty lines, so the layout ends here.
    if (linje.isEmpty() && c != Mellemrum) return;
    Can.TextOut(X, Klem(Y), linje);
    Y += h + FLinieAfstand;
    // The next line must fit in full height, or the rest of the text is dropped. Skriv has already
    // tested the first line.
    if (Y + h > R.Bottom) return;
    linje.clear();
    // The space at a break is swallowed. Any other character keeps its index and is tried again on
    // the empty line.
    if (c == Mellemrum) ++i;
  }
  Can.TextOut(X, Klem(Y), linje);
}

void TCompoTekst::Lodret(TCanvas& Can, const Felt& R, const QString& Tekst, long long h) {
  const long long bredde = Can.TextWidth(QStringLiteral("A"));
  long long X = R.Left;
  if (FAlignVandret == tvCenter) X = R.Left + (R.W() - bredde) / 2;
  else if (FAlignVandret == tvHojre) X = R.Right - bredde;
  X = std::max(X, R.Left);

  const std::vector<QString> tegn = Tegnene(Tekst);
  long long T = 0;
  // A space takes half a line height: "A B" with h = 16 gives T = 40, so when centred in a height
  // of 100 it starts 30 below the top.
  for (const QString& c : tegn) T += c == Mellemrum ? h / 2 : h;
  long long Y = R.Top;
  if (FAlignLodret == tlCenter) Y = R.Top + (R.H() - T) / 2;
  else if (FAlignLodret == tlNede) Y = R.Bottom - static_cast<long long>(tegn.size()) * h;
  // A column taller than the rectangle starts at the top, so it loses characters at the bottom
  // only.
  Y = std::max(Y, R.Top);
  // As in EnLinje, this makes up for the undrawn ampersand that was counted in the length.
  if (FGenkey) Y += Can.TextHeight(Og) / 2;

  for (std::size_t i = 0; i < tegn.size(); ++i) {
    if (tegn[i] == Mellemrum) {
      Y += h / 2;
    } else if (FGenkey && tegn[i] == Og) {
      if (++i == tegn.size()) return;
      Understreget(Can, X, Y, tegn[i]);
      Y += h;
    } else {
      Can.TextOut(Klem(X), Klem(Y), tegn[i]);
      Y += h;
    }
    // Stops as soon as another full character would cross the bottom edge.
    if (Y + h > R.Bottom) return;
  }
}
