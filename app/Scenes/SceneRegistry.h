// One line registers a scene builder under its name when the program starts.
#pragma once
#include "engine/core/World.h"

#define PANDELBY_CONCAT_INNER(a, b) a##b
#define PANDELBY_CONCAT(a, b) PANDELBY_CONCAT_INNER(a, b)
/// Registers builder as the scene called name.
#define PANDELBY_SCENE(name, builder) \
  static const bool PANDELBY_CONCAT(g_sceneRegistered_, __LINE__) = (engine::World::RegisterScene(name, builder), true)
