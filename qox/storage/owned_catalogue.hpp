#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json.hpp"
#include "qox/qox.hpp"
#include "qox/storage/files.hpp"

// Files of what the child owns (stickers, monsters): a JSON record mapping each id to its entry, brought up to the
// app's catalogue when read. Purchases and catches live in them, so nothing that cannot be read is ever written over,
// and no stored byte is lost: every entry that can be read is kept, and whenever anything is dropped or read
// differently the file's bytes as found are kept aside first (set_aside.hpp).
namespace qox::storage {

// A file of what the child owns, opened to be brought up to date.
struct OwnedFile {
  enum class Status {
    Ok,      // `value` is the stored record.
    Fresh,   // Nothing usable was there (missing, or set aside): `value` holds what could be salvaged from it.
    Locked,  // Something is there that cannot be read or moved: write nothing.
  };
  Status status = Status::Fresh;
  Json value = Json::object();
  std::string bytes;  // As read, for an Ok file.

  bool canWrite() const { return status != Status::Locked; }
};

// A file that does not decode, or is no record, is set aside and what can be read of it salvaged; one that cannot be
// read at all, or not set aside, is Locked.
OwnedFile openOwnedFile(std::string_view name);

// The members of a damaged JSON record that still decode on their own, by name.
Json salvageMembers(std::string_view text);

// Keeps the bytes of a readable owned file aside before it is rewritten with less or other than it held; says
// whether they were kept.
[[nodiscard]] bool keepOwnedBytesAside(std::string_view name, std::string_view bytes);

template <class Record>
using Catalogue = std::map<std::string, Record, std::less<>>;

// The file's record: the entries of no shape we know as they were, and every record as it writes itself.
template <class Record>
Json writeOwned(const Catalogue<Record>& records, const Json& others) {
  Json json = others;
  for (const auto& [id, record] : records) json[id] = record.write();
  return json;
}

// An owned file merged with the catalogue: an id the file lacks, or holds in a shape no reader takes, has the
// catalogue's entry; every other stored entry stays as stored. Entries of no shape we know under ids the catalogue
// lacks are kept as they were, not shown.
template <class Record>
struct OwnedCatalogue {
  Catalogue<Record> records;
  Json others = Json::object();
  bool canWrite = true;  // False when the file could not be read, or its bytes not kept aside: nothing goes over it.
  bool isSaved = false;  // After `load`: whether what it holds is on file. A failed save leaves the file whole.

  // How an entry is read, given its id: nothing for a damaged one.
  using Reader = std::function<std::optional<Record>(std::string_view id, const Json& entry)>;

  // Whether anything stored was dropped or will be written differently from how it was found.
  bool merge(const Json& stored, const Catalogue<Record>& catalogue, const Reader& read) {
    records = catalogue;
    bool isChanged = false;
    for (const auto& [id, value] : stored.items()) {
      if (auto record = read(id, value)) {
        isChanged = isChanged || record->write() != value;
        records[id] = std::move(*record);
      } else if (!catalogue.contains(id)) {
        others[id] = value;
      } else {
        isChanged = true;
      }
    }
    return isChanged;
  }

  // A stored record merged with the catalogue, as `merge` does.
  static OwnedCatalogue merged(const Json& stored, const Catalogue<Record>& catalogue, const Reader& read) {
    OwnedCatalogue owned;
    owned.merge(stored, catalogue, read);
    return owned;
  }

  // Opens the file and merges it (openOwnedFile); the bytes of a readable file are kept aside when anything of it
  // will not be written back as it was.
  static OwnedCatalogue open(std::string_view name, const Catalogue<Record>& catalogue, const Reader& read) {
    const OwnedFile file = openOwnedFile(name);
    OwnedCatalogue opened;
    const bool isChanged = opened.merge(file.value, catalogue, read);
    opened.canWrite = file.canWrite() &&
                      (file.status != OwnedFile::Status::Ok || !isChanged || keepOwnedBytesAside(name, file.bytes));
    return opened;
  }

  // Opens the file as `open` does and saves it back merged, or begun from the catalogue, unless it cannot be written;
  // says in `isSaved` whether the save worked.
  static OwnedCatalogue load(std::string_view name, const Catalogue<Record>& catalogue, const Reader& read) {
    OwnedCatalogue loaded = open(name, catalogue, read);
    loaded.isSaved = loaded.canWrite && saveJson(loaded.write(), name);
    return loaded;
  }

  Json write() const { return writeOwned(records, others); }
};

// Entry fields read as the value they plainly mean: the near shapes an older or hand-edited file holds.
// A flag: true or false, 1 or 0, or those as text.
std::optional<bool> readFlag(const Json& entry, std::string_view key);
// A whole number, as a number (5, 5.0) or as text ("5"); nothing for a fraction, a non-finite value or another kind.
// Given as a double so that no stored size overflows: a caller range-checks it before any arithmetic.
std::optional<double> readWhole(const Json& entry, std::string_view key);
// A whole number from `min` to `max`; nothing outside.
std::optional<long long> readWholeIn(const Json& entry, std::string_view key, long long min, long long max);

}  // namespace qox::storage
