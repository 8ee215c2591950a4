#include "qox/globals/fun_simple_tool/table_literal.hpp"

#include <cctype>
#include <charconv>

namespace qox {
namespace {

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  std::optional<Json> module() {
    skipSpace();
    if (!word("return")) return fail("expected \"return\"");
    std::optional<Json> value = this->value(0);
    if (!value) return std::nullopt;
    skipSpace();
    if (peek() == ';') ++at_, skipSpace();
    if (at_ != text_.size()) return fail("unexpected text after the table");
    return value;
  }

  const std::string& error() const { return error_; }

 private:
  std::optional<Json> value(int depth) {
    skipSpace();
    const char next = peek();
    if (next == '{') return table(depth + 1);
    if (next == '"') return string();
    if (word("true")) return Json(true);
    if (word("false")) return Json(false);
    return number();
  }

  std::optional<Json> table(int depth) {
    if (depth > kMaxJsonDepth) return fail("nested too deeply");
    ++at_;  // The '{'.
    Json list = Json::array(), record = Json::object();
    for (;;) {
      skipSpace();
      if (peek() == '}') break;
      const std::size_t start = at_;
      const std::string name = identifier();
      skipSpace();
      if (!name.empty() && peek() == '=') {
        ++at_;
        std::optional<Json> member = value(depth);
        if (!member) return std::nullopt;
        record[name] = std::move(*member);
      } else {
        at_ = start;
        std::optional<Json> element = value(depth);
        if (!element) return std::nullopt;
        list.push_back(std::move(*element));
      }
      skipSpace();
      if (peek() == ',' || peek() == ';')
        ++at_;
      else if (peek() != '}')
        return fail("expected \",\" or \"}\"");
    }
    ++at_;  // The '}'.
    if (!list.empty() && !record.empty()) return fail("a table mixes named fields and a list");
    if (record.empty()) return list;
    return record;
  }

  std::optional<Json> string() {
    const std::size_t end = text_.find('"', at_ + 1);
    if (end == std::string_view::npos) return fail("unterminated text");
    Json value = std::string(text_.substr(at_ + 1, end - at_ - 1));
    at_ = end + 1;
    return value;
  }

  std::optional<Json> number() {
    const char* first = text_.data() + at_;
    const char* last = text_.data() + text_.size();
    if (first != last && *first == '+') ++first;
    double value = 0;
    const auto [end, problem] = std::from_chars(first, last, value);
    if (problem != std::errc()) return fail("expected a value");
    at_ = static_cast<std::size_t>(end - text_.data());
    if (value == static_cast<double>(static_cast<std::int64_t>(value)) && std::abs(value) < 9e15) {
      return Json(static_cast<std::int64_t>(value));  // Whole numbers stay whole, as in the JSON twin.
    }
    return Json(value);
  }

  std::string identifier() {
    const std::size_t start = at_;
    while (at_ < text_.size() && (std::isalnum(static_cast<unsigned char>(text_[at_])) || text_[at_] == '_')) ++at_;
    if (at_ > start && std::isdigit(static_cast<unsigned char>(text_[start]))) at_ = start;
    return std::string(text_.substr(start, at_ - start));
  }

  bool word(std::string_view expected) {
    if (!text_.substr(at_).starts_with(expected)) return false;
    const std::size_t after = at_ + expected.size();
    if (after < text_.size() && (std::isalnum(static_cast<unsigned char>(text_[after])) || text_[after] == '_')) {
      return false;
    }
    at_ = after;
    return true;
  }

  void skipSpace() {
    while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
  }
  char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }

  std::nullopt_t fail(std::string_view why) {
    if (error_.empty()) error_ = std::string(why) + " at byte " + std::to_string(at_);
    return std::nullopt;
  }

  std::string_view text_;
  std::size_t at_ = 0;
  std::string error_;
};

}  // namespace

std::optional<Json> parseTableLiteral(std::string_view text, std::string* error) {
  Reader reader(text);
  std::optional<Json> value = reader.module();
  if (!value && error) *error = reader.error();
  return value;
}

}  // namespace qox
