// fablewick-drive: the whole app with no window, on a virtual clock, steered through standard input.
#include <fmt/core.h>

#include <cstdio>
#include <iostream>

#include "drive/session.hpp"

int main(int argc, char** argv) {
  auto parsed = platform::parseOptions(argc, argv, platform::Program::Headless);
  if (const int* status = std::get_if<int>(&parsed)) return *status;

  auto opened = drive::Session::open(std::get<platform::DesktopOptions>(parsed));
  if (const auto* complaint = std::get_if<std::string>(&opened)) {
    fmt::print(stderr, "fablewick-drive: {}\n", *complaint);
    return 1;
  }
  drive::Session& session = *std::get<std::unique_ptr<drive::Session>>(opened);
  for (std::string line; std::getline(std::cin, line);) {
    std::fputs((session.run(line) + "\n").c_str(), stdout);
    std::fflush(stdout);
  }
  return 0;
}
