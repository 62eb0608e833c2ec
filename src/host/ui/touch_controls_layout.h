#pragma once
// Lays out the on-screen driving controls for the player's settings and the screen's shape:
// the steering pair in one bottom corner and the pedals in the other (swapped for left-handed
// play), sized and faded as set, and the piece that sits between them at the bottom centre
// (the speed read-out) lifted above the right-hand pair when the screen is too narrow to hold it
// between the pairs (4:3 and squarer). The centre piece is expected to have a centred pivot.

#include "host/core/component.h"
#include "host/core/object.h"
#include "host/math/math.h"

namespace host {

class RectTransform;

class TouchControlsLayout final : public Component {
  DL_COMPONENT(TouchControlsLayout)
 public:
  Ref<RectTransform> steerLeft, steerRight, brake, accelerate;
  Ref<RectTransform> centrePiece;  ///< anchored at the bottom centre; may be unset
  float side = 150;                ///< canvas units, a control's side at size 1
  float margin = 36;               ///< from the screen edges
  float gap = 22;                  ///< between the two controls of a pair, and around the centre piece

  void Start() override;
  void Update() override;
  void Describe(FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("steerLeft", self.steerLeft);
    visit("steerRight", self.steerRight);
    visit("brake", self.brake);
    visit("accelerate", self.accelerate);
    visit("centrePiece", self.centrePiece);
    visit("side", self.side);
    visit("margin", self.margin);
    visit("gap", self.gap);
    visit("centreLifted", self.centreLifted_);
  }

  bool centreLifted() const { return centreLifted_; }

 private:
  void PlacePairs(float controlSide, bool leftHanded) const;
  void Fade(float opacity) const;
  void PlaceCentrePiece(float controlSide);

  bool centreLifted_ = false;
};

}  // namespace host
