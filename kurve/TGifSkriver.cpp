/*
 * Encodes two-colour frames into an in-memory GIF through giflib, whose output callback appends
 * each chunk to FData. The constructor writes the header, palette and repeat block, Billede adds
 * one frame per call, and Afslut closes the stream and gives up the bytes. A non-null FGif marks
 * the stream as open; after Afslut, both Billede and Afslut throw.
 */
#include "kurve/TGifSkriver.h"

#include "platform/EFejl.h"

#include <QCoreApplication>
#include <gif_lib.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// GifErrorString gives null for a code it does not know, and the message then shows the number
// instead.
[[noreturn]] void Fejl(int kode) {
  const char* tekst = GifErrorString(kode);
  throw EFejl(
      QCoreApplication::translate("TGifSkriver", "Animationen kunne ikke laves: %1.")
          .arg(tekst ? QString::fromLatin1(tekst) : QCoreApplication::translate("TGifSkriver", "fejl %1").arg(kode)));
}

}  // namespace

TGifSkriver::TGifSkriver(int bredde, int hoejde, QRgb farve0, QRgb farve1, int forsinkelse)
    : FBredde(bredde), FHoejde(hoejde), FForsinkelse(forsinkelse) {
  if (bredde < 1 || hoejde < 1 || bredde > 65535 || hoejde > 65535)
    throw EFejl(QCoreApplication::translate("TGifSkriver", "Et GIF-billede kan ikke være %1 × %2 pixels.")
                    .arg(bredde)
                    .arg(hoejde));
  int fejl = 0;
  // The object's own address becomes giflib's UserData, which Skriv casts back, so the writer must
  // stay at the same address while the stream is open.
  FGif = EGifOpen(this, &TGifSkriver::Skriv, &fejl);
  if (!FGif) Fejl(fejl);
  // Extensions (the frame time, the repetition) need GIF89a.
  EGifSetGifVersion(FGif, true);
  // The order fixes the meaning of the pixel bytes: 0 picks farve0 and 1 picks farve1.
  GifColorType farver[2] = {{GifByteType(qRed(farve0)), GifByteType(qGreen(farve0)), GifByteType(qBlue(farve0))},
                            {GifByteType(qRed(farve1)), GifByteType(qGreen(farve1)), GifByteType(qBlue(farve1))}};
  ColorMapObject* palet = GifMakeMapObject(2, farver);
  if (!palet) Fejl(E_GIF_ERR_NOT_ENOUGH_MEM);
  const int resultat = EGifPutScreenDesc(FGif, bredde, hoejde, 1, 0, palet);
  // giflib keeps its own copy of the palette, so it is freed before Tjek, which may throw.
  GifFreeMapObject(palet);
  Tjek(resultat);
  // Shown over and over: the NETSCAPE2.0 block with a count of 0.
  const GifByteType gentag[3] = {1, 0, 0};
  Tjek(EGifPutExtensionLeader(FGif, APPLICATION_EXT_FUNC_CODE));
  Tjek(EGifPutExtensionBlock(FGif, 11, "NETSCAPE2.0"));
  Tjek(EGifPutExtensionBlock(FGif, 3, gentag));
  Tjek(EGifPutExtensionTrailer(FGif));
}

TGifSkriver::~TGifSkriver() {
  // Reached with an open stream only when Afslut was not called; the result is dropped, as a
  // destructor should not throw.
  if (FGif) EGifCloseFile(FGif, nullptr);
}

// giflib takes a returned count other than the requested length as a failed write.
int TGifSkriver::Skriv(GifFileType* gif, const std::uint8_t* data, int laengde) {
  auto* skriver = static_cast<TGifSkriver*>(gif->UserData);
  skriver->FData.append(reinterpret_cast<const char*>(data), laengde);
  return laengde;
}

void TGifSkriver::Tjek(int resultat) const {
  if (resultat != GIF_OK) Fejl(FGif ? FGif->Error : 0);
}

void TGifSkriver::Billede(QRect omraade, std::span<const std::uint8_t> pixels) {
  if (!FGif) throw EFejl(QCoreApplication::translate("TGifSkriver", "Animationen er allerede afsluttet."));
  // The first frame has nothing beneath it, so the rectangle passed in is replaced by the whole
  // picture, and the size check below then demands pixels for all of it.
  if (FFoerste) omraade = QRect(0, 0, FBredde, FHoejde);
  if (omraade.isEmpty() || !QRect(0, 0, FBredde, FHoejde).contains(omraade) ||
      pixels.size() != std::size_t(omraade.width()) * std::size_t(omraade.height()))
    throw EFejl(QCoreApplication::translate("TGifSkriver", "Animationen fik et billede af forkert størrelse."));
  // Cleared only after the checks, so a rejected first frame leaves the next one still bound to be
  // whole.
  FFoerste = false;
  // Each frame stays under the next, which covers only what changed.
  GraphicsControlBlock styring{DISPOSE_DO_NOT, false, FForsinkelse, NO_TRANSPARENT_COLOR};
  GifByteType udvidelse[4];
  const std::size_t laengde = EGifGCBToExtension(&styring, udvidelse);
  Tjek(EGifPutExtension(FGif, GRAPHICS_EXT_FUNC_CODE, int(laengde), udvidelse));
  Tjek(EGifPutImageDesc(FGif, omraade.left(), omraade.top(), omraade.width(), omraade.height(), false, nullptr));
  // giflib masks each line in place.
  std::vector<GifPixelType> linje(std::size_t(omraade.width()));
  for (int y = 0; y < omraade.height(); ++y) {
    std::copy_n(pixels.begin() + std::ptrdiff_t(y) * omraade.width(), omraade.width(), linje.begin());
    Tjek(EGifPutLine(FGif, linje.data(), omraade.width()));
  }
}

QByteArray TGifSkriver::Afslut() {
  if (!FGif) throw EFejl(QCoreApplication::translate("TGifSkriver", "Animationen er allerede afsluttet."));
  int fejl = 0;
  // FGif is cleared before the result is examined, so the destructor cannot close the stream a
  // second time if Fejl throws. Closing still writes through Skriv, so FData is complete only
  // afterwards.
  const int resultat = EGifCloseFile(std::exchange(FGif, nullptr), &fejl);
  if (resultat != GIF_OK) Fejl(fejl);
  return std::move(FData);
}
