/*
 * Deals a round of word cards and keeps the turn state of each place. After deal(), the preview
 * calls read the shuffled orders without touching status_, so the cards count as closed
 * throughout. In play, tap() moves a card to Opening and flipEnded() to Opened; the second card of
 * a try brings the comparison. After a miss, turnBack() and two more flipEnded() calls are needed
 * before tap() accepts another card.
 */
#include "src/unit/u_01_05_0105_memory_pairs/memory_pairs.hpp"

#include <algorithm>
#include <numeric>

#include "src/unit/chance.hpp"

namespace app::unit::memory_pairs {
namespace {

std::string backPicture(engine::Random& random) { return "btn_" + std::to_string(random.between(202, 208)) + ".png"; }

std::vector<int> shuffledPlaces(int count, engine::Random& random) {
  std::vector<int> places(static_cast<std::size_t>(count));
  std::iota(places.begin(), places.end(), 0);
  shuffle(places, random);
  return places;
}

}  // namespace

const Deal& MemoryPairs::deal(engine::Random& random) {
  deal_.cards.clear();
  for (const int letter : letters_.deal(pairs(), random)) {
    const std::string& word = words_.randomWord(letter, random);
    const std::string key = keyForm(word);
    // One picture for both cards of a pair; paint blobs are drawn for each card.
    const PictureChoice face = choosePicture(pictures_, key, random);
    deal_.cards.push_back({.word = word, .face = face, .back = backPicture(random)});
    deal_.cards.push_back({.word = word,
                           .face = face.tintName ? choosePicture(pictures_, key, random) : face,
                           .back = backPicture(random)});
  }
  // Four pairs make 8 cards; the blank one fills the ninth place of the 3 by 3 board.
  if (level_ == Level::Easy) {
    std::string back = backPicture(random);
    deal_.cards.push_back({.face = {.file = back}, .back = back});
  }
  shuffle(deal_.cards, random);
  const int count = static_cast<int>(deal_.cards.size());
  deal_.openOrder = shuffledPlaces(count, random);
  deal_.closeOrder = shuffledPlaces(count, random);

  status_.assign(deal_.cards.size(), CardStatus::Closed);
  previewOpen_.clear();
  previewClosed_ = 0;
  first_.reset();
  second_.reset();
  pairsFound_ = 0;
  return deal_;
}

void MemoryPairs::previewOpened(int place) { previewOpen_.push_back(place); }

std::optional<int> MemoryPairs::previewClose(engine::Random& random) {
  if (level_ == Level::Easy) {
    // previewClosed_ is the next index into closeOrder, so nine calls walk a nine-card deal once
    // and later calls give nothing.
    if (previewClosed_ >= static_cast<int>(deal_.closeOrder.size())) return std::nullopt;
    return deal_.closeOrder[static_cast<std::size_t>(previewClosed_++)];
  }
  // A card is never closed before its opening flip has ended.
  if (previewOpen_.empty()) return std::nullopt;
  // The empty check above matters here: with no card waiting the range would run from 0 to -1.
  const auto taken = previewOpen_.begin() + random.between(0, static_cast<int>(previewOpen_.size()) - 1);
  const int place = *taken;
  previewOpen_.erase(taken);
  ++previewClosed_;
  return place;
}

bool MemoryPairs::tap(int place) {
  // While second_ is set a third card is refused, so a try holds two places at most.
  if (place < 0 || place >= static_cast<int>(status_.size()) || second_) return false;
  CardStatus& card = status_[static_cast<std::size_t>(place)];
  if (card != CardStatus::Closed) return false;
  card = CardStatus::Opening;
  (first_ ? second_ : first_) = place;
  return true;
}

std::optional<Comparison> MemoryPairs::flipEnded(int place) {
  CardStatus& card = status_.at(static_cast<std::size_t>(place));
  if (card == CardStatus::Closing) {
    card = CardStatus::Closed;
    // Both cards must be down before the try is forgotten. The first to finish finds the other
    // still Closing and leaves the places set.
    if (first_ && second_ && status(*first_) == CardStatus::Closed && status(*second_) == CardStatus::Closed) {
      first_.reset();
      second_.reset();
    }
    return std::nullopt;
  }
  if (card != CardStatus::Opening) return std::nullopt;
  card = CardStatus::Opened;
  // The first card of a try stops here, as second_ is then empty or another place.
  if (place != second_) return std::nullopt;

  const std::string& a = deal_.cards[static_cast<std::size_t>(*first_)].word;
  const std::string& b = deal_.cards[static_cast<std::size_t>(*second_)].word;
  Comparison comparison{.match = !a.empty() && a == b, .word = a};
  if (comparison.match) {
    ++pairsFound_;
    first_.reset();  // Both stay open for the rest of the round.
    second_.reset();
  }
  comparison.pairsFound = pairsFound_;
  comparison.roundOver = pairsFound_ == pairs();
  return comparison;
}

std::optional<std::array<int, 2>> MemoryPairs::turnBack() {
  // A match has already reset both places, so its open cards cannot be turned back by a late call.
  if (!first_ || !second_) return std::nullopt;
  status_[static_cast<std::size_t>(*first_)] = CardStatus::Closing;
  status_[static_cast<std::size_t>(*second_)] = CardStatus::Closing;
  return std::array{*first_, *second_};
}

}  // namespace app::unit::memory_pairs
