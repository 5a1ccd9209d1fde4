#include "Services/Ads/AdsInstance.h"

#include "engine/storage/PreferenceStore.h"

namespace Korrin::Ads {

int AdsInstance::HistorialAds() { return engine::PreferenceStore::Main().GetInt(HISTORIAL_ADS, 0); }

void AdsInstance::IncreaseHistoricalCount() {
  int count = HistorialAds();
  engine::PreferenceStore::Main().SetInt(HISTORIAL_ADS, count < 100 ? count + 1 : 0);
}

bool AdsInstance::CanShowAds() { return HistorialAds() > 8; }

}  // namespace Korrin::Ads
