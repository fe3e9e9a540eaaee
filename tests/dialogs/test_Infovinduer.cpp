// The two information windows: their panels as the form files give them,
// the button bar, every text drawn whole inside its field with the fonts the
// program really gets, and "Luk".

#include "kit/CompoTekst.h"
#include "kit/Felter.h"
#include "dialogs/Ikon.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"
#include "tests/TestHjaelp.h"
#include "dialogs/TinfoLittform.h"
#include "dialogs/Tinfoform.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <tuple>

namespace {

// Checks the two information windows against tables of expected panels, sizes and texts. Each
// parameterised test runs once per table entry, on a fresh window made by the fixture. A window
// has no text panels until it is first shown, so a test must call show() before it looks one up,
// and Repaint() before it reads field rectangles or pixels. The plain tests at the end of the
// chain cover what only the first window has: exact field positions and the heading between its
// panels.
struct Panel {
  const char* navn;
  QRect sted;
  QStringList tekster;
};

// The expected look of one window. The entries are globals, set up before the application object
// exists, and a widget cannot be made that early; lav therefore holds a function that creates the
// window when a test starts.
struct Vindue {
  const char* navn;
  std::function<std::unique_ptr<TInfoVindue>()> lav;
  int hojde;
  bool topmost;
  std::vector<Panel> paneler;  // top to bottom
};

// googletest finds this overload through the namespace of Vindue and uses it in its messages;
// without it a failing parameter would be printed as raw bytes.
void PrintTo(const Vindue& v, std::ostream* os) { *os << v.navn; }

// Each string is one field, so the commas matter: adjacent literals without one are joined into a
// single text. The first panel ends at 3 + 134 = 137 and the second starts at 162, which leaves
// room for the heading between them.
const Vindue Infoform{
    "infoform",
    [] { return std::make_unique<Tinfoform>(); },
    337,
    false,
    {{"TekstInfo",
      {3, 3, 370, 134},
      {"Vælg Indsæt for at indsætte forudbestemte strukturer eller bestemme egenskaber ved universet.",
       "Alternativt kan strukturer indsættes med musen. Venstre musknap indsætter, højre fjerner allerede indsat.",
       "Anvend Generationsknappen til at udvikle strukturer til næste generation eller benyt autoknappen: Start."}},
     {"TekstInfo1",
      {3, 162, 370, 127},
      {"u: Nyt univers", "i: Indsæt struktur", "g: Gem aktuelle struktur", "h: Hent gemt struktur",
       "n: Næste generation"}}}};

// One field per panel; the long texts are split over source lines only. With a margin of 3 on both
// sides the panels follow one another at 6 pixels: 3 + 46 + 6 = 55, 55 + 26 + 6 = 87, 87 + 90 + 6
// = 183.
const Vindue InfoLittform{
    "infoLittform",
    [] { return std::make_unique<TinfoLittform>(); },
    322,
    true,
    {{"TekstInfo",
      {3, 3, 370, 46},
      {"Idéen til programmet stammer fra den populærvidenskabelige bog »Das Spiel – Naturgesetze steuern den "
       "Zufall« af Manfred Eigen og Ruthild Winkler."}},
     {"TekstInfo2", {3, 55, 370, 26}, {"...en velkonstrueret model skaber sin egen virkelighed."}},
     {"TekstInfo1",
      {3, 87, 370, 90},
      {"Et eksempel, der kan hjælpe os med at tænke over virkeligheden og skabelsen, er »Livets spil« (Game of "
       "Life), opfundet i 1970 af John Horton Conway, der dengang var en ung matematiker ved universitetet i "
       "Cambridge."}},
     {"TekstInfo3",
      {3, 183, 370, 90},
      {"Livets spil er ikke et spil i egentlig forstand, men et sæt naturlove, der styrer et todimensionalt "
       "univers. Universet er deterministisk, så når startopstillingen først er fastlagt, afgør lovene, hvad der "
       "sker i fremtiden."}}}};

class Infovindue : public testing::TestWithParam<Vindue> {
 protected:
  // Creates the window but does not show it, so a test can still see the state before the panels
  // exist.
  Infovindue() : vindue(GetParam().lav()) {}

  // Finds a panel by object name. It can only succeed after the window has been shown.
  TTekstInfo* Info(const char* navn) { return Barn<TTekstInfo>(*vindue, QString::fromLatin1(navn)); }

  std::unique_ptr<TInfoVindue> vindue;
};

TEST_P(Infovindue, IsAFixedDialogWithItsPanelsFromTheFormStackedAboveTheButtonBar) {
  const Vindue& v = GetParam();
  EXPECT_EQ(vindue->objectName(), QString::fromLatin1(v.navn));
  EXPECT_EQ(vindue->windowTitle(), QStringLiteral("Information"));
  EXPECT_EQ(vindue->size(), QSize(376, v.hojde));
  // Equal smallest and largest sizes are what keep the user from resizing the window.
  EXPECT_EQ(vindue->minimumSize(), vindue->maximumSize()) << "not resizable";
  EXPECT_FALSE(vindue->windowFlags() & Qt::WindowMinMaxButtonsHint);
  EXPECT_EQ(bool(vindue->windowFlags() & Qt::WindowStaysOnTopHint), v.topmost);
  EXPECT_EQ(vindue->Color(), clBtnFace);
  EXPECT_EQ(vindue->font().family(), QStringLiteral("Tahoma"));
  EXPECT_EQ(vindue->font().pixelSize(), 11);
  EXPECT_FALSE(vindue->isVisible()) << "created hidden";
  // Has to be checked before show(), which creates the panels.
  EXPECT_TRUE(vindue->findChildren<TTekstInfo*>().isEmpty()) << "the panels are read when first shown";

  vindue->show();
  QStringList navne;
  for (const TTekstInfo* info : vindue->findChildren<TTekstInfo*>()) navne << info->objectName();
  // Together with the lookup of every expected name below, the equal count rules out extra panels.
  EXPECT_EQ(navne.size(), int(v.paneler.size()));
  for (const Panel& p : v.paneler) {
    const TTekstInfo* info = Info(p.navn);
    ASSERT_NE(info, nullptr) << p.navn;
    EXPECT_EQ(info->geometry(), p.sted) << p.navn;
  }
  // The bar takes the bottom 44 rows: it starts at 337 - 44 = 293 in one window and 322 - 44 = 278
  // in the other.
  EXPECT_EQ(vindue->funkPanel->geometry(), QRect(0, v.hojde - 44, 376, 44));
  const QRect sidste = Info(v.paneler.back().navn)->geometry();
  // QRect::bottom() is the last row inside the panel: 162 + 127 - 1 = 288, and 288 + 3 = 291 stays
  // above 293. In the other window 272 + 3 = 275 stays above 278.
  EXPECT_LE(sidste.bottom() + 3, vindue->funkPanel->y()) << "the last panel's margin stays clear of the bar";
}

TEST_P(Infovindue, EveryPanelHasTheSettingsOfAnInformationPanelAndSharesTheTextPainter) {
  vindue->show();
  const auto* compo = Barn<TCompoTekst>(*vindue, QStringLiteral("CompoTekst"));
  ASSERT_NE(compo, nullptr);
  for (const Panel& p : GetParam().paneler) {
    SCOPED_TRACE(p.navn);
    TTekstInfo* info = Info(p.navn);
    ASSERT_NE(info, nullptr);
    // One column with a row for each text, so every count below equals the number of strings.
    const int n = int(p.tekster.size());
    EXPECT_EQ(info->TekstListe(), p.tekster);
    // Compares pointers: the panels must use the window's one text painter, not a copy with equal
    // settings.
    EXPECT_EQ(info->CompoTekst(), compo);
    EXPECT_EQ(info->Color(), clLime);
    EXPECT_EQ(info->Font(), TFont(QStringLiteral("Tahoma"), -13, clBlack));
    EXPECT_EQ(info->Align(), alTop);
    EXPECT_TRUE(info->AlignWithMargins());
    // The extra parentheses keep the commas inside the braces from being taken as separators of
    // macro arguments.
    EXPECT_EQ(info->Margins(), (TMargins{3, 3, 3, 3}));
    EXPECT_EQ(info->AntalVandret(), 1);
    EXPECT_EQ(info->AntalLodret(), n);
    EXPECT_EQ(info->AntalFelter(), n);
    EXPECT_EQ(info->AntalIalt(), n);
    EXPECT_EQ(info->StartNr(), 0);

    const TXCompoRamme& g = *info->GrundRamme();
    // Comparing tuples checks the values in one go; the order of the getters must match the order
    // of the expected values.
    EXPECT_EQ(std::tuple(g.Bredde(), g.RifleBredde(), g.Dybde(), g.Farve(), g.Art(), g.FarveSkygge(), g.FarveLys()),
              std::tuple(1, 0, 0, clBlack, rtInd, clBtnShadow, clBtnHighlight));
    EXPECT_FALSE(g.Omrids());
    EXPECT_FALSE(g.NytClientRekt());
    EXPECT_FALSE(g.TilpasAlign());
    EXPECT_EQ(std::tuple(g.AfstandVandret(), g.AfstandLodret(), g.EkstraHojre(), g.EkstraNede(), g.EkstraVenstre(),
                         g.EkstraOppe()),
              std::tuple(0, 4, 0, 0, 0, 0));

    const TXFeltRamme& f = *info->FeltRamme();
    EXPECT_EQ(std::tuple(f.Bredde(), f.RifleBredde(), f.Dybde(), f.Farve(), f.Art(), f.FarveSkygge(), f.FarveLys()),
              std::tuple(0, 0, 0, clBlack, rtIngen, clBtnShadow, clBtnHighlight));
    EXPECT_EQ(std::tuple(f.FeltFarve(), f.AktivFarve(), f.OverFarve()), std::tuple(clInfoBk, clBlack, clBlack));
    EXPECT_TRUE(f.FarveFelt());
    EXPECT_FALSE(f.Omrids());
    EXPECT_FALSE(f.TilpasAlign());
    EXPECT_EQ(std::tuple(f.AfstandVandret(), f.AfstandLodret()), std::tuple(0, 0));

    const TFeltBit& b = *info->FeltBitmap();
    // The fields carry no bitmap, so all its numbers are expected to be zero and its flags off.
    EXPECT_EQ(b.BitType(), btIngen);
    EXPECT_EQ(b.TransFarve(), clBlack);
    EXPECT_EQ(std::tuple(b.AktivLodret(), b.AktivVandret(), b.X1(), b.Y1(), b.Bredde(), b.Hojde(), b.StartIndex()),
              std::tuple(0, 0, 0, 0, 0, 0, 0));
    // Joined with "or", so a single flag that is set makes the check fail.
    EXPECT_FALSE(b.Gennemsigtig() || b.RealDim() || b.FeltDim() || b.Scale() || b.Centrer());
  }

  EXPECT_EQ(compo->MargenVenstre(), 8);
  EXPECT_EQ(std::tuple(compo->MargenOppe(), compo->MargenNede(), compo->MargenHojre(), compo->LinieAfstand()),
            std::tuple(0, 0, 0, 0));
  EXPECT_TRUE(compo->OpdelTekst());
  EXPECT_FALSE(compo->TypeTekst());
  for (TTekstType t : {compo->Normal(), compo->Aktiv(), compo->Over(), compo->OverAktiv(), compo->Inaktiv()})
    EXPECT_EQ(t, ttNormal);
  EXPECT_EQ(std::tuple(compo->DybdeLodret(), compo->DybdeVandret()), std::tuple(0, 0));
  // A negative font height gives the size of the characters in pixels: 8 points at 96 dots per
  // inch are 8 * 96 / 72 = 10.7, rounded to 11.
  const TFont tahoma8(QStringLiteral("Tahoma"), -11, clWindowText);
  for (const TFont& font : {compo->FontAktiv(), compo->FontOver(), compo->FontInAktiv(), compo->FontDybde()})
    EXPECT_EQ(font, tahoma8);
}

// The field as the window shows it against the same text painter given all
// the room it could want: the text must need no more than the field, and
// the field must show all of it.
TEST_P(Infovindue, EveryTextIsDrawnWholeInsideItsField) {
  vindue->show();
  for (const Panel& p : GetParam().paneler) {
    TTekstInfo* info = Info(p.navn);
    ASSERT_NE(info, nullptr) << p.navn;
    // Brings the field rectangles and the picture up to date before they are read.
    info->Repaint();
    ASSERT_EQ(int(info->Felt().size()), int(p.tekster.size())) << p.navn;
    const QRgb baggrund = ColorToRGB(clInfoBk);
    for (int i = 0; i < int(p.tekster.size()); ++i) {
      SCOPED_TRACE(QStringLiteral("%1, field %2").arg(QLatin1String(p.navn)).arg(i).toStdString());
      const TRect felt = info->Felt()[i].IR;
      // 200 columns and 400 rows of spare room, so that text running out of the field is still
      // drawn and can be measured instead of being cut off at the edge of the image.
      QImage rum(felt.Right + 200, felt.Top + 400, QImage::Format_RGB32);
      rum.fill(baggrund);
      TCanvas c(&rum);
      // Left, top and right are those of the field, so the lines break at the same places; only
      // the bottom is opened to let the text take the height it needs.
      info->CompoTekst()->SkrivTekst(c, TRect{felt.Left, felt.Top, felt.Right, rum.height()}, info->Font(),
                                     p.tekster[i], FeltSit::Normal);
      QRect blaek;
      // Grows a rectangle around each pixel that differs from the background. The top byte is set
      // on both sides so that only red, green and blue are compared.
      for (int y = 0; y < rum.height(); ++y)
        for (int x = 0; x < rum.width(); ++x)
          if ((rum.pixel(x, y) | 0xFF000000u) != (baggrund | 0xFF000000u)) blaek |= QRect(x, y, 1, 1);
      // A painter that drew nothing would otherwise say nothing about whether the text fits.
      ASSERT_FALSE(blaek.isEmpty());
      EXPECT_TRUE(felt.ToQRect().contains(blaek)) << "the text needs " << blaek.bottom() + 1 - felt.Top
                                                 << " rows of the field's " << felt.Height();
      // Both pictures use the panel's coordinates, so the same rectangle can be cut from each and
      // compared pixel by pixel.
      const QRect synlig = felt.ToQRect();
      EXPECT_EQ(info->Billede().copy(synlig), rum.copy(synlig)) << "the field shows the whole text";
    }
  }
}

// The window's name becomes the last part of the test name, so it must be unique and hold only
// letters, digits and underscores. The parameterised tests further down are covered too, as
// googletest joins tests and values after all are registered.
INSTANTIATE_TEST_SUITE_P(Begge, Infovindue, testing::Values(Infoform, InfoLittform),
                         [](const auto& tilfaelde) { return std::string(tilfaelde.param.navn); });

TEST(InfoformTest, TheInstructionPanelLaysOutThreeFieldsOf43Rows) {
  Tinfoform vindue;
  vindue.show();
  auto* info = Barn<TTekstInfo>(vindue, QStringLiteral("TekstInfo"));
  ASSERT_NE(info, nullptr);
  info->Repaint();
  // The panel is 370 by 134. On the left the ring takes 1 pixel and the spacing 4, which gives 5;
  // at the top there is only the ring.
  EXPECT_EQ(info->CompoRekt(), Rect(5, 1, 364, 132));
  EXPECT_EQ(info->FeltBredde(), 359);
  // The 131 rows from 1 to 132 shared by three give 43 and leave 2 over. One goes above the
  // fields, so they start at 2, 45 and 88, and the last ends at 131, one row short of the edge.
  EXPECT_EQ(info->FeltHojde(), 43);
  ASSERT_EQ(info->Felt().size(), 3u);
  EXPECT_EQ(info->Felt()[0].YR, Rect(5, 2, 364, 45));
  EXPECT_EQ(info->Felt()[1].YR, Rect(5, 45, 364, 88));
  EXPECT_EQ(info->Felt()[2].YR, Rect(5, 88, 364, 131));
  EXPECT_EQ(info->Felt()[2].IR, Rect(5, 88, 364, 131));
  // A sunken ring, then the lime spacing, then the tooltip-coloured field.
  const QImage& b = info->Billede();
  // Row 60 crosses the second field, from 45 to 88. A dark left edge and a light right edge are
  // what make the ring look sunken.
  EXPECT_EQ(b.pixel(0, 60) | 0xFF000000u, ColorToRGB(clBtnShadow) | 0xFF000000u);
  EXPECT_EQ(b.pixel(369, 60) | 0xFF000000u, ColorToRGB(clBtnHighlight) | 0xFF000000u);
  for (int x : {1, 4, 365, 368}) EXPECT_EQ(b.pixel(x, 60) | 0xFF000000u, 0xFF00FF00u) << x;
  EXPECT_EQ(b.pixel(6, 60) | 0xFF000000u, ColorToRGB(clInfoBk) | 0xFF000000u);
}

TEST(InfoformTest, TheHeadingStandsBetweenThePanelsWithItsLeftMarginAndFits) {
  Tinfoform vindue;
  vindue.show();
  auto* label = Barn<TLabel>(vindue, QStringLiteral("Label2"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->Caption(), QStringLiteral("Genvejstaster"));
  // The panel above ends at 137, and two margins of 3 give 143. The heading then ends at 156, and
  // 6 more give the 162 of the next panel. Its left margin is 8, and it reaches 373, 3 short of
  // the window's edge.
  EXPECT_EQ(label->geometry(), QRect(8, 143, 365, 13));
  EXPECT_EQ(label->Font(), TFont(QStringLiteral("Tahoma"), -11, clBlack));
  label->Repaint();
  // Measured with the font the label really got, so a substitute that is too large for the 13 rows
  // shows up here.
  EXPECT_LE(label->Canvas().TextHeight(label->Caption()), label->Height());
  EXPECT_LE(label->Canvas().TextWidth(label->Caption()), label->Width());
}

TEST_P(Infovindue, TheButtonBarShowsTheIconTheVersionAndLuk) {
  vindue->show();
  const QLabel* ikon = vindue->Image1;
  EXPECT_EQ(ikon->geometry(), QRect(4, 4, 32, 39));
  // Both images must have the same pixel format before they are compared.
  EXPECT_EQ(ikon->pixmap().toImage().convertToFormat(QImage::Format_ARGB32), CelvariaIkon());
  EXPECT_EQ(ikon->alignment(), Qt::AlignLeft | Qt::AlignTop);

  TLabel* version = vindue->Label1;
  EXPECT_EQ(version->geometry(), QRect(48, 3, 122, 40));
  EXPECT_EQ(version->Caption(), QStringLiteral("Celvaria version 1.0"));
  EXPECT_EQ(version->Font(), TFont(QStringLiteral("Tahoma"), -16, clBlack));
  EXPECT_TRUE(version->WordWrap());
  version->Repaint();
  const QStringList linjer = version->Linjer();
  // Joining the wrapped lines with spaces must give back the caption, which shows that wrapping
  // neither dropped nor split a word.
  EXPECT_EQ(linjer.join(QLatin1Char(' ')), version->Caption()) << "no word lost";
  // All the lines together have to fit in the label's 40 rows, and each by itself in its 122
  // columns.
  EXPECT_LE(int(linjer.size()) * version->Canvas().TextHeight(version->Caption()), version->Height());
  for (const QString& linje : linjer) EXPECT_LE(version->Canvas().TextWidth(linje), version->Width()) << linje.toStdString();

  const QPushButton* luk = vindue->lukKnap;
  EXPECT_EQ(luk->text(), QStringLiteral("Luk"));
  // Counted from the right edge: 376 - 1 - 6 - 75 = 294.
  EXPECT_EQ(luk->geometry(), QRect(376 - 1 - 6 - 75, 7, 75, 30));
}

TEST_P(Infovindue, LukOnlyHidesTheWindow) {
  vindue->show();
  // A QPointer turns null when its object is destroyed, so it can tell a hidden window from a
  // deleted one.
  QPointer<TTekstInfo> info = Info(GetParam().paneler.front().navn);
  vindue->lukKnap->click();
  EXPECT_FALSE(vindue->isVisible());
  ASSERT_FALSE(info.isNull()) << "the window and its panels live on";
  vindue->show();
  EXPECT_TRUE(vindue->isVisible());
}

}  // namespace
