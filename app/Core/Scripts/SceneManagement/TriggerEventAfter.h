// Raises its authored callbacks once, a few seconds after its first frame; the same behaviour
// as ChangeSceneAfter under the name screens use when no scene change is involved.
#pragma once
#include "Core/Scripts/SceneManagement/ChangeSceneAfter.h"

namespace Merrowind {

class TriggerEventAfter : public ChangeSceneAfter {};

}  // namespace Merrowind
