// Which fixed demonstration a TutorialController plays.
#pragma once
#include <cstdint>

namespace Merrowind {

enum class TypeTutorial : int32_t { Move = 0, Press = 1, SwipeMenu = 2, MagicPaint = 3, Pixel = 4, Maze = 5 };

}  // namespace Merrowind
