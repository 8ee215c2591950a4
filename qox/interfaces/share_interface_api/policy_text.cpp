/*
 * Gives the text of a privacy policy as a list of paragraphs, in two wordings: a long one with
 * numbered sections and a short one with bare headings. Both functions build a fresh vector on
 * each call and keep no state. The wording is fixed apart from the closing contact block, where
 * fmt puts in the caller's addresses. Line breaks inside a block are part of its text, so a caller
 * lays the blocks out in vector order and need not split them.
 */
#include "qox/interfaces/share_interface_api/policy_text.hpp"

#include <fmt/core.h>

namespace qox {

// Adjacent literals join into one string, so only a comma ends a block. A comma lost between two
// blocks would merge two sections and still compile, giving six elements for seven. Each joined
// piece carries its own trailing space or "\n", or words would run together. The last block fills
// its three placeholders in order: contact, web, then the date from the header, which has to be
// changed by hand along with the wording.
std::vector<std::string> privacyPolicyBlocks(const PolicyAddresses& addresses) {
  // NOLINTBEGIN(bugprone-suspicious-missing-comma): each block is one paragraph, its lines joined.
  return {
      "\"SorVanta\" makes this app so that young children can learn the alphabet and their first English words. "
      "This policy says what the app keeps, what it shares and what it never does. Please read it with care "
      "before your child plays.",

      "1. What the app keeps\n"
      "The app asks nobody for a name, an e-mail address, a photo, a place or any other personal information, "
      "and it has no accounts. It keeps only small files on this device: the gold your child has earned, the "
      "words your child has heard and written, the stickers and monsters collected, the settings (language and "
      "eye-care times), the parent password as a salted hash (never the digits themselves) and your consent to "
      "this policy. These files are never sent to \"SorVanta\" or to anyone else. Deleting the app deletes them.",

      "2. Children under 13\n"
      "The app is made for children under 13 and follows the United States Children's Online Privacy "
      "Protection Act (COPPA). We do not knowingly collect personal information from a child. Settings, the shop "
      "and the end of an eye-care rest are behind a parent gate that a young child cannot pass.",

      "3. Adverts\n"
      "The app shows adverts so that it can stay free. Every advert is asked for marked as directed to children "
      "and suitable for families, which tells the advertising network to show no adverts based on interests and "
      "to use no personal information for them. To show an advert, the network receives what any app's request "
      "carries, such as the kind of device and its system, under the network's own privacy policy. A test build "
      "shows only test adverts, which are plainly labelled and drawn by the app itself.",

      "4. Cookies and other sites\n"
      "The app sets no cookies and keeps no browsing history. It opens a web page only when a grown-up taps a "
      "link, such as the heading of this policy; that page is then under the policy of its own site.",

      "5. Changes to this policy\n"
      "If the app ever keeps or shares anything more, this policy will say so first, and the app will ask for "
      "your consent again before your child plays.",

      fmt::format("6. Contact\n"
                  "Questions about this policy or about your child's information are welcome at:\n"
                  "{}\n"
                  "{}\n"
                  "\"SorVanta\"\n"
                  "Last updated: {}",
                  addresses.contact, addresses.web, kPolicyUpdated),
  };
  // NOLINTEND(bugprone-suspicious-missing-comma)
}

// Also seven blocks, but only the contact address is used: neither the site nor the date of the
// last update appears.
std::vector<std::string> privacyPolicyBlocksFirstForm(const PolicyAddresses& addresses) {
  // Only the last block passes through fmt, so a brace typed there would be read as a placeholder,
  // while in the others it is plain text.
  return {
      "Introduction\nThis policy covers the Sorvanta app for children and what it does with information.",
      "What is kept\nOnly small files on this device: progress, settings, a hashed parent password and consent.",
      "How it is used\nTo let your child go on where they stopped. Nothing is sent to us.",
      "Adverts\nAdverts are asked for as child-directed, with no interest-based targeting.",
      "Security\nThe parent password is stored as a salted hash and never shown.",
      "Agreement\nUsing the app after agreeing means you accept this policy.",
      fmt::format("Contact\n{}", addresses.contact),
  };
}

}  // namespace qox
