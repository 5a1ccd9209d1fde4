// How a looping tween starts its next loop. The loop count and timing are the tween's;
// this only names the three ways a loop may begin.
#pragma once

namespace engine {

/// How each loop after the first begins.
enum class LoopType {
  Restart,      ///< jumps back to the start value and plays forward again
  Yoyo,         ///< plays backwards to the start value, then forwards, and so on
  Incremental,  ///< each loop continues from the end of the last one by the same change
};

}  // namespace engine
