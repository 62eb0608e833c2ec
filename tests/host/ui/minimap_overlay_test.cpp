#include <gtest/gtest.h>

#include <algorithm>

#include "../ui/ui_fixture.h"
#include "host/ui/minimap_overlay.h"
#include "host/ui/rect_transform.h"
#include "host/ui/ui_painter.h"

namespace host {
namespace {

constexpr UiRect kMap{{1000, 440}, {1240, 680}};  // 240 x 240 in the top-right corner

class MinimapOverlayTest : public UiFixture {
 protected:
  MinimapOverlayTest() {
    map.viewRadius = 100;  // 120 canvas units per 100 m: 1.2 units a metre
    map.route = {{-50, -50}, {50, -50}, {50, 50}, {-50, 50}};
    player.transform().SetPosition({10, 0, 20});
    map.playerTransform = &player.transform();
  }

  std::vector<UiDrawCommand> Painted(UiDrawCommand::Kind kind) {
    UiDrawList list;
    PaintUserInterface(&scene, list);
    std::vector<UiDrawCommand> found;
    std::copy_if(list.commands.begin(), list.commands.end(), std::back_inserter(found),
                 [kind](const UiDrawCommand& c) { return c.kind == kind; });
    return found;
  }

  MinimapOverlay& map = MakeBox(scene, canvas, "Minimap", {1, 1}, {-160, -160}, {240, 240}).AddComponent<MinimapOverlay>();
  SceneObject& player = scene.CreateObject("Dodge2");
};

TEST_F(MinimapOverlayTest, TheMapIsCentredOnTheTrackedTransformWithNorthUp) {
  const Vec2 centre = map.MapPoint(kMap, {10, 20});
  EXPECT_FLOAT_EQ(centre.x, 1120);
  EXPECT_FLOAT_EQ(centre.y, 560);
  const Vec2 east = map.MapPoint(kMap, {20, 20});  // 10 m east of the player
  const Vec2 north = map.MapPoint(kMap, {10, 30});
  EXPECT_FLOAT_EQ(east.x, 1132);
  EXPECT_FLOAT_EQ(north.y, 572);
}

TEST_F(MinimapOverlayTest, TheMapFollowsThePlayerFromFrameToFrame) {
  player.transform().SetPosition({-40, 0, 0});
  EXPECT_FLOAT_EQ(map.centre().x, -40);
  SceneObject& other = scene.CreateObject("Dodge");
  map.playerTransform = &other;  // retargeting takes an object as well as a transform
  other.transform().SetPosition({5, 0, 6});
  EXPECT_EQ(map.centre(), (Vec2{5, 6}));
}

TEST_F(MinimapOverlayTest, RouteLinesStayInsideTheMapAndDotsMarkActiveCompetitors) {
  map.viewRadius = 30;  // zoomed in: the straight at z = 25 runs off both sides of the map
  map.route = {{-100, 25}, {100, 25}, {100, -100}, {-100, -100}};
  SceneObject& near = scene.CreateObject("Adam");
  near.transform().SetPosition({15, 0, 25});
  SceneObject& benched = scene.CreateObject("Alex");
  benched.transform().SetPosition({12, 0, 22});
  benched.SetActive(false);
  SceneObject& far = scene.CreateObject("Micheal");
  far.transform().SetPosition({500, 0, 500});
  map.competitors = {&near.transform(), &benched.transform(), &far.transform()};

  const auto lines = Painted(UiDrawCommand::Kind::Line);
  ASSERT_GE(lines.size(), 2u);  // at least a route edge and the player's heading
  for (const auto& line : lines) {
    for (Vec2 p : {line.from, line.to}) {
      EXPECT_GE(p.x, kMap.min.x);
      EXPECT_LE(p.x, kMap.max.x);
      EXPECT_GE(p.y, kMap.min.y);
      EXPECT_LE(p.y, kMap.max.y);
    }
  }
  // One dot for the near competitor, a ring and a dot for the player; none off the map.
  const auto dots = Painted(UiDrawCommand::Kind::Circle);
  EXPECT_EQ(dots.size(), 3u);
}

TEST_F(MinimapOverlayTest, ADestroyedPlayerLeavesTheMapOnTheRoute) {
  scene.Destroy(player);
  host.Frames(1);
  EXPECT_FALSE(map.playerTransform);
  EXPECT_EQ(map.centre(), (Vec2{0, 0}));  // the middle of the route
  EXPECT_TRUE(Painted(UiDrawCommand::Kind::Circle).empty());
}

}  // namespace
}  // namespace host
