/*
 * Turns a stored layout into a filled Grid: it draws one not yet used in this cycle, picks one of
 * four orientations and copies the marks in, shifted clear of the outer ring.
 */
#include "src/unit/u_01_05_0108_connect_pairs/card_maps.hpp"

#include <array>
#include <numeric>
#include <string_view>

namespace app::unit::connect_pairs {
namespace {

// Rows from top to bottom; each mark stands exactly twice in a layout.
using Layout = std::array<std::string_view, 4>;
constexpr std::array<Layout, 10> kLayouts{{
    {"FGJKLE", "IHILED", "HAAJKC", "BFGCDB"},
    {"GDFIHA", "FBGJKA", "EBEJLH", "CDCKLI"},
    {"DCBEJB", "EFCHIL", "GADGJK", "FAHIKL"},
    {"BGDJEB", "GLDKAC", "IKLCAJ", "HIFHFE"},
    {"CDGBHL", "EJFAIK", "CDEAJH", "FGIBKL"},
    {"BCBIHJ", "FCAAFK", "EGHLGJ", "ELDIKD"},
    {"EIDFKL", "AGDJIC", "AEFLJH", "GBHKCB"},
    {"CDAFHA", "DILGIK", "FEGEJH", "BCLBKJ"},
    {"HILKJG", "CDHGEF", "BFJLEB", "ACDIKA"},
    {"ACEFBA", "HGIJKB", "DEFGLJ", "CIDKHL"},
}};

}  // namespace

Grid MapDeck::deal(engine::Random& random) {
  if (left_.empty()) {
    left_.resize(kLayouts.size());
    std::iota(left_.begin(), left_.end(), 0);
  }
  // Both bounds of between() can come up, hence the - 1.
  const auto taken = left_.begin() + random.between(0, static_cast<int>(left_.size()) - 1);
  const Layout& layout = kLayouts[static_cast<std::size_t>(*taken)];
  // The layout refers into kLayouts, so it outlives this erase; the iterator does not.
  left_.erase(taken);

  const int way = random.between(1, 4);
  const bool upsideDown = way == 2 || way == 4;
  const bool mirrored = way == 3 || way == 4;
  Grid grid;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 6; ++column) {
      // Way 4 fills row 0, column 0 from row 3, column 5, so the first layout then opens with B.
      const char mark = layout[static_cast<std::size_t>(upsideDown ? 3 - row : row)][mirrored ? 5 - column : column];
      grid.set({row + 2, column + 2}, mark);
    }
  }
  return grid;
}

}  // namespace app::unit::connect_pairs
