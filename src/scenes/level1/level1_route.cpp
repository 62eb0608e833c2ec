/*
 * Turns the layout's waypoints into scene objects under one root and lists them, in layout order,
 * in the circuit component whose reference the caller gets back.
 */
#include <fmt/format.h>

#include "scenes/level1/level1_track_parts.h"
#include "scenes/track/track_layout.h"
#include "vehicle/waypoint_circuit.h"

namespace scenes {

vehicle::WaypointCircuit& BuildRoute(host::Scene& scene, const TrackLayout& layout) {
  host::SceneObject& route = scene.CreateObject("Waypoints");
  auto& circuit = route.AddComponent<vehicle::WaypointCircuit>();
  circuit.waypointList.circuit = &circuit;
  const auto& points = layout.waypoints;
  for (size_t k = 0; k < points.size(); ++k) {
    host::SceneObject& waypoint = scene.CreateObject(fmt::format("Waypoint {:02}", k), &route.transform());
    // Each waypoint faces the next one; the circuit reads only positions, but it reads well.
    const host::Vec3 towardsNext = points[(k + 1) % points.size()] - points[k];
    // Dropping the height difference keeps a waypoint on a slope upright; the last one faces point
    // 0 through the modulo.
    waypoint.transform().SetPositionAndRotation(points[k], host::math::LookRotation({towardsNext.x, 0, towardsNext.z}));
    circuit.waypointList.items.push_back(&waypoint);
  }
  return circuit;
}

}  // namespace scenes
