/*
 * Feeds one frame of key states and the two mode flags to SwitchTimeModes, then compares the
 * callbacks made and the flags left behind. The flags are locals of the test: SwitchTimeModes
 * changes them, while the recorder holds references to the same variables and notes their values
 * as each callback runs. One table covers the combinations of keys and modes, and a second test
 * lets the pause callback alter the keys halfway through the frame.
 */
#include "race/pause_control.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace race {
namespace {

// Records the changes in order, with the flags as each change saw them.
class RecordedChanges final : public TimeChanges {
 public:
  // Binds to the caller's flags instead of copying them, so a log entry shows whether a flag had
  // already flipped when the callback came. The flags must outlive this object.
  explicit RecordedChanges(const bool& isPaused, const bool& isSlowMotion)
      : isPaused_(isPaused), isSlowMotion_(isSlowMotion) {}
  void Pause() override { Record("pause"); }
  void Resume() override { Record("resume"); }
  void EnterSlowMotion() override { Record("slow"); }
  void ExitSlowMotion() override { Record("fast"); }
  std::vector<std::string> log;

 private:
  void Record(const std::string& change) {
    // Appends two characters, paused then slow motion. "pause P-" therefore proves that the paused
    // flag was set before Pause() was called.
    log.push_back(change + (isPaused_ ? " P" : " -") + (isSlowMotion_ ? "S" : "-"));
  }
  const bool& isPaused_;
  const bool& isSlowMotion_;
};

// Keys of one frame; a pause may answer Escape, as a full-screen ad does.
class FrameKeys final : public TimeKeys {
 public:
  FrameKeys(bool focusLost, bool escape, bool f1) : focusLost_(focusLost), escape_(escape), f1_(f1) {}
  bool FocusLost() override { return focusLost_; }
  bool EscapeDown() override { return escape_; }
  bool F1Down() override { return f1_; }
  // Clears Escape alone; focus loss and F1 keep their values for the rest of the frame.
  void AnswerEscape() { escape_ = false; }

 private:
  bool focusLost_, escape_, f1_;
};

struct Case {
  const char* name;
  bool paused, slow;               // flags before the frame
  bool focusLost, escape, f1;      // this frame's keys
  std::vector<std::string> changes;  // each with the flags it saw: P paused, S slow motion
  bool pausedAfter, slowAfter;
};

TEST(PauseControlTest, EachFrameMakesTheChangesItsKeysAskForInOrder) {
  // The rows fix the order focus loss, Escape, F1, each acting on the flags left by the one
  // before. With Escape and F1 from normal play, Escape pauses first and F1 is then ignored; from
  // pause, Escape resumes and F1 then enters slow motion. No row starts both paused and slow.
  const std::vector<Case> cases = {
      {"nothing pressed", false, false, false, false, false, {}, false, false},
      {"escape pauses", false, false, false, true, false, {"pause P-"}, true, false},
      {"escape resumes", true, false, false, true, false, {"resume --"}, false, false},
      {"F1 slows", false, false, false, false, true, {"slow -S"}, false, true},
      {"F1 ends slow motion", false, true, false, false, true, {"fast --"}, false, false},
      {"escape ignored in slow motion", false, true, false, true, false, {}, false, true},
      {"F1 ignored while paused", true, false, false, false, true, {}, true, false},
      {"escape then F1: pause wins", false, false, false, true, true, {"pause P-"}, true, false},
      {"escape resumes, then F1 slows", true, false, false, true, true, {"resume --", "slow -S"}, false, true},
      {"F1 ends slow motion, escape ignored", false, true, false, true, true, {"fast --"}, false, false},
      {"focus loss pauses", false, false, true, false, false, {"pause P-"}, true, false},
      {"focus loss ends slow motion first", false, true, true, false, false, {"fast --", "pause P-"}, true, false},
      {"focus loss while paused", true, false, true, false, false, {}, true, false},
      {"focus loss and escape: paused and resumed", false, false, true, true, false, {"pause P-", "resume --"},
       false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Fresh copies per row, because the call writes to them and the table is const.
    bool paused = c.paused, slow = c.slow;
    FrameKeys keys(c.focusLost, c.escape, c.f1);
    RecordedChanges changes(paused, slow);
    SwitchTimeModes({paused, slow}, keys, changes);
    EXPECT_EQ(changes.log, c.changes);
    EXPECT_EQ(paused, c.pausedAfter);
    EXPECT_EQ(slow, c.slowAfter);
  }
}

// A pause on focus loss can show an ad that answers Escape: the key is read after the pause,
// so the level stays paused.
TEST(PauseControlTest, KeysAreReadAfterTheChangeBeforeThem) {
  bool paused = false, slow = false;
  // The same keys as the table's last row, which ends resumed. Here Pause() clears Escape, so
  // reading the keys up front would wrongly reach Resume().
  FrameKeys keys(true, true, false);
  class AnsweringChanges final : public TimeChanges {
   public:
    explicit AnsweringChanges(FrameKeys& keys) : keys_(keys) {}
    void Pause() override { keys_.AnswerEscape(); }
    void Resume() override { ADD_FAILURE() << "escape was answered by the ad"; }
    void EnterSlowMotion() override {}
    void ExitSlowMotion() override {}

   private:
    FrameKeys& keys_;
  } changes(keys);
  SwitchTimeModes({paused, slow}, keys, changes);
  EXPECT_TRUE(paused);
}

}  // namespace
}  // namespace race
