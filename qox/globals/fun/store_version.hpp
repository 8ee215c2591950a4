#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "qox/qox.hpp"

namespace qox {

using Version = std::array<int, 3>;  // Major, minor, patch.

// The first version written as "," then major.minor.patch then "," in a store page.
std::optional<std::string> storeVersionIn(std::string_view page);

// The first three dot-separated whole numbers of a version text; nothing without three.
std::optional<Version> versionParts(std::string_view text);

// The store's details page of a package, in English. The `hl` value carries an encoded quote after "en": the store
// has always been asked so.
std::string storeDetailsUrl(std::string_view host, std::string_view packageId);

struct StoreVersionOptions {
  Callback onCompareBig;  // The store has a newer version.
  Callback onCompareEqual;
  Callback onCompareSmall;  // The installed one is newer.
};

// On Android only: compares the installed version with the one on the store's page of the app's own package and
// calls one of the three, unless the request fails, the page shows no version or `owner` has gone; elsewhere it asks
// nothing.
void f_googlePlayStoreNewVersion(Object owner, StoreVersionOptions options);

struct StorePageOptions {
  std::string url;  // Empty: nothing is asked.
  Callback onError;
  Callback onNotFound;
  std::function<void(const std::string& version)> onFound;
};

// Whether a store page shows a published version; the callbacks are dropped if `owner` has gone.
void f_getMyAppVersionOnGooglePlayStore(Object owner, StorePageOptions options);

}  // namespace qox
