/*
 * Keeps a tool's gradient in step with its kind and colour: the constructor and SetColor both
 * finish by rebuilding it. Selecting a tool goes through the manager while one exists, otherwise
 * it writes the shared kind directly.
 */
#include "Games/ArtGames/Draw/Tool.h"

#include "Games/ArtGames/Draw/DrawToolManager.h"
#include "Games/ArtGames/Draw/ToolConfig.h"

namespace Merrowind::ArtGames {

Tool::Tool(EnumTools type, std::shared_ptr<ToolConfig> config)
    : Type(type), _config(config ? std::move(config) : std::make_shared<ToolConfig>()) {
  RebuildGradient();
}

void Tool::SetAsCurrentTool() {
  if (DrawToolManager::Instance)
    DrawToolManager::Instance->ChangeToolToType(Type);
  else
    CurrentToolType = Type;
}

void Tool::SetColor(engine::Color color) {
  _color = color;
  RebuildGradient();
}

// For Borrador a new colour is still stored, but the gradient ignores it.
void Tool::RebuildGradient() {
  if (Type == EnumTools::Borrador)
    _colorGradient = _config->ColorGradient;
  else
    _colorGradient = Gradient::Solid(_color, Gradient::Mode::Fixed);
}

}  // namespace Merrowind::ArtGames
