// Easing curves for tweens: the Penner set, mapping linear progress to eased progress.
// Which curve a tween uses, and how time reaches it, is the tween's business.
#pragma once
#include <optional>
#include <string_view>

namespace engine {

/// The standard Penner easing curves; each family lists In, Out, InOut in that order.
// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// Penner easing: maps t in [0,1] to eased progress, exactly 0 and 1 at the ends (Back/Elastic overshoot).
float Evaluate(Ease ease, float t);
/// The enumerator's name ("OutBack"), for logs and data files.
std::string_view EaseName(Ease ease);
/// The curve named name ("OutBack"), or nothing when no curve has that name.
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace engine
