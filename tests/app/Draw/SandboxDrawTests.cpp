/*
 * Uses the drawing sandbox as a player would: it taps a tool and a colour button, drags across the
 * page, and then looks at the stroke that came out. One test reads the renderer's settings for
 * each tool, the other reads a pixel from a screenshot and then taps undo.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Core/Scripts/App/AppStart.h"
#include "Games/ArtGames/Draw/DrawToolManager.h"
#include "engine/app/TestHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/image/CpuImage.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

using namespace Merrowind;
using namespace Merrowind::ArtGames;
using namespace engine;

namespace {

class SandboxDraw : public ::testing::Test {
protected:
  SandboxDraw() {
    host.Start([] { AppStart::LaunchInto("Sandbox/Draw"); });
    host.StepSeconds(0.2f);
  }
  LineRenderer* DrawWith(const std::string& tool, int colour, float y) {
    // EXPECT is used because this helper returns a value, and ASSERT works only in functions that
    // return void. A missed button is therefore reported and the drag still goes ahead.
    EXPECT_TRUE(host.TapObject("Canvas/Bars/Tools/" + tool));
    EXPECT_TRUE(host.TapObject("Canvas/Bars/Colors/Color_" + std::to_string(colour)));
    host.Drag({420, y}, {860, y}, 0.4f);
    host.Step();
    auto lines = host.GetWorld().FindObjectsOfType<LineRenderer>();
    // The last line found is taken as the new stroke, which relies on the world listing objects in
    // the order they were made.
    return lines.empty() ? nullptr : lines.back();
  }
  TestHost host;
};

struct ToolCase {
  const char* button;
  const char* texture;  // empty: plain
  float width;
};

}  // namespace

TEST_F(SandboxDraw, EachToolPaintsWithItsOwnTextureWidthAndTheChosenColour) {
  const ToolCase cases[] = {{"Tool_Crayon", "ArtGames/CrayonGrain", 0.34f},
                            {"Tool_Pencil", "ArtGames/PencilGrain", 0.14f},
                            {"Tool_Brush", "ArtGames/BrushSoft", 0.6f},
                            {"Tool_Eraser", "", 0.7f}};
  // Each tool draws 100 px below the one before, at 200, 300, 400 and 500, so the strokes stay
  // apart.
  float y = 200;
  for (const ToolCase& c : cases) {
    SCOPED_TRACE(c.button);
    LineRenderer* r = DrawWith(c.button, 4, y);  // blue
    ASSERT_NE(r, nullptr);
    EXPECT_FLOAT_EQ(r->startWidth, c.width);
    EXPECT_GT(r->numCapVertices, 0);
    if (*c.texture) {
      EXPECT_EQ(r->texture, Resources::Load<Texture>(c.texture));
      EXPECT_EQ(r->textureMode, LineRenderer::LineTextureMode::Tile);
      // Little red and much blue is enough to show that the chosen colour arrived, without tying
      // the test to the exact shade.
      EXPECT_LT(r->startColor.r, 0.3f);
      EXPECT_GT(r->startColor.b, 0.8f);
    } else {
      EXPECT_EQ(r->texture, nullptr);
      EXPECT_EQ(r->startColor, Color::White());  // the eraser ignores the colour
    }
    y += 100;
  }
}

TEST_F(SandboxDraw, AStrokeShowsOnThePageInItsColourAndUndoTakesItAway) {
  ASSERT_NE(DrawWith("Tool_Brush", 0, 360), nullptr);  // red
  const std::string shot = host.DataDir() + "/stroke.png";
  ASSERT_TRUE(host.Screenshot(shot));
  auto image = CpuImage::LoadFile(shot);
  ASSERT_TRUE(image);
  // The drag ran from x = 420 to 860 at y = 360, so its midpoint lies at (640, 360), under the
  // stroke. The bounds ask for a clearly red pixel, not an exact value.
  Color32 px = image->GetPixel(640, 360);
  EXPECT_GT(px.r, 180);
  EXPECT_LT(px.g, 110);
  ASSERT_TRUE(host.TapObject("Canvas/Bars/Undo"));
  EXPECT_TRUE(host.GetWorld().FindObjectsOfType<LineRenderer>().empty());
}
