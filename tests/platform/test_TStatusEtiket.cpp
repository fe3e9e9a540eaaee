// The status label: drawn by itself, it looks exactly as a QLabel with the
// same text, font and place on the same panel does.

#include "platform/TFont.h"
#include "platform/TPanel.h"
#include "platform/TStatusEtiket.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

QImage Billede(QWidget& w) { return w.grab().toImage(); }

TEST(TStatusEtiketTest, LooksLikeALabelOnItsPanelAsTheTextAndThePanelChange) {
  const QFont stor = TFont(QStringLiteral("Tahoma"), -16, clBlack).ToQFont();
  TPanel medLabel, medStatus;
  auto* label = new QLabel(&medLabel);
  auto* status = new TStatusEtiket(&medStatus);
  label->setFont(stor);
  status->setFont(stor);
  // Past the panel's right bevel, as the generation counter in a narrow window.
  for (QWidget* w : std::initializer_list<QWidget*>{label, status}) w->setGeometry(150, 3, 120, 25);
  for (TPanel* p : {&medLabel, &medStatus}) p->resize(200, 31);
  for (const char* tekst : {"0", "12345", "Levende: 9", ""}) {
    label->setText(QString::fromLatin1(tekst));
    status->setText(QString::fromLatin1(tekst));
    EXPECT_EQ(status->text(), QString::fromLatin1(tekst));
    EXPECT_EQ(Billede(medStatus), Billede(medLabel)) << tekst;
  }
  label->setText(QStringLiteral("42"));
  status->setText(QStringLiteral("42"));
  // The bevel moves into the label, then the label moves.
  for (TPanel* p : {&medLabel, &medStatus}) p->resize(240, 31);
  EXPECT_EQ(Billede(medStatus), Billede(medLabel)) << "the panel grew";
  for (QWidget* w : std::initializer_list<QWidget*>{label, status}) w->move(40, 3);
  EXPECT_EQ(Billede(medStatus), Billede(medLabel)) << "the label moved";
  EXPECT_EQ(status->TekstBredde(QStringLiteral("42")), label->fontMetrics().horizontalAdvance(QStringLiteral("42")));
}

// The population's label draws "Levende: " once and lays out only the
// number on a change: the same pixels as a label with the whole text.
TEST(TStatusEtiketTest, AFixedStartDrawnOnceLooksAsTheWholeTextDoes) {
  for (const QFont& skrift : {QFont(), TFont(QStringLiteral("Tahoma"), -16, clBlack).ToQFont()}) {
    TPanel medLabel, medStatus;
    auto* label = new QLabel(&medLabel);
    auto* status = new TStatusEtiket(&medStatus);
    status->SetFastStart(QStringLiteral("Levende: "));
    label->setFont(skrift);
    status->setFont(skrift);
    for (QWidget* w : std::initializer_list<QWidget*>{label, status}) w->setGeometry(6, 3, 150, 25);
    for (TPanel* p : {&medLabel, &medStatus}) p->resize(200, 31);
    for (const char* tekst : {"Levende: 0", "Levende: 12345", "Levende: 987", "Lev", "12", "Levende: 4"}) {
      label->setText(QString::fromLatin1(tekst));
      status->setText(QString::fromLatin1(tekst));
      EXPECT_EQ(Billede(medStatus), Billede(medLabel)) << tekst << " in " << skrift.pixelSize();
    }
    for (TPanel* p : {&medLabel, &medStatus}) p->resize(120, 31);
    EXPECT_EQ(Billede(medStatus), Billede(medLabel)) << "the panel shrank under it";
  }
}

// While the window is built, a hidden label is placed and given texts many
// times over; it paints once, when shown, at its final size.
TEST(TStatusEtiketTest, AHiddenLabelPaintsOnlyWhenShownAtItsFinalSize) {
  TPanel panel;
  panel.resize(300, 31);
  auto* status = new TStatusEtiket(&panel);
  for (int n = 0; n < 3; ++n) {
    status->SetBounds(10 * n, 3, 100 + 10 * n, 25);
    status->setText(QString::number(n));
  }
  EXPECT_NE(status->Billede().size(), QSize(120, 25)) << "no image for a size on the way";
  QLabel label(QStringLiteral("2"), &panel);
  label.setGeometry(status->geometry());
  label.hide();
  const QImage vist = Billede(panel);
  EXPECT_EQ(status->Billede().size(), QSize(120, 25));
  EXPECT_FALSE(status->Ugyldig());
  status->hide();
  label.show();
  EXPECT_EQ(vist, Billede(panel)) << "the last text, as a label shows it";
}

}  // namespace
