/*
 * Returns the stored time of the first start, or else the present time rounded down to a whole
 * second.
 */
#include "src/first_start.hpp"

#include <cmath>

#include "qox/extensions/io.hpp"
#include "qox/globals/device.hpp"
#include "src/names.hpp"

namespace app {

double firstStartTime() {
  const ReadResult read = readFile(kFirstStartFile);
  if (read.ok()) {
    if (const auto stored = readNumber(read.bytes)) return *stored;
  }
  const double now = std::floor(clockSeconds());
  // The file may still hold the true first start, so a failed read must not lead to overwriting
  // it.
  if (read.status == ReadResult::Status::Failed) {
    print("The file {} cannot be read; it is left as it is.", kFirstStartFile);
  } else {
    (void)writeFile(storedNumber(now), kFirstStartFile);  // Unstored, the next start counts as the first again.
  }
  return now;
}

}  // namespace app
