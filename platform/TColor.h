#pragma once
// Colours as 32-bit values: 0x00BBGGRR for a plain colour, or 0xFF000000 plus
// a system-colour index for the named system colours, which are resolved to
// RGB only when drawing (ColorToRGB), through the table of the "Jet" look.

#include <QColor>
#include <QString>
#include <optional>
#include <cstdint>

using TColor = std::uint32_t;

constexpr TColor RGBFarve(int r, int g, int b) {
  return TColor(r & 0xFF) | (TColor(g & 0xFF) << 8) | (TColor(b & 0xFF) << 16);
}

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clMoneyGreen = 0xC0DCC0;
constexpr TColor clSkyBlue = 0xF0CAA6;
constexpr TColor clCream = 0xF0FBFF;
constexpr TColor clMedGray = 0xA4A0A0;

constexpr TColor clSystemColor = 0xFF000000;
constexpr TColor SystemFarve(int index) { return clSystemColor | TColor(index); }

constexpr TColor clScrollBar = SystemFarve(0);
constexpr TColor clBackground = SystemFarve(1);
constexpr TColor clActiveCaption = SystemFarve(2);
constexpr TColor clInactiveCaption = SystemFarve(3);
constexpr TColor clMenu = SystemFarve(4);
constexpr TColor clWindow = SystemFarve(5);
constexpr TColor clWindowFrame = SystemFarve(6);
constexpr TColor clMenuText = SystemFarve(7);
constexpr TColor clWindowText = SystemFarve(8);
constexpr TColor clCaptionText = SystemFarve(9);
constexpr TColor clActiveBorder = SystemFarve(10);
constexpr TColor clInactiveBorder = SystemFarve(11);
constexpr TColor clAppWorkSpace = SystemFarve(12);
constexpr TColor clHighlight = SystemFarve(13);
constexpr TColor clHighlightText = SystemFarve(14);
constexpr TColor clBtnFace = SystemFarve(15);
constexpr TColor clBtnShadow = SystemFarve(16);
constexpr TColor clGrayText = SystemFarve(17);
constexpr TColor clBtnText = SystemFarve(18);
constexpr TColor clInactiveCaptionText = SystemFarve(19);
constexpr TColor clBtnHighlight = SystemFarve(20);
constexpr TColor cl3DDkShadow = SystemFarve(21);
constexpr TColor cl3DLight = SystemFarve(22);
constexpr TColor clInfoText = SystemFarve(23);
constexpr TColor clInfoBk = SystemFarve(24);
constexpr TColor clHotLight = SystemFarve(26);
constexpr TColor clGradientActiveCaption = SystemFarve(27);
constexpr TColor clGradientInactiveCaption = SystemFarve(28);
constexpr TColor clMenuHighlight = SystemFarve(29);
constexpr TColor clMenuBar = SystemFarve(30);

constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

// The RGB value a colour is drawn with (0xFFRRGGBB). System colours come from
// the Jet table; an unknown system index draws black.
QRgb ColorToRGB(TColor farve);
inline QColor ColorToQColor(TColor farve) { return QColor::fromRgb(ColorToRGB(farve)); }
// The plain colour for an RGB value (for reading pixels back as TColor).
constexpr TColor RGBToColor(QRgb rgb) { return RGBFarve(qRed(rgb), qGreen(rgb), qBlue(rgb)); }

// The colour's name as forms write it ("clLime", "clInfoBk"), or an empty
// text for a colour without one.
QString ColorToIdent(TColor farve);
// The colour a name stands for, if it names one.
std::optional<TColor> IdentToColor(const QString& navn);
