/*
 * Finds an app's published version by downloading a store page and scanning its text.
 * `storeVersionIn` cuts the version out of the page, and `versionParts` turns such a text into
 * numbers that can be compared. Both request functions go through `fetch` and answer by callbacks
 * tied to the owner's life.
 */
#include "qox/globals/fun/store_version.hpp"

#include <cctype>
#include <charconv>

#include "config.hpp"
#include "engine/engine.hpp"
#include "qox/globals/var.hpp"

namespace qox {
namespace {

constexpr std::string_view kQuoteComma = "\",\"";
constexpr double kStoreSeconds = 30;
constexpr std::size_t kStorePageBytes = 8 << 20;

// Digits, a dot, digits, a dot, digits: the length it takes from the front of `text`, or 0.
std::size_t versionLength(std::string_view text) {
  // "1.12.3" takes 6 characters, while "1.12" gives 0, because the third part finds no dot before
  // it.
  std::size_t at = 0;
  for (int part = 0; part < 3; ++part) {
    if (part > 0) {
      if (at >= text.size() || text[at] != '.') return 0;
      ++at;
    }
    const std::size_t digits = at;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
    if (at == digits) return 0;
  }
  return at;
}

void fetch(const std::string& url, std::function<void(const platform::HttpResponse&)> onDone) {
  Engine::running().platform.network.get(url, kStoreSeconds, kStorePageBytes, std::move(onDone));
}

}  // namespace

std::optional<std::string> storeVersionIn(std::string_view page) {
  // The search resumes one character after the last hit, so the marker that closes one field can
  // also open the next.
  for (std::size_t at = page.find(kQuoteComma); at != std::string_view::npos; at = page.find(kQuoteComma, at + 1)) {
    const std::string_view rest = page.substr(at + kQuoteComma.size());
    const std::size_t length = versionLength(rest);
    if (length > 0 && rest.substr(length).starts_with(kQuoteComma)) return std::string(rest.substr(0, length));
  }
  return std::nullopt;
}

std::optional<Version> versionParts(std::string_view text) {
  Version version{};
  for (int& part : version) {
    // `from_chars` reports a number too large for an int but accepts a minus sign, hence the
    // separate test for negative parts.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), part);
    if (error != std::errc() || part < 0) return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    // The last part needs no dot after it, and whatever follows is ignored: "1.2.3-beta" reads as
    // 1, 2, 3.
    if (&part != &version.back()) {
      if (!text.starts_with('.')) return std::nullopt;
      text.remove_prefix(1);
    }
  }
  return version;
}

std::string storeDetailsUrl(std::string_view host, std::string_view packageId) {
  return "https://" + std::string(host) + "/store/apps/details?id=" + std::string(packageId) + "&hl=en%22";
}

void f_googlePlayStoreNewVersion(Object owner, StoreVersionOptions options) {
  if (!onAndroid) return;
  const std::string url = storeDetailsUrl(config::settings().storeHost, config::appPackageId);
  fetch(url, owner.whileAlive([options = std::move(options)](const platform::HttpResponse& response) {
    if (!response.ok) return;
    const std::optional<std::string> published = storeVersionIn(response.body);
    if (!published) return;
    const std::optional<Version> store = versionParts(*published), installed = versionParts(config::appVersion);
    if (!store || !installed) return;
    // Arrays compare part by part as numbers, so 1.10.0 is above 1.9.9, which a comparison of the
    // texts would get the other way round.
    if (*store > *installed)
      call(options.onCompareBig);
    else if (*store == *installed)
      call(options.onCompareEqual);
    else
      call(options.onCompareSmall);
  }));
}

void f_getMyAppVersionOnGooglePlayStore(Object owner, StorePageOptions options) {
  if (options.url.empty()) return;
  // The address is copied first because the lambda's capture moves `options` away, perhaps before
  // `fetch` would read the address from it.
  const std::string url = options.url;
  fetch(url, owner.whileAlive([options = std::move(options)](const platform::HttpResponse& response) {
    if (!response.ok) return call(options.onError);
    if (const std::optional<std::string> version = storeVersionIn(response.body))
      return call(options.onFound, *version);
    call(options.onNotFound);
  }));
}

}  // namespace qox
