#pragma once

#include <string>

#include "qox/storage/word_record.hpp"
#include "src/names.hpp"

namespace app {

// One page of the record book, made on the stage for the pager to take: the page itself, whose size the pager lays
// out by, and nothing on it yet.
Group newRecordPage();

// What a page shows: the word, which says itself when touched, its heard and written counts, and one of its
// pictures, chosen afresh each time the book is built. A book holds hundreds of pages, so the pager fills each one
// only when it comes near.
Group fillRecordPage(Group page, const std::string& word, const WordRecord::Counts& counts);

}  // namespace app
