// The main window's options file: the appearance and speed choices, read at
// the first show and written when the window closes.

#include "platform/EFejl.h"
#include "platform/Filer.h"
#include "dialogs/TFarveBoks.h"
#include "universe/TGrundElement.h"
#include "platform/TRadioGroup.h"
#include "platform/Tekstlinjer.h"
#include "app/Tmainform.h"
#include "dialogs/Tstrukturform.h"

#include <QCheckBox>
#include <QSlider>
#include <QStringDecoder>

namespace {

// The file's text as UTF-8; a byte-order mark selects the encoding.
std::string SomUtf8(const QByteArray& data) {
  if (const auto kodning = QStringConverter::encodingForData(data)) {
    QStringDecoder afkoder(*kodning, QStringDecoder::Flag::Default);
    return QString(afkoder(data)).toStdString();
  }
  return data.toStdString();
}

// Hands out the options file's lines as strict integers, one after another,
// and tells the user where and why one cannot be used.
class TOptionLinjer {
 public:
  TOptionLinjer(const QString& filnavn, std::string_view tekst) : FFilnavn(filnavn), FLinjer(tekst) {}

  int Tal() {
    if (!FLinjer.Flere())
      throw EFejl(QStringLiteral("Indstillingsfilen \"%1\" er ufuldstændig: linje %2 mangler.")
                      .arg(Filer::Vist(FFilnavn))
                      .arg(FLinjer.Nummer() + 1));
    const std::string linje = FLinjer.Naeste();
    int tal = 0;
    if (LaesHeltal(linje, tal) != THeltal::Laest)
      throw EFejl(Sted() + QStringLiteral("\"%1\" er ikke et helt tal.").arg(Filer::VistTekst(linje)));
    return tal;
  }

  int Farvenummer() {
    const int nummer = Tal();
    if (nummer < 0 || nummer >= PaletAntal)
      throw EFejl(Sted() + QStringLiteral("farvenummeret %1 findes ikke; det skal være fra 0 til %2.")
                               .arg(nummer)
                               .arg(PaletAntal - 1));
    return nummer;
  }

 private:
  QString Sted() const {
    return QStringLiteral("Fejl i indstillingsfilen \"%1\", linje %2: ").arg(Filer::Vist(FFilnavn)).arg(FLinjer.Nummer());
  }

  QString FFilnavn;
  TTekstLinjer FLinjer;
};

}  // namespace

void Tmainform::hentOptioner() {
  const std::string tekst = SomUtf8(Filer::Laes(optFilnavn));
  TOptionLinjer linjer(optFilnavn, tekst);
  // Each value is kept as soon as it is read; a line that fails ends the
  // reading there and nothing further reaches the universe or the dialog.
  // A palette index outside the palette is refused before it is kept, so
  // that closing the program does not write it back.
  feltSize = linjer.Tal();
  feltElipser = linjer.Tal() != 0;
  udenOmrids = linjer.Tal() != 0;
  FBgIndex = linjer.Farvenummer();
  FAktivIndex = linjer.Farvenummer();
  BgFarve = FStrukturform->farveBoksBg()->Farve(FBgIndex);
  AktivFarve = FStrukturform->farveBoksFelt()->Farve(FAktivIndex);
  timerbar->setValue(linjer.Tal());
  univers->setValues(feltSize, feltElipser, udenOmrids, BgFarve, AktivFarve);
  FStrukturform->sizeBox()->SetItemIndex(feltSize);
  FStrukturform->figurBox()->setChecked(feltElipser);
  FStrukturform->omridsBox()->setChecked(udenOmrids);
  FStrukturform->farveBoksBg()->SetSelectedColor(BgFarve);
  FStrukturform->farveBoksFelt()->SetSelectedColor(AktivFarve);
}

void Tmainform::gemOptioner() {
  std::string tekst;
  for (const int tal : {feltSize, feltElipser ? 1 : 0, udenOmrids ? 1 : 0, FBgIndex, FAktivIndex, timerbar->value()})
    tekst += std::to_string(tal) + "\r\n";
  Filer::GemAtomisk(optFilnavn, tekst);
}
