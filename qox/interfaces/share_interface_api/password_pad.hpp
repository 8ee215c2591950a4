#pragma once

#include <string>

#include "qox/interfaces/share_interface_api/grown_ups_gate.hpp"

namespace qox {

// The parent password typed on a pad of ten keys. What is typed is never shown, logged or stored: the display holds
// one "*" a digit, and the digits live only in this panel until it goes.
class PasswordPad : public ModalPanel {
 public:
  static constexpr std::size_t kMaxDigits = 6;

  explicit PasswordPad(GateOptions options);

  std::size_t typedCount() const { return typed_.size(); }

 private:
  void onDigit(Object key, int digit);
  void onBackspace();
  void onOk();

  GateOptions options_;
  std::string typed_;
  Text masked_;
  Shape backspace_;
  Group ok_;
};

Ref<PasswordPad> sia_show_inputNumPassword(GateOptions options = {});

// The prompt over the pad in the interface language; English for a code it does not know.
std::string_view passwordPrompt(std::string_view languageCode);

}  // namespace qox
