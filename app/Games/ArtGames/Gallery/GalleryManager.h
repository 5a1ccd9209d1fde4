// The picture gallery screen's manager: loads the chosen category's pictures with their saved
// thumbnails, lays them out six to a page, opens on the page of the last chosen picture and
// hands a tapped picture to the drawing screen.
#pragma once
#include <memory>

#include "Core/Scripts/Carrousel/CarrouselManager.h"
#include "Games/ArtGames/Gallery/CarrouselDraws.h"

namespace Merrowind {
class ClickBlocker;
}

namespace Merrowind::ArtGames {

class DrawData;
class DrawModule;
class GalleryModule;

class GalleryManager : public CarrouselManager<CarrouselDraws> {
public:
  /// Preference key (int) of the page of the last opened picture.
  static constexpr const char* GALLERY_LAST_PAGE = "GalleryLastPage";
  /// Seconds between a tap and the change of scene.
  static constexpr float CHANGE_DELAY = 1.0f;

  static inline GalleryManager* Instance = nullptr;

  std::shared_ptr<GalleryModule> galleryModule;
  /// Carries the chosen picture to the drawing screen.
  std::shared_ptr<DrawModule> drawModule;
  int _maxPerPage = 6;
  ClickBlocker* _blockClicker = nullptr;
  int _totalDraws = 0;
  /// Page count.
  int _totalItems = 0;

  /// Remembers the page, hands the picture to the drawing module and opens the drawing screen.
  void OnSelectDraw(std::shared_ptr<DrawData> draw);
  /// The stored page of the last opened picture, 0 when absent.
  int LastPage() const;
  /// Forgets the stored page (for buttons that leave the gallery).
  void CleanLastPage();
  /// Makes one page per six pictures.
  void InstantiateItems() override;
  /// Gives each page its pictures.
  void SetInformation();

protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace Merrowind::ArtGames
