/*
 * Runs the desktop network against servers on this machine and checks when, where and how often
 * its callbacks come. A request is started with get or probe, and its answer is handed over by a
 * later poll on the test's own thread; fetch and probe in the fixture wrap that into one waiting
 * call. LoopbackServer plays the HTTP side, and Listener plays ports that are open but never
 * served. Several tests destroy the network early to see that its worker goes with it.
 */
#include "platform/desktop/network.hpp"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <optional>
#include <thread>

#include "platform/loopback_server.hpp"

namespace {

using namespace std::chrono_literals;
using platform::HttpResponse;
using testing_support::LoopbackServer;

// The size limit is tried at exactly this length and at one byte less.
const std::string kBody(10000, 'b');

// A network and a loopback server, with no proxy between them so that nothing leaves the machine.
class NetworkTest : public testing::Test {
 protected:
  NetworkTest() { ::setenv("no_proxy", "*", 1); }

  // Polls as the app's loop would, until `isDone` or a bound far beyond any time-out here.
  template <class Done>
  void pollUntil(Done isDone) {
    // 2000 turns of 5 ms make at least 10 seconds, twice the 5 that fetch allows by default.
    for (int turn = 0; turn < 2000 && !isDone(); ++turn) {
      std::this_thread::sleep_for(5ms);
      network_->poll();
    }
  }
  // Turns the callback into a return value. If no answer comes in time the test is marked as
  // failed, and an empty response is returned so that the caller need not check for one.
  HttpResponse fetch(const std::string& url, double timeoutSeconds = 5, std::size_t maxBytes = 1 << 20) {
    std::optional<HttpResponse> answer;
    network_->get(url, timeoutSeconds, maxBytes, [&](const HttpResponse& response) { answer = response; });
    pollUntil([&] { return answer.has_value(); });
    EXPECT_TRUE(answer) << "no answer came";
    return answer.value_or(HttpResponse{});
  }
  // An empty result means that no answer came at all. It equals neither true nor false, so a
  // comparison with false cannot pass by silence.
  std::optional<bool> probe(const std::string& host, int port, double timeoutSeconds = 3) {
    std::optional<bool> answer;
    network_->probe(host, port, timeoutSeconds, [&](bool isReached) { answer = isReached; });
    pollUntil([&] { return answer.has_value(); });
    return answer;
  }

  // A path not listed here, such as /silent, is accepted and then left without an answer.
  LoopbackServer server_{{{"/word", LoopbackServer::reply(200, "apple")},
                          {"/missing", LoopbackServer::reply(404, "no such page")},
                          {"/declared", LoopbackServer::reply(200, kBody)},
                          {"/undeclared", LoopbackServer::reply(200, kBody, false)}}};
  // Optional so that a test can end the network early or make it anew. Declared after the server,
  // it is destroyed first, while the server still runs.
  std::optional<platform::DesktopNetwork> network_{std::in_place};
};

TEST_F(NetworkTest, AnAnswerComesOnThePollingThreadNeverDuringTheCall) {
  std::optional<HttpResponse> answer;
  std::thread::id answeredOn;
  network_->get(server_.url("/word"), 5, 1000, [&](const HttpResponse& response) {
    answer = response;
    answeredOn = std::this_thread::get_id();
  });
  EXPECT_FALSE(answer);
  // Long enough for a local reply to arrive, so an answer that did not wait for poll would show
  // here.
  std::this_thread::sleep_for(100ms);
  EXPECT_FALSE(answer) << "only poll hands answers back";
  pollUntil([&] { return answer.has_value(); });
  ASSERT_TRUE(answer);
  EXPECT_EQ(answeredOn, std::this_thread::get_id());
  EXPECT_TRUE(answer->ok);
  EXPECT_EQ(answer->status, 200);
  EXPECT_EQ(answer->body, "apple");
}

// Setting up TLS costs start-up time and memory that a run which fetches nothing would waste.
TEST_F(NetworkTest, TheWorkerStartsWithTheFirstRequest) {
  // Linux lists one entry in this folder for each thread of the process.
  const auto threads = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}); };
  // The count is taken with no network at all. The server's thread is running throughout and so is
  // part of every count.
  network_.reset();
  const auto before = threads();
  network_.emplace();
  network_->poll();
  EXPECT_EQ(threads(), before) << "no thread before a request";
  EXPECT_EQ(fetch(server_.url("/word")).body, "apple");
  EXPECT_EQ(fetch(server_.url("/missing")).status, 404);
  EXPECT_EQ(threads(), before + 1) << "one worker for every request";
  network_.reset();
  EXPECT_EQ(threads(), before);
}

TEST_F(NetworkTest, AnyStatusIsAWholeAnswer) {
  const HttpResponse response = fetch(server_.url("/missing"));
  EXPECT_TRUE(response.ok);
  EXPECT_EQ(response.status, 404);
  EXPECT_EQ(response.body, "no such page");
}

TEST_F(NetworkTest, AnAnswerPastTheSizeLimitFailsWithOrWithoutADeclaredLength) {
  // With a declared length the excess can be seen from the head of the reply; without one it shows
  // only as the bytes are counted.
  for (const char* path : {"/declared", "/undeclared"}) {
    SCOPED_TRACE(path);
    // A limit of 9999 refuses the 10000 bytes, and a limit of 10000 lets them through, so the
    // limit itself is still allowed.
    EXPECT_FALSE(fetch(server_.url(path), 5, kBody.size() - 1).ok);
    const HttpResponse whole = fetch(server_.url(path), 5, kBody.size());
    EXPECT_TRUE(whole.ok);
    EXPECT_EQ(whole.body, kBody);
  }
}

TEST_F(NetworkTest, ASilentServerTimesOut) {
  const HttpResponse response = fetch(server_.url("/silent"), 0.2);
  EXPECT_FALSE(response.ok);
  EXPECT_TRUE(response.body.empty());
}

TEST_F(NetworkTest, ARefusedPortAndOtherSchemesFail) {
  const int closed = testing_support::closedLoopbackPort();
  // A port where nothing listens, two schemes other than HTTP, and an address whose bracket is
  // never closed. All must come back as a failed answer through the callback, since fetch also
  // fails the test when none comes.
  for (const std::string& url :
       {"http://127.0.0.1:" + std::to_string(closed) + "/", std::string("file:///etc/hostname"),
        "ftp://127.0.0.1:" + std::to_string(closed) + "/", std::string("http://[::1/")}) {
    SCOPED_TRACE(url);
    const HttpResponse response = fetch(url);
    EXPECT_FALSE(response.ok);
    EXPECT_TRUE(response.body.empty());
  }
}

TEST_F(NetworkTest, ACallbackMayAskAgain) {
  std::vector<std::string> bodies;
  // The first callback runs inside poll, so get is called again while poll is handing out answers.
  // The network must allow for that.
  network_->get(server_.url("/word"), 5, 1000, [&](const HttpResponse& first) {
    bodies.push_back(first.body);
    network_->get(server_.url("/missing"), 5, 1000, [&](const HttpResponse& second) { bodies.push_back(second.body); });
  });
  pollUntil([&] { return bodies.size() == 2; });
  EXPECT_EQ(bodies, (std::vector<std::string>{"apple", "no such page"}));
}

TEST_F(NetworkTest, GoingAwayWithRequestsUnderWayJoinsAndAnswersNothing) {
  bool isAnswered = false;
  // With 60 seconds allowed, neither request can end by its own time-out within this test.
  network_->get(server_.url("/silent"), 60, 1000, [&](const HttpResponse&) { isAnswered = true; });
  network_->probe("127.0.0.1", testing_support::closedLoopbackPort(), 60, [&](bool) { isAnswered = true; });
  // Gives both requests time to get under way. The refused probe may well have its result by now,
  // but without a poll nobody may be told of it.
  std::this_thread::sleep_for(50ms);
  network_.reset();
  EXPECT_FALSE(isAnswered);
}

// A listener on 127.0.0.1 that never accepts.
class Listener {
 public:
  // The backlog is the caller's choice: room for waiting connections in one test, and as little as
  // possible in the one that needs a full queue.
  explicit Listener(int backlog) : handle_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The port is left at 0, so bind picks a free one and getsockname reads it back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {.s_addr = htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    if (::bind(handle_, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(handle_, backlog) != 0 ||
        ::getsockname(handle_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      std::abort();
    }
    port_ = ntohs(address.sin_port);
  }
  ~Listener() { ::close(handle_); }
  int port() const { return port_; }

 private:
  int handle_;
  int port_ = 0;
};

TEST_F(NetworkTest, AProbeReachesAListenerByAddressAndByName) {
  const Listener listener(16);
  EXPECT_EQ(probe("127.0.0.1", listener.port()), true);
  EXPECT_EQ(probe("localhost", listener.port()), true) << "tries each address the name has";
}

TEST_F(NetworkTest, AProbeOfAClosedPortOrNoSuchPlaceFails) {
  const int closed = testing_support::closedLoopbackPort();
  EXPECT_EQ(probe("127.0.0.1", closed), false);
  // No host at all, then the numbers just outside the valid ports 1 to 65535. Cut to 16 bits,
  // 65536 would turn into 0.
  EXPECT_EQ(probe("", 80), false);
  EXPECT_EQ(probe("127.0.0.1", 0), false);
  EXPECT_EQ(probe("127.0.0.1", 65536), false);
}

TEST_F(NetworkTest, AProbeThatCannotConnectFailsAtItsDeadline) {
  // A listener whose queue is full drops further connections unanswered, so they hang as a lost host does.
  const Listener listener(0);
  std::vector<int> fillers;
  // Non-blocking sockets let connect return at once, so the test does not hang on its own fillers.
  // What connect returns is of no interest, as they are only there to take up the queue.
  for (int filler = 0; filler < 4; ++filler) {
    fillers.push_back(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    sockaddr_in address{.sin_family = AF_INET,
                        .sin_port = htons(static_cast<std::uint16_t>(listener.port())),
                        .sin_addr = {.s_addr = htonl(INADDR_LOOPBACK)}};
    static_cast<void>(::connect(fillers.back(), reinterpret_cast<sockaddr*>(&address), sizeof address));
  }
  EXPECT_EQ(probe("127.0.0.1", listener.port(), 0.3), false);
  // Closed only after the probe, because they must hold their places in the queue while it tries.
  for (const int filler : fillers) ::close(filler);
}

}  // namespace
