/*
 * Writes a live object tree as form text. For each object Skriver appends a header line, the
 * properties that differ from their defaults, the objects held and a closing line to Resultat,
 * calling itself for each level. Nested settings and gadgets do not become objects of their own
 * but are flattened to dotted names on their owner's level.
 */
#include "platform/TFormSkriver.h"

#include "platform/FormEgenskaber.h"

#include <functional>

namespace {

using namespace FormEgenskaber;

class Skriver {
 public:
  QString Resultat;

  void Objekt(const QObject* objekt, int niveau) {
    Linje(niveau, QStringLiteral("object %1: %2").arg(objekt->objectName(), QLatin1String(objekt->metaObject()->className())));
    Egenskaber(objekt->metaObject(), [objekt](const QMetaProperty& e) { return e.read(objekt); }, QString(), niveau + 1);
    Boern(objekt, niveau + 1);
    Linje(niveau, QStringLiteral("end"));
  }

 private:
  // A child that is not written itself is still searched, at the same level, so a named component
  // inside an unnamed container appears directly under the nearest written object.
  void Boern(const QObject* objekt, int niveau) {
    for (const QObject* barn : objekt->children()) {
      const QMetaObject* klasse = barn->metaObject();
      if (!barn->objectName().isEmpty() && !ErQtKlasse(klasse) && !ErIndstillinger(klasse)) {
        Objekt(barn, niveau);
      } else {
        Boern(barn, niveau);
      }
    }
  }

  using Laeser = std::function<QVariant(const QMetaProperty&)>;

  // `laes` hides whether a property is read from an object or from a gadget value, and `praefiks`
  // carries the path so far, such as "Font.".
  void Egenskaber(const QMetaObject* klasse, const Laeser& laes, const QString& praefiks, int niveau) {
    for (const QMetaProperty& e : Publicerede(klasse)) {
      const QVariant v = laes(e);
      const QString navn = praefiks + QLatin1String(e.name());
      switch (Art(e)) {
        case egIndlejret: {
          // A property that holds no nested object gives no lines at all.
          const QObject* indre = *static_cast<QObject* const*>(v.constData());
          if (indre)
            Egenskaber(indre->metaObject(), [indre](const QMetaProperty& ie) { return ie.read(indre); },
                       navn + QLatin1Char('.'), niveau);
          break;
        }
        case egGadget:
          Egenskaber(v.metaType().metaObject(), [&v](const QMetaProperty& ie) { return ie.readOnGadget(v.constData()); },
                     navn + QLatin1Char('.'), niveau);
          break;
        case egReference:
          // An empty reference is left out whatever its default is.
          if (Formater(e, v) != QLatin1String("nil") && !ErStandard(klasse, e, v)) Vaerdi(niveau, navn, Formater(e, v));
          break;
        case egVaerdi:
          if (!ErStandard(klasse, e, v)) Vaerdi(niveau, navn, Formater(e, v));
          break;
      }
    }
  }

  void Vaerdi(int niveau, const QString& navn, const QString& vaerdi) {
    // A list runs over several lines, indented under its property.
    const QStringList linjer = vaerdi.split(QLatin1Char('\n'));
    Linje(niveau, navn + QStringLiteral(" = ") + linjer.first());
    // The first line stands after the equals sign and the others one level deeper.
    for (qsizetype i = 1; i < linjer.size(); ++i) Linje(niveau + 1, linjer[i]);
  }

  void Linje(int niveau, const QString& tekst) { Resultat += QString(niveau * 2, QLatin1Char(' ')) + tekst + QLatin1Char('\n'); }
};

}  // namespace

QString TFormSkriver::Skriv(const QObject* rod) {
  Skriver s;
  s.Objekt(rod, 0);
  return s.Resultat;
}
