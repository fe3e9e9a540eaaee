#pragma once
// Event handlers run guarded: an error raised in one ends that handler, its
// text is shown in the application's error box, and the program goes on.
// The error is caught here, before it can unwind through Qt's own code.

#include "platform/TApplication.h"

#include <exception>
#include <utility>

template <class Handler>
void KoerHaandter(Handler&& handler) {
  try {
    std::forward<Handler>(handler)();
  } catch (const std::exception& fejl) {
    TApplication::ShowException(fejl);
  }
}

// A guarded slot calling a member function, for Qt connections.
template <class Objekt, class... Argumenter>
auto Haandter(Objekt* objekt, void (Objekt::*metode)(Argumenter...)) {
  return [objekt, metode](Argumenter... argumenter) {
    KoerHaandter([&] { (objekt->*metode)(argumenter...); });
  };
}
