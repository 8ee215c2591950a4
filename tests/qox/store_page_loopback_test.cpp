/*
 * Sends the store page request through the desktop network code to a small server on the same
 * machine and checks which callback comes back. The fixture builds server, fake platform, network
 * and engine in that order, then loads the library. The ask helper starts one request and polls
 * the network until a callback has left a string in its list or the turns run out.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/engine.hpp"
#include "platform/desktop/network.hpp"
#include "platform/loopback_server.hpp"
#include "qox/globals/fun/store_version.hpp"
#include "qox/load_qox.hpp"
#include "support/fake_platform.hpp"

namespace qox {
namespace {

using testing_support::LoopbackServer;

// The library on the desktop's real network, asking a server on 127.0.0.1 with no proxy between.
class StorePageOnLoopback : public ::testing::Test {
 protected:
  // The body runs once the members below are built, so the engine exists when the library loads,
  // and the proxy setting is in place before the first request.
  StorePageOnLoopback() {
    ::setenv("no_proxy", "*", 1);
    loadQOX();
  }

  // Turns the three callbacks into one list of strings; an empty list means that no answer came in
  // time.
  std::vector<std::string> ask(const std::string& url) {
    std::vector<std::string> calls;
    f_getMyAppVersionOnGooglePlayStore(stage(), {.url = url,
                                                 .onError = [&] { calls.push_back("error"); },
                                                 .onNotFound = [&] { calls.push_back("not found"); },
                                                 .onFound = [&](const std::string& v) { calls.push_back(v); }});
    // 2000 turns of 5 ms give an answer about ten seconds, and the loop stops at the first one.
    for (int turn = 0; turn < 2000 && calls.empty(); ++turn) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      network.poll();
    }
    return calls;
  }

  // In the first page 3.1.4 has no quote before its comma, so it is passed over and 3.2.1, with
  // quote, comma, quote on both sides, is the version. The second page has a number without
  // quotes.
  LoopbackServer server{
      {{"/details", LoopbackServer::reply(200, R"(<script>[[null,"3.1.4"],["x","3.2.1","y"]]</script>)")},
       {"/plain", LoopbackServer::reply(200, "<html>no version 1.2.3 here</html>", false)}}};
  testing_support::FakePlatform fake;
  platform::DesktopNetwork network;
  // The engine is handed the fake and the network, so both are declared before it and destroyed
  // after it.
  engine::Engine engine{{.screenPixels = {960, 640},
                         .console = [this](std::string_view line) { fake.console.emplace_back(line); },
                         .graphics = fake.graphics,
                         .audio = fake.audio,
                         .files = fake.files,
                         .network = network,
                         .device = fake.device},
                        {}};
};

TEST_F(StorePageOnLoopback, ReadsTheVersionFromARealAnswer) {
  EXPECT_EQ(ask(server.url("/details")), std::vector<std::string>{"3.2.1"});
  EXPECT_EQ(ask(server.url("/plain")), std::vector<std::string>{"not found"});
}

TEST_F(StorePageOnLoopback, ARefusedConnectionIsAnError) {
  // Nothing listens on this port, so the connection is refused before there is any page to read.
  const std::string closed = "http://127.0.0.1:" + std::to_string(testing_support::closedLoopbackPort()) + "/";
  EXPECT_EQ(ask(closed), std::vector<std::string>{"error"});
}

}  // namespace
}  // namespace qox
