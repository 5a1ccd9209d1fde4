#include "Games/ArtGames/Toolbars/ToolsContainer.h"

#include "engine/anim/Animator.h"

namespace Merrowind::ArtGames {

void ToolsContainer::Awake() { _anim = GetComponent<engine::Animator>(); }

void ToolsContainer::Show(bool show) {
  isShow = show;
  if (_anim && _anim->HasParameter(SHOW)) _anim->SetBool(SHOW, show);
}

// Only the look changes: isShow stays the drawing's state, so a capture's hiding is not undone by
// the tool manager showing the bars again on every frame without a finger down.
void ToolsContainer::HideNow() {
  if (_anim && _anim->HasParameter(SHOW)) _anim->SetBool(SHOW, false);
}

void ToolsContainer::ShowNow() {
  if (_anim && _anim->HasParameter(SHOW)) _anim->SetBool(SHOW, isShow);
}

}  // namespace Merrowind::ArtGames
