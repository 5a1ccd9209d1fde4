// The authored numbers of one learning game: how many right answers win it and how many
// candidates each stage offers. A read-only data asset shared by the scene's manager.
#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>

namespace Merrowind::Learning {

class GameSetup {
public:
  GameSetup() = default;
  GameSetup(int stages, int choisesElement) : _stages(stages), _choisesElement(choisesElement) {}

  /// Right answers that complete one game.
  int Stages() const { return _stages; }
  /// Candidate values offered per stage (one per answer button).
  int ChoisesElement() const { return _choisesElement; }

  /// Reads {"stages": N, "choisesElement": M}; a missing field keeps its default.
  static std::shared_ptr<GameSetup> FromJson(const nlohmann::json& json);
  /// Lets Resources::Load<GameSetup> read the asset; safe to call more than once.
  static void RegisterReader();

private:
  int _stages = 5;
  int _choisesElement = 4;
};

}  // namespace Merrowind::Learning
