// The base of the components that hold a label or an image in the current language: an id from
// an enumeration, the target on the same object, and a refresh each time it is shown.
#pragma once
#include <string>

#include "Services/Localization/ILocalized.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Korrin::Localization {

/// Keeps a TTarget (label, image) on its object in the current language under the id idList.
/// TId is an id enumeration with an IdName overload (LocalizationIds, LocalizationSpritesIds).
template <class TId, class TTarget>
class LocalizeResource : public engine::Component, public ILocalized {
public:
  /// Scene data: which resource to show.
  TId idList{};

  /// Chooses the resource; it takes effect when the component is created, so call it before
  /// the object is first activated.
  virtual void SetId(TId id) { idList = id; }
  /// The id string in use (set when the component was created).
  const std::string& GetId() const { return _id; }
  /// The label or image driven, or nullptr.
  TTarget* GetTarget() const { return _component.Get(); }
  void SetLocalizedResource() override {}

protected:
  void Awake() override {
    _id = std::string(IdName(idList));
    _component = GetComponent<TTarget>();
  }
  void OnEnable() override { SetLocalizedResource(); }

  /// The enumerator's name, derived from idList when created.
  std::string _id;
  engine::Ref<TTarget> _component;
};

}  // namespace Korrin::Localization
