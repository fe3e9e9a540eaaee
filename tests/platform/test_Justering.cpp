// Aligned controls: panels stacked from the top with their margins, the
// other alignments around them, hidden controls, and realignment when the
// parent or a child changes.

#include "platform/TCustomControl.h"

#include <QApplication>
#include <QResizeEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The parent owns the control and deletes it. The place given here matters even for aligned
// controls, as their tops decide the stacking order.
TCustomControl* Kontrol(QWidget* forael, int left, int top, int width, int height) {
  auto* k = new TCustomControl(forael);
  k->SetBounds(left, top, width, height);
  return k;
}

TEST(Justering, PanelsAlignedToTheTopStackWithTheirMargins) {
  QWidget vindue;
  vindue.resize(376, 337);
  TCustomControl* a = Kontrol(&vindue, 0, 0, 100, 134);
  TCustomControl* b = Kontrol(&vindue, 0, 200, 100, 13);
  TCustomControl* c = Kontrol(&vindue, 0, 300, 100, 127);
  for (TCustomControl* k : {b, a, c}) {  // the order of their places decides, not this one
    k->SetAlignWithMargins(true);
    k->SetAlign(alTop);
  }
  // Each side has a margin of 3: the width is 376 - 6 = 370, and b starts at 3 + 134 + 3 + 3 =
  // 143.
  EXPECT_EQ(a->geometry(), QRect(3, 3, 370, 134));
  EXPECT_EQ(b->geometry(), QRect(3, 143, 370, 13));
  EXPECT_EQ(c->geometry(), QRect(3, 162, 370, 127));

  // Left 8, top 0, right 3, bottom 0: b moves up to 137 + 3 = 140 and c to 153 + 3 = 156.
  b->SetMargins(TMargins{8, 0, 3, 0});
  EXPECT_EQ(b->geometry(), QRect(8, 140, 365, 13));
  EXPECT_EQ(c->geometry(), QRect(3, 156, 370, 127));

  b->SetVisible(false);
  EXPECT_EQ(c->geometry(), QRect(3, 143, 370, 127)) << "a hidden control takes no room";
  b->SetVisible(true);
  c->SetHeight(50);
  EXPECT_EQ(c->geometry(), QRect(3, 156, 370, 50));

  vindue.resize(400, 337);
  // A window that is not shown gets no resize event at once, so the test sends one itself.
  QResizeEvent e(vindue.size(), QSize(376, 337));
  QApplication::sendEvent(&vindue, &e);
  EXPECT_EQ(a->geometry(), QRect(3, 3, 394, 134)) << "the parent's new width";
}

TEST(Justering, TheOtherAlignmentsShareWhatTheTopLeaves) {
  auto* forael = new TCustomControl();
  std::unique_ptr<TCustomControl> ejer(forael);
  forael->SetBounds(0, 0, 200, 100);
  TCustomControl* top = Kontrol(forael, 0, 0, 10, 20);
  TCustomControl* bund = Kontrol(forael, 0, 0, 10, 15);
  TCustomControl* venstre = Kontrol(forael, 0, 0, 30, 10);
  TCustomControl* hojre = Kontrol(forael, 0, 0, 40, 10);
  TCustomControl* rest = Kontrol(forael, 0, 0, 1, 1);
  TCustomControl* fri = Kontrol(forael, 7, 8, 9, 10);
  // Aligned in the reverse of the order in which room is shared out: top and bottom take the full
  // width, left and right the 65 between them, and the client the remaining 200 - 30 - 40 = 130.
  rest->SetAlign(alClient);
  hojre->SetAlign(alRight);
  venstre->SetAlign(alLeft);
  bund->SetAlign(alBottom);
  top->SetAlign(alTop);
  EXPECT_EQ(top->geometry(), QRect(0, 0, 200, 20));
  EXPECT_EQ(bund->geometry(), QRect(0, 85, 200, 15));
  EXPECT_EQ(venstre->geometry(), QRect(0, 20, 30, 65));
  EXPECT_EQ(hojre->geometry(), QRect(160, 20, 40, 65));
  EXPECT_EQ(rest->geometry(), QRect(30, 20, 130, 65));
  EXPECT_EQ(fri->geometry(), QRect(7, 8, 9, 10)) << "not aligned: left where it is";

  // Here SetBounds alone must realign the children; no event is sent by hand.
  forael->SetBounds(0, 0, 100, 100);
  EXPECT_EQ(hojre->geometry(), QRect(60, 20, 40, 65));
  EXPECT_EQ(rest->geometry(), QRect(30, 20, 30, 65));
}

}  // namespace
