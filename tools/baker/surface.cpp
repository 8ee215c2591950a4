/*
 * Saves a cairo surface as a PNG by way of a ".part" file, giving false when the write or the
 * rename fails.
 */
#include "tools/baker/surface.hpp"

#include <filesystem>
#include <system_error>

namespace baker {

bool writePng(const Surface& surface, const std::string& path) {
  std::string temporary = path + ".part";
  if (cairo_surface_write_to_png(surface.get(), temporary.c_str()) != CAIRO_STATUS_SUCCESS) return false;
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  return !error;
}

}  // namespace baker
