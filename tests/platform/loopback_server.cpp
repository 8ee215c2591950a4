/*
 * Answers HTTP requests with canned replies from a single background thread. The constructor
 * binds, listens and makes a pipe before it starts the thread, so clients can connect as soon as
 * it returns. The thread waits in poll on the pipe, the listener and all open clients at once.
 * Closing the pipe's writing end tells it to stop. The replies are only read once the thread runs,
 * so they need no lock.
 */
#include "platform/loopback_server.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <utility>
#include <vector>

namespace testing_support {
namespace {

// Port and address go in network byte order. Port 0 asks the system to pick a free one.
sockaddr_in loopback(int port) {
  return {.sin_family = AF_INET,
          .sin_port = htons(static_cast<std::uint16_t>(port)),
          .sin_addr = {.s_addr = htonl(INADDR_LOOPBACK)}};
}

// A socket bound to 127.0.0.1 on a free port, and that port.
std::pair<int, int> bindLoopback() {
  const int handle = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address = loopback(0);
  socklen_t length = sizeof address;
  // getsockname comes after bind because the port is chosen there; it overwrites the 0 in address
  // with the real number.
  if (handle < 0 || ::bind(handle, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::getsockname(handle, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    std::abort();
  }
  return {handle, ntohs(address.sin_port)};
}

void sendAll(int handle, std::string_view bytes) {
  // send may take only part of the bytes, so what was taken is cut off the front until nothing is
  // left.
  while (!bytes.empty()) {
    // Without MSG_NOSIGNAL, writing to a connection the client has closed would raise SIGPIPE and
    // end the whole test program.
    const ssize_t sent = ::send(handle, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return;  // The client gave up, as a client over its limit does.
    bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
}

}  // namespace

LoopbackServer::LoopbackServer(std::map<std::string, std::string, std::less<>> replies) : replies_(std::move(replies)) {
  std::tie(listener_, port_) = bindLoopback();
  if (::listen(listener_, 16) != 0 || ::pipe(stopPipe_) != 0) std::abort();
  thread_ = std::thread([this] { serve(); });
}

LoopbackServer::~LoopbackServer() {
  ::close(stopPipe_[1]);
  // The closed writing end must come before this, or the thread would sleep in poll and join would
  // never return. The other two handles are closed after it because the thread still polls them
  // until then.
  thread_.join();
  ::close(stopPipe_[0]);
  ::close(listener_);
}

std::string LoopbackServer::url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

std::string LoopbackServer::reply(int status, std::string_view body, bool isLengthDeclared) {
  std::string head = "HTTP/1.1 " + std::to_string(status) + " Whatever\r\nConnection: close\r\n";
  // Counts the bytes of the body alone: "apple" gives 5.
  if (isLengthDeclared) head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
  return head + "\r\n" + std::string(body);
}

void LoopbackServer::serve() {
  struct Client {
    int handle;
    std::string request;
    bool isHeld = false;
  };
  std::vector<Client> clients;
  for (;;) {
    // Built anew each turn. The pipe and the listener keep places 0 and 1, so client number at is
    // found at watched[at + 2].
    std::vector<pollfd> watched = {{.fd = stopPipe_[0], .events = POLLIN}, {.fd = listener_, .events = POLLIN}};
    for (const Client& client : clients) watched.push_back({.fd = client.handle, .events = POLLIN});
    if (::poll(watched.data(), watched.size(), -1) < 0) continue;
    // Any event counts, not just POLLIN: a closed writing end shows as a hang-up.
    if (watched[0].revents) break;
    // A client accepted now has no entry in watched yet, so the loop below stops short of it and
    // it is polled next turn. If accept4 fails, its -1 is swept out at the end of this turn.
    if (watched[1].revents & POLLIN)
      clients.push_back({.handle = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)});

    for (std::size_t at = 0; at + 2 < watched.size(); ++at) {
      Client& client = clients[at];
      if (!watched[at + 2].revents) continue;
      char buffer[4096];
      const ssize_t count = ::read(client.handle, buffer, sizeof buffer);
      // The handle is only marked with -1 here; erasing the client at once would shift the later
      // ones away from their entries in watched.
      if (count <= 0) {
        ::close(std::exchange(client.handle, -1));
        continue;
      }
      client.request.append(buffer, static_cast<std::size_t>(count));
      // A request may arrive in pieces, so nothing is answered before the blank line that ends its
      // head. A held client is still read, which is how its hanging up is noticed.
      if (client.isHeld || client.request.find("\r\n\r\n") == std::string::npos) continue;
      // Takes the path between the first two spaces: in "GET /word HTTP/1.1" start is 4, the next
      // space is at 9, and the five characters between are "/word".
      const auto start = client.request.find(' ') + 1;
      const auto found = replies_.find(client.request.substr(start, client.request.find(' ', start) - start));
      if (found == replies_.end()) {
        client.isHeld = true;
        continue;
      }
      sendAll(client.handle, found->second);
      ::close(std::exchange(client.handle, -1));
    }
    std::erase_if(clients, [](const Client& client) { return client.handle < 0; });
  }
  for (const Client& client : clients) ::close(client.handle);
}

int closedLoopbackPort() {
  const auto [handle, port] = bindLoopback();
  ::close(handle);
  return port;
}

}  // namespace testing_support
