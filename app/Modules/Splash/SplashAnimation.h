// Picks the splash's intro animation: the item of the first active dated period, otherwise
// the next one of the rotation, remembered across launches.
#pragma once
#include <chrono>
#include <cstdint>
#include <vector>

#include "Modules/Splash/AnimationSplashPeriod.h"
#include "engine/core/Component.h"

namespace Merrowind {

class SplashAnimation : public engine::Component {
public:
  static constexpr const char* LAST_INDEX_ANIMATION = "LAST_INDEX_ANIMATION_DISPLAY";

  /// The rotation, in order.
  std::vector<engine::Ref<AnimationSplashItem>> Animations;
  std::vector<AnimationSplashPeriod> _animationPeriods;
  /// Pretend the date is (this year, MonthTest, dayTest).
  bool _isTesting = false;
  int32_t dayTest = 1;
  int32_t MonthTest = 1;

  void ShowAnimation();
  AnimationSplashItem* GetTodayAnimation();
  bool CheckForPeriods();
  std::chrono::year_month_day GetDayToCheck() const;
  AnimationSplashItem* GetRandomAnimToShow();
  int GetRandomIndex();

protected:
  void Awake() override;

private:
  engine::Ref<AnimationSplashItem> _animationToShow;
};

}  // namespace Merrowind
