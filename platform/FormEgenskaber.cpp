/*
 * Translates between the property values of a form text and Qt's meta-properties. Publicerede
 * picks the properties a form may name, Find looks one up among them, and Art sorts them by how
 * their value is held. TilVariant checks a parsed form value against the property's type and
 * yields a QVariant of that type, while Formater goes the other way and gives text. ErStandard
 * joins both directions to tell whether a value equals its class's declared default. Faults are
 * reported through FormFejl, and the code after such a call relies on it not returning.
 */
#include "platform/FormEgenskaber.h"

#include "platform/EFejl.h"
#include "platform/TColor.h"
#include "platform/TComponent.h"
#include "platform/TMetode.h"

#include <QCoreApplication>
#include <QMetaEnum>
#include <cstring>
#include <limits>

namespace FormEgenskaber {

bool ErQtKlasse(const QMetaObject* klasse) {
  // Goes by spelling alone: a Q followed by another capital, as in QObject. A one-letter name "Q"
  // is no problem, since its terminator is then what the second test reads.
  const char* navn = klasse->className();
  return navn[0] == 'Q' && navn[1] >= 'A' && navn[1] <= 'Z';
}

bool ErIndstillinger(const QMetaObject* klasse) {
  // inherits also counts the class itself, so TPersistent passes and TComponent does not.
  return klasse->inherits(&TPersistent::staticMetaObject) && !klasse->inherits(&TComponent::staticMetaObject);
}

namespace {

// Enumerations and flags are stored in the width of their type.
std::int64_t LaesHeltal(const QVariant& v) {
  // One and two bytes are read unsigned but four bytes signed, since QMetaEnum gives its values as
  // int. A flag in bit 31 is then negative on both sides, and Formater's mask test still matches
  // it.
  const void* data = v.constData();
  switch (v.metaType().sizeOf()) {
    case 1: { std::uint8_t x; std::memcpy(&x, data, 1); return x; }
    case 2: { std::uint16_t x; std::memcpy(&x, data, 2); return x; }
    case 4: { std::int32_t x; std::memcpy(&x, data, 4); return x; }
    default: { std::int64_t x = 0; std::memcpy(&x, data, std::min<qsizetype>(v.metaType().sizeOf(), 8)); return x; }
  }
}

QVariant MedHeltal(QMetaType type, std::int64_t tal) {
  // The variant is made with the property's own type and filled in place, so it stays an
  // enumeration or a Short instead of becoming a plain integer. Going through unsigned types keeps
  // the bits: -1 for a Short is stored as 65535, which reads back as -1.
  QVariant v(type);
  void* data = v.data();
  switch (type.sizeOf()) {
    case 1: { const auto x = std::uint8_t(tal); std::memcpy(data, &x, 1); break; }
    case 2: { const auto x = std::uint16_t(tal); std::memcpy(data, &x, 2); break; }
    case 4: { const auto x = std::uint32_t(tal); std::memcpy(data, &x, 4); break; }
    default: std::memcpy(data, &tal, std::min<qsizetype>(type.sizeOf(), 8)); break;
  }
  return v;
}

std::optional<int> Noegle(const QMetaEnum& e, const QString& navn) {
  // An empty optional means no such key; 0 could not say so, being a valid key value. Case is
  // ignored, and the first matching key wins.
  for (int i = 0; i < e.keyCount(); ++i)
    if (navn.compare(QLatin1String(e.key(i)), Qt::CaseInsensitive) == 0) return e.value(i);
  return std::nullopt;
}

}  // namespace

std::vector<QMetaProperty> Publicerede(const QMetaObject* klasse) {
  // Property indexes count the inherited ones first, so the nearest Qt ancestor's count is the
  // index of the first property declared below it. Properties such as objectName are left out
  // unless a class below redeclares them, and a Qt class itself gives an empty list.
  const QMetaObject* qt = klasse;
  while (qt && !ErQtKlasse(qt)) qt = qt->superClass();
  std::vector<QMetaProperty> resultat;
  for (int i = qt ? qt->propertyCount() : 0; i < klasse->propertyCount(); ++i) {
    // A property a subclass publishes again takes the subclass's place.
    const QMetaProperty e = klasse->property(i);
    // Names are compared without regard to case, as Find does, so two spellings of one name cannot
    // both stay in the list.
    std::erase_if(resultat, [&e](const QMetaProperty& tidligere) {
      return qstricmp(tidligere.name(), e.name()) == 0;
    });
    resultat.push_back(e);
  }
  return resultat;
}

std::optional<QMetaProperty> Find(const QMetaObject* klasse, const QString& navn) {
  // The most derived declaration wins, as in C++.
  const std::vector<QMetaProperty> alle = Publicerede(klasse);
  for (auto it = alle.rbegin(); it != alle.rend(); ++it)
    if (navn.compare(QLatin1String(it->name()), Qt::CaseInsensitive) == 0) return *it;
  return std::nullopt;
}

TArt Art(const QMetaProperty& egenskab) {
  const QMetaType type = egenskab.metaType();
  // A pointer to a settings object is embedded, meaning that its own properties are what a form
  // sets; any other object pointer refers to something by name. A TMetode counts as a reference
  // too, because it is also written as a name or nil.
  if (type.flags() & QMetaType::PointerToQObject) {
    const QMetaObject* peger = type.metaObject();
    return peger && ErIndstillinger(peger) ? egIndlejret : egReference;
  }
  if (type.flags() & QMetaType::IsGadget) return egGadget;
  if (type == QMetaType::fromType<TMetode>()) return egReference;
  return egVaerdi;
}

QVariant TilVariant(const QMetaProperty& egenskab, const TFormVaerdi& vaerdi, const QString& kilde,
                    const std::function<QObject*(const QString&)>& findKomponent, QObject* formen) {
  const QString navn = QLatin1String(egenskab.name());
  // Reports a value of the wrong kind. Later lines use the value without a further test, for
  // instance by dereferencing an optional, so this must not come back.
  const auto ugyldig = [&] {
    FormFejl(kilde, vaerdi.Linje,
             QCoreApplication::translate("Form", "%1 er ikke en gyldig værdi for %2.").arg(vaerdi.Vis(), navn));
  };
  // Both bounds are inclusive. The check comes before any narrowing, so 256 for a UChar is
  // reported and never stored as 0.
  const auto heltal = [&](std::int64_t mindst, std::int64_t hoejst) {
    if (vaerdi.Art != TFormVaerdi::vaTal) ugyldig();
    if (vaerdi.Tal < mindst || vaerdi.Tal > hoejst)
      FormFejl(kilde, vaerdi.Linje,
               QCoreApplication::translate("Form", "%1 ligger uden for det tilladte for %2 (%3 til %4).")
                   .arg(vaerdi.Vis(), navn)
                   .arg(mindst)
                   .arg(hoejst));
    return vaerdi.Tal;
  };
  const QMetaType type = egenskab.metaType();

  // Flags must be tested before enumerations, because Qt's isEnumType is true for flag properties
  // as well.
  if (egenskab.isFlagType()) {
    if (vaerdi.Art != TFormVaerdi::vaMaengde) ugyldig();
    // The elements are joined with OR: keys worth 1 and 4 give 5, a repeated element changes
    // nothing, and an empty set gives 0.
    std::int64_t sum = 0;
    for (const QString& element : vaerdi.Elementer) {
      const auto v = Noegle(egenskab.enumerator(), element);
      if (!v)
        FormFejl(kilde, vaerdi.Linje, QCoreApplication::translate("Form", "%1 hører ikke til %2.").arg(element, navn));
      sum |= *v;
    }
    return MedHeltal(type, sum);
  }
  if (egenskab.isEnumType()) {
    // A number is accepted without asking for a key of that value. The limit follows the storage:
    // 0 to 255 for one byte, and 0 to 2147483647 for four bytes or more, as keys are int.
    if (vaerdi.Art == TFormVaerdi::vaTal) return MedHeltal(type, heltal(0, (std::int64_t(1) << std::min<qsizetype>(type.sizeOf() * 8, 31)) - 1));
    if (vaerdi.Art != TFormVaerdi::vaNavn) ugyldig();
    const auto v = Noegle(egenskab.enumerator(), vaerdi.Tekst);
    if (!v) ugyldig();
    return MedHeltal(type, *v);
  }
  switch (type.id()) {
    case QMetaType::Bool: {
      const auto er = [&](const char* ord) {
        return vaerdi.Art == TFormVaerdi::vaNavn && vaerdi.Tekst.compare(QLatin1String(ord), Qt::CaseInsensitive) == 0;
      };
      // Only these two words pass, in upper or lower case; a number such as 1 is refused.
      if (!er("True") && !er("False")) ugyldig();
      return QVariant(er("True"));
    }
    case QMetaType::Int: return QVariant(int(heltal(std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
    case QMetaType::Short: return MedHeltal(type, heltal(std::numeric_limits<short>::min(), std::numeric_limits<short>::max()));
    case QMetaType::UChar: return MedHeltal(type, heltal(0, 255));
    case QMetaType::UShort: return MedHeltal(type, heltal(0, 65535));
    case QMetaType::UInt:
      // An unsigned property doubles as a colour: a name is looked up with IdentToColor, while a
      // number is taken directly over the full 32 bits.
      if (vaerdi.Art == TFormVaerdi::vaNavn) {
        const auto farve = IdentToColor(vaerdi.Tekst);
        if (!farve)
          FormFejl(kilde, vaerdi.Linje,
                   QCoreApplication::translate("Form", "%1 er ikke navnet på en farve.").arg(vaerdi.Tekst));
        return QVariant(uint(*farve));
      }
      return QVariant(uint(heltal(0, std::numeric_limits<std::uint32_t>::max())));
    case QMetaType::LongLong: return QVariant(qlonglong(heltal(std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max())));
    case QMetaType::QString:
      if (vaerdi.Art != TFormVaerdi::vaTekst) ugyldig();
      return QVariant(vaerdi.Tekst);
    case QMetaType::QStringList:
      if (vaerdi.Art != TFormVaerdi::vaListe) ugyldig();
      return QVariant(vaerdi.Elementer);
    case QMetaType::QByteArray:
      if (vaerdi.Art != TFormVaerdi::vaBinaer) ugyldig();
      return QVariant(vaerdi.Data);
    default: break;
  }
  // Must come before the reference branch below: Art calls a TMetode a reference too, but that
  // branch treats the value as an object pointer.
  if (type == QMetaType::fromType<TMetode>()) {
    if (vaerdi.Art != TFormVaerdi::vaNavn) ugyldig();
    TMetode metode;
    if (vaerdi.Tekst.compare(QLatin1String("nil"), Qt::CaseInsensitive) != 0) {
      // The method has to exist on the form now, so a misspelt name is reported with its line
      // instead of being stored. The name nil skips this and leaves an empty TMetode.
      if (!formen || !Metoder::Find(formen, vaerdi.Tekst.toLatin1()).isValid())
        FormFejl(
            kilde, vaerdi.Linje,
            QCoreApplication::translate("Form", "formen har ingen metode ved navn %1 til %2.").arg(vaerdi.Tekst, navn));
      metode = TMetode{formen, vaerdi.Tekst.toLatin1()};
    }
    return QVariant::fromValue(metode);
  }
  if (Art(egenskab) == egReference) {
    if (vaerdi.Art != TFormVaerdi::vaNavn) ugyldig();
    QObject* komponent = nullptr;
    if (vaerdi.Tekst.compare(QLatin1String("nil"), Qt::CaseInsensitive) != 0) {
      // Without a lookup function every name except nil is reported as unknown.
      komponent = findKomponent ? findKomponent(vaerdi.Tekst) : nullptr;
      if (!komponent)
        FormFejl(kilde, vaerdi.Linje,
                 QCoreApplication::translate("Form", "formen har ingen komponent ved navn %1.").arg(vaerdi.Tekst));
      // The class is checked here because the pointer is next copied untyped into a variant of the
      // property's pointer type, where nothing would catch a mismatch.
      if (!komponent->metaObject()->inherits(type.metaObject()))
        FormFejl(kilde, vaerdi.Linje,
                 QCoreApplication::translate("Form", "%1 er ikke en %2 og kan ikke bruges som %3.")
                     .arg(vaerdi.Tekst, QLatin1String(type.metaObject()->className()), navn));
    }
    // The variant copies from the address it is given, so it gets the address of the pointer and
    // not the pointer itself.
    return QVariant(type, &komponent);
  }
  FormFejl(kilde, vaerdi.Linje, QCoreApplication::translate("Form", "%1 kan ikke sættes fra en form.").arg(navn));
}

bool ErVistTekst(const TFormTildeling& tildeling) {
  const TFormVaerdi::TArt art = tildeling.Vaerdi.Art;
  // The path is tested for being empty before last() is called on it. Texts given to Name are
  // excluded, since they identify a component.
  return (art == TFormVaerdi::vaTekst || art == TFormVaerdi::vaListe) && !tildeling.Sti.isEmpty() &&
         tildeling.Sti.last().compare(QLatin1String("Name"), Qt::CaseInsensitive) != 0;
}

namespace {

// The text of a form value.
QString Citer(const QString& tekst) {
  QString resultat;
  bool iCitat = false;
  for (const QChar c : tekst) {
    // Control characters cannot stand inside quotes, so the quote is closed and the code written
    // after a #. A text of a, line feed, b becomes 'a'#10'b'.
    if (c.unicode() < 32) {
      if (iCitat) resultat += QLatin1Char('\'');
      iCitat = false;
      resultat += QLatin1Char('#') + QString::number(c.unicode());
      continue;
    }
    if (!iCitat) resultat += QLatin1Char('\'');
    iCitat = true;
    resultat += c;
    // A quote within the text is doubled: it's becomes 'it''s'.
    if (c == QLatin1Char('\'')) resultat += c;
  }
  // Closes a quote still open, and writes an empty text as '' so that it is not left without any
  // value. A text ending in a control character needs neither.
  if (iCitat || resultat.isEmpty()) resultat += resultat.isEmpty() ? QStringLiteral("''") : QStringLiteral("'");
  return resultat;
}

}  // namespace

QString Formater(const QMetaProperty& egenskab, const QVariant& vaerdi) {
  if (egenskab.isFlagType()) {
    const QMetaEnum e = egenskab.enumerator();
    const std::int64_t tal = LaesHeltal(vaerdi);
    QStringList navne;
    for (int i = 0; i < e.keyCount(); ++i)
      if (e.value(i) != 0 && (tal & e.value(i)) == e.value(i)) navne << QLatin1String(e.key(i));
    return QLatin1Char('[') + navne.join(QLatin1String(", ")) + QLatin1Char(']');
  }
  if (egenskab.isEnumType()) {
    const std::int64_t tal = LaesHeltal(vaerdi);
    // A value without a key is written as its number, which TilVariant accepts for an enumeration
    // when it is not negative.
    const char* noegle = egenskab.enumerator().valueToKey(int(tal));
    return noegle ? QLatin1String(noegle) : QString::number(tal);
  }
  switch (vaerdi.metaType().id()) {
    case QMetaType::Bool: return vaerdi.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::UInt: {
      const QString navn = ColorToIdent(vaerdi.toUInt());
      // A colour without a name becomes eight hexadecimal digits, so 255 gives $000000FF.
      return navn.isEmpty() ? QStringLiteral("$%1").arg(vaerdi.toUInt(), 8, 16, QLatin1Char('0')).toUpper() : navn;
    }
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UChar:
    case QMetaType::UShort:
    case QMetaType::LongLong: return QString::number(vaerdi.toLongLong());
    case QMetaType::QString: return Citer(vaerdi.toString());
    case QMetaType::QStringList: {
      QString liste = QStringLiteral("(");
      for (const QString& linje : vaerdi.toStringList()) liste += QLatin1Char('\n') + Citer(linje);
      return liste + QLatin1Char(')');
    }
    case QMetaType::QByteArray: {
      // 32 bytes to a line.
      const QByteArray hex = vaerdi.toByteArray().toHex().toUpper();
      QString data = QStringLiteral("{");
      for (qsizetype i = 0; i < hex.size(); i += 64) data += QLatin1Char('\n') + QString::fromLatin1(hex.mid(i, 64));
      return data + QLatin1Char('}');
    }
    default: break;
  }
  if (vaerdi.metaType() == QMetaType::fromType<TMetode>()) {
    const TMetode metode = vaerdi.value<TMetode>();
    return metode.Objekt ? QString::fromLatin1(metode.Navn) : QStringLiteral("nil");
  }
  if (Art(egenskab) == egReference) {
    // The variant holds the pointer itself, so its data is read as a pointer to a pointer, the
    // reverse of how TilVariant stores it.
    const QObject* komponent = *static_cast<QObject* const*>(vaerdi.constData());
    return komponent ? komponent->objectName() : QStringLiteral("nil");
  }
  // Kinds with no form text, such as gadgets and embedded settings, give an empty string.
  return {};
}

bool ErStandard(const QMetaObject* klasse, const QMetaProperty& egenskab, const QVariant& vaerdi) {
  const QByteArray noegle = QByteArrayLiteral("Standard:") + egenskab.name();
  // The search starts in the class itself and goes on through its ancestors, so a subclass can
  // restate a default. A property without one is never standard.
  const int indeks = klasse->indexOfClassInfo(noegle.constData());
  if (indeks < 0) return false;
  const QString kilde = QStringLiteral("%1.%2").arg(QLatin1String(klasse->className()), QLatin1String(egenskab.name()));
  const TFormVaerdi standard = TFormTekst::FortolkVaerdi(QString::fromUtf8(klasse->classInfo(indeks).value()), kilde);
  // Both sides are compared as text, after the default has been through the same conversion as a
  // form value, so spelling differences such as true and True do not matter. No component lookup
  // is passed, so a default for a component reference can only be nil.
  return Formater(egenskab, TilVariant(egenskab, standard, kilde, {})) == Formater(egenskab, vaerdi);
}

}  // namespace FormEgenskaber
