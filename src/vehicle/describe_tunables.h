#pragma once
// Writes every field a tuning struct lists (its ForEachTunable) into a state dump, under the
// names the list gives: the drive model and the computer driver describe their tunings this way.

#include <string_view>

#include "host/core/field_sink.h"

namespace vehicle {

template <class Tuning>
void DescribeTunables(const Tuning& tuning, host::FieldSink& out) {
  Tuning::ForEachTunable(tuning, [&out](std::string_view name, std::string_view, const auto& value) {
    out.Field(name, value);
  });
}

}  // namespace vehicle
