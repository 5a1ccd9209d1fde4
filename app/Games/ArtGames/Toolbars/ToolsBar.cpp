/*
 * Lays out the buttons of one strip and tracks which of them is raised. Both selecting calls go
 * through Raise, which swaps the raised button; the colour one then passes the button's colour to
 * the tool manager and the selectors, while the sticker one stops there. An index is a button's
 * position in the order of adding, so buttons must be added before they can be selected. Showing
 * or hiding the strip leaves the raised button as it is.
 */
#include "Games/ArtGames/Toolbars/ToolsBar.h"

#include "Games/ArtGames/Draw/DrawToolManager.h"
#include "Games/ArtGames/Toolbars/DrawToolManagerUI.h"
#include "Games/ArtGames/Toolbars/ToolBarSlider.h"
#include "Games/ArtGames/Toolbars/ToolUI.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Merrowind::ArtGames {

void ToolsBar::Awake() { _slider = GetComponent<ToolBarSlider>(); }

int ToolsBar::SelectedIndex() const {
  // The selection is tested first, so having none gives -1 even if an entry of the list is empty
  // too.
  for (size_t i = 0; i < _toolButtons.size(); ++i)
    if (currentToolButtonSelected && _toolButtons[i] == currentToolButtonSelected) return static_cast<int>(i);
  return -1;
}

ToolUI* ToolsBar::Raise(int index) {
  if (index < 0 || index >= static_cast<int>(_toolButtons.size())) return nullptr;
  ToolUI* button = _toolButtons[static_cast<size_t>(index)].Get();
  if (!button) return nullptr;
  // Choosing the raised button again skips the lowering but still calls Select(true) on it.
  if (ToolUI* previous = currentToolButtonSelected.Get(); previous && previous != button) previous->Select(false);
  button->Select(true);
  currentToolButtonSelected = button;
  return button;
}

void ToolsBar::SelectButtonTool(int index) {
  ToolUI* button = Raise(index);
  if (!button) return;
  if (DrawToolManager::Instance) DrawToolManager::Instance->ChangeToolColor(button->Color());
  if (DrawToolManagerUI::Instance) DrawToolManagerUI::Instance->UpdateToolsSelectorColor(button->Color());
}

void ToolsBar::SelectButtonStampTool(int index) { Raise(index); }

void ToolsBar::DeselectTool() {
  if (ToolUI* previous = currentToolButtonSelected.Get()) previous->Select(false);
  currentToolButtonSelected.Reset();
}

void ToolsBar::AddToolButton(ToolUI* button) {
  if (!button) return;
  auto* strip = dynamic_cast<engine::RectTransform*>(GetTransform());
  auto* rt = dynamic_cast<engine::RectTransform*>(button->GetTransform());
  const float step = spacing > 0.0f ? spacing : (rt ? rt->GetSize().x : 100.0f);
  const int i = static_cast<int>(_toolButtons.size());
  _toolButtons.emplace_back(button);
  if (rt) {
    rt->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    // With padding 10 and spacing 100, the first two buttons go to x 60 and 160, and the strip
    // becomes 220 wide.
    rt->SetAnchoredPosition({padding + step * (static_cast<float>(i) + 0.5f), rt->GetAnchoredPosition().y});
  }
  if (strip)
    strip->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                     2.0f * padding + step * static_cast<float>(_toolButtons.size()));
}

void ToolsBar::SetSelected(bool selected) {
  _isToolSelected = selected;
  OnUpdateSelection();
}

void ToolsBar::OnUpdateSelection() {
  if (GetGameObject()->IsActiveSelf() != _isToolSelected) GetGameObject()->SetActive(_isToolSelected);
  // Runs on every call while selected, even when the strip was already showing.
  if (_isToolSelected && DrawToolManager::Instance) DrawToolManager::Instance->ChangeToolToType(_type);
}

}  // namespace Merrowind::ArtGames
