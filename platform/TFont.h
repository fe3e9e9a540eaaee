#pragma once
// A font as a plain value: family, height, colour and style. A negative
// Height is the character height in pixels (Tahoma 8 point = -11), as the
// designed sizes give it. Copying a font copies its attributes.

#include "TColor.h"

#include <QFont>
#include <QString>
#include <cstdint>

enum TFontStyle : std::uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = std::uint8_t;

class TFont {
 public:
  TFont() = default;
  TFont(const QString& name, int height, TColor color = clWindowText, TFontStyles style = 0)
      : FName(name), FHeight(height), FColor(color), FStyle(style) {}

  const QString& Name() const { return FName; }
  void SetName(const QString& name) { FName = name; }
  int Height() const { return FHeight; }
  void SetHeight(int height) { FHeight = height; }
  // Points at 96 dots per inch, as the form designer counts them.
  int Size() const;
  void SetSize(int points);
  TColor Color() const { return FColor; }
  void SetColor(TColor color) { FColor = color; }
  TFontStyles Style() const { return FStyle; }
  void SetStyle(TFontStyles style) { FStyle = style; }

  QFont ToQFont() const;

  friend bool operator==(const TFont&, const TFont&) = default;

 private:
  QString FName = QStringLiteral("Tahoma");
  int FHeight = -11;
  TColor FColor = clWindowText;
  TFontStyles FStyle = 0;
};

// Makes "Tahoma" available: the free Tahoma clone of the Wine fonts when it is
// installed, else an installed sans serif stands in for it. Call once, after
// the application object exists.
void RegistrerSkrifttyper();
