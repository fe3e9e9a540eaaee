#include "platform/TForm.h"

#include "platform/Haandter.h"
#include "platform/Placering.h"
#include "platform/x11/X11Vindue.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

QMargins Margener(const QWidget* w) {
  const QRect ydre = w->frameGeometry(), indre = w->geometry();
  return {indre.left() - ydre.left(), indre.top() - ydre.top(), ydre.right() - indre.right(),
          ydre.bottom() - indre.bottom()};
}

}  // namespace

TForm::TForm(QWidget* parent) : QWidget(parent, Qt::Window) {
  setAutoFillBackground(true);
  SetColor(FColor);
}

void TForm::SetKeyPreview(bool preview) {
  FKeyPreview = preview;
  opdaterFilter();
}

void TForm::opdaterFilter() {
  // Key preview needs every key of the program, a topmost form every modal
  // window that opens.
  const bool behov = FKeyPreview || FTopmost;
  if (behov == FFilter) return;
  FFilter = behov;
  if (behov) qApp->installEventFilter(this);
  else qApp->removeEventFilter(this);
}

void TForm::SetColor(TColor farve) {
  FColor = farve;
  QPalette palet = palette();
  palet.setColor(QPalette::Window, ColorToQColor(farve));
  setPalette(palet);
}

void TForm::SetFastDialog(int bredde, int hojde) {
  setWindowFlags((windowFlags() & ~(Qt::WindowMinMaxButtonsHint)) | Qt::MSWindowsFixedSizeDialogHint |
                 Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  FFast = QSize(bredde, hojde);
  setFixedSize(FFast);
}

void TForm::SetTopmost(bool topmost) {
  FTopmost = topmost;
  opdaterFilter();
  anvendOverst(topmost && !QApplication::activeModalWidget());
  SetEjer(FEjer);
}

void TForm::anvendOverst(bool overst) {
  Qt::WindowFlags flag = windowFlags();
  flag.setFlag(Qt::WindowStaysOnTopHint, overst);
  if (flag == windowFlags()) return;
  if (SaetOverst(this, overst)) {
    // The window system has it; the X window keeps the flags it was made
    // with, so Qt never makes a new one for it.
    overrideWindowFlags(flag);
  } else if (QWindow* vindue = windowHandle()) {
    // Straight to the window system: QWidget::setWindowFlags would hide
    // the window and show it again.
    overrideWindowFlags(flag);
    vindue->setFlags(flag);
  } else {
    setWindowFlags(flag);
  }
}

void TForm::SetEjer(TForm* ejer) {
  if (FEjer && FEjer != ejer) FEjer->removeEventFilter(this);
  FEjer = ejer;
  if (!ejer) return;
  ejer->installEventFilter(this);
  // Owned as a dialog: X11 window managers keep a transient window with its
  // owner only for dialog types.
  if (FTopmost && parentWidget() != ejer) {
    const QPoint sted = pos();
    const bool synlig = isVisible();
    setParent(ejer, (windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    move(sted);
    if (synlig) show();
  }
}

void TForm::setVisible(bool synlig) {
  const bool vises = synlig && !isVisible();
  if (vises) placer();
  const bool overst = windowFlags().testFlag(Qt::WindowStaysOnTopHint);
  // The window manager reads the states when it maps the window, and a
  // minimised window is mapped as soon as it is no longer minimised: set
  // them before. Qt adds the state its flags were made with.
  if (vises && FEjer) UdenOpgavelinje(this);
  if (vises && FTopmost) SaetOverst(this, overst);
  if (synlig && FEjer && isMinimized()) {
    // Without a task-list entry a minimised window could not be found
    // again; and window managers that minimise an owned window with its
    // owner would minimise the owner once more if it came back minimised.
    setWindowState(windowState() & ~Qt::WindowMinimized);
  }
  // Some platforms take the keys from a window before it hears it is hidden.
  if (!synlig) FVarAktiv = isVisible() && isActiveWindow();
  QWidget::setVisible(synlig);
  if (vises && FTopmost && !overst) SaetOverst(this, false);
}

QMargins TForm::Ramme() const {
  const QMargins egen = Margener(this);
  return egen.isNull() && FEjer ? Margener(FEjer) : egen;
}

void TForm::placer() {
  const QWidget* hoved = FEjer ? static_cast<const QWidget*>(FEjer) : this;
  const QScreen* skaerm = hoved->screen();
  if (!skaerm) return;
  // Before its first showing a window knows no frame: it takes its owner's
  // as a guess and is placed again when its own is known.
  FPlacerIgen = Margener(this).isNull();
  QMargins ramme = Ramme();
  // At a fractional scale the frame's sides come rounded to whole logical
  // pixels, together up to one short each way.
  const qreal skala = skaerm->devicePixelRatio();
  if (skala != std::floor(skala)) ramme += QMargins(0, 0, 1, 1);
  QList<QRect> optaget;
  if (!FTopmost) {
    for (const QWidget* w : QApplication::topLevelWidgets()) {
      const auto* form = qobject_cast<const TForm*>(w);
      if (form && form != this && form->FTopmost && form->isVisible()) optaget.append(form->frameGeometry());
    }
  }
  const QRect plads = skaerm->availableGeometry();
  // A fixed dialog asks for its designed size each time and can take any
  // smaller one: what does not fit, it scrolls.
  const bool fast = FFast.isValid();
  QSize klient = fast ? FFast : size();
  const QSize mindst = fast ? QSize() : minimumSize().grownBy(ramme);
  QRect ny = VinduesRamme(QRect(pos(), klient.grownBy(ramme)), mindst, plads, optaget);
  if (fast && ny.height() < klient.grownBy(ramme).height()) {
    // The scroll bar beside the controls, where the width allows: then
    // only one way scrolls.
    klient.rwidth() += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    ny = VinduesRamme(QRect(pos(), klient.grownBy(ramme)), mindst, plads, optaget);
  }
  if (fast) rul(ny.size().shrunkBy(ramme));
  else if (ny.size().shrunkBy(ramme) != size()) resize(ny.size().shrunkBy(ramme));
  if (ny.topLeft() != pos()) move(ny.topLeft());
  FSted = QRect(ny.topLeft(), size());
}

void TForm::rul(QSize klient) {
  if (klient == size()) return;
  if (!FRulle && klient.width() >= FFast.width() && klient.height() >= FFast.height()) {
    setFixedSize(klient);
    return;
  }
  if (!FRulle) {
    // The controls keep their places inside a page of the designed size.
    auto* side = new QWidget;
    side->resize(FFast);
    for (QObject* o : children()) {
      auto* kontrol = qobject_cast<QWidget*>(o);
      if (!kontrol || kontrol->isWindow()) continue;
      const QRect sted = kontrol->geometry();
      const bool skjult = kontrol->isHidden();
      kontrol->setParent(side);
      kontrol->setGeometry(sted);
      if (!skjult) kontrol->show();
    }
    FRulle = new QScrollArea(this);
    FRulle->setObjectName(QStringLiteral("rulle"));
    FRulle->setFrameShape(QFrame::NoFrame);
    FRulle->setWidget(side);
    FRulle->show();
  }
  setFixedSize(klient);
  FRulle->setGeometry(rect());
}

void TForm::VisCentreret(const QWidget* over) {
  if (!isVisible() && over) {
    // Client area over client area: with frames alike that centres the
    // frames too, and it needs no frame of this window, which it may not
    // have before its first showing. Its frame is taken to be the other's
    // when it is kept on the screen.
    const QRect hoved = over->geometry();
    const QMargins ramme(hoved.left() - over->frameGeometry().left(), hoved.top() - over->frameGeometry().top(),
                         over->frameGeometry().right() - hoved.right(), over->frameGeometry().bottom() - hoved.bottom());
    QRect ydre = QRect(hoved.x() + (hoved.width() - width()) / 2, hoved.y() + (hoved.height() - height()) / 2,
                       width(), height())
                     .marginsAdded(ramme);
    if (const QScreen* skaerm = over->screen()) {
      const QRect plads = skaerm->availableGeometry();
      ydre.moveLeft(std::clamp(ydre.left(), plads.left(), std::max(plads.left(), plads.right() + 1 - ydre.width())));
      ydre.moveTop(std::clamp(ydre.top(), plads.top(), std::max(plads.top(), plads.bottom() + 1 - ydre.height())));
    }
    setGeometry(ydre.marginsRemoved(ramme));
  }
  Vis();
}

void TForm::Vis() {
  show();
  raise();
  activateWindow();
}

bool TForm::event(QEvent* event) {
  if (FPlacerIgen && (event->type() == QEvent::Move || event->type() == QEvent::Resize) && isVisible() &&
      !Margener(this).isNull()) {
    // Only as it was put: a window moved or resized since then stays so.
    FPlacerIgen = false;
    if (frameGeometry().topLeft() == FSted.topLeft() && size() == FSted.size()) placer();
  }
  return QWidget::event(event);
}

void TForm::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // Closed by the user or the program: the keys go back to the owner, not
  // to whichever window the window manager picks.
  if (!event->spontaneous() && FEjer && !FSkjultMedEjer && std::exchange(FVarAktiv, false) &&
      FEjer->isVisible() && !FEjer->isMinimized())
    FEjer->activateWindow();
}

void TForm::VisUdenTaster() {
  // The attribute reaches Qt's X11 window only when that is made; a window
  // shown before takes it from its window's property.
  setAttribute(Qt::WA_ShowWithoutActivating);
  QWindow* vindue = windowHandle();
  if (vindue) vindue->setProperty("_q_showWithoutActivating", true);
  show();
  if (vindue) vindue->setProperty("_q_showWithoutActivating", QVariant());
  setAttribute(Qt::WA_ShowWithoutActivating, false);
}

void TForm::ejerSkiftet() {
  if (FEjer->isMinimized()) {
    if (!isVisible()) return;
    FSkjultMedEjer = true;
    hide();
  } else if (FSkjultMedEjer) {
    FSkjultMedEjer = false;
    // The keys stay with the owner the user brought back, also where the
    // window manager hands them to an owned window that appears.
    VisUdenTaster();
    FEjer->activateWindow();
  }
}

bool TForm::eventFilter(QObject* modtager, QEvent* event) {
  if (modtager == FEjer && event->type() == QEvent::WindowStateChange) {
    ejerSkiftet();
    return false;
  }
  if (!modtager->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(modtager);
  if (FTopmost && (event->type() == QEvent::Show || event->type() == QEvent::Hide) && widget != this &&
      widget->isWindow() && widget->isModal()) {
    // A modal window opens: it must come in front. It closes: once the
    // program has no modal window left, this one is topmost again.
    if (event->type() == QEvent::Show) anvendOverst(false);
    else QTimer::singleShot(0, this, [this] { anvendOverst(FTopmost && !QApplication::activeModalWidget()); });
    return false;
  }
  if (!FKeyPreview || event->type() != QEvent::KeyPress) return false;
  if (widget->window() != this) return false;
  // A key event travels from the focused control up to its parents when
  // ignored; take it once, where it starts.
  QWidget* start = focusWidget();
  if (widget != (start ? start : this)) return false;
  const auto* tast = static_cast<QKeyEvent*>(event);
  // With Ctrl held a letter is typed as its control character (Ctrl+G is
  // 7), as the keyboard gives it on Windows and X11; some platforms, and
  // Qt's test keys, hand out the letter itself. AltGr, which some systems
  // report as Ctrl+Alt, keeps its characters.
  const bool ctrl = (tast->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier;
  for (QChar tegn : tast->text()) {
    if (ctrl && tegn.unicode() < 0x80 && tegn.isLetter()) tegn = QChar(char16_t(tegn.unicode() & 0x1F));
    KoerHaandter([&] { FormKeyPress(tegn); });
  }
  return false;
}
