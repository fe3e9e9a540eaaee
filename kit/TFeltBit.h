#pragma once
// The image settings of a field grid: which picture of an image list a field
// shows (by its total number, its state and BitType), where in the field it
// goes and how it is drawn (PutBitmapListe), and the files an image list is
// kept in (GemListe, HentListe): a strip with the pictures side by side and
// a count file with their number.
//
// The image list is referred to, not owned, and a form refers to one of its
// own by name; a list that goes is forgotten. Setters notify through OnChange: BitmapListe, X1,
// Y1, Bredde, Hojde, Scale and Centrer always, BitType, Gennemsigtig,
// TransFarve, StartIndex, RealDim and FeltDim only when the value changes;
// Antal, AktivLodret, AktivVandret, TimerNr, Animation, CompoColor and
// JpgKvalitet store silently. The owning grid sets Antal, TimerNr and
// Animation while it paints and animates.
//
// Strip files are BMP, or JPEG exactly when the name ends in lower-case
// "jpg". The count file is the name with its last three characters replaced
// by "ant" (liste.bmp and liste.jpg: liste.ant; liste: liant) and holds one
// little-endian 32-bit integer. GemListe writes strip and count under
// temporary names and puts them in place only when both are complete, so a
// failed save leaves the old pair; a strip named ….ant, which would be its
// own count file, is refused. A damaged file raises EFejl naming it.

#include "kit/KitTyper.h"
#include "platform/TCanvas.h"
#include "platform/TColor.h"
#include "platform/TImageList.h"
#include "kit/TKitIndstilling.h"
#include "platform/Typer.h"

#include <QImage>
#include <QPointer>
#include <QString>
#include <cstdint>

class TFeltBit : public TKitIndstilling {
  Q_OBJECT
  Q_PROPERTY(TImageList* BitmapListe READ BitmapListe WRITE SetBitmapListe)
  Q_PROPERTY(bool Gennemsigtig READ Gennemsigtig WRITE SetGennemsigtig)
  Q_PROPERTY(TColor TransFarve READ TransFarve WRITE SetTransFarve)
  Q_PROPERTY(Kit::TBitType BitType READ BitType WRITE SetBitType)
  Q_PROPERTY(int AktivLodret READ AktivLodret WRITE SetAktivLodret)
  Q_PROPERTY(int AktivVandret READ AktivVandret WRITE SetAktivVandret)
  Q_PROPERTY(int X1 READ X1 WRITE SetX1)
  Q_PROPERTY(int Y1 READ Y1 WRITE SetY1)
  Q_PROPERTY(int Bredde READ Bredde WRITE SetBredde)
  Q_PROPERTY(int Hojde READ Hojde WRITE SetHojde)
  Q_PROPERTY(bool RealDim READ RealDim WRITE SetRealDim)
  Q_PROPERTY(bool FeltDim READ FeltDim WRITE SetFeltDim)
  Q_PROPERTY(bool Scale READ Scale WRITE SetScale)
  Q_PROPERTY(bool Centrer READ Centrer WRITE SetCentrer)
  Q_PROPERTY(int StartIndex READ StartIndex WRITE SetStartIndex)

 public:
  Q_INVOKABLE explicit TFeltBit(QObject* parent = nullptr) : TKitIndstilling(parent) {}

  // Takes over every setting of the other (not its OnChange) and notifies
  // once if anything changed.
  void Assign(const TFeltBit& kilde);

  // The picture index for the item with total number Nr in a field of state
  // FeltSit, or -1 when the kind draws none; not checked against the list.
  static long long Indeks(TBitType type, long long Nr, long long Antal, long long StartIndex, long long TimerNr,
                          bool Animation, std::uint8_t FeltSit);

  // Draws the picture of item Nr into the field whose inner rectangle is
  // FeltR; false when there is none (no list, btIngen, index outside it).
  bool PutBitmapListe(int Nr, TCanvas& Can, TRect FeltR, std::uint8_t FeltSit);
  // Picture Index as the list renders it, sized by the list.
  void HentBitmap(int Index, QImage& Bitmap) const;
  // The last three characters of the name (all of it when shorter).
  static QString GetExt(const QString& FNavn);
  static QString AntalFilnavn(const QString& FNavn);
  void GemAntal(int Antal, const QString& FNavn) const;
  // 0 when the count file does not exist.
  int HentAntal(const QString& FNavn) const;
  // The number of pictures saved; nothing is written for an empty list.
  int GemListe(const QString& FNavn);
  // The count read from the count file; the list is filled from the strip
  // cut into pieces of strip width / count (one more, partly filled, when
  // the width is not a multiple of it). A strip narrower than the count is
  // an error, and the list stays as it was.
  int HentListe(const QString& FNavn);

  TImageList* BitmapListe() const { return FBitmapListe; }
  void SetBitmapListe(TImageList* v);
  bool Gennemsigtig() const { return FGennemsigtig; }
  void SetGennemsigtig(bool v) { Skift(FGennemsigtig, v); }
  TColor TransFarve() const { return FTransFarve; }
  void SetTransFarve(TColor v) { Skift(FTransFarve, v); }
  TBitType BitType() const { return FBitType; }
  void SetBitType(TBitType v) { Skift(FBitType, v); }
  int AktivLodret() const { return FAktivLodret; }
  void SetAktivLodret(int v) { FAktivLodret = v; }
  int AktivVandret() const { return FAktivVandret; }
  void SetAktivVandret(int v) { FAktivVandret = v; }
  int X1() const { return FX1; }
  void SetX1(int v) { SaetOgMeld(FX1, v); }
  int Y1() const { return FY1; }
  void SetY1(int v) { SaetOgMeld(FY1, v); }
  int Bredde() const { return FBredde; }
  void SetBredde(int v) { SaetOgMeld(FBredde, v); }
  int Hojde() const { return FHojde; }
  void SetHojde(int v) { SaetOgMeld(FHojde, v); }
  bool RealDim() const { return FRealDim; }
  void SetRealDim(bool v);
  bool FeltDim() const { return FFeltDim; }
  void SetFeltDim(bool v);
  bool Scale() const { return FScale; }
  void SetScale(bool v) { SaetOgMeld(FScale, v); }
  bool Centrer() const { return FCentrer; }
  void SetCentrer(bool v) { SaetOgMeld(FCentrer, v); }
  int StartIndex() const { return FStartIndex; }
  void SetStartIndex(int v) { Skift(FStartIndex, v); }

  int Antal() const { return FAntal; }
  void SetAntal(int v) { FAntal = v; }
  int TimerNr() const { return FTimerNr; }
  void SetTimerNr(int v) { FTimerNr = v; }
  bool Animation() const { return FAnimation; }
  void SetAnimation(bool v) { FAnimation = v; }
  TColor CompoColor() const { return FCompoColor; }
  void SetCompoColor(TColor v) { FCompoColor = v; }
  int JpgKvalitet() const { return FJpgKvalitet; }
  void SetJpgKvalitet(int v) { FJpgKvalitet = v; }

 private:
  void TagListensStoerrelse();

  QPointer<TImageList> FBitmapListe;
  bool FGennemsigtig = false;
  TColor FTransFarve = 0;
  TBitType FBitType = btIngen;
  int FAktivLodret = 0;
  int FAktivVandret = 0;
  int FX1 = 0;
  int FY1 = 0;
  int FBredde = 0;
  int FHojde = 0;
  bool FRealDim = false;
  bool FFeltDim = false;
  bool FScale = false;
  bool FCentrer = false;
  int FStartIndex = 0;
  int FAntal = 0;
  int FTimerNr = 0;
  bool FAnimation = false;
  TColor FCompoColor = 0;
  int FJpgKvalitet = 0;
};
