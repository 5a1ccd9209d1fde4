/*
 * Passes a click on this object's button to the current DrawToolManagerUI as a page move; without
 * a controller the click does nothing.
 */
#include "Games/ArtGames/Toolbars/ToolbarButtonSlide.h"

#include "Games/ArtGames/Toolbars/DrawToolManagerUI.h"
#include "engine/ui/Button.h"

namespace Merrowind::ArtGames {

void ToolbarButtonSlide::Awake() {
  if (auto* button = GetComponent<engine::Button>()) button->onClick.Add([this] { OnClick(); }, this);
}

void ToolbarButtonSlide::OnClick() {
  if (DrawToolManagerUI::Instance) DrawToolManagerUI::Instance->SlideBar(_right);
}

}  // namespace Merrowind::ArtGames
