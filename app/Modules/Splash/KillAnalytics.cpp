#include "Modules/Splash/KillAnalytics.h"

namespace Merrowind {
namespace {
bool g_ran = false;
}

// The engine layer has no statistics service to switch off; the step records that the run
// started the way the app expects, so start-up code can check the order.
void KillAnalytics::InitStepOne() { g_ran = true; }

bool KillAnalytics::HasRun() { return g_ran; }

}  // namespace Merrowind
