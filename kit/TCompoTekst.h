#pragma once
// The kit's text painter: a component holding text-layout settings and four
// fonts, which draws one text into one rectangle of a canvas (SkrivTekst) in
// one of three layouts: one line (aligned, cut at the right), word-wrapped
// lines from the top-left corner, or a vertical column of characters. Field
// grids call it for every field; one painter may serve several grids.
//
// The field state (FeltSit) chooses the font: the caller's own font for
// Normal (and any unknown state), FontAktiv, FontOver, FontAktiv, FontInAktiv
// for Aktiv, Over, OverAktiv, Inaktiv. Active fields are shifted by
// AktivVandret/AktivLodret. With TypeTekst on, a state whose kind (the
// property named after it) is ttUd or ttInd is drawn in relief: first a depth
// copy in FontDybde, DybdeLodret pixels left (ttUd) or right (ttInd) and
// DybdeVandret pixels up or down, then the text itself on top.
//
// Every setter but HojreStillet's notifies through OnChange, also when the
// value is unchanged; HojreStillet stores silently. The four fonts are owned:
// assigning one copies its attributes, and changing an owned font in place
// (FontAktiv().SetHeight(...)) does not notify.

#include "kit/KitTyper.h"
#include "platform/TCanvas.h"
#include "platform/TComponent.h"
#include "platform/TFont.h"
#include "platform/Typer.h"

#include <cstdint>

class TCompoTekst : public TComponent {
  Q_OBJECT
  Q_PROPERTY(Kit::TAlignVandret AlignVandret READ AlignVandret WRITE SetAlignVandret)
  Q_PROPERTY(Kit::TAlignLodret AlignLodret READ AlignLodret WRITE SetAlignLodret)
  Q_PROPERTY(int MargenOppe READ MargenOppe WRITE SetMargenOppe)
  Q_PROPERTY(int MargenNede READ MargenNede WRITE SetMargenNede)
  Q_PROPERTY(int MargenVenstre READ MargenVenstre WRITE SetMargenVenstre)
  Q_PROPERTY(int MargenHojre READ MargenHojre WRITE SetMargenHojre)
  Q_PROPERTY(int LinieAfstand READ LinieAfstand WRITE SetLinieAfstand)
  Q_PROPERTY(bool OpdelTekst READ OpdelTekst WRITE SetOpdelTekst)
  Q_PROPERTY(int AktivVandret READ AktivVandret WRITE SetAktivVandret)
  Q_PROPERTY(int AktivLodret READ AktivLodret WRITE SetAktivLodret)
  Q_PROPERTY(bool Genkey READ Genkey WRITE SetGenkey)
  Q_PROPERTY(bool LodretTekst READ LodretTekst WRITE SetLodretTekst)
  Q_PROPERTY(TFont FontAktiv READ FontAktiv WRITE SetFontAktiv)
  Q_PROPERTY(TFont FontOver READ FontOver WRITE SetFontOver)
  Q_PROPERTY(TFont FontInAktiv READ FontInAktiv WRITE SetFontInAktiv)
  Q_PROPERTY(TFont FontDybde READ FontDybde WRITE SetFontDybde)
  Q_PROPERTY(bool TypeTekst READ TypeTekst WRITE SetTypeTekst)
  Q_PROPERTY(Kit::TTekstType Normal READ Normal WRITE SetNormal)
  Q_PROPERTY(Kit::TTekstType Aktiv READ Aktiv WRITE SetAktiv)
  Q_PROPERTY(Kit::TTekstType Over READ Over WRITE SetOver)
  Q_PROPERTY(Kit::TTekstType OverAktiv READ OverAktiv WRITE SetOverAktiv)
  Q_PROPERTY(Kit::TTekstType Inaktiv READ Inaktiv WRITE SetInaktiv)
  Q_PROPERTY(quint8 DybdeLodret READ DybdeLodret WRITE SetDybdeLodret)
  Q_PROPERTY(quint8 DybdeVandret READ DybdeVandret WRITE SetDybdeVandret)
  Q_CLASSINFO("Standard:AlignVandret", "tvCenter")
  Q_CLASSINFO("Standard:AlignLodret", "tlCenter")
  Q_CLASSINFO("Standard:MargenOppe", "0")
  Q_CLASSINFO("Standard:MargenNede", "0")
  Q_CLASSINFO("Standard:MargenVenstre", "0")
  Q_CLASSINFO("Standard:MargenHojre", "0")
  Q_CLASSINFO("Standard:LinieAfstand", "0")
  Q_CLASSINFO("Standard:OpdelTekst", "False")
  Q_CLASSINFO("Standard:AktivVandret", "2")
  Q_CLASSINFO("Standard:AktivLodret", "2")
  Q_CLASSINFO("Standard:Genkey", "False")
  Q_CLASSINFO("Standard:LodretTekst", "False")

 public:
  Q_INVOKABLE explicit TCompoTekst(QObject* AOwner = nullptr);

  // Draws Tekst into Rekt for a field in state FeltSit; CTFont is the
  // caller's font, used for state Normal.
  void SkrivTekst(TCanvas& Can, TRect Rekt, const TFont& CTFont, QString Tekst, std::uint8_t FeltSit);

  int MargenOppe() const { return FMargenOppe; }
  void SetMargenOppe(int v) { Saet(FMargenOppe, v); }
  int MargenNede() const { return FMargenNede; }
  void SetMargenNede(int v) { Saet(FMargenNede, v); }
  int MargenVenstre() const { return FMargenVenstre; }
  void SetMargenVenstre(int v) { Saet(FMargenVenstre, v); }
  int LinieAfstand() const { return FLinieAfstand; }
  void SetLinieAfstand(int v) { Saet(FLinieAfstand, v); }
  int MargenHojre() const { return FMargenHojre; }
  void SetMargenHojre(int v) { Saet(FMargenHojre, v); }
  TAlignLodret AlignLodret() const { return FAlignLodret; }
  void SetAlignLodret(TAlignLodret v) { Saet(FAlignLodret, v); }
  TAlignVandret AlignVandret() const { return FAlignVandret; }
  void SetAlignVandret(TAlignVandret v) { Saet(FAlignVandret, v); }
  bool OpdelTekst() const { return FOpdelTekst; }
  void SetOpdelTekst(bool v) { Saet(FOpdelTekst, v); }
  int AktivLodret() const { return FAktivLodret; }
  void SetAktivLodret(int v) { Saet(FAktivLodret, v); }
  int AktivVandret() const { return FAktivVandret; }
  void SetAktivVandret(int v) { Saet(FAktivVandret, v); }
  bool Genkey() const { return FGenkey; }
  void SetGenkey(bool v) { Saet(FGenkey, v); }
  bool LodretTekst() const { return FLodretTekst; }
  void SetLodretTekst(bool v) { Saet(FLodretTekst, v); }
  bool HojreStillet() const { return FHojreStillet; }
  void SetHojreStillet(bool v) { FHojreStillet = v; }
  const TFont& FontAktiv() const { return FFontAktiv; }
  TFont& FontAktiv() { return FFontAktiv; }
  void SetFontAktiv(const TFont& v) { Saet(FFontAktiv, v); }
  const TFont& FontInAktiv() const { return FFontInAktiv; }
  TFont& FontInAktiv() { return FFontInAktiv; }
  void SetFontInAktiv(const TFont& v) { Saet(FFontInAktiv, v); }
  TTekstType Inaktiv() const { return FInaktiv; }
  void SetInaktiv(TTekstType v) { Saet(FInaktiv, v); }
  TTekstType OverAktiv() const { return FOverAktiv; }
  void SetOverAktiv(TTekstType v) { Saet(FOverAktiv, v); }
  TTekstType Aktiv() const { return FAktiv; }
  void SetAktiv(TTekstType v) { Saet(FAktiv, v); }
  TTekstType Over() const { return FOver; }
  void SetOver(TTekstType v) { Saet(FOver, v); }
  TTekstType Normal() const { return FNormal; }
  void SetNormal(TTekstType v) { Saet(FNormal, v); }
  bool TypeTekst() const { return FTypeTekst; }
  void SetTypeTekst(bool v) { Saet(FTypeTekst, v); }
  std::uint8_t DybdeLodret() const { return FDybdeLodret; }
  void SetDybdeLodret(std::uint8_t v) { Saet(FDybdeLodret, v); }
  std::uint8_t DybdeVandret() const { return FDybdeVandret; }
  void SetDybdeVandret(std::uint8_t v) { Saet(FDybdeVandret, v); }
  const TFont& FontDybde() const { return FFontDybde; }
  TFont& FontDybde() { return FFontDybde; }
  void SetFontDybde(const TFont& v) { Saet(FFontDybde, v); }
  const TFont& FontOver() const { return FFontOver; }
  TFont& FontOver() { return FFontOver; }
  void SetFontOver(const TFont& v) { Saet(FFontOver, v); }

  TNotifyEvent OnChange;

 private:
  template <class T>
  void Saet(T& felt, const T& v) {
    felt = v;
    if (OnChange) OnChange(this);
  }

  struct Felt;  // the rectangle being laid out, in 64-bit edges
  // One pass of SkrivTekst; hovedPass is the text drawn over a relief's
  // depth copy.
  void Skriv(TCanvas& Can, TRect Rekt, const TFont& CTFont, QString Tekst, std::uint8_t FeltSit, bool hovedPass);
  const TFont& StatusFont(const TFont& CTFont, std::uint8_t FeltSit, bool typeFont) const;
  TTekstType Type(std::uint8_t FeltSit) const;
  // The layouts; each returns the text as it laid it out.
  QString EnLinje(TCanvas& Can, const Felt& R, QString Tekst, long long h, TAlignVandret align);
  void Opdelt(TCanvas& Can, const Felt& R, const QString& Tekst, long long h);
  void Lodret(TCanvas& Can, const Felt& R, const QString& Tekst, long long h);

  int FMargenOppe = 0;
  int FMargenNede = 0;
  int FMargenVenstre = 0;
  int FLinieAfstand = 0;
  int FMargenHojre = 0;
  TAlignLodret FAlignLodret = tlCenter;
  TAlignVandret FAlignVandret = tvCenter;
  bool FOpdelTekst = false;
  int FAktivLodret = 2;
  int FAktivVandret = 2;
  bool FGenkey = false;
  bool FLodretTekst = false;
  bool FHojreStillet = false;
  TFont FFontAktiv;
  TFont FFontInAktiv;
  TTekstType FInaktiv = ttNormal;
  TTekstType FOverAktiv = ttNormal;
  TTekstType FAktiv = ttNormal;
  TTekstType FOver = ttNormal;
  TTekstType FNormal = ttNormal;
  bool FTypeTekst = false;
  std::uint8_t FDybdeLodret = 0;
  std::uint8_t FDybdeVandret = 0;
  TFont FFontDybde;
  TFont FFontOver;
};
