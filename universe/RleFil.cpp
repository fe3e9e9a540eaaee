#include "universe/RleFil.h"

#include <QCoreApplication>

#include "platform/Fejltekst.h"
#include "platform/Filer.h"

QString UdklipsholderSted() { return QCoreApplication::translate("RleFil", "teksten fra udklipsholderen"); }

QString RleLaesefejl(const TRleLaesning& l, const QString& sted) {
  const auto fejl = [&](const QString& hvad) { return Fejltekst::PaaLinje(sted, l.linje, hvad); };
  const QString tekst = Filer::VistTekst(l.tekst);
  switch (l.udfald) {
    case ruIngenOverskrift:
      if (l.tekst.empty())
        return fejl(QCoreApplication::translate("RleFil", "RLE-overskriften \"x = …, y = …\" mangler."));
      return fejl(QCoreApplication::translate(
                      "RleFil", "\"%1\" er ikke RLE-overskriften \"x = …, y = …\", som skal stå før mønstret.")
                      .arg(tekst));
    case ruOverskrift:
      return fejl(QCoreApplication::translate(
                      "RleFil", "\"%1\" er ikke en RLE-overskrift af formen \"x = bredde, y = højde, rule = regel\".")
                      .arg(tekst));
    case ruForStortTal: return fejl(Fejltekst::Tal(THeltal::ForStort, l.tekst));
    case ruNulAntal:
      return fejl(
          QCoreApplication::translate("RleFil", "antallet \"%1\" er 0; et antal skal være mindst 1.").arg(tekst));
    case ruAntalUdenTegn:
      return fejl(
          QCoreApplication::translate("RleFil", "antallet %1 står ikke lige foran b, o, ., A eller $.").arg(tekst));
    case ruFlerTilstand:
      return fejl(QCoreApplication::translate("RleFil",
                                              "\"%1\" er en celletilstand fra et mønster med mere end to tilstande; "
                                              "Celvaria kender kun tomme (b eller .) og levende (o eller A) felter.")
                      .arg(tekst));
    case ruUkendtTegn:
      return fejl(QCoreApplication::translate("RleFil", "tegnet \"%1\" hører ikke til et RLE-mønster.").arg(tekst));
    case ruForBred:
      return fejl(
          QCoreApplication::translate("RleFil", "en række når ud over overskriftens bredde x = %1.").arg(tekst));
    case ruForHoej:
      return fejl(QCoreApplication::translate("RleFil", "mønstret har flere rækker end overskriftens højde y = %1.")
                      .arg(tekst));
    case ruLaest:
    case ruForStor:
      break;
  }
  return QCoreApplication::translate("RleFil", "Mønstret i %1 kunne ikke læses.").arg(sted);
}

QString UkendtRegelBesked(const TRleRegel& regel) {
  return QCoreApplication::translate(
             "RleFil",
             "Mønstret er lavet til reglen \"%1\", som Celvaria ikke kan indstille: et tomt felt "
             "vækkes til live ved ét antal naboer, og et felt overlever ved ét eller to antal naboer, "
             "hvert fra 1 til 8. Mønstret er hentet med de nuværende naturlove.")
      .arg(Filer::VistTekst(regel.tekst));
}
