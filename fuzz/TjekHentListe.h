#pragma once
// What must hold for any bytes loaded as an image-list strip: HentListe
// either raises EFejl and leaves the list as it was, or fills it exactly as
// the strip says, one picture of strip width ÷ count per piece, cut from the
// strip pixel for pixel. Nothing else may escape: no other exception, no
// crash, no huge allocation. Shared by the fuzz target and the test that
// replays its corpus.
//
// The input: byte 0 chooses the format (bit 0: JPEG, else BMP) and the
// length of the count file (bits 1 to 3, 0 to 7 bytes; 0: no count file),
// then come the count file's bytes, then the strip file's.

#include "platform/Bmp.h"
#include "platform/EFejl.h"
#include "platform/Jpeg.h"
#include "kit/TFeltBit.h"

#include <QFile>
#include <QPainter>
#include <string>
#include <string_view>

enum THentUdfald : std::uint8_t { huIntet, huFejl, huHentet };

inline std::string TjekHentListe(std::string_view input, const QString& mappe, THentUdfald* udfald = nullptr) {
  if (udfald) *udfald = huIntet;
  if (input.empty()) return {};
  const auto valg = static_cast<unsigned char>(input[0]);
  const bool jpeg = valg & 1;
  const std::size_t antalLaengde = std::min<std::size_t>((valg >> 1) & 7, input.size() - 1);
  const std::string_view antal = input.substr(1, antalLaengde), strimmel = input.substr(1 + antalLaengde);

  const QString navn = mappe + (jpeg ? QStringLiteral("/liste.jpg") : QStringLiteral("/liste.bmp"));
  {
    QFile f(navn);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return "cannot write the strip";
    f.write(strimmel.data(), qint64(strimmel.size()));
  }
  QFile::remove(TFeltBit::AntalFilnavn(navn));
  if (antalLaengde > 0) {
    QFile f(TFeltBit::AntalFilnavn(navn));
    if (!f.open(QIODevice::WriteOnly)) return "cannot write the count";
    f.write(antal.data(), qint64(antal.size()));
  }

  TImageList liste(5, 4);
  QImage foer(5, 4, QImage::Format_RGB32);
  foer.fill(Qt::red);
  liste.Add(foer);
  TFeltBit bit;
  bit.SetBitmapListe(&liste);
  int aendringer = 0;
  bit.OnChange = [&aendringer](TObject*) { ++aendringer; };
  const auto uroert = [&] { return liste.Count() == 1 && liste.Width() == 5 && liste.Height() == 4 && aendringer == 0; };

  int n = 0;
  try {
    n = bit.HentListe(navn);
  } catch (const EFejl& fejl) {
    if (udfald) *udfald = huFejl;
    if (fejl.Besked().isEmpty()) return "an error without a text";
    if (!uroert()) return "a failed load changed the list";
    return {};
  }
  if (n == 0) return uroert() ? std::string() : "a load of nothing changed the list";
  if (udfald) *udfald = huHentet;
  if (n < 0) return "a negative count was accepted";
  if (aendringer != 1) return "no OnChange after a load";

  // The strip as the loader saw it.
  const QByteArray data(strimmel.data(), qsizetype(strimmel.size()));
  QImage s;
  try {
    s = jpeg ? Jpeg::Laes(data, navn) : Bmp::Laes(data, navn);
  } catch (const EFejl&) {
    return "the strip loaded once but not twice";
  }
  const int w = s.width() / n;
  if (liste.Width() != w || liste.Height() != s.height()) return "the pictures are not of strip width / count";
  const int stykker = w == 0 ? 0 : (s.width() + w - 1) / w;
  if (liste.Count() != stykker) return "not one picture per piece of the strip";
  for (int i = 0; i < stykker; ++i) {
    QImage forventet(w, s.height(), QImage::Format_RGB32);
    forventet.fill(Qt::white);
    QPainter p(&forventet);
    p.drawImage(0, 0, s, i * w, 0, w, s.height());
    p.end();
    if (liste.GetBitmap(i, dsNormal) != forventet) return "picture " + std::to_string(i) + " differs from its piece";
  }
  return {};
}
