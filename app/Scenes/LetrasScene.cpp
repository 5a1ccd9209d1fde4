// The letters game: hear a letter, drag the button with the same letter onto the box.
#include "Games/Learning/Prefabs/LearningPrefabs.h"
#include "Scenes/SceneRegistry.h"

namespace Merrowind {
namespace {

void BuildLetras() { Learning::LearningPrefabs::Letras(Learning::LearningPrefabs::LetrasOptions()); }

}  // namespace

PANDELBY_SCENE(Learning::LearningPrefabs::LETRAS_SCENE, BuildLetras);

}  // namespace Merrowind
