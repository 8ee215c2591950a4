// Every app a play test drives must end without a call through a handle whose object had gone: such a call is a
// callback that outlived what it works on.
#include <gtest/gtest.h>

#include "drive/session.hpp"

namespace {

class NoStaleCalls : public ::testing::Environment {
 public:
  void SetUp() override {
    drive::Session::onEnd = [](int staleCalls) {
      EXPECT_EQ(staleCalls, 0) << "calls through handles whose objects had gone";
    };
  }
  void TearDown() override { drive::Session::onEnd = nullptr; }
};

const auto* const kNoStaleCalls = ::testing::AddGlobalTestEnvironment(new NoStaleCalls);

}  // namespace
