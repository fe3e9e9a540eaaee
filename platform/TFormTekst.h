#pragma once
// The text of a form: one object with its published properties and the
// objects it holds, in a small line-oriented format:
//
//   object infoform: Tinfoform
//     Color = clBtnFace
//     object TekstInfo: TTekstInfo
//       GrundRamme.Bredde = 1          // a nested settings object
//       Font.Style = [fsBold]          // a set
//       CompoTekst = CompoTekst        // another component, by name
//       TekstListe = (
//         'First line'
//         'It''s the second')          // a string list
//     end
//   end
//
// Values are whole numbers (decimal, or hexadecimal after $), texts in single
// quotes ('' for a quote; #10 and the like for characters by code, written
// next to the quoted pieces: 'two'#10'lines'), names (enumeration values, colours, components,
// methods, True, False, nil), sets of names in brackets, lists of texts in
// parentheses and binary data as pairs of hexadecimal digits in braces, over
// as many lines as it takes:
//       GrundBitmap.Data = {
//         424D3E00000000000000
//         3600000028000000} Names are compared without regard to case. A // starts a
// comment that runs to the end of the line. Fortolk reads the syntax only;
// TFormLaeser gives it meaning. Every syntax error is an EFejl naming the
// source and the line.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

struct TFormVaerdi {
  enum TArt : std::uint8_t { vaTal, vaTekst, vaNavn, vaMaengde, vaListe, vaBinaer };
  TArt Art = vaTal;
  std::int64_t Tal = 0;
  QString Tekst;         // a text, or a name
  QStringList Elementer;  // the names of a set, the texts of a list
  QByteArray Data;        // binary data
  int Linje = 0;

  // How the value stands in a form, for messages.
  QString Vis() const;
};

struct TFormTildeling {
  QStringList Sti;  // property, then nested properties: {"GrundRamme", "Bredde"}
  TFormVaerdi Vaerdi;
  int Linje = 0;
};

struct TFormObjekt {
  QString Navn;
  QString Klasse;
  int Linje = 0;
  std::vector<TFormTildeling> Tildelinger;  // in the order written
  std::vector<TFormObjekt> Boern;
};

class TFormTekst {
 public:
  static TFormObjekt Fortolk(const QString& tekst, const QString& kilde);
  // One value standing alone, as in a stored default; throws EFejl.
  static TFormVaerdi FortolkVaerdi(const QString& tekst, const QString& kilde);
};

// The error for line `linje` of the form `kilde`.
[[noreturn]] void FormFejl(const QString& kilde, int linje, const QString& beskrivelse);
