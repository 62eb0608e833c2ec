#include "menu/paint_mark.h"

#include "host/store/key_value_store.h"
#include "progress/keys.h"

namespace menu {

bool PaintMark::IsSelected(int vehicle, int paint) {
  const auto key = vehicle == 2 ? progress::kCar2Material : progress::kCar1Material;
  return host::PlayerPrefs::GetInt(key, 0) == paint;
}

// Runs only while the paint row is on screen (its group is hidden otherwise).
void PaintMark::Update() { SetShown(marker, IsSelected(vehicle, paint)); }

void PaintMark::Describe(host::FieldSink& out) const {
  host::DescribeFields(*this, out);
}

}  // namespace menu
