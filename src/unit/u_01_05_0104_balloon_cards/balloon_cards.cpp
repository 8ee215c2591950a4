#include "src/unit/u_01_05_0104_balloon_cards/balloon_cards.hpp"

#include <algorithm>
#include <cmath>

#include "src/unit/chance.hpp"

namespace app::unit::balloon_cards {

namespace {

// A balloon's place is the middle of its picture; its letter, about 80 across and 100 high, stands 130 above, in the
// middle of a body about 190 across and 200 to 240 high. A letter shows whole when the balloon drawn over it on its
// side stands 135 away, and the row in front of it, set half a place aside, 150 below. All of it at full size: a bunch
// that cannot keep to that on a narrow screen is drawn smaller.
constexpr double kSide = 110;       // From the screen's sides to the nearest balloon's middle: its body stays on.
constexpr double kRise = 270;       // The top row's places, below the screen's top: the tallest bodies stay on.
constexpr double kOverClouds = 60;  // The front row's, above the bottom: its letters float over the clouds.
constexpr double kBesideLetter = 135, kAboveLetter = 150;
constexpr double kBodyTop = 262;              // How far the tallest body reaches above its balloon's place.
constexpr double kBackButton[] = {180, 140};  // The corner it takes at the top left, across and down.
constexpr double kSmallest = 0.6;             // Of the full size, the least a balloon is drawn at.
constexpr double kNudge[] = {0.06, 0.03};     // Of the spacings across and down, how far a balloon may stray.

// Rows of places evenly from the top one to the front one, for balloons drawn at `scale`: every row on one lattice
// `step` apart, each row half a step aside from the one behind it; a row that reaches up to the back button keeps
// clear of it.
struct Lattice {
  std::vector<std::vector<Place>> rows;
  double step = 0, down = 0;
  Area within;  // Where the balloons' places may lie.

  int size() const {
    int places = 0;
    for (const std::vector<Place>& row : rows) places += static_cast<int>(row.size());
    return places;
  }
  // How near its balloons stand to hiding a letter: at 1 or more, every spacing is enough.
  double roominess(double scale) const {
    const double across = step / (kBesideLetter * scale);
    return rows.size() > 1 ? std::min(across, down / (kAboveLetter * scale)) : across;
  }
};

Lattice latticeOf(const Area& area, int rows, double step, double scale) {
  const double top = area.top + kRise * scale, bottom = std::max(top, area.bottom - kOverClouds);
  const double left = area.left + kSide * scale, right = std::max(left, area.right - kSide * scale);
  Lattice lattice{.step = step,
                  .down = rows > 1 ? (bottom - top) / (rows - 1) : 0,
                  .within = {.left = left, .top = top, .right = right, .bottom = bottom}};
  for (int r = 0; r < rows; ++r) {
    const double y = top + lattice.down * r;
    const bool meetsBackButton = y - kBodyTop * scale < area.top + kBackButton[1];
    const double from = meetsBackButton ? left + kBackButton[0] : left;
    std::vector<Place>& row = lattice.rows.emplace_back();
    for (double x = left + (r % 2 == 1 ? step / 2 : 0); x <= right + 0.5; x += step) {
      if (x >= from - 0.5)
        row.push_back({.x = static_cast<int>(std::lround(x)), .y = static_cast<int>(std::lround(y))});
    }
  }
  return lattice;
}

// The widest lattice of that many rows that holds `count` places, to within a unit: a wider step holds fewer.
Lattice widestLattice(const Area& area, int rows, int count, double scale) {
  double holds = 1, fewer = area.right - area.left + 1;
  while (fewer - holds > 1) {
    const double step = (holds + fewer) / 2;
    if (latticeOf(area, rows, step, scale).size() >= count) {
      holds = step;
    } else {
      fewer = step;
    }
  }
  return latticeOf(area, rows, holds, scale);
}

}  // namespace

Bunch floatingPlaces(const Area& area, int count, engine::Random& random) {
  // The largest size, and at that size the number of rows, that leave every letter room; or the smallest size.
  Lattice lattice;
  double scale = 1;
  for (;; scale -= 0.02) {
    double best = -1;
    for (int rows = 1; rows <= 6; ++rows) {
      Lattice tried = widestLattice(area, rows, count, scale);
      if (const double room = tried.roominess(scale); room > best) best = room, lattice = std::move(tried);
    }
    if (best >= 1 || scale - 0.02 < kSmallest) break;
  }
  // The places over the count are left empty here and there, as gaps in a bunch.
  for (int extra = lattice.size() - count; extra > 0; --extra) {
    std::vector<Place>* row = nullptr;
    while (!row || row->empty())
      row = &lattice.rows[static_cast<std::size_t>(random.between(0, static_cast<int>(lattice.rows.size()) - 1))];
    row->erase(row->begin() + random.between(0, static_cast<int>(row->size()) - 1));
  }
  const int nudgeX = static_cast<int>(kNudge[0] * lattice.step), nudgeY = static_cast<int>(kNudge[1] * lattice.down);
  Bunch bunch{.scale = scale};
  for (std::vector<Place>& row : lattice.rows) {
    const Area& within = lattice.within;
    for (Place& place : row) {
      place.x = std::clamp(place.x + random.between(-nudgeX, nudgeX), static_cast<int>(std::ceil(within.left)),
                           static_cast<int>(within.right));
      place.y = std::clamp(place.y + random.between(-nudgeY, nudgeY), static_cast<int>(std::ceil(within.top)),
                           static_cast<int>(within.bottom));
    }
    shuffle(row, random);
    bunch.places.insert(bunch.places.end(), row.begin(), row.end());
  }
  return bunch;
}

std::vector<FloatingBalloon> BalloonCards::makeRound(const Area& area, engine::Random& random) {
  std::vector<FloatingBalloon> round;
  const std::vector<int> letters = letters_.deal(kBalloons, random);
  const Bunch bunch = floatingPlaces(area, static_cast<int>(letters.size()), random);
  for (std::size_t i = 0; i < letters.size() && i < bunch.places.size(); ++i) {
    round.push_back({.look = balloon_pop::makeLetterBalloon(letters[i], random),
                     .x = bunch.places[i].x,
                     .y = bunch.places[i].y,
                     .scale = bunch.scale});
  }
  burst_.clear();
  rising_ = true;
  cardOpen_ = false;
  return round;
}

std::optional<WordCard> BalloonCards::burst(int letter, engine::Random& random) {
  if (rising_ || cardOpen_ || letter < 1 || letter > 26 || std::ranges::find(burst_, letter) != burst_.end()) {
    return std::nullopt;
  }
  burst_.push_back(letter);
  cardOpen_ = true;
  return WordCard{.word = keyForm(words_.randomWord(letter, random))};
}

bool BalloonCards::closeCard() {
  if (!cardOpen_) return false;
  cardOpen_ = false;
  return burstCount() == kBalloons;
}

}  // namespace app::unit::balloon_cards
