// The undo list of a drawing: strokes and stickers in the order made, a pointer to the newest
// one in effect, hiding on undo and discarding undone entries when something new is added.
#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace Merrowind::ArtGames {

class History : public engine::Component {
public:
  enum class EType { Object = 0, Color = 1 };
  struct Element {
    EType type = EType::Object;
    /// The stroke or sticker object.
    engine::Ref<engine::Transform> transform;
    /// Unused by Object entries.
    engine::Color color = engine::Color::Clear();
    int sortingOrder = 0;
  };

  /// Index of the newest entry in effect; -1 when none.
  int pointer = -1;
  std::vector<Element> pool;

  /// Hides the newest entry in effect (re-applying its sorting order) and steps back.
  void UnDo();
  /// Discards every undone entry (destroying their objects), then appends element as the newest.
  void AddToPool(Element element);
  /// Drops the last entry and steps the pointer back; the caller destroys its object.
  void RemoveLastElement();
  /// Empties the list.
  void CleanPool();
  /// Destroys and removes the entry at index (in effect only), discards the undone ones and
  /// renumbers the numbered objects left.
  void DeletePointer(int index);
  int Pointer() const { return pointer; }

private:
  void DiscardUndone();
};

}  // namespace Merrowind::ArtGames
