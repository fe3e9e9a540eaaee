/*
 * Applies a form to live objects. The text is first parsed into a TFormObjekt tree; a Laeser then
 * makes two passes over it. Skab finds or creates the objects and pairs each with its description,
 * and Saet resolves, sorts and writes the assignments of one object at a time. Each value goes
 * through TilVariant, and a displayed text also through Oversat, before the property is written.
 * Faults found while applying are raised through FormFejl with the source and the line.
 */
#include "platform/TFormLaeser.h"

#include "platform/EFejl.h"
#include "platform/FormEgenskaber.h"
#include "platform/TFormTekst.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace {

using namespace FormEgenskaber;

// Climbs from the object's own class to its bases, so an instance of a derived class also fits the
// name.
bool ErAfKlasse(const QObject* objekt, const QString& klasse) {
  for (const QMetaObject* m = objekt->metaObject(); m; m = m->superClass())
    if (klasse.compare(QLatin1String(m->className()), Qt::CaseInsensitive) == 0) return true;
  return false;
}

// One assignment, resolved to the properties it runs through.
struct Skridt {
  std::vector<int> Indeks;  // the property indexes along the path: the streaming order
  const TFormTildeling* Tildeling = nullptr;
};

// Works on one form for one root. The source name and the class list are held by reference, so a
// Laeser must not outlive the call it serves.
class Laeser {
 public:
  Laeser(QObject* rod, const QString& kilde, const QList<const QMetaObject*>& klasser)
      : FRod(rod), FKilde(kilde), FKlasser(klasser) {}

  void Laes(const TFormObjekt& form) {
    // Checked before anything is changed, so a form meant for another class leaves the root as it
    // was.
    if (!ErAfKlasse(FRod, form.Klasse))
      FormFejl(FKilde, form.Linje,
               QCoreApplication::translate("Form", "formen er til en %1, ikke til en %2.")
                   .arg(form.Klasse, QLatin1String(FRod->metaObject()->className())));
    // The name must be in place before the second pass, because Komponent compares it when a
    // reference points to the root.
    FRod->setObjectName(form.Navn);
    // The class name is taken as the form spells it, so a root of a derived class still finds the
    // form's own translations.
    FKontekst = form.Klasse.toUtf8();
    // All objects first, so that references may point forward.
    std::vector<std::pair<QObject*, const TFormObjekt*>> objekter{{FRod, &form}};
    // The recorded pointers lead into `form`, which must stay unchanged until the loop below is
    // done.
    Skab(FRod, form, objekter);
    for (const auto& [objekt, beskrivelse] : objekter) Saet(objekt, *beskrivelse);
  }

 private:
  // Goes depth first and records an object ahead of its children, so owners get their properties
  // before the objects inside them.
  void Skab(QObject* forael, const TFormObjekt& form, std::vector<std::pair<QObject*, const TFormObjekt*>>& objekter) {
    for (const TFormObjekt& barn : form.Boern) {
      // The search covers the whole tree under the root, so an object that already exists is used
      // where it stands and is not moved to `forael`.
      QObject* objekt = Komponent(barn.Navn);
      if (objekt && !ErAfKlasse(objekt, barn.Klasse))
        FormFejl(FKilde, barn.Linje,
                 QCoreApplication::translate("Form", "%1 er ikke en %2.").arg(barn.Navn, barn.Klasse));
      if (!objekt) objekt = Ny(forael, barn);
      objekter.emplace_back(objekt, &barn);
      Skab(objekt, barn, objekter);
    }
  }

  QObject* Ny(QObject* forael, const TFormObjekt& barn) {
    const auto klasse = std::find_if(FKlasser.begin(), FKlasser.end(), [&](const QMetaObject* k) {
      return barn.Klasse.compare(QLatin1String(k->className()), Qt::CaseInsensitive) == 0;
    });
    if (klasse == FKlasser.end())
      FormFejl(FKilde, barn.Linje, QCoreApplication::translate("Form", "klassen %1 kendes ikke her.").arg(barn.Klasse));
    QObject* objekt = nullptr;
    // newInstance picks a constructor by the argument type named in Q_ARG, so a widget class must
    // be offered a QWidget* and other classes a QObject*.
    if ((*klasse)->inherits(&QWidget::staticMetaObject)) {
      auto* vindue = qobject_cast<QWidget*>(forael);
      if (!vindue)
        FormFejl(FKilde, barn.Linje, QCoreApplication::translate("Form", "%1 skal ligge i et vindue.").arg(barn.Navn));
      objekt = (*klasse)->newInstance(Q_ARG(QWidget*, vindue));
    } else {
      objekt = (*klasse)->newInstance(Q_ARG(QObject*, forael));
    }
    // newInstance gives null when the class has no invokable constructor for that argument.
    if (!objekt)
      FormFejl(FKilde, barn.Linje,
               QCoreApplication::translate("Form", "klassen %1 kan ikke skabes fra en form.").arg(barn.Klasse));
    // Named at once, so that Komponent can find it when a later part of the form refers to it.
    objekt->setObjectName(barn.Navn);
    return objekt;
  }

  // findChild looks at descendants only, so the root is compared separately. Null means that no
  // object has the name; Skab then creates one.
  QObject* Komponent(const QString& navn) const {
    if (FRod->objectName() == navn) return FRod;
    return FRod->findChild<QObject*>(navn);
  }

  // `trin` is the step of the path that failed and `klasse` the class searched at that step, which
  // for a nested property is not the object's own.
  [[noreturn]] void UkendtEgenskab(const TFormTildeling& t, int trin, const QMetaObject* klasse) const {
    FormFejl(FKilde, t.Linje,
             QCoreApplication::translate("Form", "%1 har ingen egenskab ved navn %2.")
                 .arg(QLatin1String(klasse->className()), t.Sti[trin]));
  }

  // The property indexes along the assignment's path; checks that each step exists.
  std::vector<int> Sti(QObject* objekt, const TFormTildeling& t) const {
    std::vector<int> indeks;
    const QMetaObject* klasse = objekt->metaObject();
    // GrundRamme.Bredde gives two indexes: that of GrundRamme in the object's class, then that of
    // Bredde in the class of the object GrundRamme holds.
    for (qsizetype trin = 0; trin < t.Sti.size(); ++trin) {
      const auto egenskab = Find(klasse, t.Sti[trin]);
      if (!egenskab) UkendtEgenskab(t, int(trin), klasse);
      indeks.push_back(egenskab->propertyIndex());
      // Nothing is looked up below the last step, so its kind does not matter here; Skriv checks
      // it.
      if (trin + 1 == t.Sti.size()) break;
      switch (Art(*egenskab)) {
        case egIndlejret:
          // The variant holds a pointer, read here as a QObject*. The class is then taken from the
          // object itself, so properties added by a derived class are found too.
          objekt = *static_cast<QObject* const*>(egenskab->read(objekt).constData());
          if (!objekt) FormFejl(FKilde, t.Linje, QCoreApplication::translate("Form", "%1 er tom.").arg(t.Sti[trin]));
          klasse = objekt->metaObject();
          break;
        // A gadget is a plain value without a class of its own at run time, so the property's
        // declared type supplies the properties.
        case egGadget: klasse = egenskab->metaType().metaObject(); break;
        default:
          FormFejl(FKilde, t.Linje,
                   QCoreApplication::translate("Form", "%1 har ingen egenskaber under sig.").arg(t.Sti[trin]));
      }
    }
    return indeks;
  }

  void Saet(QObject* objekt, const TFormObjekt& form) {
    std::vector<Skridt> skridt;
    // Every path is resolved before the first write, so an unknown property name stops the object
    // before any of its assignments takes effect.
    for (const TFormTildeling& t : form.Tildelinger) skridt.push_back({Sti(objekt, t), &t});
    // Vectors compare element by element: {7}, {4, 2} and {4, 0} are written as {4, 0}, {4, 2},
    // {7}. The stable sort keeps two assignments to the same property in file order, so the last
    // one wins.
    std::stable_sort(skridt.begin(), skridt.end(), [](const Skridt& a, const Skridt& b) { return a.Indeks < b.Indeks; });
    for (const Skridt& s : skridt) SaetEgenskab(objekt, *s.Tildeling, s.Indeks, 0);
  }

  // Takes one step of the path per call; `trin` is the position in `indeks`.
  void SaetEgenskab(QObject* objekt, const TFormTildeling& t, const std::vector<int>& indeks, std::size_t trin) {
    const QMetaProperty egenskab = objekt->metaObject()->property(indeks[trin]);
    if (trin + 1 == indeks.size()) {
      Skriv(egenskab, [&](const QVariant& v) { return egenskab.write(objekt, v); }, t);
      return;
    }
    // A nested object is changed in place, so the property holding it is not written.
    if (Art(egenskab) == egIndlejret) {
      SaetEgenskab(*static_cast<QObject* const*>(egenskab.read(objekt).constData()), t, indeks, trin + 1);
      return;
    }
    QVariant gadget = egenskab.read(objekt);
    SaetIGadget(gadget, t, indeks, trin + 1);
    // This runs the owner's setter with the whole gadget, once for each part that the form
    // assigns.
    egenskab.write(objekt, gadget);
  }

  // A gadget is a value: its part is set on a copy, which is then written back.
  void SaetIGadget(QVariant& gadget, const TFormTildeling& t, const std::vector<int>& indeks, std::size_t trin) {
    const QMetaProperty egenskab = gadget.metaType().metaObject()->property(indeks[trin]);
    if (trin + 1 == indeks.size()) {
      Skriv(egenskab, [&](const QVariant& v) { return egenskab.writeOnGadget(gadget.data(), v); }, t);
      return;
    }
    // A gadget within a gadget is copied out, changed and put back into the outer copy, which the
    // caller in turn writes back.
    QVariant indre = egenskab.readOnGadget(gadget.constData());
    SaetIGadget(indre, t, indeks, trin + 1);
    egenskab.writeOnGadget(gadget.data(), indre);
  }

  // `skriv` hides whether the target is an object or a gadget copy, so both share the conversion,
  // the translation and the error handling.
  template <class Skriver>
  void Skriv(const QMetaProperty& egenskab, Skriver skriv, const TFormTildeling& t) {
    if (Art(egenskab) == egIndlejret || Art(egenskab) == egGadget)
      FormFejl(FKilde, t.Linje,
               QCoreApplication::translate("Form", "%1 sættes egenskab for egenskab (%1.…).").arg(t.Sti.last()));
    QVariant v = TilVariant(
        egenskab, t.Vaerdi, FKilde, [this](const QString& navn) { return Komponent(navn); }, FRod);
    // Done after the conversion, when the value is a QString or a list of texts.
    if (ErVistTekst(t)) v = Oversat(v);
    bool skrevet = false;
    try {
      // A read-only property stops at isWritable, so its write is not attempted. It is reported
      // below in the same way as a write that returns false.
      skrevet = egenskab.isWritable() && skriv(v);
    } catch (const EFejl& fejl) {
      // A setter that refuses the value (a picture that cannot be read).
      FormFejl(FKilde, t.Linje, QStringLiteral("%1: %2").arg(t.Sti.join(QLatin1Char('.')), fejl.Besked()));
    }
    if (!skrevet)
      FormFejl(FKilde, t.Linje,
               QCoreApplication::translate("Form", "%1 kan ikke sættes.").arg(t.Sti.join(QLatin1Char('.'))));
  }

  // A form's texts are translated in the context of the form's class, as the
  // list that lupdate reads from the form files has them (sprog/).
  QVariant Oversat(const QVariant& v) const {
    // An empty text has nothing to look up and is returned as it is.
    const auto oversat = [this](const QString& tekst) {
      return tekst.isEmpty() ? tekst : QCoreApplication::translate(FKontekst.constData(), tekst.toUtf8().constData());
    };
    if (v.metaType().id() == QMetaType::QString) return oversat(v.toString());
    QStringList liste = v.toStringList();
    for (QString& tekst : liste) tekst = oversat(tekst);
    return liste;
  }

  QObject* FRod;
  QByteArray FKontekst;
  const QString& FKilde;
  const QList<const QMetaObject*>& FKlasser;
};

}  // namespace

void TFormLaeser::Laes(QObject* rod, const QString& tekst, const QString& kilde,
                       const QList<const QMetaObject*>& klasser) {
  // The whole text is parsed before the root is touched, so a syntax error changes nothing.
  const TFormObjekt form = TFormTekst::Fortolk(tekst, kilde);
  Laeser(rod, kilde, klasser).Laes(form);
}

void TFormLaeser::LaesFil(QObject* rod, const QString& filnavn, const QList<const QMetaObject*>& klasser) {
  // The file name also serves as the source named in error messages.
  Laeser(rod, filnavn, klasser).Laes(FortolkFil(filnavn));
}

TFormObjekt TFormLaeser::FortolkFil(const QString& filnavn) {
  QFile fil(filnavn);
  if (!fil.open(QIODevice::ReadOnly))
    throw EFejl(QCoreApplication::translate("Form", "Formen \"%1\" kan ikke åbnes.").arg(filnavn));
  const QByteArray data = fil.readAll();
  // Stateless makes a character cut off at the end of the data an error, where the decoder would
  // otherwise wait for more bytes.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  // decode returns a proxy that does its work when converted to a QString, so hasError can be
  // asked only after this line.
  const QString tekst = utf8.decode(data);
  if (utf8.hasError())
    throw EFejl(QCoreApplication::translate("Form", "Formen \"%1\" er ikke en tekst i UTF-8.").arg(filnavn));
  return TFormTekst::Fortolk(tekst, filnavn);
}
