// A screen part that can be put out of sight and back at once (while a drawing is captured,
// say). Who hides what, and when, is the screen's business.
#pragma once

namespace Merrowind::ArtGames {

class IHideable {
public:
  virtual ~IHideable() = default;
  /// Puts the part out of sight.
  virtual void HideNow() = 0;
  /// Brings the part back.
  virtual void ShowNow() = 0;
};

}  // namespace Merrowind::ArtGames
