#pragma once
// What Qt offers no call for on an X11 desktop. Does nothing on other
// platforms.

#include <QPoint>
#include <optional>

class QWidget;

// Leaves a window about to be shown out of the task list and the pager
// (_NET_WM_STATE_SKIP_TASKBAR, _SKIP_PAGER). Window managers read the state
// when they map a window and drop it when it is hidden: set it before
// every showing.
void UdenOpgavelinje(QWidget* vindue);

// Puts a window above the ordinary windows or takes it down again
// (_NET_WM_STATE_ABOVE), shown or hidden, without its Qt flags: Qt makes a
// new X window at the next showing of one whose stays-on-top flag changed,
// and the new one has lost the states set on the old and may move. False
// off X11 and before the window exists, where its flags can change instead.
bool SaetOverst(QWidget* vindue, bool overst);

// Where the pointer is, in the device pixels of a widget's window. Qt hands
// widgets pointer positions rounded to whole logical pixels; at a device
// pixel ratio above 1 that leaves open which device pixel, and so which
// logical pixel, the pointer is on. Empty off X11 or for a hidden window.
std::optional<QPoint> PegerIVindue(const QWidget* widget);
