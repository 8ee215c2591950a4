#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/network.hpp"

namespace platform {

// HTTP GETs on one worker thread of its own, started by the first request. The app's thread hands requests in and
// collects what has finished; nothing here calls the app back.
class HttpWorker {
 public:
  struct Request {
    std::uint64_t id = 0;
    std::string url;
    double timeoutSeconds = 10;
    std::size_t maxBytes = 0;
  };
  struct Finished {
    std::uint64_t id = 0;
    HttpResponse response;
  };

  HttpWorker();
  ~HttpWorker();  // Stops and joins the worker; requests still under way are dropped unanswered.
  HttpWorker(const HttpWorker&) = delete;
  HttpWorker& operator=(const HttpWorker&) = delete;

  void start(Request request);
  std::vector<Finished> takeFinished();

 private:
  class Transfers;  // The transfers under way: touched by the worker alone, but for waking it.

  void run();

  std::unique_ptr<Transfers> transfers_;  // From the first request on.
  std::mutex mutex_;
  std::vector<Request> waiting_;    // Guarded by mutex_, as are the two below.
  std::vector<Finished> finished_;  //
  bool isStopping_ = false;         //
  std::thread worker_;
};

}  // namespace platform
