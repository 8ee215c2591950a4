/*
 * Sorts a text by its single byte into capital, small letter, digit or "other", and derives the
 * resource names from that.
 */
#include "qox/makeWritingWords/makeTraceWords/character_class.hpp"

#include <fmt/format.h>

#include "qox/globals/var.hpp"

namespace qox {
namespace {

CharacterClass kind(int index, std::string_view entity, std::string_view empty, std::string_view name) {
  return {.wordIndex = index,
          .prefix_entity = std::string(entity),
          .prefix_empty = std::string(empty),
          .folder = fmt::format("qox/alphabet_trace/penPaintingOrder_{}", name),
          .indexFile = fmt::format("_ppo_{}_list_name.json", name),
          .isAlphabetOrNumber = !entity.empty()};
}

}  // namespace

CharacterClass classify(std::string_view text) {
  // The unsigned cast keeps bytes above 127 from turning negative; -1 stands for empty or longer
  // texts and matches no range.
  const int byte = text.size() == 1 ? static_cast<unsigned char>(text.front()) : -1;
  // Subtracting 64 makes 'A' (65) 1 and 'Z' (90) 26; "j" likewise gets 10 and the picture
  // az_l_3_10.png.
  if (byte >= 'A' && byte <= 'Z') return kind(byte - 64, "az_u_3_", "az_u_0_", "u");
  if (byte >= 'a' && byte <= 'z') return kind(byte - 96, "az_l_3_", "az_l_0_", "l");
  if (byte >= '0' && byte <= '9') return kind(byte - 48, "num_1_", "num_0_", "num");
  return kind(1, "", "", "other");
}

std::string CharacterClass::letterPicture() const {
  if (!isAlphabetOrNumber) return {};
  return fmt::format("{}{}{}.png", qoxImgPath, prefix_entity, wordIndex);
}

}  // namespace qox
