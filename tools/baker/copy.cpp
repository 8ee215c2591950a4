/*
 * Brings copied files up to date by comparing times of last change, for a single file or for a
 * folder walked to its full depth.
 */
#include "tools/baker/copy.hpp"

namespace baker {
namespace fs = std::filesystem;
namespace {

// A copy made now is newer than its source, so the next bake leaves it until the source changes again.
bool copyIfNewer(const fs::path& from, const fs::path& to, std::error_code& error) {
  // Equal times count as up to date.
  if (fs::exists(to, error) && fs::last_write_time(to, error) >= fs::last_write_time(from, error)) return false;
  fs::create_directories(to.parent_path(), error);
  if (error) return false;
  return fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
}

}  // namespace

CopyResult copyOver(const Copy& copy, const fs::path& assets, const fs::path& resources) {
  // A path with a leading slash is taken as it stands, any other from the assets folder.
  fs::path from = copy.from.starts_with('/') ? fs::path(copy.from) : assets / copy.from;
  fs::path to = resources / copy.to;
  CopyResult result;
  std::error_code error;
  if (fs::is_directory(from, error)) {
    for (auto it = fs::recursive_directory_iterator(from, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
      // The path relative to the source folder is kept, so a/b.png lands at a/b.png under the
      // target.
      if (it->is_regular_file(error) && copyIfNewer(it->path(), to / fs::relative(it->path(), from), error))
        ++result.copied;
    }
  } else if (copyIfNewer(from, to, error)) {
    ++result.copied;
  }
  if (error) result.error = error.message();
  return result;
}

}  // namespace baker
