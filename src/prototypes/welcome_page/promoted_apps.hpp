#pragma once

#include <string>
#include <vector>

namespace app {

// One of the maker's apps that the title page may show, with its store page on each platform.
struct PromotedApp {
  std::string android_url;  // Also the desktop simulator's.
  std::string ios_url;
  std::string icon;  // Shown in the column; an app without one is left out of it.
};

// The maker's apps, in the order they are asked for: the word explorer, then this app. Their store pages are on the
// store's host of the build's settings; neither has a page on iOS.
std::vector<PromotedApp> promotedApps();

// The address of its store page on the platform the app runs on; empty where it has none.
std::string storeAddressOf(const PromotedApp& app);

}  // namespace app
