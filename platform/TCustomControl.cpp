#include "platform/TCustomControl.h"

#include "platform/Haandter.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace {

TShiftState Skift(Qt::KeyboardModifiers modifiers, Qt::MouseButtons knapper) {
  TShiftState skift;
  if (modifiers & Qt::ShiftModifier) skift |= TShift::Shift;
  if (modifiers & Qt::AltModifier) skift |= TShift::Alt;
  if (modifiers & Qt::ControlModifier) skift |= TShift::Ctrl;
  if (knapper & Qt::LeftButton) skift |= TShift::Left;
  if (knapper & Qt::RightButton) skift |= TShift::Right;
  if (knapper & Qt::MiddleButton) skift |= TShift::Middle;
  return skift;
}

bool MusKnap(Qt::MouseButton knap, TMouseButton& resultat) {
  switch (knap) {
    case Qt::LeftButton: resultat = mbLeft; return true;
    case Qt::RightButton: resultat = mbRight; return true;
    case Qt::MiddleButton: resultat = mbMiddle; return true;
    default: return false;
  }
}

// A large backing image is written all over on every tick of a running
// universe, a few lines here and a few there; on Linux it gets huge pages,
// so that each line written does not cost a miss in the address cache.
QImage NytBillede(QSize stoerrelse) {
#ifdef __linux__
  constexpr std::size_t Side = std::size_t(2) << 20;
  const qsizetype linje = qsizetype(stoerrelse.width()) * 4;
  const std::size_t bytes = std::size_t(linje) * std::size_t(stoerrelse.height());
  if (bytes >= 4 * Side) {
    const std::size_t afrundet = (bytes + Side - 1) / Side * Side;
    if (void* data = std::aligned_alloc(Side, afrundet)) {
      madvise(data, afrundet, MADV_HUGEPAGE);
      return QImage(static_cast<uchar*>(data), stoerrelse.width(), stoerrelse.height(), linje, QImage::Format_RGB32,
                    [](void* d) { std::free(d); }, data);
    }
  }
#endif
  return QImage(stoerrelse, QImage::Format_RGB32);
}

}  // namespace

TCustomControl::TCustomControl(QWidget* parent)
    : QWidget(parent), FBillede(1, 1, QImage::Format_RGB32), FCanvas(&FBillede) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setContextMenuPolicy(Qt::PreventContextMenu);
  FBillede.fill(ColorToRGB(FColor));
  FCanvas.OnAendring = [this] {
    if (FVisningVenter) return;
    FVisningVenter = true;
    QMetaObject::invokeMethod(this, &TCustomControl::VisAendringer, Qt::QueuedConnection);
  };
}

void TCustomControl::SetColor(TColor farve) {
  FColor = farve;
  Invalidate();
}

void TCustomControl::SetCursor(TCursor cursor) {
  switch (cursor) {
    case crHandPoint: setCursor(Qt::PointingHandCursor); break;
    case crCross: setCursor(Qt::CrossCursor); break;
    case crArrow: setCursor(Qt::ArrowCursor); break;
    case crDefault: unsetCursor(); break;
  }
}

void TCustomControl::SetFont(const TFont& font) {
  FFont = font;
  Invalidate();
}

void TCustomControl::SetVisible(bool synlig) {
  setVisible(synlig);
  if (FAlign != alNone) RealignForaelder();
}

// The control's own flag: a child of a window not yet shown counts as visible.
bool TCustomControl::Visible() const { return !(isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide)); }

void TCustomControl::SetBounds(int left, int top, int width, int height) {
  Placer(QRect(left, top, std::max(width, 0), std::max(height, 0)));
  if (FAlign != alNone) RealignForaelder();
}

void TCustomControl::Placer(const QRect& r) {
  const QSize foer = size();
  setGeometry(r);
  FoelgStoerrelse();
  // A hidden control gets its resize event only when shown; its children
  // are placed now.
  if (size() != foer) Realign();
}

void TCustomControl::SetAlign(TAlign align) {
  FAlign = align;
  FoelgForaelder();
  RealignForaelder();
}

void TCustomControl::SetAlignWithMargins(bool medMargener) {
  FAlignWithMargins = medMargener;
  if (FAlign != alNone) RealignForaelder();
}

void TCustomControl::SetMargins(const TMargins& margener) {
  FMargins = margener;
  if (FAlign != alNone) RealignForaelder();
}

void TCustomControl::Realign() {
  TRect R{0, 0, width(), height()};
  AdjustClientRect(R);
  JusterBoern(this, R);
}

void TCustomControl::RealignForaelder() {
  QWidget* forael = parentWidget();
  if (auto* kontrol = qobject_cast<TCustomControl*>(forael)) kontrol->Realign();
  else if (forael) JusterBoern(forael, TRect{0, 0, forael->width(), forael->height()});
}

// A parent of another kind is watched for its resizing; a TCustomControl
// realigns its children itself.
void TCustomControl::FoelgForaelder() {
  QWidget* forael = parentWidget();
  QWidget* overvaag = FAlign != alNone && forael && !qobject_cast<TCustomControl*>(forael) ? forael : nullptr;
  if (overvaag == FOvervaagetForaelder) return;
  if (FOvervaagetForaelder) FOvervaagetForaelder->removeEventFilter(this);
  if (overvaag) overvaag->installEventFilter(this);
  FOvervaagetForaelder = overvaag;
}

bool TCustomControl::eventFilter(QObject* objekt, QEvent* event) {
  if (objekt == FOvervaagetForaelder && event->type() == QEvent::Resize) RealignForaelder();
  return QWidget::eventFilter(objekt, event);
}

bool TCustomControl::event(QEvent* event) {
  if (event->type() == QEvent::ParentChange) {
    FoelgForaelder();
    if (FAlign != alNone) RealignForaelder();
  }
  return QWidget::event(event);
}

void TCustomControl::JusterBoern(QWidget* forael, TRect R) {
  std::vector<TCustomControl*> boern;
  std::vector<TJusteret> justerede;
  for (QObject* o : forael->children()) {
    auto* c = qobject_cast<TCustomControl*>(o);
    if (!c || c->FAlign == alNone || !c->Visible()) continue;
    boern.push_back(c);
    justerede.push_back({c->FAlign, c->FAlignWithMargins ? c->FMargins : TMargins{0, 0, 0, 0}, c->geometry()});
  }
  const std::vector<QRect> pladser = Juster(justerede, R);
  for (std::size_t n = 0; n < boern.size(); ++n) boern[n]->Placer(pladser[n]);
}

void TCustomControl::FoelgStoerrelse() {
  const QSize stoerrelse(std::max(width(), 1), std::max(height(), 1));
  if (FBillede.size() == stoerrelse) return;
  QImage nyt = NytBillede(stoerrelse);
  nyt.fill(ColorToRGB(FColor));
  {
    QPainter p(&nyt);
    p.drawImage(0, 0, FBillede);
  }
  FBillede = std::move(nyt);
  FCanvas.SetBillede(&FBillede);
  FSkalMales = true;
}

void TCustomControl::Invalidate() {
  FSkalMales = true;
  update();
}

void TCustomControl::Repaint() {
  FoelgStoerrelse();
  FCanvas.Brush().Color = FColor;
  FCanvas.Brush().Style = bsSolid;
  FCanvas.FillRect(TRect{0, 0, FBillede.width(), FBillede.height()});
  Paint();
  FSkalMales = false;
}

void TCustomControl::VisAendringer() {
  FVisningVenter = false;
  const std::vector<QRect> aendret = FCanvas.TagAendret();
  if (aendret.empty()) return;
  // Already in Qt's banded form: no region arithmetic on the way.
  QRegion omraade;
  omraade.setRects(aendret.data(), int(aendret.size()));
  update(omraade);
}

void TCustomControl::paintEvent(QPaintEvent* event) {
  if (FSkalMales || FBillede.size() != size()) Repaint();
  // A paint of the whole control shows whatever was drawn up to now; after
  // a smaller one, what was drawn elsewhere still waits for its turn.
  if ((QRegion(rect()) - event->region()).isEmpty()) FCanvas.TagAendret();
  QPainter p(this);
  if (KopierDirekte(p, event->region())) return;
  for (const QRect& r : event->region()) p.drawImage(r.topLeft(), FBillede, r);
}

// Qt paints a widget into its window's backing store. Where that is an image
// of our pixel format at a whole-pixel offset, the rectangles to paint are
// copied into it line by line, as Qt's own blit would, without the clipped
// fill that a painter does for each rectangle of a complex region.
bool TCustomControl::KopierDirekte(QPainter& p, const QRegion& omraade) {
  QPaintDevice* enhed = p.paintEngine() ? p.paintEngine()->paintDevice() : nullptr;
  if (!enhed || enhed->devType() != QInternal::Image) return false;
  auto* maal = static_cast<QImage*>(enhed);
  const QImage::Format format = maal->format();
  if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied &&
      format != QImage::Format_ARGB32)
    return false;
  // A shared image would be copied by the first write, which then went nowhere.
  if (!maal->isDetached()) return false;
  const QTransform& t = p.deviceTransform();
  if (t.type() > QTransform::TxTranslate || p.opacity() < 1.0) return false;
  const int dx = int(t.dx()), dy = int(t.dy());
  if (dx != t.dx() || dy != t.dy()) return false;
  uchar* maalBits = maal->bits();
  const qsizetype maalLinje = maal->bytesPerLine(), kildeLinje = FBillede.bytesPerLine();
  const uchar* kildeBits = FBillede.constBits();
  // A band's rectangles share their lines: the lines are copied one after
  // another, each across all rectangles of the band, so that the image is
  // walked forwards.
  const auto foerste = omraade.begin(), slut = omraade.end();
  for (auto baand = foerste; baand != slut;) {
    auto baandSlut = baand;
    while (baandSlut != slut && baandSlut->top() == baand->top()) ++baandSlut;
    const QRect linjer = (QRect(0, baand->top(), 1, baand->height()) & FBillede.rect()).translated(0, dy) & maal->rect();
    for (int y = linjer.top(); y <= linjer.bottom(); ++y)
      for (auto r = baand; r != baandSlut; ++r) {
        const int fra = std::max({r->left(), 0, -dx}), til = std::min({r->right() + 1, FBillede.width(), maal->width() - dx});
        if (fra >= til) continue;
        std::memcpy(maalBits + y * maalLinje + (fra + dx) * 4, kildeBits + (y - dy) * kildeLinje + fra * 4,
                    std::size_t(til - fra) * 4);
      }
    baand = baandSlut;
  }
  return true;
}

void TCustomControl::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FoelgStoerrelse();
  Realign();
}

void TCustomControl::mousePressEvent(QMouseEvent* event) {
  TMouseButton knap;
  if (!MusKnap(event->button(), knap)) return;
  FKlikVenter = knap == mbLeft;
  const QPoint p = event->position().toPoint();
  if (OnMouseDown)
    KoerHaandter([&] { OnMouseDown(this, knap, Skift(event->modifiers(), event->buttons()), p.x(), p.y()); });
}

void TCustomControl::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (OnMouseMove) KoerHaandter([&] { OnMouseMove(this, Skift(event->modifiers(), event->buttons()), p.x(), p.y()); });
}

void TCustomControl::mouseReleaseEvent(QMouseEvent* event) {
  TMouseButton knap;
  if (!MusKnap(event->button(), knap)) return;
  const QPoint p = event->position().toPoint();
  // As on the classic toolkit: a left press and release inside the control
  // is a click, reported before the release itself.
  if (knap == mbLeft && FKlikVenter && rect().contains(p)) {
    FKlikVenter = false;
    if (OnClick) KoerHaandter([this] { OnClick(this); });
  }
  if (OnMouseUp)
    KoerHaandter([&] { OnMouseUp(this, knap, Skift(event->modifiers(), event->buttons()), p.x(), p.y()); });
}

void TCustomControl::keyPressEvent(QKeyEvent* event) {
  if (!OnKeyDown) {
    QWidget::keyPressEvent(event);
    return;
  }
  int tast = event->key();
  KoerHaandter([&] { OnKeyDown(this, tast, Skift(event->modifiers(), Qt::NoButton)); });
  // Not consumed: the form's own key handling sees the key too.
  event->ignore();
}
