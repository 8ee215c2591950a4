/*
 * Gives access to files by folder and relative path, resolving each path under that folder's root
 * before the disk is touched. Changes to the resources folder are refused. Faults can be injected
 * to make chosen reads or writes fail: writes are counted as they are attempted, and the same
 * count decides whether removing, renaming and making folders are refused as well. Failures come
 * back as a status, false or an empty list.
 */
#include "platform/files.hpp"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "platform/desktop/whole_file.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;

// A path stays inside its folder when it is relative and no part of it climbs. A NUL would cut it short unseen.
bool isInside(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos) return false;
  // Compares whole parts, so "saves/../x" is refused while a name such as "a..b" passes.
  for (const fs::path& part : fs::path(path)) {
    if (part == "..") return false;
  }
  return true;
}

bool isWritable(Folder folder) { return folder != Folder::Resources; }

}  // namespace

// Reads "N", "N+", "N:kind" or "N+:kind", where the kind defaults to "full". "3" fills the disk on
// the third write, and "3+:refused" refuses the third and every later one.
std::optional<WriteFault> parseWriteFault(std::string_view text) {
  WriteFault fault;
  const std::size_t colon = text.find(':');
  const std::string_view kind = colon == std::string_view::npos ? "full" : text.substr(colon + 1);
  std::string_view nth = text.substr(0, colon);
  if (nth.ends_with('+')) {
    fault.count = WriteFault::kEvery;
    nth.remove_suffix(1);
  }
  const auto [end, error] = std::from_chars(nth.data(), nth.data() + nth.size(), fault.nth);
  // The number must use up all its text, so "3x", an empty number and "0" are all refused.
  if (error != std::errc() || end != nth.data() + nth.size() || fault.nth < 1) return std::nullopt;
  if (kind == "full") return fault;
  if (kind != "refused") return std::nullopt;
  fault.kind = WriteFault::Kind::Refused;
  return fault;
}

Files::Files(std::string documents, std::string support, std::string resources)
    : roots_{std::move(documents), std::move(support), std::move(resources)} {}

std::optional<std::string> Files::locate(Folder folder, std::string_view path) const {
  if (!isInside(path)) return std::nullopt;
  // The folder's numeric value picks the root, so the enumeration must keep the constructor's
  // order: documents, support, resources.
  return (fs::path(roots_[static_cast<int>(folder)]) / path).string();
}

ReadResult Files::read(Folder folder, std::string_view path) const {
  const auto located = locate(folder, path);
  if (!located) return {.status = ReadResult::Status::Failed};
  // Both sides are normalised, so "a/./b" meets a fault set on "a/b". The resources folder is
  // exempt.
  if (readFaults_ && isWritable(folder) && fs::path(path).lexically_normal() == readFaults_->path) {
    ++readFaults_->injected;
    return {.status = ReadResult::Status::Failed};
  }
  return readWholeFile(*located);
}

void Files::injectFault(WriteFault fault) {
  // Fresh counters restart the count, so the fault's `nth` is measured from this call.
  faults_ = std::make_shared<Faults>();
  faults_->fault = fault;
}

void Files::injectReadFault(std::string path) {
  readFaults_ = std::make_shared<ReadFaults>();
  readFaults_->path = fs::path(path).lexically_normal().string();
}

std::optional<WriteFault::Kind> Files::nextWriteFails() const {
  if (!faults_) return std::nullopt;
  // Every attempt counts, including those that go through. With nth 3 and count 2, writes 3 and 4
  // fail and write 5 succeeds.
  const long write = ++faults_->writes;
  const WriteFault& fault = faults_->fault;
  if (write < fault.nth || (fault.count != WriteFault::kEvery && write >= fault.nth + fault.count)) return std::nullopt;
  ++faults_->injected;
  return fault.kind;
}

// A folder that refuses every write from some write on refuses every other change from then on too.
bool Files::isRefusing() const {
  if (!faults_ || faults_->fault.kind != WriteFault::Kind::Refused || faults_->fault.count != WriteFault::kEvery) {
    return false;
  }
  // With nth 3, other changes still work after two writes and are refused once the third has been
  // attempted.
  return faults_->writes >= faults_->fault.nth;
}

bool Files::write(Folder folder, std::string_view path, std::string_view bytes) const {
  const auto located = locate(folder, path);
  if (!isWritable(folder) || !located) return false;
  // Asked only after the path and folder pass, so a write refused for those does not use up a
  // count.
  const auto failure = nextWriteFails();
  if (failure == WriteFault::Kind::Refused) return false;
  return replaceWholeFile(*located, bytes, failure == WriteFault::Kind::Full);
}

bool Files::exists(Folder folder, std::string_view path) const {
  const auto located = locate(folder, path);
  std::error_code error;
  return located && fs::exists(*located, error);
}

bool Files::remove(Folder folder, std::string_view path) const {
  const auto located = locate(folder, path);
  std::error_code error;
  // Also false when nothing was there to remove, or when a folder is not empty.
  return isWritable(folder) && located && !isRefusing() && fs::remove(*located, error);
}

bool Files::rename(Folder folder, std::string_view from, std::string_view to) const {
  const auto source = locate(folder, from);
  const auto target = locate(folder, to);
  if (!isWritable(folder) || !source || !target || isRefusing()) return false;
  std::error_code error;
  // On POSIX systems this replaces an existing target file in one step.
  fs::rename(*source, *target, error);
  return !error;
}

bool Files::makeFolder(Folder folder, std::string_view path) const {
  const auto located = locate(folder, path);
  if (!isWritable(folder) || !located || isRefusing()) return false;
  std::error_code error;
  fs::create_directories(*located, error);
  // create_directories returns false for a folder that already exists, so success is judged by the
  // error and by what is there now.
  return !error && fs::is_directory(*located, error);
}

std::vector<std::string> Files::list(Folder folder, std::string_view path) const {
  std::vector<std::string> names;
  // An empty path means the root itself, which locate would refuse.
  const auto located = path.empty() ? std::optional(roots_[static_cast<int>(folder)]) : locate(folder, path);
  if (!located) return names;
  std::error_code error;
  // A folder that cannot be opened gives an empty list; an error midway ends the loop and keeps
  // the names found so far.
  for (fs::directory_iterator entry(*located, error), end; !error && entry != end; entry.increment(error)) {
    std::string name = entry->path().filename().string();
    // A write under way, or one cut off by a crash, is not a file of the app's.
    if (!name.ends_with(kWritingSuffix)) names.push_back(std::move(name));
  }
  // Directory order is unspecified, so sorting makes the result repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace platform
