// An object in the undo history that keeps its own index there (stickers use it to erase
// themselves). The history renumbers these after an entry is deleted.
#pragma once

namespace Merrowind::ArtGames {

class IHistoryNumbered {
public:
  virtual ~IHistoryNumbered() = default;
  /// Takes index as the object's position in the history list.
  virtual void SetHistoryIndex(int index) = 0;
};

}  // namespace Merrowind::ArtGames
