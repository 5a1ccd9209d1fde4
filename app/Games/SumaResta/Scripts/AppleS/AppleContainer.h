// One heap of apples: how many of them this task shows, their colour, the routine that brings
// them in one by one and the one that takes the last ones away (empties them).
#pragma once
#include <vector>

#include "Games/SumaResta/Scripts/AppleS/ColorApples.h"
#include "engine/core/Component.h"

namespace Merrowind::Pandelby::SumaResta {

class Apple;

class AppleContainer : public engine::Component {
public:
  /// Seconds between two apples coming in or going away.
  static constexpr float APPLE_STEP = 0.45f;
  /// The highest apple index the taking away reaches.
  static constexpr int MAX_INDEX = 20;

  /// Scene data: the apples, in the order they come in.
  std::vector<engine::Ref<Apple>> apples;
  /// How many apples this task shows.
  int applesTotal = 0;
  /// Scene data: the heap's colour.
  ColorApples appleColor = ColorApples::orange;
  std::vector<int> listIndexBited;

  /// Every apple takes the heap's colour.
  void SetColorType();
  /// Every apple takes the heap's colour and is whole and uncounted again.
  void SetDefault();
  /// Sets how many apples this task shows and hides them all (stopping an earlier reveal or removal).
  void SetApplesToShow(int amount);
  /// Seconds the reveal of applesTotal apples takes, with a pause after it.
  float GetTimeToShowApples() const;
  /// Seconds the removal of amount apples takes, with a pause after it.
  float GetTimeToShowApplesResta(int amount) const;
  /// Brings the apples in, one every 0.45 s.
  void DisplayApples();
  /// Empties the last numberToRest apples of the heap, one every 0.45 s.
  void UpdateRestaApples(int numberToRest);
  /// Apples that are eaten become whole and uncounted; empty ones stay empty.
  void ResetStates();
  /// Stops the reveal or removal under way.
  void StopChanges();

private:
  engine::Routine Reveal();
  engine::Routine Remove(int numberToRest);
  Apple* At(int index) const;

  engine::RoutineHandle _changes;
};

}  // namespace Merrowind::Pandelby::SumaResta
