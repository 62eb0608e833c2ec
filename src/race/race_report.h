#pragma once
// The race report of automation runs (--report FILE): the standings of every ranking pass, the
// checkpoint scores, the eliminations, who crossed the finish first, the result, the results
// panel's lines and the coin balance before and after. It sits beside the race director, which
// feeds it; the report is written when the results pass has run, or when the scene goes away
// without one. Once written after the results it no longer changes, so two runs with the same
// seed give the same file byte for byte. With --frame-stats it also holds the wall-clock frame
// statistics of the run up to the report (those differ from run to run).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/component.h"
#include "race/standings.h"

namespace host {
class Scene;
}

namespace race {

// The four lines of the results panel as shown.
struct ResultsPanelLines {
  std::string winCash;
  std::string gamePlay;
  std::string totalCash;
  std::string checkPointCash;
};

class RaceReport final : public host::Component {
  DL_COMPONENT(RaceReport)
 public:
  std::filesystem::path path;  ///< the file written; empty writes nothing
  uint64_t seed = 1;           ///< the run's seed, repeated in the report

  // The race's selection and the coin balance at scene start.
  void Start() override;
  // A scene that goes away before its results pass still leaves a report.
  void OnDestroy() override;

  void RecordPass(double gameTime, const StandingNames& names, const StandingValues& values);
  void RecordElimination(double gameTime, std::string_view name);
  void RecordFinish(double gameTime, std::string_view tag);  ///< only the first entry counts
  // The results pass: completes the report and writes it.
  void RecordResult(bool won, const ResultsPanelLines& panel);

  bool written() const { return written_; }
  // Whether a report of this run could not be written (the run then ends with exit code 1).
  static bool WriteFailed() { return writeFailed_; }
  // The report as it would be written now.
  std::string ToJson() const;

  // The report of a scene, if it has one.
  static RaceReport* InScene(const host::Scene& scene);

  void Describe(host::FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("path", self.path.string());
    visit("seed", self.seed);
    visit("passes", static_cast<int>(self.passes_.size()));
    visit("eliminations", static_cast<int>(self.eliminations_.size()));
    visit("written", self.written_);
  }

 private:
  struct Pass {
    double gameTime = 0;
    StandingNames names;
    StandingValues values{};
  };
  struct Elimination {
    double gameTime = 0;
    std::string name;
  };
  struct Finish {
    double gameTime = 0;
    std::string tag;
  };
  void Write();


  std::string rules_;
  std::string sceneMode_;
  int vehicle_ = 1;
  int coinsBefore_ = 0;
  std::vector<Pass> passes_;
  std::vector<Elimination> eliminations_;
  std::optional<Finish> finishFirst_;
  std::optional<bool> won_;
  ResultsPanelLines panel_;  // empty lines until the results pass
  bool written_ = false;
  static inline bool writeFailed_ = false;
};

}  // namespace race
