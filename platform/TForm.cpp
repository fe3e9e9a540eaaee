#include "platform/TForm.h"

#include "platform/Haandter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <algorithm>

TForm::TForm(QWidget* parent) : QWidget(parent, Qt::Window) {
  setAutoFillBackground(true);
  SetColor(FColor);
}

void TForm::SetKeyPreview(bool preview) {
  if (preview == FKeyPreview) return;
  FKeyPreview = preview;
  if (preview) qApp->installEventFilter(this);
  else qApp->removeEventFilter(this);
}

void TForm::SetColor(TColor farve) {
  FColor = farve;
  QPalette palet = palette();
  palet.setColor(QPalette::Window, ColorToQColor(farve));
  setPalette(palet);
}

void TForm::SetFastDialog(int bredde, int hojde) {
  setWindowFlags((windowFlags() & ~(Qt::WindowMinMaxButtonsHint)) | Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                 Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(bredde, hojde);
}

void TForm::SetTopmost(bool topmost) {
  const bool synlig = isVisible();
  setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
  if (synlig) show();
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

bool TForm::eventFilter(QObject* modtager, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !modtager->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(modtager);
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
