// The numbers game: hear a number, count the pictures, drag the matching number onto the box.
#include "Games/Learning/Prefabs/LearningPrefabs.h"
#include "Scenes/SceneRegistry.h"

namespace Merrowind {
namespace {

void BuildNumeros() { Learning::LearningPrefabs::Numbers(Learning::LearningPrefabs::NumerosOptions()); }

}  // namespace

PANDELBY_SCENE(Learning::LearningPrefabs::NUMEROS_SCENE, BuildNumeros);

}  // namespace Merrowind
