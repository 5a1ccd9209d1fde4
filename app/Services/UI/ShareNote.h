// A short note at the bottom of the screen that tells the user where a shared picture was kept;
// it fades out by itself. What it says is the caller's.
#pragma once
#include <string>

#include "engine/core/Component.h"

namespace Korrin::UI {

/// The note's own canvas, above the scene and below the curtain; destroyed when it has faded.
class ShareNote : public engine::Component {
public:
  /// Sorting order of the note's canvas.
  static constexpr int SORTING_ORDER = 700;
  /// Seconds the note stays fully visible.
  float HoldSeconds = 3.5f;
  /// Seconds of the fade out.
  float FadeSeconds = 0.5f;

  /// Shows text in a new note in the current scene.
  static ShareNote* Show(const std::string& text);
  /// The note for a copy kept at path, with the home folder written as "~".
  static std::string SavedText(const std::string& path, const std::string& home);

protected:
  void Update() override;

private:
  float _age = 0.0f;  // seconds
};

}  // namespace Korrin::UI
