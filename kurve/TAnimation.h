#pragma once
// The universe's next generations as an animated GIF (TGifSkriver), made a
// frame at a time on a copy of the cells with the universe's laws and
// edges, so that the universe itself stays as it is. The first frame is
// the generation now, then one for each of up to `generationer` more; it
// ends early at a generation that changes nothing, as a run does. A cell
// is a square of `side` pixels in the background or the living colour,
// and every frame shows for the period given, as a timed run steps.

#include "kurve/TGifSkriver.h"
#include "motor/BitGitter.h"

#include <QByteArray>
#include <QRgb>

#include <cstdint>
#include <vector>

class TAnimation {
 public:
  struct TValg {
    int generationer = 100;
    int side = 4;        // pixels per cell
    int periode = 500;   // ms per frame
    QRgb baggrund = 0xFF000000;
    QRgb levende = 0xFFC0DCC0;
  };

  // The largest picture a frame may be, in pixels: a GIF's sides end at
  // 65,535, and a frame is kept in memory a byte per pixel.
  static constexpr std::int64_t MaksPixels = std::int64_t(64) << 20;

  TAnimation(const TBitGitter& celler, TBitRegel regel, TKanter kanter, const TValg& valg);

  // Makes the next frame; false, and nothing made, when there are no more.
  bool Naeste();
  int Lavet() const { return FLavet; }
  // The frames there will be at most.
  int Hoejst() const { return FValg.generationer + 1; }
  // The file's bytes; only after the last frame.
  QByteArray Afslut() { return FSkriver.Afslut(); }

 private:
  // The cells of columns c0..c1 and rows r0..r1 (from 0) as pixels.
  void Pixels(int c0, int r0, int c1, int r1);

  TValg FValg;
  TBitRegel FRegel;
  TKanter FKanter;
  TBitGitter FNu;
  TBitGitter FNaeste;
  TGifSkriver FSkriver;
  std::vector<std::uint8_t> FPixels;
  int FLavet = 0;
  bool FSlut = false;
};
