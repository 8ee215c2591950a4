#pragma once

#include "qox/storage/files.hpp"

// Whole small files, named without a path and kept in the documents folder unless another is given: the library's
// names for the stored-file functions of qox/storage/files.hpp.
namespace qox {

using storage::Folder;
using storage::ReadResult;

using storage::appendFile;
using storage::copyFile;
using storage::exists;
using storage::readFile;
using storage::readFileTable;
using storage::readNumber;
using storage::storedNumber;
using storage::writeFile;

}  // namespace qox
