#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "qox/extensions/io.hpp"
#include "qox/qox.hpp"

// Tools for whoever tunes the palette; the app itself calls none of them.
namespace qox {

// A colour component read from 0 to 255 as a fraction to two decimals ("128" gives 0.5); nothing for no number.
std::optional<double> fun_format_num_2f(std::string_view value);

// A ring of radius 200 at the screen centre, clear inside; each touch fills it with the next of the colours (after
// the last, the first) and prints that colour's name and components.
Shape colorTestCircle(std::span<const Color* const> colors);

// Turns a list of "name<tab>red<tab>green<tab>blue" lines, components from 0 to 255, into palette
// definitions, printed and written to the documents folder. The base palette's names are joined ("Navy Blue" gives
// _NAVYBLUE_), the extended palette's joined by "_" after "_M_". Lines of another form are skipped with a console
// line. Nothing when the list cannot be read or the definitions not written. The list is looked for among the
// resources unless a developer keeps a draft elsewhere.
std::optional<std::string> convertColorList(
    Folder list = Folder::Resources);  // "color_list_1.txt" to "varColorList.txt".
// "color_list_more_2.txt" to the file of the same name in the documents.
std::optional<std::string> convertColorListMore(Folder list = Folder::Resources);

}  // namespace qox
