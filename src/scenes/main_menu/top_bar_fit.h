#pragma once
// Keeps the menu's top strip readable on every screen shape. The strip is laid out from both
// ends: the timed chest and the game's name from the left, quit, rate, settings, the daily
// rewards and the coin balance from the right. When the two ends would meet, the coin balance
// moves to a second row under the right-hand controls; when even that leaves no room for the
// name, the name is hidden (the chest always has room).

#include "host/core/component.h"
#include "host/core/object.h"
#include "host/core/scene_object.h"

namespace host {
class RectTransform;
}

namespace scenes {

class TopBarFit final : public host::Component {
  DL_COMPONENT(TopBarFit)
 public:
  host::Ref<host::RectTransform> coins;  ///< the coin balance pill, anchored top-right
  host::Ref<host::SceneObject> title;    ///< the game's name
  float rightRowWidth = 0;  ///< canvas units the right-hand controls take before the coins, margin and gaps included
  float coinWidth = 210;
  float titleRight = 0;     ///< where the name ends, from the left edge
  float rowDrop = 76;       ///< how far below the strip the second row sits
  float gap = 12;
  float margin = 36;        ///< from the screen's right edge

  void Start() override { Update(); }
  void Update() override;
  void Describe(host::FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("coins", self.coins);
    visit("title", self.title);
    visit("rightRowWidth", self.rightRowWidth);
    visit("coinWidth", self.coinWidth);
    visit("titleRight", self.titleRight);
    visit("rowDrop", self.rowDrop);
    visit("gap", self.gap);
    visit("margin", self.margin);
    visit("coinsOnSecondRow", self.secondRow_);
  }

  bool coinsOnSecondRow() const { return secondRow_; }

 private:
  bool secondRow_ = false;
};

}  // namespace scenes
