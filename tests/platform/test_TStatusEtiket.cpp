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

}  // namespace
