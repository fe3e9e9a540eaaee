// Pictures of the platform: the image list's sizes and drawing styles, BMP
// files of every depth Qt writes read back through the header check, and
// JPEG through libjpeg.

#include "platform/Bmp.h"
#include "platform/EFejl.h"
#include "platform/Jpeg.h"
#include "platform/TImageList.h"
#include "tests/TestHjaelp.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

TEST(ImageList, DrawsAPictureAsItIsOrBlendedHalfWithTheBlendColour) {
  TImageList liste(2, 1);
  QImage b(2, 1, QImage::Format_ARGB32);
  b.setPixel(0, 0, qRgb(200, 100, 0));
  b.setPixel(1, 0, qRgba(0, 0, 0, 0));
  EXPECT_EQ(liste.Add(b), 0);
  EXPECT_EQ(liste.GetBitmap(0).pixel(0, 0), qRgb(200, 100, 0));
  EXPECT_EQ(liste.GetBitmap(0).pixel(1, 0), qRgb(255, 255, 255)) << "composed over white";
  liste.SetBlendColor(RGBFarve(0, 51, 255));
  liste.SetDrawingStyle(dsSelected);
  EXPECT_EQ(liste.GetBitmap(0).pixel(0, 0), qRgb(100, 75, 127));
  EXPECT_EQ(liste.GetBitmap(0, dsNormal).pixel(0, 0), qRgb(200, 100, 0));
  EXPECT_EQ(liste.GetBitmap(7).pixel(0, 0), qRgb(255, 255, 255)) << "outside the list: white";

  QImage flade(4, 2, QImage::Format_RGB32);
  flade.fill(Qt::black);
  TCanvas can(&flade);
  liste.Draw(can, 1, 1, 0);
  liste.Draw(can, 0, 0, 3);
  EXPECT_EQ(Tegning(flade, flade.rect(), {{qRgb(0, 0, 0), '.'}, {qRgb(100, 75, 127), 'b'}, {qRgb(127, 153, 255), 'w'}}),
            Linjer({"....", ".bw."}));
}

TEST(ImageList, ANewPictureSizeEmptiesTheList) {
  TImageList liste(16, 16);
  liste.Add(QImage(8, 8, QImage::Format_RGB32));
  EXPECT_EQ(liste.Billede(0).size(), QSize(16, 16)) << "scaled to the list's size";
  liste.SetWidth(16);
  EXPECT_EQ(liste.Count(), 1);
  liste.SetWidth(24);
  EXPECT_EQ(liste.Count(), 0);
  liste.Add(QImage(24, 16, QImage::Format_RGB32));
  liste.SetHeight(-3);
  EXPECT_EQ(liste.Count(), 0);
  EXPECT_EQ(liste.Height(), 0);
}

QByteArray SomBmp(const QImage& billede) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  billede.save(&buffer, "BMP");
  return data;
}

TEST(Bmp, ReadsEveryDepthQtWritesAndWritesTwentyFourBits) {
  QImage farver(5, 3, QImage::Format_RGB32);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) farver.setPixel(x, y, qRgb(x * 50, y * 100, 77));
  QImage mono(9, 4, QImage::Format_Mono);
  mono.fill(0);
  mono.setPixel(3, 2, 1);
  for (const QImage& billede : {farver, farver.convertToFormat(QImage::Format_Indexed8),
                                farver.convertToFormat(QImage::Format_ARGB32), mono}) {
    SCOPED_TRACE(billede.format());
    EXPECT_EQ(Bmp::Laes(SomBmp(billede), QStringLiteral("x.bmp")), billede.convertToFormat(QImage::Format_RGB32));
  }
  const QByteArray skrevet = Bmp::Skriv(farver);
  EXPECT_EQ(skrevet[28], 24);
  EXPECT_EQ(Bmp::Laes(skrevet, QStringLiteral("x.bmp")), farver);
}

TEST(Bmp, ATopDownPictureIsReadTheRightWayUp) {
  QImage b(2, 2, QImage::Format_RGB32);
  b.setPixel(0, 0, qRgb(255, 0, 0));
  b.setPixel(1, 0, qRgb(0, 255, 0));
  b.setPixel(0, 1, qRgb(0, 0, 255));
  b.setPixel(1, 1, qRgb(255, 255, 255));
  QByteArray d = SomBmp(b.convertToFormat(QImage::Format_RGB888));
  ASSERT_EQ(d[28], 24);
  // Bottom-up rows of 8 bytes from offset 54: swap them and negate the height.
  const QByteArray nederst = d.mid(54, 8), overst = d.mid(62, 8);
  d.replace(54, 8, overst);
  d.replace(62, 8, nederst);
  d[22] = char(0xFE);
  d[23] = d[24] = d[25] = char(0xFF);
  EXPECT_EQ(Bmp::Laes(d, QStringLiteral("x.bmp")), b);
}

TEST(Jpeg, RoundTripsWithinTheLossOfItsQualityAndNamesTheFileOfAnError) {
  QImage b(40, 16, QImage::Format_RGB32);
  b.fill(qRgb(40, 120, 200));
  const QImage laest = Jpeg::Laes(Jpeg::Skriv(b, 95), QStringLiteral("x.jpg"));
  ASSERT_EQ(laest.size(), b.size());
  EXPECT_EQ(laest.format(), QImage::Format_RGB32);
  const QRgb p = laest.pixel(20, 8);
  EXPECT_NEAR(qRed(p), 40, 4);
  EXPECT_NEAR(qGreen(p), 120, 4);
  EXPECT_NEAR(qBlue(p), 200, 4);

  QImage graa(8, 8, QImage::Format_Grayscale8);
  graa.fill(128);
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  graa.save(&buffer, "JPG");
  EXPECT_NEAR(qRed(Jpeg::Laes(data, QStringLiteral("g.jpg")).pixel(3, 3)), 128, 2) << "grey comes out as RGB";

  try {
    Jpeg::Laes(QByteArray("noget andet"), QStringLiteral("/tmp/x.jpg"));
    ADD_FAILURE() << "no error";
  } catch (const EFejl& fejl) {
    EXPECT_TRUE(fejl.Besked().startsWith(QStringLiteral("Billedet i filen \"/tmp/x.jpg\" kan ikke læses som JPEG: ")))
        << fejl.what();
  }
}

}  // namespace
