// The real program in a real window, checked on screenshots.

#include "RigtigtVindue.h"

namespace {

const QRgb Sort = qRgb(0, 0, 0);
const QRgb Graa = qRgb(128, 128, 128);

using Program = RigtigtVindue;

TEST_F(Program, ShowsAnEmptyUniverseStepsAndClearsItAndEndsCleanly) {
  Start();
  QImage skaerm = Skaermbillede();
  // The universe starts at y = 32 of the client area: grey cell outlines
  // every 16 pixels on a black background, 45 columns of cells.
  for (int kolonne = 0; kolonne < 45; ++kolonne) {
    const int x = kolonne * 16;
    ASSERT_EQ(Farve(skaerm, {x, 32 + 8}), Graa) << "left edge of column " << kolonne + 1;
    ASSERT_EQ(Farve(skaerm, {x + 15, 32 + 8}), Graa);
    ASSERT_EQ(Farve(skaerm, {x + 8, 32 + 8}), Sort) << "inside column " << kolonne + 1;
  }
  for (int raekke = 0; raekke < 31; ++raekke) {
    ASSERT_EQ(Farve(skaerm, {8, 32 + raekke * 16}), Graa) << "top edge of row " << raekke + 1;
    ASSERT_EQ(Farve(skaerm, {8, 32 + raekke * 16 + 8}), Sort);
  }
  EXPECT_EQ(Farve(skaerm, {722, 100}), Sort) << "the strip right of the last column";

  Taster(QStringLiteral("nu"));
  EXPECT_TRUE(Koerer());
  skaerm = Skaermbillede();
  EXPECT_EQ(Farve(skaerm, {8, 32 + 8}), Sort);
  EXPECT_EQ(Farve(skaerm, {16, 32 + 8}), Graa);

  EXPECT_EQ(Luk(), 0);
  const QString fejl = Fejludskrift();
  EXPECT_FALSE(fejl.contains(QLatin1String("Sanitizer"))) << fejl.toStdString();
  EXPECT_FALSE(fejl.contains(QLatin1String("runtime error"))) << fejl.toStdString();
}

}  // namespace
