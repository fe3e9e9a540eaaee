/*
 * Draws a colour box and its pop-up palette, and turns a click on a palette entry into a selected
 * colour and a signal. The box owns the colours in FFarver; the entries hold an index and ask the
 * box for the colour whenever they paint, so a changed entry needs nothing but a repaint. A click
 * runs from the entry's mouse release through Vaelg to SetSelectedColor and then Valgt. The box
 * paints itself as pressed according to whether the palette is visible, which is why it watches
 * the palette's show and hide events.
 */
#include "dialogs/TFarveBoks.h"

#include "platform/Placering.h"

#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// The picker's look.
const QColor Flade = ColorToQColor(clBtnFace);
const QColor Varm(181, 190, 214);
const QColor Trykket(132, 149, 181);
const QColor PaletBund(249, 248, 247);
const QColor ValgtBund(214, 215, 222);
const QColor TrykketKant(8, 36, 107);
const QColor VarmKant(0, 0, 0);

// A one-pixel outline along the inside of r, as four fills: at a device
// pixel ratio above 1 each side is a whole number of device pixels, where a
// pen would straddle the edge and lose half its width to the clip.
void Ramme(QPainter& p, const QRect& r, const QColor& farve) {
  p.fillRect(QRect(r.left(), r.top(), r.width(), 1), farve);
  p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), farve);
  p.fillRect(QRect(r.left(), r.top(), 1, r.height()), farve);
  p.fillRect(QRect(r.right(), r.top(), 1, r.height()), farve);
}

// One entry of the drop-down palette.
class TPaletFelt : public QWidget {
 public:
  TPaletFelt(TFarveBoks* boks, int index, QWidget* parent) : QWidget(parent), FBoks(boks), FIndex(index) {
    setToolTip(PaletHint(index));
    // Makes Qt repaint the entry when the mouse enters or leaves, so that underMouse() in
    // paintEvent is up to date.
    setAttribute(Qt::WA_Hover);
    setObjectName(QStringLiteral("farve%1").arg(index));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const TColor farve = FBoks->Farve(FIndex);
    const bool varm = underMouse();
    QColor bund = PaletBund, kant = PaletBund;
    // Pressed wins over hovered, and hovered over selected. The selected mark goes by colour, not
    // by index, so entry 0 is left out: it may repeat the colour of a cell, and both would be
    // marked.
    if (FTrykket) {
      bund = Trykket;
      kant = TrykketKant;
    } else if (varm) {
      bund = Varm;
      kant = VarmKant;
    } else if (FIndex > 0 && farve == FBoks->SelectedColor()) {
      bund = ValgtBund;
      kant = TrykketKant;
    }
    p.fillRect(rect(), bund);
    Ramme(p, rect(), kant);
    // The outline is one pixel larger than the fill to the right and below. In a 22 pixel cell the
    // fill covers 3 to 17 and the outline 3 to 18, which leaves three pixels free on all sides.
    const QRect felt = rect().adjusted(3, 3, -4, -4);
    p.fillRect(felt, ColorToQColor(farve));
    Ramme(p, felt.adjusted(0, 0, 1, 1), QColor(128, 128, 128));
    if (FIndex == 0) {
      // Dark text on light colours, light text on dark ones.
      p.setPen(qGray(ColorToRGB(farve)) > 128 ? Qt::black : Qt::white);
      p.drawText(felt, Qt::AlignCenter, TFarveBoks::tr("Valgt farve"));
    }
  }
  void mousePressEvent(QMouseEvent*) override {
    FTrykket = true;
    update();
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    FTrykket = false;
    update();
    // Letting go outside the entry cancels the press: nothing is chosen and the palette stays
    // open.
    if (rect().contains(event->position().toPoint())) {
      // window() is the pop-up, not the dialog. It is hidden before the choice is reported, so
      // whatever answers Valgt runs with the palette closed.
      window()->hide();
      FBoks->Vaelg(FIndex);
    }
  }

 private:
  TFarveBoks* FBoks;
  int FIndex;
  bool FTrykket = false;
};

}  // namespace

TFarveBoks::TFarveBoks(QWidget* parent) : QWidget(parent) {
  // FFarver has no initial value of its own. It is a copy, so SetFarve changes this picker and no
  // other.
  for (int i = 0; i < PaletAntal; ++i) FFarver[std::size_t(i)] = Palet[std::size_t(i)].farve;
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_Hover);

  // The box owns the pop-up as its parent, but Qt::Popup makes it a window of its own that closes
  // on a click outside it.
  FPalet = new QFrame(this, Qt::Popup);
  FPalet->setObjectName(QStringLiteral("palet"));
  FPalet->setFrameShape(QFrame::Box);
  QPalette bund = FPalet->palette();
  bund.setColor(QPalette::Window, PaletBund);
  bund.setColor(QPalette::WindowText, QColor(128, 128, 128));
  FPalet->setPalette(bund);
  FPalet->setAutoFillBackground(true);
  auto* lodret = new QVBoxLayout(FPalet);
  lodret->setContentsMargins(5, 5, 5, 5);
  lodret->setSpacing(4);
  auto* valgt = new TPaletFelt(this, 0, FPalet);
  valgt->setFixedHeight(22);
  lodret->addWidget(valgt);
  auto* gitter = new QGridLayout;
  gitter->setSpacing(2);
  for (int i = 1; i < PaletAntal; ++i) {
    auto* felt = new TPaletFelt(this, i, FPalet);
    felt->setFixedSize(22, 22);
    // Five cells to a row, counted from entry 1: entry 7 lands in row 1, column 1, and entry 20 in
    // row 3, column 4.
    gitter->addWidget(felt, (i - 1) / 5, (i - 1) % 5);
  }
  lodret->addLayout(gitter);
  FPalet->installEventFilter(this);
}


void TFarveBoks::SetSelectedColor(TColor farve) {
  FValgt = farve;
  update();
}

TColor TFarveBoks::Farve(int index) const {
  return index >= 0 && index < PaletAntal ? FFarver[std::size_t(index)] : clNone;
}

// Changes the entry but not the selected colour, even if that colour came from this entry. An
// index outside the palette is ignored.
void TFarveBoks::SetFarve(int index, TColor farve) {
  if (index < 0 || index >= PaletAntal) return;
  FFarver[std::size_t(index)] = farve;
  FPalet->update();
}

// The colour is set before the signal goes out, so a receiver that reads SelectedColor() gets the
// new one. An index outside the palette keeps the old colour and is reported as -1.
void TFarveBoks::Vaelg(int index) {
  if (index >= 0 && index < PaletAntal) SetSelectedColor(FFarver[std::size_t(index)]);
  emit Valgt(index >= 0 && index < PaletAntal ? index : -1);
}

void TFarveBoks::VisPalet() {
  // The size must be settled first, since the placing below depends on it.
  FPalet->adjustSize();
  const QRect boks(mapToGlobal(QPoint(0, 0)), size());
  const QPoint sted = screen() ? RullePlads(boks, FPalet->size(), screen()->availableGeometry()) : boks.bottomLeft();
  // The drop-down has no frame: place the palette itself, not a frame.
  FPalet->setGeometry(QRect(sted, FPalet->size()));
  FPalet->show();
  update();
}

void TFarveBoks::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const bool aaben = FPalet->isVisible();
  QColor bund = Flade, kant = QColor(128, 128, 128);
  if (aaben) {
    bund = Trykket;
    kant = TrykketKant;
  } else if (FVarm || hasFocus()) {
    bund = Varm;
    kant = VarmKant;
  }
  p.fillRect(rect(), bund);
  Ramme(p, rect(), kant);
  const int pil = 14;
  // The right-hand 24 pixels are kept for the arrow and margins: a box 128 wide gets a colour
  // field from 4 to 107 and an arrow centred at 117.
  const QRect felt(4, 4, width() - pil - 10, height() - 8);
  p.fillRect(felt, ColorToQColor(FValgt));
  Ramme(p, felt, QColor(64, 64, 64));
  // The drop-down arrow.
  const int mx = width() - pil / 2 - 4, my = height() / 2;
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  p.drawPolygon(QPolygonF({QPointF(mx - 4, my - 2), QPointF(mx + 4, my - 2), QPointF(mx, my + 2.5)}));
}

void TFarveBoks::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) VisPalet();
}

void TFarveBoks::keyPressEvent(QKeyEvent* event) {
  const bool aabn = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                    event->key() == Qt::Key_F4 || (event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier));
  if (aabn) VisPalet();
  else QWidget::keyPressEvent(event);
}

void TFarveBoks::enterEvent(QEnterEvent* event) {
  FVarm = true;
  update();
  QWidget::enterEvent(event);
}

void TFarveBoks::leaveEvent(QEvent* event) {
  FVarm = false;
  update();
  QWidget::leaveEvent(event);
}

bool TFarveBoks::eventFilter(QObject* objekt, QEvent* event) {
  // The box looks pressed while its palette is open.
  if (objekt == FPalet && (event->type() == QEvent::Hide || event->type() == QEvent::Show)) update();
  return QWidget::eventFilter(objekt, event);
}
