// The main window's options file: the appearance and speed choices, read at
// the first show and written when the window closes.

#include "optionsfil/Optionsfil.h"
#include "platform/EFejl.h"
#include "platform/Fejltekst.h"
#include "platform/Filer.h"
#include "universe/TGrundElement.h"
#include "app/Tmainform.h"
#include "dialogs/Tstrukturform.h"

#include <QCoreApplication>
#include <QSlider>

namespace {

// What the user is told about an options text that did not read.
QString Optionsfejl(const TOptionLaesning& l, const QString& filnavn) {
  const auto fejl = [&](const QString& hvad) {
    return Fejltekst::PaaLinje(
        QCoreApplication::translate("TmainformOptioner", "indstillingsfilen \"%1\"").arg(Filer::Vist(filnavn)), l.linje,
        hvad);
  };
  switch (l.udfald) {
    case ouMangler:
      return QCoreApplication::translate("TmainformOptioner",
                                         "Indstillingsfilen \"%1\" er ufuldstændig: linje %2 mangler.")
          .arg(Filer::Vist(filnavn))
          .arg(l.linje);
    case ouIkkeTal: return fejl(Fejltekst::Tal(THeltal::IkkeTal, l.tekst));
    case ouForStortTal: return fejl(Fejltekst::Tal(THeltal::ForStort, l.tekst));
    case ouFeltstoerrelse:
      return fejl(
          QCoreApplication::translate("TmainformOptioner", "feltstørrelsen %1 findes ikke; den skal være 0, 1 eller 2.")
              .arg(l.tal));
    case ouFarve:
      return fejl(
          QCoreApplication::translate("TmainformOptioner", "farvenummeret %1 findes ikke; det skal være fra 0 til %2.")
              .arg(l.tal)
              .arg(PaletAntal - 1));
    case ouLaest: break;
  }
  return QCoreApplication::translate("TmainformOptioner", "Indstillingsfilen \"%1\" kunne ikke læses.")
      .arg(Filer::Vist(filnavn));
}

}  // namespace

TOptioner Tmainform::Optioner() const {
  return TOptioner{feltSize, feltElipser, udenOmrids, FBgIndex, FAktivIndex, timerbar->value()};
}

void Tmainform::hentOptioner() {
  const QByteArray fil = Filer::Laes(optFilnavn);
  const TOptionLaesning l = LaesOptioner(std::string_view(fil.constData(), std::size_t(fil.size())), Optioner());
  // The values read before a fault are kept, and written back at the end;
  // nothing reaches the universe, the track bar or the dialog after one.
  feltSize = l.optioner.feltSize;
  feltElipser = l.optioner.feltElipser;
  udenOmrids = l.optioner.udenOmrids;
  FBgIndex = l.optioner.bgIndex;
  FAktivIndex = l.optioner.aktivIndex;
  if (l.udfald != ouLaest) throw EFejl(Optionsfejl(l, optFilnavn));
  BgFarve = FStrukturform->BgPaletFarve(FBgIndex);
  AktivFarve = FStrukturform->FeltPaletFarve(FAktivIndex);
  timerbar->setValue(l.optioner.hastighed);
  univers->setValues(feltSize, feltElipser, udenOmrids, BgFarve, AktivFarve);
  FStrukturform->VisOptioner(l.optioner);
}

void Tmainform::gemOptioner() { Filer::GemAtomisk(optFilnavn, SkrivOptioner(Optioner())); }
