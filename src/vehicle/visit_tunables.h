#pragma once
// Hands every field a tuning struct lists (its ForEachTunable) to a component's field visitor,
// under the names the list gives: the drive model, the computer driver and the route tracker
// list their tunings among their own fields this way.

#include <string_view>

namespace vehicle {

template <class Tuning, class Visit>
void VisitTunables(const Tuning& tuning, Visit& visit) {
  Tuning::ForEachTunable(tuning, [&visit](std::string_view name, std::string_view, const auto& value) {
    visit(name, value);
  });
}

}  // namespace vehicle
