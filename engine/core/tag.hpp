#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Object;

// Names a set of tweens or of timers, so that they can be paused, resumed or cancelled together. A text or a display
// object serves as a tag; an object's tag is never that of another, even after the object has gone.
class Tag {
 public:
  constexpr Tag() = default;  // No tag: it matches nothing.
  constexpr Tag(std::string_view name) : value_(hash(name) | kIsName) {}
  constexpr Tag(const char* name) : Tag(std::string_view(name)) {}
  Tag(const std::string& name) : Tag(std::string_view(name)) {}
  Tag(const Object& object);

  constexpr explicit operator bool() const { return value_ != 0; }
  constexpr Tag orElse(Tag fallback) const { return *this ? *this : fallback; }
  constexpr bool matches(Tag other) const { return value_ != 0 && value_ == other.value_; }
  friend constexpr auto operator<=>(Tag, Tag) = default;

 private:
  static constexpr std::uint64_t kIsName = 1ull << 63;

  static constexpr std::uint64_t hash(std::string_view name) {  // FNV-1a
    std::uint64_t value = 0xcbf29ce484222325;
    for (const char letter : name) value = (value ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
    return value;
  }

  std::uint64_t value_ = 0;
};

}  // namespace engine
