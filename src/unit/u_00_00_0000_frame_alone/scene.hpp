#pragma once

#include "src/frame/scene_frame.hpp"

namespace app {

// The frame with nothing of its own: the black backdrop and the slide back button. A pattern for new lessons.
class FrameAlone final : public SceneFrame {
 public:
  static constexpr std::string_view kName = "src.unit.u_00_00_0000";

  explicit FrameAlone(const SceneParams& params) : SceneFrame({}, params) {}
};

}  // namespace app
