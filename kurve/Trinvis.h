#pragma once
// Long work done a piece at a time in the event loop, so that the windows
// stay responsive: `trin` is called until it returns false, and between
// slices of about SkiveMs the pending events are handled. Work still going
// after VisEfterMs shows a modal progress dialog owned by `ejer`, with the
// text, how far it has come of `antal` steps, and "Annuller"; before that,
// the user's input waits. The clock (milliseconds) decides the slices and
// when the dialog shows, so tests can turn it.

#include <QString>
#include <QtGlobal>
#include <functional>

class QWidget;

constexpr int SkiveMs = 50;
constexpr int VisEfterMs = 400;

// True when the work is done; false when the user chose "Annuller", after
// which trin is not called again.
bool KoerTrinvis(QWidget* ejer, const QString& titel, const QString& tekst, int antal,
                 const std::function<bool()>& trin, const std::function<qint64()>& ur);
