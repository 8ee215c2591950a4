#pragma once

#include <string>
#include <string_view>
#include <vector>

// What the consent panel asks a grown-up to agree to, in plain words and true to what the app does. The addresses are
// the publisher's, from the build's settings.
namespace qox {

struct PolicyAddresses {
  std::string contact;  // A mail address.
  std::string web;      // The publisher's site.
};

// Seven blocks: the introduction, then the numbered sections, the last of them how to reach us.
std::vector<std::string> privacyPolicyBlocks(const PolicyAddresses& addresses);

// The shorter first form, kept for the older panel.
std::vector<std::string> privacyPolicyBlocksFirstForm(const PolicyAddresses& addresses);

inline constexpr std::string_view kPolicyUpdated = "29 December 2026";

}  // namespace qox
