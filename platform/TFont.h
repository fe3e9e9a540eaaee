#pragma once
// A font as a plain value: family, height, colour and style. A negative
// Height is the character height in pixels (Tahoma 8 point = -11), as the
// designed sizes give it. Copying a font copies its attributes. The four
// attributes are properties, so a form can store a font as a nested value
// (Font.Name, Font.Height, Font.Color, Font.Style).

#include "platform/TColor.h"

#include <QFont>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <cstdint>

class TFont {
  Q_GADGET
  Q_PROPERTY(QString Name READ Name WRITE SetName)
  Q_PROPERTY(int Height READ Height WRITE SetHeight)
  Q_PROPERTY(TColor Color READ Color WRITE SetColor)
  Q_PROPERTY(TFontStyles Style READ Style WRITE SetStyle)

 public:
  enum TFontStyle : std::uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
  Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
  Q_FLAG(TFontStyles)

  TFont() = default;
  TFont(const QString& name, int height, TColor color = clWindowText, TFontStyles style = {})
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

  friend bool operator==(const TFont& a, const TFont& b) {
    return a.FName == b.FName && a.FHeight == b.FHeight && a.FColor == b.FColor && a.FStyle == b.FStyle;
  }

 private:
  QString FName = QStringLiteral("Tahoma");
  int FHeight = -11;
  TColor FColor = clWindowText;
  TFontStyles FStyle;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TFont::TFontStyles)

using TFontStyle = TFont::TFontStyle;
using TFontStyles = TFont::TFontStyles;
using enum TFont::TFontStyle;

// Reads the system's font configuration on a thread of its own (some
// milliseconds), so that it overlaps connecting to the display. Call before
// the application object is made; RegistrerSkrifttyper waits for it.
void ForberedSkrifttyper();

// Makes "Tahoma" available: the free Tahoma clone of the Wine fonts when it is
// installed, else an installed sans serif stands in for it. Call once, after
// the application object exists.
void RegistrerSkrifttyper();
