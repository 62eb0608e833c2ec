#pragma once
// When the interstitial after a race comes, kept in the race director's `callOnce`: RaceOver
// counts once for each of the two player vehicle slots, and the frame step looks at the count
// before the survival rules run, so the ad comes the frame after the race ended, not on top of
// it. At 2 the interstitial is due and the count moves on to 3, so it is due once; a race ended
// twice counts past 2 and gets none. The director asks the ad service (level_ads) when it is due.

namespace race {

class RaceEndAds {
 public:
  explicit RaceEndAds(int& callOnce) : callOnce_(callOnce) {}

  // One player vehicle slot of RaceOver: counts toward the interstitial, logging the count
  // before and after ("change call ad value : 0", "After change call ad value : 1").
  void CountRaceEnd();
  // The frame step's look at the count ("call ad is : N" on the debug log). Returns whether the
  // interstitial is due this frame.
  bool Update();

  static constexpr int kDue = 2;   ///< the count after one race end over both slots
  static constexpr int kDone = 3;  ///< the interstitial has been due

 private:
  int& callOnce_;
};

}  // namespace race
