// Small builders the scene files share: canvases, pictures, panels, labels and buttons laid
// out on the 1920x1080 reference canvas, so a scene reads as a list of what is on screen.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace Merrowind {
class SceneManagerController;
}

namespace Merrowind::Kit {

/// The reference canvas size, canvas units.
constexpr engine::Vector2 REFERENCE{1920.0f, 1080.0f};

/// A screen-space canvas scaled from the reference to the screen. fitTablets picks width or
/// height by the screen's shape (so 4:3 tablets keep the whole width); otherwise it always
/// matches the height.
engine::GameObject* Canvas(const std::string& name, int sortingOrder, bool fitTablets = true);
/// An empty UI object; anchor is both anchors (0..1 of the parent), pos the anchored position.
engine::RectTransform* Node(engine::Transform* parent, const std::string& name,
                            engine::Vector2 anchor = {0.5f, 0.5f}, engine::Vector2 pos = {},
                            engine::Vector2 size = {100.0f, 100.0f});
/// Stretches an object over its whole parent.
engine::RectTransform* Stretch(engine::RectTransform* rt);
/// A picture at its native size times scale.
engine::Image* Picture(engine::Transform* parent, const std::string& name, const std::string& sprite,
                       engine::Vector2 anchor, engine::Vector2 pos, float scale = 1.0f);
/// A nine-sliced picture of the given size.
engine::Image* Panel(engine::Transform* parent, const std::string& name, const std::string& sprite,
                     engine::Vector2 anchor, engine::Vector2 pos, engine::Vector2 size);
/// A background that covers its canvas whatever the screen's shape.
engine::Image* Background(engine::Transform* canvas, const std::string& sprite);
/// A full-screen dark veil that also catches touches behind a popup.
engine::Image* Dim(engine::Transform* parent, float alpha = 0.55f);
/// A centred label in the children's font with a soft outline.
engine::Text* Label(engine::Transform* parent, const std::string& name, const std::string& text, int fontSize,
                    engine::Color color, engine::Vector2 anchor, engine::Vector2 pos, engine::Vector2 box,
                    bool bold = true);
/// A nine-sliced button with a label; onClick runs when it is tapped.
engine::Button* TextButton(engine::Transform* parent, const std::string& name, const std::string& sprite,
                           const std::string& label, engine::Vector2 anchor, engine::Vector2 pos,
                           engine::Vector2 size, std::function<void()> onClick);
/// A picture that is a button.
engine::Button* IconButton(engine::Transform* parent, const std::string& name, const std::string& sprite,
                           engine::Vector2 anchor, engine::Vector2 pos, float scale, std::function<void()> onClick);

/// One page dot of a carousel (a PointSlider with the on and off pictures), for PointSelector.
engine::GameObject* PageDot(engine::Transform* parent);
/// The scene flow of a screen opened from the menu: its controller (the curtain opens on it,
/// back leads to "MainMenu", the play time is sent as gameName when leaving), its advertising
/// hook, and a round back button in the top-left corner of parent.
SceneManagerController* GameFlow(engine::Transform* parent, const std::string& gameName);

}  // namespace Merrowind::Kit
