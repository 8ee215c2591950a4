#include "endurance/memory.hpp"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's runtime counts what its allocator has handed out and not taken back.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace endurance {

Memory measureMemory() {
  std::size_t pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
#if defined(__SANITIZE_ADDRESS__)
  const std::size_t heap = __sanitizer_get_current_allocated_bytes();
#else
  const std::size_t heap = mallinfo2().uordblks;
#endif
  return {.residentBytes = resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)), .heapBytes = heap};
}

bool residentSetMeansLittle() {
#if defined(__SANITIZE_ADDRESS__)
  return true;
#else
  return false;
#endif
}

}  // namespace endurance
