#pragma once

#include <cstddef>

namespace endurance {

struct Memory {
  std::size_t residentBytes = 0;  // What the process holds in memory, as the system counts it.
  std::size_t heapBytes = 0;      // What is allocated and not yet freed.
};

Memory measureMemory();

// Under the address sanitizer freed memory waits in quarantine, so the resident set says little about leaks; the
// live heap stays exact.
bool residentSetMeansLittle();

}  // namespace endurance
