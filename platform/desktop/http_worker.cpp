#include "platform/desktop/http_worker.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <utility>

namespace platform {
namespace {

constexpr int kMostRedirects = 5;
constexpr int kLongestWaitMs = 1000;  // Between looks at new requests when nothing wakes the worker.

struct Transfer {
  std::uint64_t id = 0;
  std::size_t maxBytes = 0;
  std::string body;
};

std::size_t keepBody(char* data, std::size_t size, std::size_t count, void* context) {
  auto& transfer = *static_cast<Transfer*>(context);
  const std::size_t bytes = size * count;
  if (bytes > transfer.maxBytes - transfer.body.size()) return 0;  // Anything short of `bytes` ends the transfer.
  transfer.body.append(data, bytes);
  return bytes;
}

long timeoutMillis(double seconds) {
  if (!(seconds > 0)) return 1;  // Curl reads 0 as "never", and NaN fails every comparison.
  return std::max(1L, std::lround(std::min(seconds, 86400.0) * 1000));
}

bool configure(CURL* easy, const HttpWorker::Request& request, Transfer& transfer) {
  bool isSet = curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str()) == CURLE_OK;
  isSet &= curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
  isSet &= curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK;
  isSet &= curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK;
  isSet &= curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(kMostRedirects)) == CURLE_OK;
  isSet &= curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK;
  isSet &= curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
  isSet &= curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMillis(request.timeoutSeconds)) == CURLE_OK;
  isSet &= curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;  // Signals would reach the whole program.
  isSet &= curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "") == CURLE_OK;
  isSet &= curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, keepBody) == CURLE_OK;
  isSet &= curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer) == CURLE_OK;
  isSet &= curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer) == CURLE_OK;
  if (request.maxBytes > 0) {  // A declared length past the limit fails before any of the body comes; 0 means none.
    const auto limit = static_cast<curl_off_t>(request.maxBytes);
    isSet &= curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, limit) == CURLE_OK;
  }
  return isSet;
}

}  // namespace

class HttpWorker::Transfers {
 public:
  Transfers() {
    static const bool isReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;  // Once for the process.
    multi_ = isReady ? curl_multi_init() : nullptr;
  }
  ~Transfers() {
    for (auto& [easy, transfer] : transfers_) {
      curl_multi_remove_handle(multi_, easy);
      curl_easy_cleanup(easy);
    }
    if (multi_) curl_multi_cleanup(multi_);
  }
  Transfers(const Transfers&) = delete;
  Transfers& operator=(const Transfers&) = delete;

  bool isReady() const { return multi_ != nullptr; }
  void wake() { curl_multi_wakeup(multi_); }  // The one call that any thread may make.

  // Adds the request, or puts its failure among the finished at once.
  void add(const Request& request, std::vector<Finished>& finished) {
    CURL* easy = curl_easy_init();
    auto transfer = std::make_unique<Transfer>(Transfer{.id = request.id, .maxBytes = request.maxBytes});
    if (!easy || !configure(easy, request, *transfer) || curl_multi_add_handle(multi_, easy) != CURLM_OK) {
      if (easy) curl_easy_cleanup(easy);
      finished.push_back({.id = request.id});
      return;
    }
    transfers_.emplace(easy, std::move(transfer));
  }

  void advance(std::vector<Finished>& finished) {
    int running = 0;
    curl_multi_perform(multi_, &running);
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_, &left)) {
      if (message->msg == CURLMSG_DONE) finished.push_back(finish(message->easy_handle, message->data.result));
    }
  }

  void wait() { curl_multi_poll(multi_, nullptr, 0, kLongestWaitMs, nullptr); }

 private:
  Finished finish(CURL* easy, CURLcode result) {
    const auto found = transfers_.find(easy);
    Finished finished{.id = found->second->id};
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    finished.response.status = static_cast<int>(status);
    finished.response.ok = result == CURLE_OK;
    if (finished.response.ok) finished.response.body = std::move(found->second->body);
    curl_multi_remove_handle(multi_, easy);
    curl_easy_cleanup(easy);
    transfers_.erase(found);
    return finished;
  }

  CURLM* multi_ = nullptr;
  std::map<CURL*, std::unique_ptr<Transfer>> transfers_;
};

HttpWorker::HttpWorker() = default;

HttpWorker::~HttpWorker() {
  if (!worker_.joinable()) return;
  {
    const std::lock_guard lock(mutex_);
    isStopping_ = true;
  }
  transfers_->wake();
  worker_.join();
}

void HttpWorker::start(Request request) {
  {
    const std::lock_guard lock(mutex_);
    // The transfer engine and its thread come with the first request: setting up TLS costs a start-up time and
    // memory that a run which fetches nothing would never use.
    if (!transfers_) {
      transfers_ = std::make_unique<Transfers>();
      if (transfers_->isReady()) worker_ = std::thread([this] { run(); });
    }
    // Without a transfer engine every request fails, answered on the next collection like any other.
    if (!worker_.joinable()) {
      finished_.push_back({.id = request.id});
      return;
    }
    waiting_.push_back(std::move(request));
  }
  transfers_->wake();
}

std::vector<HttpWorker::Finished> HttpWorker::takeFinished() {
  const std::lock_guard lock(mutex_);
  return std::exchange(finished_, {});
}

void HttpWorker::run() {
  std::vector<Finished> finished;
  for (;;) {
    std::vector<Request> arrived;
    {
      const std::lock_guard lock(mutex_);
      if (isStopping_) return;
      arrived.swap(waiting_);
    }
    for (const Request& request : arrived) transfers_->add(request, finished);
    transfers_->advance(finished);
    if (!finished.empty()) {
      const std::lock_guard lock(mutex_);
      std::move(finished.begin(), finished.end(), std::back_inserter(finished_));
      finished.clear();
    }
    transfers_->wait();
  }
}

}  // namespace platform
