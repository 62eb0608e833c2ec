/*
 * Lays out the race read-outs on the HUD canvas and hands back pointers to the parts that change
 * during play. BuildRaceHud passes one RaceHud through four builders, each of which fills in its
 * own pointers and reads nothing another has set. The pointers refer to objects in the scene, so
 * they are good only while those objects live. The row and light counts come from the array sizes
 * in RaceHud, so resizing an array changes the layout with it.
 */
#include "scenes/level1/level1_race_hud.h"

#include <string>

#include "host/core/scene.h"
#include "host/ui/image.h"
#include "host/ui/text.h"
#include "host/ui/ui_builder.h"

namespace scenes {
namespace {

using namespace anchors;
using host::Vec2;

constexpr float kPanelGap = 14;       // between the minimap and the position panel
constexpr float kReadoutHeight = 64;   // the timer pill
constexpr float kDistanceHeight = 86;  // the distance pill, with its caption
constexpr float kLightWidth = 21;
constexpr float kLightHeight = 14;
constexpr float kLightGap = 4;

// Splits the twelve lights 5, 4 and 3: indexes 0 to 4 are low, 5 to 8 mid, and 9 upwards high. The
// limits are fixed, so lights added to the array would all take the high colour.
host::Color LightColour(const RaceColours& c, int index) {
  if (index < 5) return c.lightLow;
  return index < 9 ? c.lightMid : c.lightHigh;
}

// A pill whose object carries the read-out label itself, so hiding the label hides the pill.
host::Text& ReadoutPill(const FlowUi& ui, host::SceneObject& canvas, const std::string& name, Vec2 position,
                        Vec2 size, float fontSize) {
  host::SceneObject& object = ui.Card(canvas, name, kTop, position, size, ui.palette.panel, size.y / 2, false)
                                  .gameObject();
  auto& label = object.AddComponent<host::Text>();
  label.fontSize = fontSize;
  label.color = ui.palette.text;
  return label;
}

// The number sits in the top of a taller pill, its caption underneath in the same pill.
void BuildDistance(const FlowUi& ui, host::SceneObject& canvas, RaceHud& hud) {
  const Vec2 size{230, kDistanceHeight};
  // Positions are to the middle of a card and y is negative going down from the top anchor, so
  // half the height is added to the margin to put the pill's upper edge on the margin.
  hud.disText = &ReadoutPill(ui, canvas, "Distance", {0, -(ui.layout.margin + size.y / 2)}, size, 44);
  hud.disText->alignment = host::TextAnchor::UpperCenter;
  ui.Label(hud.disText->gameObject(), "Caption", kBottom, {0, 17}, {size.x, 20}, "TO NEXT CHECKPOINT", 15,
           ui.palette.sand);
}

void BuildTimer(const FlowUi& ui, host::SceneObject& canvas, RaceHud& hud, bool survival) {
  const float top = -(ui.layout.margin + kReadoutHeight / 2);
  // Spans 140 to 390 right of the centre, which leaves 25 between it and the distance pill, whose
  // half width is 115. Both upper edges sit on the margin.
  hud.timerText = &ReadoutPill(ui, canvas, "Timer", {265, top}, {250, kReadoutHeight}, 28);
  hud.timerText->color = ui.palette.sand;
  // Outside survival the pill is built but switched off, so timerText is set in either case.
  hud.timerText->gameObject().SetActive(survival);
}

void BuildPositions(const FlowUi& ui, const RaceHudLayout& l, host::SceneObject& canvas, RaceHud& hud) {
  const float rows = static_cast<float>(hud.positionDisText.size());
  // 40 for the title, the rows, then 12 of space at the bottom: 40 + 5 * 38 + 12 = 242 with the
  // shipped row height.
  const Vec2 size{l.positionWidth, 40 + rows * l.positionRow + 12};
  const float top = ui.layout.margin + ui.layout.minimap + kPanelGap;
  host::SceneObject& panel = ui.Card(canvas, "PositionPanel", kTopLeft,
                                     {ui.layout.margin + size.x / 2, -(top + size.y / 2)}, size, ui.palette.panel,
                                     ui.layout.cornerRadius, false)
                                 .gameObject();
  ui.Label(panel, "Title", kTop, {0, -22}, {size.x, 26}, "POSITIONS", 18, ui.palette.sand);
  for (size_t slot = 0; slot < hud.positionDisText.size(); ++slot) {
    // The middle of the row, measured down from the panel's top. With rows of 38, slot 0 is at -59
    // and slot 4 at -211.
    const float y = -(40 + l.positionRow * (static_cast<float>(slot) + 0.5f));
    const std::string place = std::to_string(slot + 1);
    ui.Card(panel, "Place" + place, kTopLeft, {30, y}, {30, 30}, ui.palette.raised, 15, false);
    ui.Label(panel, "Number" + place, kTopLeft, {30, y}, {30, 30}, place, 18, ui.palette.sand);
    // The text runs from x = 56, past the place badge that ends at 45, to 14 short of the panel's
    // right edge. With a width of 250 that is 180 wide, centred at 146.
    host::Text& label = ui.Label(panel, "Position" + place, kTopLeft, {56 + (size.x - 70) / 2, y},
                                 {size.x - 70, l.positionRow}, "", 24, ui.palette.text);
    label.alignment = host::TextAnchor::MiddleLeft;
    hud.positionDisText[slot] = &label;
  }
  panel.SetActive(false);  // the intro shows it when the race starts
  hud.positionPanel = &panel;
}

void BuildSpeedLights(const FlowUi& ui, const RaceColours& colours, host::SceneObject& cluster, RaceHud& hud) {
  const float count = static_cast<float>(hud.speedLights.size());
  // Twelve lights and eleven gaps: 12 * 21 + 11 * 4 = 296, which fits the shipped cluster width of
  // 340. The centres then run from -137.5 to 137.5 in steps of 25.
  const float width = count * kLightWidth + (count - 1) * kLightGap;
  for (size_t k = 0; k < hud.speedLights.size(); ++k) {
    const float x = -width / 2 + kLightWidth / 2 + static_cast<float>(k) * (kLightWidth + kLightGap);
    const std::string index = std::to_string(k + 1);
    host::SceneObject& slot =
        ui.Card(cluster, "LightSlot" + index, kBottom, {x, 22}, {kLightWidth, kLightHeight}, colours.lightOff, 3, false)
            .gameObject();
    // The lit face is a child of the slot and the same size, so switching it on covers the unlit
    // colour and switching it off uncovers it. Only this child goes into speedLights; the slot
    // stays on.
    host::Image& light = ui.Card(slot, "Light" + index, kCenter, {0, 0}, {kLightWidth, kLightHeight},
                                 LightColour(colours, static_cast<int>(k)), 3, false);
    light.gameObject().SetActive(false);
    hud.speedLights[k] = &light.gameObject();
  }
}

void BuildSpeedCluster(const FlowUi& ui, const Level1RaceConfig& config, host::SceneObject& canvas, RaceHud& hud) {
  const RaceHudLayout& l = config.hud;
  host::SceneObject& cluster = ui.Card(canvas, "SpeedCluster", kBottom, {0, ui.layout.margin + l.clusterHeight / 2},
                                       {l.clusterWidth, l.clusterHeight}, ui.palette.panel, ui.layout.cornerRadius,
                                       false)
                                   .gameObject();
  hud.points = &cluster;

  // Right-aligned up to x = 200, with the unit left-aligned from 202, so extra digits grow to the
  // left and the gap to the unit stays put.
  hud.speedText = &ui.Label(cluster, "Speed", kTopLeft, {112, -50}, {176, 70}, "0", 62, ui.palette.text);
  hud.speedText->alignment = host::TextAnchor::MiddleRight;
  // The bikes measure their speed in km/h (see race_vehicle.cpp), and so does the read-out.
  host::Text& unit = ui.Label(cluster, "Unit", kTopLeft, {232, -62}, {60, 24}, "KM/H", 18, ui.palette.muted);
  unit.alignment = host::TextAnchor::MiddleLeft;

  host::SceneObject& gear =
      ui.Card(cluster, "GearBox", kTopRight, {-52, -50}, {76, 72}, ui.palette.raised, 14, false).gameObject();
  ui.Label(gear, "Caption", kTop, {0, -11}, {76, 18}, "GEAR", 14, ui.palette.muted);
  hud.gearText = &ui.Label(gear, "Gear", kCenter, {0, -8}, {76, 50}, "1", 40, ui.palette.accent);

  BuildSpeedLights(ui, config.colours, cluster, hud);
}

}  // namespace

RaceHud BuildRaceHud(const FlowUi& ui, const Level1RaceConfig& config, host::SceneObject& canvas, bool survival) {
  RaceHud hud;
  BuildDistance(ui, canvas, hud);
  BuildTimer(ui, canvas, hud, survival);
  BuildPositions(ui, config.hud, canvas, hud);
  BuildSpeedCluster(ui, config, canvas, hud);
  return hud;
}

}  // namespace scenes
