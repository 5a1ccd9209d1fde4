/*
 * Chooses one intro animation as the component wakes and shows it. A dated period wins over the
 * rotation, and the rotation moves on only when no period is active.
 */
#include "Modules/Splash/SplashAnimation.h"

#include <ctime>

#include "Modules/Splash/AnimationSplashItem.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"

namespace Merrowind {

using namespace std::chrono;

void SplashAnimation::Awake() { ShowAnimation(); }

void SplashAnimation::ShowAnimation() {
  AnimationSplashItem* item = GetTodayAnimation();
  if (!item) return;
  item->Show();
  engine::Log::Info("Animation to show: " + item->GetName());
}

AnimationSplashItem* SplashAnimation::GetTodayAnimation() {
  return CheckForPeriods() ? _animationToShow.Get() : GetRandomAnimToShow();
}

bool SplashAnimation::CheckForPeriods() {
  year_month_day d = GetDayToCheck();
  for (const auto& p : _animationPeriods) {
    if (p.Period.IsActive(d)) {
      // The first match ends the search, so the order of the list decides between overlapping
      // periods.
      _animationToShow = p.AnimationItem;
      return true;
    }
  }
  return false;
}

year_month_day SplashAnimation::GetDayToCheck() const {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0.
  int y = local.tm_year + 1900;
  if (_isTesting) return EventPeriod::SafeDate(y, MonthTest, dayTest);
  return year{y} / month{static_cast<unsigned>(local.tm_mon + 1)} / day{static_cast<unsigned>(local.tm_mday)};
}

AnimationSplashItem* SplashAnimation::GetRandomAnimToShow() {
  if (Animations.empty()) return nullptr;
  return Animations[static_cast<size_t>(GetRandomIndex())].Get();
}

int SplashAnimation::GetRandomIndex() {
  auto& prefs = engine::PreferenceStore::Main();
  int last = prefs.GetInt(LAST_INDEX_ANIMATION, -1);
  // With three animations, a stored 0 gives 1 and a stored 2 wraps to 0. The default of -1 starts
  // at 0, and an index left from a longer list also returns to 0.
  int next = last + 1 >= 0 && last + 1 < static_cast<int>(Animations.size()) ? last + 1 : 0;
  prefs.SetInt(LAST_INDEX_ANIMATION, next);
  return next;
}

}  // namespace Merrowind
