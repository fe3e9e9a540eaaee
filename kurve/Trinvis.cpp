#include "kurve/Trinvis.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include <climits>

bool KoerTrinvis(QWidget* ejer, const QString& titel, const QString& tekst, int antal,
                 const std::function<bool()>& trin, const std::function<qint64()>& ur) {
  QProgressDialog dialog(tekst, QCoreApplication::translate("Trinvis", "Annuller"), 0, std::max(antal, 1), ejer);
  dialog.setObjectName(QStringLiteral("fremskridt"));
  dialog.setWindowTitle(titel);
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.setWindowFlags((dialog.windowFlags() & ~Qt::WindowMinMaxButtonsHint) | Qt::CustomizeWindowHint |
                        Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // Wide enough for its title beside the window manager's buttons.
  dialog.setMinimumWidth(dialog.fontMetrics().horizontalAdvance(titel) + 200);
  // Shown by the clock below, not by Qt's own timer.
  dialog.setMinimumDuration(INT_MAX);
  dialog.setAutoReset(false);
  dialog.setAutoClose(false);
  const qint64 start = ur();
  int gjort = 0;
  for (;;) {
    const qint64 skive = ur();
    do {
      if (!trin()) return true;
      ++gjort;
    } while (ur() - skive < SkiveMs);
    if (!dialog.isVisible() && ur() - start >= VisEfterMs) dialog.show();
    dialog.setValue(std::min(gjort, dialog.maximum()));
    // Until the modal dialog shows, a key or a click would start something
    // else in the middle of the work.
    QCoreApplication::processEvents(dialog.isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    if (dialog.wasCanceled()) return false;
  }
}
