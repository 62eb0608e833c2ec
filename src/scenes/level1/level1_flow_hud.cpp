/*
 * Builds the HUD canvas with its minimap, pause button and go sign, and returns pointers to them
 * for the level flow to wire up. BuildFlowHud makes the canvas first, because parents must exist
 * before their children; the minimap hangs in the PositionCamera frame, which the start sequence
 * also receives. Sizes and colours come from FlowUi, while the route and the list of competitors
 * are taken from the level's refs once, at build time.
 */
#include "scenes/level1/level1_flow_hud.h"

#include "host/core/scene.h"
#include "host/ui/button.h"
#include "host/ui/image.h"
#include "host/ui/minimap_overlay.h"
#include "host/ui/rect_transform.h"
#include "host/ui/text.h"
#include "host/ui/ui_builder.h"
#include "scenes/track/track_layout.h"
#include "vehicle/waypoint_circuit.h"

namespace scenes {
namespace {

constexpr size_t kRouteStride = 8;  // centreline samples per minimap point

// The route outline, world (x, z): the road's centreline when the layout is known, else the
// circuit's waypoints.
std::vector<host::Vec2> RouteOutline(const Level1Refs& refs) {
  std::vector<host::Vec2> outline;
  if (refs.layout) {
    const auto& samples = refs.layout->centreline.samples();
    // The stride thins the outline: 20 samples would give points 0, 8 and 16. With neither a
    // layout nor a circuit the outline stays empty.
    for (size_t i = 0; i < samples.size(); i += kRouteStride) {
      outline.emplace_back(samples[i].position.x, samples[i].position.z);
    }
  } else if (const vehicle::WaypointCircuit* circuit = refs.circuit.Get()) {
    for (const host::TransformRef& point : circuit->Waypoints()) {
      if (const host::Transform* t = point.Get()) outline.emplace_back(t->position().x, t->position().z);
    }
  }
  return outline;
}

host::MinimapOverlay& BuildMinimap(const FlowUi& ui, host::SceneObject& frame, const Level1Refs& refs) {
  host::SceneObject& object = host::MakeElement(ui.scene, frame, "Minimap");
  host::RectOf(object).Stretch();
  auto& map = object.AddComponent<host::MinimapOverlay>();
  map.color = ui.palette.panel;
  map.routeColor = ui.palette.sand;
  map.competitorColor = ui.palette.accent;
  map.route = RouteOutline(refs);
  map.viewRadius = 240;
  // All six: the hidden player vehicle and hidden opponents are left off the map by themselves.
  for (const auto& opponent : refs.opponents) map.competitors.emplace_back(opponent.Get());
  map.competitors.emplace_back(refs.dodge.Get());
  map.competitors.emplace_back(refs.dodge2.Get());
  return map;
}

host::Button& BuildPauseButton(const FlowUi& ui, host::SceneObject& canvas) {
  const float side = ui.layout.pauseButton;
  // Half a side is added to the margin to reach the button's centre: 24 + 88 / 2 = 68 in from the
  // top and right edges with the default layout.
  const float inset = ui.layout.margin + side / 2;
  host::Button& button = ui.Action(canvas, "PauseButton", anchors::kTopRight, {-inset, -inset}, {side, side}, "",
                                   ui.palette.panel);
  button.navigable = false;  // Escape pauses; arrow keys steer while it is on screen
  // Two upright bars read as "pause" in any language.
  for (float x : {-side * 0.14f, side * 0.14f}) {
    // The bars scale with the button: at a side of 88 they are 13.2 wide, centred 12.32 either
    // side of the middle, which leaves a gap of about 11.4.
    ui.Card(button.gameObject(), x < 0 ? "BarLeft" : "BarRight", anchors::kCenter, {x, 0},
            {side * 0.15f, side * 0.46f}, ui.palette.sand, 3, false);
  }
  return button;
}

host::SceneObject& BuildGoSign(const FlowUi& ui, host::SceneObject& canvas) {
  const host::Vec2 size{ui.layout.goWidth, ui.layout.goHeight};
  host::Image& sign = ui.Card(canvas, "Go", anchors::kCenter, {0, 135}, size, ui.palette.accent,
                              ui.layout.cornerRadius * 1.5f, false);
  ui.Card(sign.gameObject(), "Rim", anchors::kBottom, {0, 10}, {size.x - 40, 8}, ui.palette.accentDark, 4,
          false);
  ui.Label(sign.gameObject(), "Text", anchors::kCenter, {0, 4}, size, "GO!", 104, ui.palette.text);
  // The rim and the label are children of the sign, so hiding it hides them too; the start
  // sequence is handed this object as its go.
  sign.gameObject().SetActive(false);
  return sign.gameObject();
}

}  // namespace

FlowHud BuildFlowHud(const FlowUi& ui, const Level1Refs& refs) {
  FlowHud hud;
  hud.canvas = &host::MakeCanvas(ui.scene, "HUD", 0);
  const float side = ui.layout.minimap;
  const float inset = ui.layout.margin + side / 2;
  hud.positionCamera =
      &host::MakeBox(ui.scene, *hud.canvas, "PositionCamera", anchors::kTopLeft, {inset, -inset}, {side, side});
  hud.minimap = &BuildMinimap(ui, *hud.positionCamera, refs);
  hud.pauseButton = &BuildPauseButton(ui, *hud.canvas);
  hud.go = &BuildGoSign(ui, *hud.canvas);
  return hud;
}

}  // namespace scenes
