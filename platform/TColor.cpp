#include "platform/TColor.h"

#include <array>

namespace {

// The system colours of the "Jet" look, indexed as the system colour codes.
constexpr std::array<QRgb, 31> JetSystemFarver = {
    qRgb(212, 218, 228),  //  0 scroll bar
    qRgb(58, 72, 94),     //  1 desktop
    qRgb(62, 96, 150),    //  2 active caption
    qRgb(190, 198, 210),  //  3 inactive caption
    qRgb(240, 242, 246),  //  4 menu
    qRgb(255, 255, 255),  //  5 window
    qRgb(0, 0, 0),        //  6 window frame
    qRgb(0, 0, 0),        //  7 menu text
    qRgb(0, 0, 0),        //  8 window text
    qRgb(255, 255, 255),  //  9 caption text
    qRgb(200, 206, 216),  // 10 active border
    qRgb(220, 224, 230),  // 11 inactive border
    qRgb(92, 104, 122),   // 12 application workspace
    qRgb(58, 110, 190),   // 13 highlight
    qRgb(255, 255, 255),  // 14 highlight text
    qRgb(230, 234, 240),  // 15 button face
    qRgb(150, 160, 176),  // 16 button shadow
    qRgb(120, 126, 136),  // 17 grey text
    qRgb(0, 0, 0),        // 18 button text
    qRgb(70, 76, 86),     // 19 inactive caption text
    qRgb(255, 255, 255),  // 20 button highlight
    qRgb(90, 98, 112),    // 21 3D dark shadow
    qRgb(242, 244, 248),  // 22 3D light
    qRgb(0, 0, 0),        // 23 tooltip text
    qRgb(255, 255, 225),  // 24 tooltip background
    qRgb(0, 0, 0),        // 25 (unused)
    qRgb(0, 90, 200),     // 26 hot-track
    qRgb(120, 150, 200),  // 27 active caption gradient
    qRgb(214, 220, 230),  // 28 inactive caption gradient
    qRgb(58, 110, 190),   // 29 menu highlight
    qRgb(240, 242, 246),  // 30 menu bar
};

struct Navngivet {
  TColor farve;
  const char* navn;
};

constexpr Navngivet Navne[] = {
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clMoneyGreen, "clMoneyGreen"},
    {clSkyBlue, "clSkyBlue"},
    {clCream, "clCream"},
    {clMedGray, "clMedGray"},
    {clScrollBar, "clScrollBar"},
    {clBackground, "clBackground"},
    {clActiveCaption, "clActiveCaption"},
    {clInactiveCaption, "clInactiveCaption"},
    {clMenu, "clMenu"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clMenuText, "clMenuText"},
    {clWindowText, "clWindowText"},
    {clCaptionText, "clCaptionText"},
    {clActiveBorder, "clActiveBorder"},
    {clInactiveBorder, "clInactiveBorder"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clBtnFace, "clBtnFace"},
    {clBtnShadow, "clBtnShadow"},
    {clGrayText, "clGrayText"},
    {clBtnText, "clBtnText"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clBtnHighlight, "clBtnHighlight"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"},
    {clInfoText, "clInfoText"},
    {clInfoBk, "clInfoBk"},
    {clHotLight, "clHotLight"},
    {clGradientActiveCaption, "clGradientActiveCaption"},
    {clGradientInactiveCaption, "clGradientInactiveCaption"},
    {clMenuHighlight, "clMenuHighlight"},
    {clMenuBar, "clMenuBar"},
    {clNone, "clNone"},
    {clDefault, "clDefault"},
};

}  // namespace

QString ColorToIdent(TColor farve) {
  for (const Navngivet& n : Navne)
    if (n.farve == farve) return QString::fromLatin1(n.navn);
  return {};
}

std::optional<TColor> IdentToColor(const QString& navn) {
  for (const Navngivet& n : Navne)
    if (navn.compare(QLatin1String(n.navn), Qt::CaseInsensitive) == 0) return n.farve;
  return std::nullopt;
}

QRgb ColorToRGB(TColor farve) {
  if ((farve & 0xFF000000) == clSystemColor) {
    const TColor index = farve & 0x00FFFFFF;
    return index < JetSystemFarver.size() ? JetSystemFarver[index] : qRgb(0, 0, 0);
  }
  return qRgb(int(farve & 0xFF), int((farve >> 8) & 0xFF), int((farve >> 16) & 0xFF));
}
