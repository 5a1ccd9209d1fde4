// The parent of a drawing's stickers and the keeper of its undo history and sorting orders,
// so every new stroke or sticker lies above all earlier ones. Making strokes is the tool manager's.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace Merrowind::ArtGames {

class History;

class DrawingContents : public engine::Component {
public:
  /// The order given to the newest stroke or sticker (0 before the first).
  int currentSortingOrder = 0;

  /// Takes the next sorting order and records obj with it as the newest history entry.
  void AddObjectToHistory(engine::Transform* obj);
  /// Records obj with an order already taken by IncreaseSortingOrder.
  void AddObjectToHistory(engine::Transform* obj, int sortingOrder);
  /// Takes the next sorting order without a history entry; returns it.
  int IncreaseSortingOrder();
  /// Gives back an order taken by IncreaseSortingOrder when nothing used it since.
  void ReleaseSortingOrder(int sortingOrder);
  /// Empties the history, destroys every child and every recorded object, restarts the orders.
  void CleanAll();
  /// Destroys every child object.
  void CleanChilds();
  History* GetHistory() const { return _history.Get(); }

protected:
  void Awake() override;

private:
  engine::Ref<History> _history;
};

}  // namespace Merrowind::ArtGames
