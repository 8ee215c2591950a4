#pragma once

namespace app::unit {

// How a lesson judges an answer.
enum class Verdict { Right, Wrong };

}  // namespace app::unit
