#pragma once
// An animated GIF of two colours made in memory through giflib: a picture
// of bredde x hoejde pixels, shown over and over, each frame for the same
// time. A frame is given as one byte per pixel (0 the first colour, 1 the
// second), row by row; only the rectangle in which it differs from the
// frame before is written, over it, so a pattern that changes little costs
// little. Errors of the library raise EFejl.

#include <QByteArray>
#include <QRect>
#include <QRgb>

#include <cstdint>
#include <span>

struct GifFileType;

class TGifSkriver {
 public:
  // forsinkelse: how long each frame shows, in hundredths of a second.
  TGifSkriver(int bredde, int hoejde, QRgb farve0, QRgb farve1, int forsinkelse);
  ~TGifSkriver();
  TGifSkriver(const TGifSkriver&) = delete;
  TGifSkriver& operator=(const TGifSkriver&) = delete;

  // The rectangle `omraade` of the frame, whose pixels are `pixels` (its
  // width times its height, row by row); the rest as the frame before. The
  // first frame is the whole picture.
  void Billede(QRect omraade, std::span<const std::uint8_t> pixels);
  // The file's bytes, complete; nothing more can be added.
  QByteArray Afslut();

 private:
  static int Skriv(GifFileType* gif, const std::uint8_t* data, int laengde);
  void Tjek(int resultat) const;

  GifFileType* FGif = nullptr;
  QByteArray FData;
  int FBredde;
  int FHoejde;
  int FForsinkelse;
  bool FFoerste = true;
};
