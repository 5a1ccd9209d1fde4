// The tool-bar controller of a drawing screen: builds one strip per tool (a palette, or the
// stickers of the set) with its selector, keeps the chosen strip, button, eraser and sticker,
// hides the bars while a finger draws and places stickers. The drawing itself is the tool manager's.
#pragma once
#include <memory>
#include <vector>

#include "Games/ArtGames/Draw/IDrawToolsUI.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {
class CanvasGroup;
class Transform;
}  // namespace engine

namespace Merrowind {
class ToggleButton;
}

namespace Merrowind::ArtGames {

class ToolData;
class ToolSelector;
class ToolsBar;
class ToolsColors;
class ToolsContainer;

class DrawToolManagerUI : public engine::Component, public IDrawToolsUI {
public:
  static inline DrawToolManagerUI* Instance = nullptr;

  // Scene data.
  std::shared_ptr<ToolsColors> _colors;
  /// One strip each, in this order.
  std::vector<std::shared_ptr<ToolData>> _toolsData;
  std::shared_ptr<ToolData> _toolEraserData;
  /// A button of a strip (a ToolUI), a strip (a ToolsBar with its ToolBarSlider), a selector.
  engine::Prefab _toolUiPrefab;
  engine::Prefab _toolbarPrefab;
  engine::Prefab _toolSelectorPrefab;
  engine::Ref<engine::Transform> _toolBarParent;
  engine::Ref<engine::Transform> _toolSelectorParent;
  /// The group of the sticker handles: hit-tested only for the eraser and sticker kinds.
  engine::Ref<engine::CanvasGroup> stampsCanvasGroup;
  /// State 1 (on) shows it pressed.
  engine::Ref<ToggleButton> _eraserBtn;
  /// True: colour strips with selectors; false: sticker strips.
  bool UseLines = true;
  /// Distance between selector centres down the column, canvas units.
  float selectorSpacing = 150.0f;

  /// The chosen strip (none before the bars are built).
  ToolsBar* CurrentToolBar() const;
  /// The chosen strip's selector (none in sticker mode).
  ToolSelector* CurrentSelector() const;
  /// Chooses button index of the chosen strip: its colour goes to its tool, the eraser lets go.
  void ChangeToolButtonSelected(int index);
  /// The same as ChangeToolButtonSelected (the buttons' click).
  void OnPressToolButton(int index) { ChangeToolButtonSelected(index); }
  /// The next strip (after the last, the first), keeping the palette position.
  void ChangeToNextToolBar();
  /// Strip index, keeping the palette position.
  void ChangeToolbarToIndex(int index);
  /// Pages the chosen strip forward (true) or back.
  void SlideBar(bool right);
  /// Chooses sticker index on the sticker strip.
  void ChangeStampToolSelected(int index);
  /// Chooses sticker index from the stickers panel.
  void SelectStamp(int index);
  /// Makes the eraser current and shows its button pressed.
  void EraserButtonPress();
  /// Tints every selector.
  void UpdateToolsSelectorColor(engine::Color color);
  /// Raises the chosen strip's selector.
  void SelectCurrentToolSelector();
  /// Lowers every selector.
  void DeselectAllToolSelectors();

  // IDrawToolsUI.
  /// Slides every tool container whose state differs in or out.
  void ShowToolbars(bool show) override;
  void SetStampsRaycast(bool receiveTouches) override;
  /// Plays the sticker sound, makes a handle and an anchor at the point and records the anchor.
  void PlaceStamp(engine::Vector3 worldPoint) override;

  const std::vector<engine::Ref<ToolsBar>>& ToolBars() const { return _toolBars; }
  const std::vector<engine::Ref<ToolSelector>>& ToolSelectors() const { return _toolSelectors; }
  const std::vector<engine::Ref<ToolsContainer>>& ToolsContainers() const { return _toolsContainer; }
  int IndexToolBarSelected() const { return _indexToolBarSelected; }
  int IndexToolButtonSelected() const { return _indexToolButtonSelected; }
  /// Whether the eraser button shows pressed.
  bool EraserPressed() const;

protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

private:
  void BuildBars();
  void SetEraserState(bool pressed);
  void ShowStrip(int index);

  std::vector<engine::Ref<ToolsBar>> _toolBars;
  std::vector<engine::Ref<ToolSelector>> _toolSelectors;
  std::vector<engine::Ref<ToolsContainer>> _toolsContainer;
  int _indexToolBarSelected = 0;
  int _indexToolButtonSelected = 0;
};

}  // namespace Merrowind::ArtGames
