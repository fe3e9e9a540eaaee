#include "universe/TGitter.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// Both states of the interior cells; the rectangles stay where they are.
void KopierTilstand(const TFelter& fra, TFelter& til, int antalVandret, int antalLodret) {
  for (int i = 1; i <= antalVandret; ++i) {
    const Felter* f = fra.Kolonne(i);
    Felter* t = til.Kolonne(i);
    for (int j = 1; j <= antalLodret; ++j) {
      t[j].feltID = f[j].feltID;
      t[j].lagerID = f[j].lagerID;
    }
  }
}

// Empties the border ring.
void TomRing(TFelter& felter) {
  const int sidsteKolonne = felter.Kolonner() - 1, sidsteRaekke = felter.Raekker() - 1;
  for (int i = 0; i <= sidsteKolonne; ++i) {
    Felter* kolonne = felter.Kolonne(i);
    if (i == 0 || i == sidsteKolonne) {
      for (int j = 0; j <= sidsteRaekke; ++j) kolonne[j].feltID = kolonne[j].lagerID = 0;
    } else if (sidsteRaekke >= 0) {
      kolonne[0].feltID = kolonne[0].lagerID = 0;
      kolonne[sidsteRaekke].feltID = kolonne[sidsteRaekke].lagerID = 0;
    }
  }
}

}  // namespace

TGitter::TGitter() {
  byggRegel();
  FAftryk.Nulstil(0, 0);
  genstartGenkender();
}

void TGitter::initFelter(int antalVandret, int antalLodret) {
  TAendring aendring(*this);
  // The living cells are gone; they are remembered before the grid changes.
  for (int i = 1; i <= FAntalVandret; ++i) {
    const Felter* kolonne = FFeltR.Kolonne(i);
    for (int j = 1; j <= FAntalLodret; ++j)
      if (kolonne[j].feltID == 1) husk(i, j);
  }
  generationsNo = -1;
  FAntalVandret = std::max(antalVandret, 0);
  FAntalLodret = std::max(antalLodret, 0);
  FFeltR.SetLength(FAntalVandret + 2, FAntalLodret + 2);
  for (int i = 0; i < FFeltR.Kolonner(); ++i) {
    Felter* kolonne = FFeltR.Kolonne(i);
    for (int j = 0; j < FFeltR.Raekker(); ++j) kolonne[j].feltID = kolonne[j].lagerID = 0;
  }
  FAftryk.Nulstil(FAntalVandret, FAntalLodret);
  FGemR.SetLength(FAntalVandret + 2, FAntalLodret + 2);
  // Stored cells that now lie in the ring are beyond the grid: they are
  // dropped from the copy too, so that a larger grid later does not bring
  // back one column or row of them.
  TomRing(FGemR);
}

int TGitter::Naboer(int i, int j) const {
  int antal = 0;
  for (int di = -1; di <= 1; ++di)
    for (int dj = -1; dj <= 1; ++dj)
      if ((di != 0 || dj != 0) && FFeltR(i + di, j + dj).feltID == 1) ++antal;
  return antal;
}

bool TGitter::skalDoe(int i, int j) const {
  const int n = Naboer(i, j);
  return n != FBevar1 && n != FBevar2;
}

bool TGitter::skalOpstaa(int i, int j) const { return Naboer(i, j) == FOpstaarAntal; }

void TGitter::setNaturlove(int opstaar, int bevarA, int bevarB) {
  FOpstaarAntal = opstaar;
  FBevar1 = bevarA;
  FBevar2 = bevarB;
  byggRegel();
  // What the pattern did under the old laws says nothing about the new.
  genstartGenkender();
  meld();
}

void TGitter::byggRegel() {
  // The same tests as skalDoe and skalOpstaa, tabulated once per rule so
  // that the step does not branch on the cells.
  for (int n = 0; n <= 8; ++n) {
    FRegel[0][std::size_t(n)] = n == FOpstaarAntal ? 1 : 0;
    FRegel[1][std::size_t(n)] = (n == FBevar1 || n == FBevar2) ? 1 : 0;
  }
}

int TGitter::beregnNaesteGeneration() {
  const int vandret = FAntalVandret, lodret = FAntalLodret;
  if (vandret < 1 || lodret < 1) return 0;
  for (auto& sum : FSum) sum.resize(std::size_t(lodret) + 2);

  // Each column's states are summed in threes once; a cell's neighbours are
  // then the sums of its own and the two adjacent columns, less itself.
  const auto summer = [&](int i, std::vector<std::uint8_t>& sum) {
    const Felter* k = FFeltR.Kolonne(i);
    for (int j = 1; j <= lodret; ++j)
      sum[std::size_t(j)] = std::uint8_t(k[j - 1].feltID + k[j].feltID + k[j + 1].feltID);
  };
  std::vector<std::uint8_t>* venstre = &FSum[0];
  std::vector<std::uint8_t>* midt = &FSum[1];
  std::vector<std::uint8_t>* hojre = &FSum[2];
  summer(0, *venstre);
  summer(1, *midt);

  int aendringer = 0;
  for (int i = 1; i <= vandret; ++i) {
    summer(i + 1, *hojre);
    const std::uint8_t* sv = venstre->data();
    const std::uint8_t* sm = midt->data();
    const std::uint8_t* sh = hojre->data();
    Felter* kolonne = FFeltR.Kolonne(i);
    for (int j = 1; j <= lodret; ++j) {
      const std::uint8_t felt = kolonne[j].feltID & 1;
      const int naboer = sv[j] + sm[j] + sh[j] - felt;
      const std::uint8_t naeste = FRegel[felt][std::size_t(naboer)];
      kolonne[j].lagerID = naeste;
      aendringer += naeste != felt;
    }
    std::swap(venstre, midt);
    std::swap(midt, hojre);
  }
  FSkridtVenter = aendringer > 0;
  if (aendringer == 0) {
    FGenkender.Stille(generationsNo);
    meld();
  }
  return aendringer;
}

void TGitter::MaalFelter(int dim) {
  FMaaltDim = dim;
  for (int i = 1; i <= FAntalVandret; ++i) {
    Felter* kolonne = FFeltR.Kolonne(i);
    for (int j = 1; j <= FAntalLodret; ++j) kolonne[j].R = FeltRect(i, j, dim);
  }
}

std::optional<FeltNr> TGitter::FeltVed(int x, int y) const {
  if (FMaaltDim <= 0 || x < 0 || y < 0) return std::nullopt;
  const FeltNr felt{x / FMaaltDim + 1, y / FMaaltDim + 1};
  if (!ErInde(felt.i, felt.j) || !FFeltR(felt.i, felt.j).R.Contains(x, y)) return std::nullopt;
  return felt;
}

void TGitter::gemStruktur() {
  KopierTilstand(FFeltR, FGemR, FAntalVandret, FAntalLodret);
}

void TGitter::hentStruktur() {
  TAendring aendring(*this);
  for (int i = 1; i <= FAntalVandret; ++i) {
    const Felter* gemt = FGemR.Kolonne(i);
    Felter* kolonne = FFeltR.Kolonne(i);
    for (int j = 1; j <= FAntalLodret; ++j) {
      if (kolonne[j].feltID != gemt[j].feltID) vend(i, j, kolonne[j], gemt[j].feltID);
      kolonne[j].lagerID = gemt[j].lagerID;
    }
  }
}

void TGitter::SaetFelt(int i, int j, bool levende) {
  if (!ErInde(i, j)) return;
  TAendring aendring(*this, TAendring::aaRedigering);
  Felter& felt = FFeltR(i, j);
  const std::uint8_t ny = levende ? 1 : 0;
  if (felt.feltID != ny) vend(i, j, felt, ny);
  felt.lagerID = ny;
  generationsNo = 0;
}

void TGitter::BegyndRedigering() {
  FRedigerer = true;
  FRedigeringGemt = false;
}

void TGitter::AfslutRedigering() {
  FRedigerer = false;
  FRedigeringGemt = false;
}

void TGitter::BegyndAendring(TAendring::TArt art) {
  if (FDybde++ > 0) return;
  // Only a commit of computed next states is a generation step.
  FArt = art == TAendring::aaCommit ? (FSkridtVenter ? art : TAendring::aaAnden) : art;
  FSkridtVenter = false;
  FFoer = generationsNo;
  FVendte.clear();
  FVendteSorteret = true;
}

namespace {

// Keeps the keys that occur an odd number of times, ascending, each once.
void Ulige(std::vector<std::uint64_t>& noegler) {
  std::sort(noegler.begin(), noegler.end());
  std::size_t ud = 0;
  for (std::size_t n = 0; n < noegler.size();) {
    std::size_t slut = n;
    while (slut < noegler.size() && noegler[slut] == noegler[n]) ++slut;
    if ((slut - n) % 2 == 1) noegler[ud++] = noegler[n];
    n = slut;
  }
  noegler.resize(ud);
}

// a := the keys in exactly one of the ascending sets a and b.
void Symmetrisk(std::vector<std::uint64_t>& a, const std::vector<std::uint64_t>& b) {
  std::vector<std::uint64_t> ud;
  ud.reserve(a.size() + b.size());
  std::set_symmetric_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(ud));
  a = std::move(ud);
}

}  // namespace

void TGitter::AfslutAendring() {
  if (--FDybde > 0) return;
  if (!FVendteSorteret) Ulige(FVendte);
  // Cells kept aside beyond the grid are not part of what follows a change.
  if (!FSkjulte.empty()) {
    Symmetrisk(FVendte, FSkjulte);
    FSkjulte.clear();
  }
  const bool redigering = FArt == TAendring::aaRedigering;
  if (!FVendte.empty() || FFoer != generationsNo) {
    if (redigering && FRedigeringGemt && FHistorik.KanFortryde()) {
      // The drag's change so far, and this edit.
      const TIndgang& foer = FHistorik.Seneste(0);
      std::vector<std::uint64_t> alle;
      foer.ForHvert([&alle](int i, int j) { alle.push_back(FeltNoegle(i, j)); });
      Symmetrisk(alle, FVendte);
      TIndgang samlet(alle, foer.Foer(), generationsNo, false);
      FHistorik.ErstatSeneste(std::move(samlet));
    } else {
      FHistorik.Tilfoej(TIndgang(FVendte, FFoer, generationsNo, FArt == TAendring::aaCommit));
    }
    FRedigeringGemt = redigering && FRedigerer;
  }
  FVendte.clear();
  if (FArt == TAendring::aaCommit) {
    const TAftrykVaerdi nu = FAftryk.Vaerdi();
    FGenkender.Skridt(nu, sikker(nu), generationsNo,
                      [this](int tilbage, int periode, int dx, int dy) { return gentaget(tilbage, periode, dx, dy); });
  } else {
    genstartGenkender();
  }
  meld();
}

void TGitter::skjul(std::vector<std::uint64_t>& udenfor) {
  if (udenfor.empty()) return;
  std::sort(udenfor.begin(), udenfor.end());
  Symmetrisk(FSkjulte, udenfor);
}

void TGitter::genstartGenkender() {
  const TAftrykVaerdi nu = FAftryk.Vaerdi();
  FGenkender.Genstart(nu, sikker(nu), generationsNo);
}

bool TGitter::sikker(const TAftrykVaerdi& a) const {
  // Births next to a living cell then all fall inside the interior.
  return a.levende == 0 || (a.venstre >= 2 && a.hojre <= FAntalVandret - 1 && a.oppe >= 2 && a.nede <= FAntalLodret - 1);
}

std::vector<std::uint64_t> TGitter::vendtI(int fra, int til) const {
  std::vector<std::uint64_t> noegler;
  for (int n = fra; n < til; ++n)
    FHistorik.Seneste(std::size_t(n)).ForHvert([&](int i, int j) {
      if (ErInde(i, j)) noegler.push_back(FeltNoegle(i, j));
    });
  Ulige(noegler);
  return noegler;
}

bool TGitter::gentaget(int tilbage, int periode, int dx, int dy) const {
  const int antal = tilbage + periode;
  if (FHistorik.AntalFortryd() < std::size_t(antal)) return false;
  for (int n = 0; n < antal; ++n)
    if (!FHistorik.Seneste(std::size_t(n)).Skridt()) return false;
  // In place: the cells flipped over the period, each an even number of times.
  if (dx == 0 && dy == 0) return vendtI(tilbage, antal).empty();

  std::vector<std::uint64_t> da;
  for (int i = 1; i <= FAntalVandret; ++i) {
    const Felter* kolonne = FFeltR.Kolonne(i);
    for (int j = 1; j <= FAntalLodret; ++j)
      if (kolonne[j].feltID == 1) da.push_back(FeltNoegle(i, j));
  }
  Symmetrisk(da, vendtI(0, tilbage));
  std::vector<std::uint64_t> foer = da;
  Symmetrisk(foer, vendtI(tilbage, antal));
  if (foer.size() != da.size()) return false;
  // Moving every cell by the same amount keeps their order.
  for (std::size_t n = 0; n < da.size(); ++n)
    if (FeltNoegle(NoegleKolonne(foer[n]) + dx, NoegleRaekke(foer[n]) + dy) != da[n]) return false;
  return true;
}
