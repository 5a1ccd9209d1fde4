// One strip of the tool bars: the buttons of one tool (a palette, or the stickers of a set)
// laid out left to right, the chosen one raised, shown only while its tool is the chosen strip.
#pragma once
#include <vector>

#include "Games/ArtGames/Draw/EnumTools.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Merrowind::ArtGames {

class ToolBarSlider;
class ToolUI;

class ToolsBar : public engine::Component {
public:
  // Scene data.
  /// Distance between button centres, canvas units (0: each button's own width).
  float spacing = 0.0f;
  /// Space before the first and after the last button, canvas units.
  float padding = 0.0f;

  /// The chosen button, or none.
  engine::Ref<ToolUI> currentToolButtonSelected;

  /// Raises button index, gives its colour to the current tool and tints the selectors with it.
  void SelectButtonTool(int index);
  /// Raises sticker button index.
  void SelectButtonStampTool(int index);
  /// Lowers the chosen button; none is chosen afterwards.
  void DeselectTool();
  /// Appends a button at the strip's end and widens the strip to hold it.
  void AddToolButton(ToolUI* button);
  /// Shows the strip exactly while it is the chosen one; becoming chosen makes its tool current.
  void OnUpdateSelection();
  /// Makes the strip the chosen one or not, then OnUpdateSelection.
  void SetSelected(bool selected);
  bool IsToolSelected() const { return _isToolSelected; }
  void SetType(EnumTools type) { _type = type; }
  EnumTools Type() const { return _type; }
  ToolBarSlider* Slider() const { return _slider.Get(); }
  const std::vector<engine::Ref<ToolUI>>& ToolButtons() const { return _toolButtons; }
  /// Index of the chosen button, -1 for none.
  int SelectedIndex() const;

protected:
  void Awake() override;

private:
  /// Raises button index after lowering the chosen one; nullptr when out of range.
  ToolUI* Raise(int index);

  EnumTools _type = EnumTools::Crayon;
  bool _isToolSelected = false;
  std::vector<engine::Ref<ToolUI>> _toolButtons;
  engine::Ref<ToolBarSlider> _slider;
};

}  // namespace Merrowind::ArtGames
