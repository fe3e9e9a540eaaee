#pragma once
// What Qt offers no call for on an X11 desktop. Does nothing on other
// platforms.

class QWidget;

// Leaves a window about to be shown out of the task list and the pager
// (_NET_WM_STATE_SKIP_TASKBAR, _SKIP_PAGER). Window managers read the state
// when they map a window and drop it when it is hidden: set it before
// every showing.
void UdenOpgavelinje(QWidget* vindue);
