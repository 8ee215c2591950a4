#pragma once

#include <string>

#include "engine/display/group.hpp"
#include "platform/text_style.hpp"

namespace engine {

using platform::Font;
using platform::TextAlign;
using platform::TextStyle;

class Text : public Chainable<Text> {
 public:
  using Chainable::Chainable;

  std::string text() const;
  void setText(std::string text) const;
};

// UTF-8, in English or either Chinese script; "\n" starts a line. Made at (0, 0), centre-anchored and white.
Text newText(Group parent, std::string text, const TextStyle& style = {});

}  // namespace engine
