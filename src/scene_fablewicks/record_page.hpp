#pragma once

#include <string>

#include "qox/globals/fun_simple_tool/word_record.hpp"
#include "src/names.hpp"

namespace app {

// One page of the record book: the word, which says itself when touched, its heard and written counts, and one of
// its pictures, chosen afresh each time the book is built. Made on the stage for the pager to take.
Group newRecordPage(const std::string& word, const WordRecord::Counts& counts);

}  // namespace app
