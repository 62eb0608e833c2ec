#pragma once
// Runs an automation script as a player would: between frames, one command after another,
// pausing at waits. A failure logs "script line N: ..." and quits with exit code 1.

#include "host/automation/script.h"
#include "host/core/engine.h"

namespace host {

class ScriptRunner final : public EngineModule {
 public:
  explicit ScriptRunner(ParsedScript script, bool quitAtEnd = true);
  void BeginFrame() override;

  bool finished() const { return next_ >= script_.lines.size() && !waiting_; }
  bool failed() const { return failed_; }

  // Registers the commands that need only the core, input and store.
  static void RegisterCoreCommands();
  // A wait that is not satisfied within this much unscaled time fails the script.
  static constexpr double kWaitTimeoutSeconds = 600.0;

 private:
  void Fail(const ScriptLine& line, const std::string& message);

  ParsedScript script_;
  bool quitAtEnd_;
  size_t next_ = 0;
  bool failed_ = false;
  std::function<bool()> waiting_;
  std::string waitingFor_;
  double waitStarted_ = 0;
  const ScriptLine* waitLine_ = nullptr;
};

}  // namespace host
