#pragma once
// An event bound by name to a method of a form, as a form file binds it
// (OnMouseDown = TekstInfoMouseDown). The form reader finds the method among
// the invokable methods and slots of the form it reads; Bind makes the event
// slot that calls it, and MetodeI finds the binding in an event slot again,
// so a form can write it back by name. A slot the program set in code holds
// no binding.

#include "platform/EFejl.h"

#include <QCoreApplication>
#include <QByteArray>
#include <QMetaMethod>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <functional>

struct TMetode {
  QPointer<QObject> Objekt;  // none: no method
  QByteArray Navn;

  friend bool operator==(const TMetode& a, const TMetode& b) { return a.Objekt == b.Objekt && a.Navn == b.Navn; }
};
Q_DECLARE_METATYPE(TMetode)

namespace Metoder {

// The invokable method or slot of objekt named navn (any case); an invalid
// one if there is none.
inline QMetaMethod Find(const QObject* objekt, const QByteArray& navn) {
  const QMetaObject* klasse = objekt->metaObject();
  for (int i = klasse->methodCount() - 1; i >= 0; --i) {
    const QMetaMethod m = klasse->method(i);
    if (m.methodType() != QMetaMethod::Signal && m.methodType() != QMetaMethod::Constructor &&
        qstricmp(m.name().constData(), navn.constData()) == 0)
      return m;
  }
  return {};
}

// The call of a bound method, kept in an event slot.
template <class... Argumenter>
struct TKald {
  TMetode Metode;
  int Indeks;

  void operator()(Argumenter... argumenter) const {
    if (!Metode.Objekt) return;
    void* argv[] = {nullptr, const_cast<void*>(static_cast<const void*>(&argumenter))...};
    QMetaObject::metacall(Metode.Objekt, QMetaObject::InvokeMetaMethod, Indeks, argv);
  }
};

// The event slot that calls the method; an empty slot for no method. A
// method that is not there, or whose parameters differ from the event's,
// is an EFejl.
template <class... Argumenter>
std::function<void(Argumenter...)> Bind(const TMetode& metode) {
  if (!metode.Objekt) return {};
  const QMetaMethod m = Find(metode.Objekt, metode.Navn);
  if (!m.isValid())
    throw EFejl(QCoreApplication::translate("Form", "%1 har ingen metode ved navn %2.")
                    .arg(QLatin1String(metode.Objekt->metaObject()->className()), QString::fromLatin1(metode.Navn)));
  const QMetaType typer[] = {QMetaType::fromType<Argumenter>()...};
  bool passer = m.parameterCount() == int(sizeof...(Argumenter));
  for (int i = 0; passer && i < m.parameterCount(); ++i) passer = m.parameterMetaType(i) == typer[i];
  if (!passer)
    throw EFejl(QCoreApplication::translate("Form", "metoden %1 tager ikke de parametre, som hændelsen giver.")
                    .arg(QString::fromLatin1(m.name())));
  return TKald<Argumenter...>{TMetode{metode.Objekt, m.name()}, m.methodIndex()};
}

// The method an event slot calls, if Bind made it; else none.
template <class... Argumenter>
TMetode MetodeI(const std::function<void(Argumenter...)>& slot) {
  const auto* kald = slot.template target<TKald<Argumenter...>>();
  return kald && kald->Metode.Objekt ? kald->Metode : TMetode{};
}

}  // namespace Metoder
