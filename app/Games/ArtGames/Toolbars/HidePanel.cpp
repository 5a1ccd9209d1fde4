/*
 * Hiding switches the whole object, so its children disappear and return with it.
 */
#include "Games/ArtGames/Toolbars/HidePanel.h"

#include "engine/core/GameObject.h"

namespace Merrowind::ArtGames {

void HidePanel::HideNow() { GetGameObject()->SetActive(false); }

void HidePanel::ShowNow() { GetGameObject()->SetActive(true); }

}  // namespace Merrowind::ArtGames
