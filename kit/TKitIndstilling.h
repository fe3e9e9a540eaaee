#pragma once
// Base of the kit's settings objects (frames, field pictures): they tell the
// component that owns them about changes through OnChange. Skift notifies only
// when the value differs, SaetOgMeld always; an Assign copies field by field
// with a Kopiering, which notes whether any field differed so that the copy
// notifies at most once. It publishes no property of its own, so a form
// stores only its subclasses' settings.

#include "platform/TPersistent.h"
#include "platform/Typer.h"

class TKitIndstilling : public TPersistent {
  Q_OBJECT

 public:
  explicit TKitIndstilling(QObject* parent = nullptr);

  TNotifyEvent OnChange;

 protected:
  void Aendret() {
    if (OnChange) OnChange(this);
  }
  template <class T>
  void Skift(T& felt, T v) {
    if (felt == v) return;
    felt = v;
    Aendret();
  }
  template <class T>
  void SaetOgMeld(T& felt, T v) {
    felt = v;
    Aendret();
  }

  // Copies one setting at a time; aendret tells whether any of them differed.
  struct Kopiering {
    bool aendret = false;
    template <class T>
    void operator()(T& felt, const T& v) {
      aendret = aendret || felt != v;
      felt = v;
    }
  };
};
