#pragma once

#include <cstdint>
#include <memory>

#include "platform/draw_list.hpp"

namespace platform::render {

// What the renderer keeps in an item's cache slot. Only the renderer writes there, always one of these.
struct CacheEntry {
  virtual ~CacheEntry() = default;
  std::uint64_t revision = 0;
};

template <typename T>
struct Cached : CacheEntry {
  T value;
};

// The value kept for the item while its revision stays the same, made afresh by `make` otherwise. An item with no
// cache slot gets its value in `scratch`.
template <typename T, typename Make>
const T& cachedValue(const DrawItem& item, T& scratch, Make make) {
  if (!item.cache) return scratch = make();
  auto* entry = dynamic_cast<Cached<T>*>(static_cast<CacheEntry*>(item.cache->get()));
  if (entry && entry->revision == item.revision) return entry->value;
  auto fresh = std::make_shared<Cached<T>>();
  fresh->revision = item.revision;
  fresh->value = make();
  *item.cache = std::shared_ptr<CacheEntry>(fresh);
  return fresh->value;
}

}  // namespace platform::render
