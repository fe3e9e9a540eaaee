/*
 * Parses form text by recursive descent. Skanner cuts the text into symbols on demand, and
 * Fortolker keeps the current one in FSymbol. Its parsing methods begin with FSymbol on the first
 * symbol of their part and leave it on the first symbol after, moving on through Frem. A syntax
 * error throws through FormFejl, so the caller gets a complete tree or none.
 */
#include "platform/TFormTekst.h"

#include "platform/EFejl.h"

#include <QCoreApplication>
#include <cctype>
#include <charconv>
#include <string>

// Never returns, so callers need no return value or fallback after it.
void FormFejl(const QString& kilde, int linje, const QString& beskrivelse) {
  throw EFejl(QCoreApplication::translate("Form", "Formen \"%1\" kan ikke læses. Linje %2: %3")
                  .arg(kilde)
                  .arg(linje)
                  .arg(beskrivelse));
}

// A text is shown as it is held, without doubling its quotes or coding its line ends, and lists
// and binary data are only hinted at. The result therefore suits messages but is not meant to be
// parsed again.
QString TFormVaerdi::Vis() const {
  switch (Art) {
    case vaTal: return QString::number(Tal);
    case vaTekst: return QLatin1Char('\'') + Tekst + QLatin1Char('\'');
    case vaNavn: return Tekst;
    case vaMaengde: return QLatin1Char('[') + Elementer.join(QLatin1String(", ")) + QLatin1Char(']');
    case vaListe: return QStringLiteral("(…)");
    case vaBinaer: return QStringLiteral("{…}");
  }
  return {};
}

namespace {

// A symbol left as constructed means the end of the text. Which of Tekst, Tal and Data is filled
// depends on Art.
struct Symbol {
  enum TArt : std::uint8_t { syNavn, syTal, syTekst, syTegn, syBinaer, sySlut };
  TArt Art = sySlut;
  QString Tekst;  // the name, the text, or the sign
  std::int64_t Tal = 0;
  QByteArray Data;
  // The line on which the symbol starts, also for binary data that runs over several lines.
  int Linje = 0;
};

// isLetter follows Unicode, so names may hold letters such as æ, ø and å. A digit may stand
// anywhere but first.
bool ErNavnetegn(QChar c, bool foerste) {
  return c.isLetter() || c == QLatin1Char('_') || (!foerste && c.isDigit());
}

// Splits the text into symbols, remembering the line of each.
class Skanner {
 public:
  // Both strings are kept by reference and must outlive the scanner.
  Skanner(const QString& tekst, const QString& kilde) : FTekst(tekst), FKilde(kilde) {}

  // The first character after blanks and comments decides the kind of symbol. At the end of the
  // text, each further call returns sySlut again.
  Symbol Naeste() {
    SpringOver();
    Symbol s;
    s.Linje = FLinje;
    if (FPos >= FTekst.size()) return s;
    const QChar c = FTekst[FPos];
    if (ErNavnetegn(c, true)) {
      const qsizetype start = FPos;
      while (FPos < FTekst.size() && ErNavnetegn(FTekst[FPos], false)) ++FPos;
      s.Art = Symbol::syNavn;
      s.Tekst = FTekst.mid(start, FPos - start);
      return s;
    }
    // A minus belongs to a number only when a digit or $ follows directly; otherwise it ends as a
    // misplaced character below.
    if (c.isDigit() || c == QLatin1Char('$') ||
        (c == QLatin1Char('-') && FPos + 1 < FTekst.size() &&
         (FTekst[FPos + 1].isDigit() || FTekst[FPos + 1] == QLatin1Char('$'))))
      return Tal();
    if (c == QLatin1Char('\'') || c == QLatin1Char('#')) return Tekst();
    if (c == QLatin1Char('{')) return Binaer();
    if (QStringLiteral("=:.,[]()").contains(c)) {
      ++FPos;
      s.Art = Symbol::syTegn;
      s.Tekst = c;
      return s;
    }
    FormFejl(FKilde, FLinje, QCoreApplication::translate("Form", "tegnet \"%1\" hører ikke hjemme her.").arg(c));
  }

 private:
  // A comment is skipped up to its line end but not past it, so that the next round counts the
  // line. A single slash is left for Naeste to refuse.
  void SpringOver() {
    while (FPos < FTekst.size()) {
      const QChar c = FTekst[FPos];
      if (c == QLatin1Char('\n')) {
        ++FLinje;
        ++FPos;
      } else if (c.isSpace()) {
        ++FPos;
      } else if (c == QLatin1Char('/') && FPos + 1 < FTekst.size() && FTekst[FPos + 1] == QLatin1Char('/')) {
        while (FPos < FTekst.size() && FTekst[FPos] != QLatin1Char('\n')) ++FPos;
      } else {
        return;
      }
    }
  }

  Symbol Tal() {
    Symbol s;
    s.Art = Symbol::syTal;
    s.Linje = FLinje;
    const bool negativ = FTekst[FPos] == QLatin1Char('-');
    if (negativ) ++FPos;
    const bool hex = FPos < FTekst.size() && FTekst[FPos] == QLatin1Char('$');
    if (hex) ++FPos;
    // Letters are taken along with the digits, so that 12abc is refused as one faulty number and
    // not split into a number and a name.
    const qsizetype start = FPos;
    while (FPos < FTekst.size() && (FTekst[FPos].isLetterOrNumber())) ++FPos;
    const std::string cifre = FTekst.mid(start, FPos - start).toStdString();
    std::uint64_t v = 0;
    // The magnitude is read unsigned and the sign applied afterwards: -$10 reads 16 in base 16 and
    // becomes -16.
    const auto [slut, fejl] = std::from_chars(cifre.data(), cifre.data() + cifre.size(), v, hex ? 16 : 10);
    const QString vist = (negativ ? QStringLiteral("-") : QString()) + (hex ? QStringLiteral("$") : QString()) +
                         QString::fromStdString(cifre);
    // On overflow from_chars still moves past all the digits, so `helt` stays true and the number
    // is reported as too large, not as malformed. A lone $ leaves `cifre` empty and is malformed.
    const bool helt = !cifre.empty() && slut == cifre.data() + cifre.size();
    // The limit applies to the magnitude, so the lowest value is -INT64_MAX and the negation below
    // cannot overflow.
    if (helt && (fejl == std::errc::result_out_of_range || v > std::uint64_t(INT64_MAX)))
      FormFejl(FKilde, FLinje, QCoreApplication::translate("Form", "tallet %1 er for stort.").arg(vist));
    if (!helt || fejl != std::errc())
      FormFejl(FKilde, FLinje, QCoreApplication::translate("Form", "\"%1\" er ikke et tal.").arg(vist));
    s.Tal = negativ ? -std::int64_t(v) : std::int64_t(v);
    return s;
  }

  // Quoted pieces and #-codes of characters, written without space between
  // them, make one text: 'two'#10'lines'.
  Symbol Tekst() {
    Symbol s;
    s.Art = Symbol::syTekst;
    s.Linje = FLinje;
    // Goes on as long as a quote or # follows directly. Any other character, a space included,
    // ends the text, so 'a' 'b' makes two symbols.
    while (FPos < FTekst.size()) {
      if (FTekst[FPos] == QLatin1Char('\'')) {
        s.Tekst += Citat();
      } else if (FTekst[FPos] == QLatin1Char('#')) {
        s.Tekst += Tegnkode();
      } else {
        break;
      }
    }
    return s;
  }

  QString Citat() {
    QString tekst;
    ++FPos;
    for (;;) {
      // A quoted piece must close on its own line, so a forgotten quote is reported there and does
      // not swallow the lines below.
      if (FPos >= FTekst.size() || FTekst[FPos] == QLatin1Char('\n') || FTekst[FPos] == QLatin1Char('\r'))
        FormFejl(FKilde, FLinje, QCoreApplication::translate("Form", "teksten slutter ikke på linjen."));
      const QChar c = FTekst[FPos++];
      if (c != QLatin1Char('\'')) {
        // A quote followed by another stands for one quote: 'It''s' gives It's. A quote followed
        // by anything else closes the piece.
        tekst += c;
      } else if (FPos < FTekst.size() && FTekst[FPos] == QLatin1Char('\'')) {
        tekst += c;
        ++FPos;
      } else {
        return tekst;
      }
    }
  }

  // Pairs of hexadecimal digits up to the closing brace; spaces and line
  // ends between them do not count.
  Symbol Binaer() {
    Symbol s;
    s.Art = Symbol::syBinaer;
    s.Linje = FLinje;
    ++FPos;
    QByteArray cifre;
    for (;;) {
      // The line of the opening brace is named, since a missing closing brace is noticed only at
      // the end of the text.
      if (FPos >= FTekst.size())
        FormFejl(FKilde, s.Linje, QCoreApplication::translate("Form", "de binære data slutter ikke med \"}\"."));
      const QChar c = FTekst[FPos++];
      if (c == QLatin1Char('}')) break;
      if (c == QLatin1Char('\n')) ++FLinje;
      if (c.isSpace()) continue;
      // isxdigit is defined only for values that fit an unsigned char, so characters beyond ASCII
      // are replaced by x, which is no hexadecimal digit and is refused.
      if (!isxdigit(c.unicode() < 128 ? c.unicode() : 'x'))
        FormFejl(FKilde, FLinje,
                 QCoreApplication::translate("Form", "tegnet \"%1\" hører ikke hjemme i binære data.").arg(c));
      cifre += char(c.unicode());
    }
    // Two digits make a byte. fromHex would accept an odd count without complaint, so it is
    // checked first.
    if (cifre.size() % 2 != 0)
      FormFejl(FKilde, FLinje, QCoreApplication::translate("Form", "de binære data har et ulige antal cifre."));
    s.Data = QByteArray::fromHex(cifre);
    return s;
  }

  QString Tegnkode() {
    ++FPos;
    // Eight digits are enough for the highest code, 1114111, and cannot overflow a uint.
    const qsizetype start = FPos;
    while (FPos < FTekst.size() && FTekst[FPos].isDigit() && FPos - start < 8) ++FPos;
    bool ok = false;
    const uint kode = FTekst.mid(start, FPos - start).toUInt(&ok);
    // Refuses a # without digits, code zero, codes above the Unicode range and surrogates, which
    // are not characters by themselves.
    if (!ok || kode == 0 || kode > 0x10FFFF || (kode >= 0xD800 && kode <= 0xDFFF))
      FormFejl(
          FKilde, FLinje,
          QCoreApplication::translate("Form", "\"#%1\" er ikke en tegnkode.").arg(FTekst.mid(start, FPos - start)));
    const char32_t tegn = kode;
    // A code above 0xFFFF becomes two QChars, so the text may grow by more than one unit.
    return QString::fromUcs4(&tegn, 1);
  }

  const QString& FTekst;
  const QString& FKilde;
  qsizetype FPos = 0;
  int FLinje = 1;
};

class Fortolker {
 public:
  // Loads the first symbol, so that the parsing methods find FSymbol ready. A misplaced first
  // character therefore already throws here.
  Fortolker(const QString& tekst, const QString& kilde) : FSkanner(tekst, kilde), FKilde(kilde) { Frem(); }

  TFormObjekt Form() {
    TFormObjekt rod = Objekt();
    // Anything after the outermost object is an error, so a text holds exactly one form.
    if (FSymbol.Art != Symbol::sySlut)
      Fejl(QCoreApplication::translate("Form", "der står mere efter formens sidste \"end\"."));
    return rod;
  }

  TFormVaerdi EnVaerdi() {
    TFormVaerdi v = Vaerdi();
    if (FSymbol.Art != Symbol::sySlut) Fejl(QCoreApplication::translate("Form", "der står mere efter værdien."));
    return v;
  }

 private:
  // Names the line of the current symbol, the one that did not fit, so it must be called before
  // Frem moves past it.
  [[noreturn]] void Fejl(const QString& beskrivelse) { FormFejl(FKilde, FSymbol.Linje, beskrivelse); }

  static QString Beskriv(const Symbol& s) {
    switch (s.Art) {
      case Symbol::sySlut:
        return QCoreApplication::translate("Form", "slutningen af formen");
      case Symbol::syTekst: return QStringLiteral("'%1'").arg(s.Tekst);
      case Symbol::syTal: return QString::number(s.Tal);
      case Symbol::syBinaer:
        return QCoreApplication::translate("Form", "binære data");
      default: return QStringLiteral("\"%1\"").arg(s.Tekst);
    }
  }

  [[noreturn]] void Forventede(const QString& hvad) {
    Fejl(QCoreApplication::translate("Form", "forventede %1, men fandt %2.").arg(hvad, Beskriv(FSymbol)));
  }

  void Frem() { FSymbol = FSkanner.Naeste(); }

  bool ErTegn(char tegn) const { return FSymbol.Art == Symbol::syTegn && FSymbol.Tekst == QLatin1Char(tegn); }
  // To the scanner, keywords are plain names; they are told apart here, whatever their case.
  bool ErOrd(const char* ord) const {
    return FSymbol.Art == Symbol::syNavn && FSymbol.Tekst.compare(QLatin1String(ord), Qt::CaseInsensitive) == 0;
  }

  // Requires the sign and steps past it.
  void Tegn(char tegn) {
    if (!ErTegn(tegn)) Forventede(QStringLiteral("\"%1\"").arg(QLatin1Char(tegn)));
    Frem();
  }

  // `hvad` describes what was expected, for the message. The text is copied before Frem replaces
  // the symbol.
  QString Navn(const QString& hvad) {
    if (FSymbol.Art != Symbol::syNavn) Forventede(hvad);
    QString navn = FSymbol.Tekst;
    Frem();
    return navn;
  }

  TFormObjekt Objekt() {
    if (!ErOrd("object")) Forventede(QStringLiteral("\"object\""));
    TFormObjekt o;
    o.Linje = FSymbol.Linje;
    Frem();
    o.Navn = Navn(QCoreApplication::translate("Form", "objektets navn"));
    Tegn(':');
    o.Klasse = Navn(QCoreApplication::translate("Form", "objektets klasse"));
    // Properties and inner objects may be mixed. Each kind keeps its own order, but how the two
    // were interleaved is not recorded.
    for (;;) {
      if (ErOrd("end")) {
        Frem();
        return o;
      }
      if (ErOrd("object")) {
        o.Boern.push_back(Objekt());
        continue;
      }
      if (FSymbol.Art != Symbol::syNavn) Forventede(QCoreApplication::translate("Form", "en egenskab eller \"end\""));
      TFormTildeling t;
      t.Linje = FSymbol.Linje;
      t.Sti << Navn(QCoreApplication::translate("Form", "en egenskab"));
      while (ErTegn('.')) {
        Frem();
        t.Sti << Navn(QCoreApplication::translate("Form", "en egenskab efter \".\""));
      }
      Tegn('=');
      t.Vaerdi = Vaerdi();
      o.Tildelinger.push_back(std::move(t));
    }
  }

  TFormVaerdi Vaerdi() {
    TFormVaerdi v;
    v.Linje = FSymbol.Linje;
    switch (FSymbol.Art) {
      case Symbol::syTal:
        v.Art = TFormVaerdi::vaTal;
        v.Tal = FSymbol.Tal;
        Frem();
        return v;
      case Symbol::syTekst:
        v.Art = TFormVaerdi::vaTekst;
        v.Tekst = FSymbol.Tekst;
        Frem();
        return v;
      case Symbol::syBinaer:
        v.Art = TFormVaerdi::vaBinaer;
        v.Data = FSymbol.Data;
        Frem();
        return v;
      case Symbol::syNavn:
        // Keywords are not taken as values, so an assignment with nothing after = reports a
        // missing value and does not consume the object's end.
        if (ErOrd("end") || ErOrd("object")) break;
        v.Art = TFormVaerdi::vaNavn;
        v.Tekst = FSymbol.Tekst;
        Frem();
        return v;
      default: break;
    }
    if (ErTegn('[')) {
      v.Art = TFormVaerdi::vaMaengde;
      Frem();
      // [] is an empty set. After a comma a name must follow, so [a,] is refused.
      if (!ErTegn(']')) {
        v.Elementer << Navn(QCoreApplication::translate("Form", "et navn i mængden"));
        while (ErTegn(',')) {
          Frem();
          v.Elementer << Navn(QCoreApplication::translate("Form", "et navn i mængden"));
        }
      }
      Tegn(']');
      return v;
    }
    if (ErTegn('(')) {
      v.Art = TFormVaerdi::vaListe;
      Frem();
      // The texts stand without separators, each symbol being one element; () gives an empty list.
      while (FSymbol.Art == Symbol::syTekst) {
        v.Elementer << FSymbol.Tekst;
        Frem();
      }
      Tegn(')');
      return v;
    }
    Forventede(QCoreApplication::translate("Form", "en værdi"));
  }

  Skanner FSkanner;
  const QString& FKilde;
  Symbol FSymbol;
};

}  // namespace

TFormObjekt TFormTekst::Fortolk(const QString& tekst, const QString& kilde) {
  return Fortolker(tekst, kilde).Form();
}

TFormVaerdi TFormTekst::FortolkVaerdi(const QString& tekst, const QString& kilde) {
  return Fortolker(tekst, kilde).EnVaerdi();
}
