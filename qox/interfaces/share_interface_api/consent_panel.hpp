#pragma once

#include "qox/display/mScrollView.hpp"
#include "qox/globals/var_palette.hpp"
#include "qox/interfaces/share_interface_api/modal_panel.hpp"
#include "qox/interfaces/share_interface_api/policy_text.hpp"

namespace qox {

// The file in the application-support folder that holds "agree" once a grown-up has agreed, and nothing else ever.
inline constexpr std::string_view kConsentFile = "privacyPolicy";

// The panel the app shows, and the first, shorter form kept beside it.
enum class ConsentForm { Current, First };

struct ConsentPanelOptions {
  PolicyAddresses addresses;  // The build's settings when left empty.
  ConsentForm form = ConsentForm::Current;
};

// The privacy policy in a scrolling column; once it has been read to its end, a box to tick and an Agree button.
// Agreeing calls the screen's hook and then records the consent. The panel goes with its screen.
class ConsentPanel : public ModalPanel {
 public:
  explicit ConsentPanel(ConsentPanelOptions options);

  Callback fun_agree;  // Once, when a grown-up agrees; the screen moves on from here.

  bool isTicked() const { return isTicked_; }

 private:
  void buildCurrentBackground();
  void buildFirstBackground();
  void buildColumnEdges(double columnY, double columnHeight);
  void buildHeading(double left, double top);
  void buildControls(double right, double top);
  void onTick();
  void onAgree();
  void setTicked(bool isTicked);

  PolicyAddresses addresses_;
  Ref<ScrollView> column_;
  Group agree_;
  Shape agreePlate_;
  Text agreeText_;
  Group checkBox_;
  Shape box_;
  Shape tick_;
  // Once ticked, Agree reads white on a deep green plate.
  Color tickedText_ = _W_;
  Color tickedPlate_ = Color::hex(0x1f6b42);
  bool isTicked_ = false;
  bool hasAgreed_ = false;
  bool isHeadingPressed_ = false;
};

Ref<ConsentPanel> sia_show_privacyPolicy_2(ConsentPanelOptions options = {});
Ref<ConsentPanel> sia_show_privacyPolicy(ConsentPanelOptions options = {});  // The first form.

}  // namespace qox
