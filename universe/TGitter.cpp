#include "universe/TGitter.h"

#include <algorithm>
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

TGitter::TGitter() { byggRegel(); }

void TGitter::initFelter(int antalVandret, int antalLodret) {
  generationsNo = -1;
  FAntalVandret = std::max(antalVandret, 0);
  FAntalLodret = std::max(antalLodret, 0);
  FFeltR.SetLength(FAntalVandret + 2, FAntalLodret + 2);
  for (int i = 0; i < FFeltR.Kolonner(); ++i) {
    Felter* kolonne = FFeltR.Kolonne(i);
    for (int j = 0; j < FFeltR.Raekker(); ++j) kolonne[j].feltID = kolonne[j].lagerID = 0;
  }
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

void TGitter::hentStruktur() { KopierTilstand(FGemR, FFeltR, FAntalVandret, FAntalLodret); }
