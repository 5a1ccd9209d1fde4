// The base of the components that act on a gate's outcome (change scene, share, close).
// The gate itself is ParentalControl's.
#pragma once
#include "Modules/Parental/IParental.h"
#include "engine/core/Component.h"

namespace Merrowind {

/// A gate response; put on any object and list it in ParentalControl::_responses.
class ParentalResponses : public engine::Component, public IParental {};

}  // namespace Merrowind
