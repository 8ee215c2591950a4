/*
 * Follows the store version check from its small parts up to the whole: splitting a version into
 * numbers, comparing them, finding one in a page, building the address, then asking and calling
 * back. The fixture serves pages from a fake network under the address that the code builds. A
 * request is only recorded when made, and its answer arrives with the next poll, so the tests look
 * at the calls before or after polling. The network probe is checked too, both by connection and
 * through the iOS reachability report.
 */
#include "qox/globals/fun/store_version.hpp"

#include "config.hpp"
#include "qox/globals/fun/check_network.hpp"
#include "qox/globals/var.hpp"
#include "qox_fixture.hpp"

namespace qox {
namespace {

TEST(VersionParts, TakeTheFirstThreeWholeNumbers) {
  // A fourth part or a tail after the third number is dropped. Too few parts, an empty part or a
  // leading letter gives no version at all.
  const struct {
    std::string_view text;
    std::optional<Version> parts;
  } cases[] = {
      {"1.10.0", Version{1, 10, 0}}, {"0.0.14", Version{0, 0, 14}},
      {"2.3.4.5", Version{2, 3, 4}}, {"1.2.3-beta", Version{1, 2, 3}},
      {"1.2", std::nullopt},         {"1..3", std::nullopt},
      {"v1.2.3", std::nullopt},      {"", std::nullopt},
  };
  for (const auto& [text, parts] : cases) EXPECT_EQ(versionParts(text), parts) << text;
}

TEST(VersionParts, CompareAsNumbersPartByPart) {
  // storeIs tells how the store's version stands to the installed one. As text 1.9.0 would sort
  // above 1.10.0; as numbers 10 beats 9.
  const struct {
    std::string_view installed, store;
    std::strong_ordering storeIs;
  } cases[] = {
      {"1.10.0", "1.9.0", std::strong_ordering::less},
      {"1.9.0", "1.10.0", std::strong_ordering::greater},
      {"2.0.0", "1.5.0", std::strong_ordering::less},
      {"1.2.3", "1.2.3", std::strong_ordering::equal},
  };
  for (const auto& [installed, store, storeIs] : cases) {
    // The dereference needs both texts to parse, which holds for these rows.
    EXPECT_EQ(*versionParts(store) <=> *versionParts(installed), storeIs) << installed << " " << store;
  }
}

TEST(StoreVersionIn, FindsTheFirstVersionBetweenQuotesAndCommas) {
  // A version counts when quote, comma, quote stands directly on both sides. One separator may
  // close a value and open the next: in the third page 1.2 is too short, and the marks after it
  // still open 1.2.3. A space before the comma, or a bracket in place of the first quote, breaks
  // the match.
  const struct {
    std::string_view page;
    std::optional<std::string> version;
  } cases[] = {
      {R"(version 9.9.9 then "a","2.3.4","x" and ","5.6.7",")", "2.3.4"},
      {R"([null,"2.3.4","x"] and ","5.6.7",")", "5.6.7"},
      {R"(","1.2","1.2.3",")", "1.2.3"},
      {R"(","1.2.3" , ")", std::nullopt},
      {R"(1.2.3 "1.2.3")", std::nullopt},
      {R"(",","4.5.6",")", "4.5.6"},
      {"", std::nullopt},
  };
  for (const auto& [page, version] : cases) EXPECT_EQ(storeVersionIn(page), version) << page;
}

TEST(StoreDetailsUrl, AsksInEnglishWithTheEncodedQuote) {
  EXPECT_EQ(storeDetailsUrl("store.example.com", "com.sorvanta.fablewick"),
            "https://store.example.com/store/apps/details?id=com.sorvanta.fablewick&hl=en%22");
}

class StoreCheck : public QoxTest {
 protected:
  // Built from the same settings as the code under test, so the page served below is found under
  // the address that is asked.
  const std::string url = storeDetailsUrl(config::settings().storeHost, config::appPackageId);
  std::vector<std::string> calls;
  // Records the name of the callback that ran, so an empty list shows that none did.
  StoreVersionOptions recording() {
    return {.onCompareBig = [this] { calls.push_back("big"); },
            .onCompareEqual = [this] { calls.push_back("equal"); },
            .onCompareSmall = [this] { calls.push_back("small"); }};
  }
  // With ok false the request itself fails, though a body and a status of 200 are still there.
  void page(std::string body, bool ok = true) { fake.network.pages[url] = {.ok = ok, .status = 200, .body = body}; }
};

TEST_F(StoreCheck, ComparesTheInstalledVersionWithTheStoresOnAndroid) {
  onAndroid = true;
  // The rows are measured against an installed 0.0.14, and the callback names speak of the store's
  // version: 0.0.15 is big. 0.0.9 is small because 9 is below 14, although as text it would sort
  // higher. A page without a version calls nobody.
  const struct {
    std::string body;
    std::vector<std::string> calls;
  } cases[] = {
      {R"(x","0.0.15","y)", {"big"}},  {R"(x","0.1.0","y)", {"big"}}, {R"(x","0.0.14","y)", {"equal"}},
      {R"(x","0.0.9","y)", {"small"}}, {"no version here", {}},
  };
  for (const auto& [body, expected] : cases) {
    calls.clear();
    page(body);
    f_googlePlayStoreNewVersion(stage(), recording());
    EXPECT_TRUE(calls.empty()) << "the answer comes from the poll";
    fake.network.poll();
    EXPECT_EQ(calls, expected) << body;
  }
  // The body holds a higher version, so reading it without looking at the failure would wrongly
  // report big.
  page(R"(","9.9.9",")", false);  // A failed request.
  calls.clear();
  f_googlePlayStoreNewVersion(stage(), recording());
  fake.network.poll();
  EXPECT_TRUE(calls.empty());
}

TEST_F(StoreCheck, AsksNothingAwayFromAndroidAndDropsTheAnswerWhenItsOwnerHasGone) {
  page(R"(","9.9.9",")");
  // The Android flag is not set yet, so no request goes out even though a page is ready.
  f_googlePlayStoreNewVersion(stage(), recording());
  EXPECT_TRUE(fake.network.asked.empty());

  onAndroid = true;
  const Group scene = newGroup(stage());
  f_googlePlayStoreNewVersion(scene, recording());
  // The owner goes between request and answer. The address is still in the asked list below, so
  // the silence comes from dropping the answer, not from never asking.
  scene.remove();
  fake.network.poll();
  EXPECT_EQ(fake.network.asked, std::vector<std::string>{url});
  EXPECT_TRUE(calls.empty());
}

TEST_F(StoreCheck, AStorePageIsFoundNotFoundOrInError) {
  fake.network.pages["https://store.example.com/a"] = {.ok = true, .status = 200, .body = R"(",","1.2.3",")"};
  // The request got through, so a 404 whose body has no version counts as not found. The third
  // address has no page at all, which is the error.
  fake.network.pages["https://store.example.com/b"] = {.ok = true, .status = 404, .body = "gone"};
  const StorePageOptions recorder{.onError = [this] { calls.push_back("error"); },
                                  .onNotFound = [this] { calls.push_back("not found"); },
                                  .onFound = [this](const std::string& version) { calls.push_back(version); }};
  for (const char* address : {"https://store.example.com/a", "https://store.example.com/b", "https://x.invalid/"}) {
    // A copy for each address leaves the shared recorder without one, as the last call needs.
    StorePageOptions options = recorder;
    options.url = address;
    f_getMyAppVersionOnGooglePlayStore(stage(), options);
  }
  f_getMyAppVersionOnGooglePlayStore(stage(), recorder);  // No address: nothing is asked.
  fake.network.poll();
  EXPECT_EQ(calls, (std::vector<std::string>{"1.2.3", "not found", "error"}));
  EXPECT_EQ(fake.network.asked.size(), 3u);
}

TEST_F(StoreCheck, TheProbeConnectsToPortEightyOfTheProbeHost) {
  std::vector<bool> answers;
  f_checkNetwork(stage(), [&](bool isReachable) { answers.push_back(isReachable); });
  // The fake settles an answer when it is asked: the first probe stays true although the network
  // goes down before the poll.
  fake.network.isUp = false;
  f_checkNetwork(stage(), [&](bool isReachable) { answers.push_back(isReachable); });
  EXPECT_TRUE(answers.empty());
  fake.network.poll();
  EXPECT_EQ(answers, (std::vector<bool>{true, false}));
  EXPECT_EQ(fake.network.asked, (std::vector<std::string>{"www.example.com", "www.example.com"}));
}

TEST_F(StoreCheck, OnIosTheLastReachabilityReportAnswersAtOnce) {
  oniOS = true;
  std::vector<bool> answers;
  // The answer is pushed during the call itself, so no poll is needed between the three.
  const auto ask = [&] { f_checkNetwork(stage(), [&](bool isReachable) { answers.push_back(isReachable); }); };
  // Before any report has come in, the network counts as reachable.
  ask();
  networkListener(false);
  ask();
  networkListener(true);
  ask();
  EXPECT_EQ(answers, (std::vector<bool>{true, false, true}));
  EXPECT_TRUE(fake.network.asked.empty());
}

}  // namespace
}  // namespace qox
