// The step before the first scene: our engine gathers no usage statistics of its own, and
// this keeps it that way for the whole run.
#pragma once

namespace Merrowind {

class KillAnalytics {
public:
  /// Runs before the first scene loads.
  static void InitStepOne();
  /// True once the step has run.
  static bool HasRun();
};

}  // namespace Merrowind
