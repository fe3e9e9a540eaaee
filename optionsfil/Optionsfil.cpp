#include "optionsfil/Optionsfil.h"

#include "tekst/Tekstlinjer.h"

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

#include <optional>

namespace {

// The text as UTF-8 when a byte-order mark names its encoding.
std::optional<std::string> SomUtf8(std::string_view tekst) {
  const QByteArrayView data(tekst.data(), qsizetype(tekst.size()));
  const auto kodning = QStringConverter::encodingForData(data);
  if (!kodning) return std::nullopt;
  QStringDecoder afkoder(*kodning, QStringDecoder::Flag::Default);
  return QString(afkoder(data)).toStdString();
}

// Hands out the lines as strict integers and notes the first that fails.
class TTal {
 public:
  TTal(std::string_view tekst, TOptionLaesning& laesning) : FLinjer(tekst), FLaesning(laesning) {}

  bool Naeste(int& tal) {
    if (!FLinjer.Flere()) return Fejl(ouMangler, FLinjer.Nummer() + 1);
    const std::string linje = FLinjer.Naeste();
    // A line that fails leaves tal as it was.
    int laest = 0;
    const THeltal heltal = LaesHeltal(linje, laest);
    if (heltal == THeltal::Laest) {
      tal = laest;
      return true;
    }
    FLaesning.tekst = linje;
    return Fejl(heltal == THeltal::ForStort ? ouForStortTal : ouIkkeTal, FLinjer.Nummer());
  }

  // A number from 0 to antal - 1; any other is the fault udfald.
  bool Kode(int& kode, int antal, TOptionUdfald udfald) {
    int tal = 0;
    if (!Naeste(tal)) return false;
    if (tal < 0 || tal >= antal) {
      FLaesning.tal = tal;
      return Fejl(udfald, FLinjer.Nummer());
    }
    kode = tal;
    return true;
  }

 private:
  bool Fejl(TOptionUdfald udfald, std::size_t linje) {
    FLaesning.udfald = udfald;
    FLaesning.linje = linje;
    return false;
  }

  TTekstLinjer FLinjer;
  TOptionLaesning& FLaesning;
};

}  // namespace

TOptionLaesning LaesOptioner(std::string_view tekst, const TOptioner& foer) {
  const std::optional<std::string> afkodet = SomUtf8(tekst);
  if (afkodet) tekst = *afkodet;

  TOptionLaesning l;
  l.optioner = foer;
  TOptioner& o = l.optioner;
  TTal linjer(tekst, l);
  int tal = 0;
  // Each value is kept as soon as it is read; a cell size or palette index
  // that does not exist is refused before it is kept, so that it is never
  // written back.
  if (!linjer.Kode(o.feltSize, 3, ouFeltstoerrelse)) return l;
  if (!linjer.Naeste(tal)) return l;
  o.feltElipser = tal != 0;
  if (!linjer.Naeste(tal)) return l;
  o.udenOmrids = tal != 0;
  if (!linjer.Kode(o.bgIndex, PaletAntal, ouFarve) || !linjer.Kode(o.aktivIndex, PaletAntal, ouFarve)) return l;
  linjer.Naeste(o.hastighed);
  return l;
}

std::string SkrivOptioner(const TOptioner& o) {
  std::string tekst;
  for (const int tal : {o.feltSize, o.feltElipser ? 1 : 0, o.udenOmrids ? 1 : 0, o.bgIndex, o.aktivIndex, o.hastighed})
    tekst += std::to_string(tal) + "\r\n";
  return tekst;
}
