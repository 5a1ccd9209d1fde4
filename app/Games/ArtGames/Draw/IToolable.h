// Something that can be made the tool in use. The tool manager decides what "in use" means.
#pragma once

namespace Merrowind::ArtGames {

class IToolable {
public:
  virtual ~IToolable() = default;
  /// Makes this tool's kind the current kind.
  virtual void SetAsCurrentTool() = 0;
};

}  // namespace Merrowind::ArtGames
