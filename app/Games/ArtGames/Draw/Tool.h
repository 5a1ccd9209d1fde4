// The run-time state of one tool kind: its config, its colour and the gradient strokes are
// painted with, plus the kind and sticker in use shared by every tool. The manager owns tools.
#pragma once
#include <memory>

#include "Games/ArtGames/Draw/EnumTools.h"
#include "Games/ArtGames/Draw/Gradient.h"
#include "Games/ArtGames/Draw/IToolable.h"
#include "engine/core/Color.h"

namespace Merrowind::ArtGames {

class ToolConfig;

class Tool : public IToolable {
public:
  /// The kind in use (reset to Crayon when the tool manager goes).
  static inline EnumTools CurrentToolType = EnumTools::Crayon;
  /// The sticker chosen on the sticker bar (reset to 0 when the tool manager goes).
  static inline int IndexCurrentStamp = 0;

  EnumTools Type = EnumTools::Crayon;

  /// A tool of a kind with its config (a default config when none); white to start with.
  Tool(EnumTools type, std::shared_ptr<ToolConfig> config);

  void SetAsCurrentTool() override;
  /// Sets the colour and rebuilds the gradient keys (the eraser keeps its config's gradient).
  void SetColor(engine::Color color);
  engine::Color GetColor() const { return _color; }
  const Gradient& GetColorGradient() const { return _colorGradient; }
  const ToolConfig& GetConfig() const { return *_config; }
  const std::shared_ptr<ToolConfig>& GetConfigPtr() const { return _config; }

private:
  void RebuildGradient();

  std::shared_ptr<ToolConfig> _config;
  engine::Color _color = engine::Color::White();
  Gradient _colorGradient;
};

}  // namespace Merrowind::ArtGames
