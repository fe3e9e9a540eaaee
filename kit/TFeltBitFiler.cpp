// TFeltBit's files: the count file and the strip.

#include "platform/Bmp.h"
#include "platform/EFejl.h"
#include "platform/Filer.h"
#include "kit/Strimmel.h"
#include "kit/TFeltBit.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

Strimmel::TFormat Format(const QString& FNavn) {
  return TFeltBit::GetExt(FNavn) == QLatin1String("jpg") ? Strimmel::sfJpeg : Strimmel::sfBmp;
}

QByteArray AntalBytes(int Antal) {
  const auto v = std::uint32_t(Antal);
  const char bytes[4] = {char(v & 0xFF), char(v >> 8 & 0xFF), char(v >> 16 & 0xFF), char(v >> 24 & 0xFF)};
  return QByteArray(bytes, 4);
}

// A strip named ….ant would be its own count file (on a disk that ignores
// case also ….ANT).
void TjekIkkeAntal(const QString& FNavn, bool gem) {
  if (TFeltBit::GetExt(FNavn).compare(QLatin1String("ant"), Qt::CaseInsensitive) != 0) return;
  const QString tekst =
      gem ? QCoreApplication::translate("TFeltBit",
                                        "Billedlisten kan ikke gemmes som \"%1\": en billedfil, hvis navn ender på "
                                        "\"ant\", ville være sin egen tællefil. Vælg et andet navn.")
          : QCoreApplication::translate("TFeltBit",
                                        "Billedlisten kan ikke hentes fra \"%1\": en billedfil, hvis navn ender på "
                                        "\"ant\", ville være sin egen tællefil. Vælg et andet navn.");
  throw EFejl(tekst.arg(Filer::Vist(FNavn)));
}

}  // namespace

QString TFeltBit::GetExt(const QString& FNavn) { return FNavn.right(3); }

QString TFeltBit::AntalFilnavn(const QString& FNavn) {
  return FNavn.left(std::max<qsizetype>(FNavn.size() - 3, 0)) + QStringLiteral("ant");
}

void TFeltBit::GemAntal(int Antal, const QString& FNavn) const {
  Filer::GemAtomisk(AntalFilnavn(FNavn), AntalBytes(Antal));
}

int TFeltBit::HentAntal(const QString& FNavn) const {
  const QString navn = AntalFilnavn(FNavn);
  if (!QFileInfo(navn).isFile()) return 0;
  // Only the first four bytes count; anything after them is ignored.
  return Strimmel::LaesAntal(Filer::Laes(navn, 1 << 20).left(4), navn);
}

int TFeltBit::GemListe(const QString& FNavn) {
  if (!FBitmapListe) return 0;
  const int n = FBitmapListe->Count();
  if (n == 0) return 0;
  TjekIkkeAntal(FNavn, true);
  // Strip and count go in place together, so that a failure leaves the old
  // pair: a new count beside an old strip would cut it wrong.
  const QByteArray data = Strimmel::Kod(Strimmel::Saml(*FBitmapListe), Format(FNavn), FJpgKvalitet);
  Filer::GemAtomiskPar(FNavn, data, AntalFilnavn(FNavn), AntalBytes(n));
  return n;
}

int TFeltBit::HentListe(const QString& FNavn) {
  if (!FBitmapListe || !QFileInfo(FNavn).isFile()) return 0;
  TjekIkkeAntal(FNavn, false);
  const int n = HentAntal(FNavn);
  if (n == 0) return 0;
  Strimmel::TjekAntal(n, AntalFilnavn(FNavn));
  // A sound strip file is at most its largest picture in 32 bits per pixel.
  const QByteArray data = Filer::Laes(FNavn, 4 * Bmp::MaksPixels + 4096);
  Strimmel::Indlaes(*FBitmapListe, data, Format(FNavn), n, FNavn);
  Aendret();
  return n;
}
