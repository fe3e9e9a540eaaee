/*
 * Places aligned controls by cutting strips off a shrinking area: each edge alignment in turn
 * takes its controls, sorted from its edge inward, and moves venstre, top, hojre or bund past each
 * one.
 */
#include "platform/TAlign.h"

#include <algorithm>
#include <climits>

std::vector<QRect> Juster(const std::vector<TJusteret>& kontroller, TRect R) {
  // Controls with alNone are in no pass and keep the null rectangle made here.
  std::vector<QRect> pladser(kontroller.size());
  // Edges in 64 bits: margins and sizes from a form can be anything.
  const auto klem = [](long long v) { return int(std::clamp<long long>(v, INT_MIN, INT_MAX)); };
  const auto placer = [&](std::size_t n, long long x, long long y, long long w, long long h) {
    // Once the strips have used up the area, bredde or hojde can go negative; it becomes 0 here.
    pladser[n] = QRect(klem(x), klem(y), klem(std::max(w, 0LL)), klem(std::max(h, 0LL)));
  };
  long long venstre = R.Left, top = R.Top, hojre = R.Right, bund = R.Bottom;
  for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) {
    std::vector<std::size_t> disse;
    for (std::size_t n = 0; n < kontroller.size(); ++n)
      if (kontroller[n].align == align) disse.push_back(n);
    // The first from the edge goes first.
    std::stable_sort(disse.begin(), disse.end(), [&](std::size_t a, std::size_t b) {
      const QRect& ga = kontroller[a].geometri;
      const QRect& gb = kontroller[b].geometri;
      switch (align) {
        case alTop: return ga.y() < gb.y();
        case alBottom: return ga.bottom() > gb.bottom();
        case alLeft: return ga.x() < gb.x();
        case alRight: return ga.right() > gb.right();
        // alClient controls have no order among themselves, so the stable sort leaves them as
        // given.
        default: return false;
      }
    });
    for (std::size_t n : disse) {
      const TMargins& m = kontroller[n].margener;
      const long long w = kontroller[n].geometri.width(), h = kontroller[n].geometri.height();
      const long long bredde = hojre - venstre - m.Left - m.Right, hojde = bund - top - m.Top - m.Bottom;
      switch (align) {
        case alTop:
          placer(n, venstre + m.Left, top + m.Top, bredde, h);
          // A control 20 high with margins of 3, in an area starting at 0, is placed at 3 and
          // moves top to 26.
          top += m.Top + h + m.Bottom;
          break;
        case alBottom:
          placer(n, venstre + m.Left, bund - m.Bottom - h, bredde, h);
          bund -= m.Top + h + m.Bottom;
          break;
        case alLeft:
          placer(n, venstre + m.Left, top + m.Top, w, hojde);
          venstre += m.Left + w + m.Right;
          break;
        case alRight:
          placer(n, hojre - m.Right - w, top + m.Top, w, hojde);
          hojre -= m.Left + w + m.Right;
          break;
        // Nothing is cut off here, so several alClient controls share the same area.
        default: placer(n, venstre + m.Left, top + m.Top, bredde, hojde); break;
      }
    }
  }
  return pladser;
}
