#pragma once
// Runs an automation script as a player would: between frames, one command after another,
// pausing at waits. A failure logs "script line N: ..." and quits with exit code 1.
// The runner does not know the application: it quits, and learns that something else did,
// through the ScriptExit it is given.

#include <functional>

#include "host/automation/script.h"
#include "host/core/engine.h"

namespace host {

// How a script ends the run. Unset functions do nothing (a test that pumps frames itself).
struct ScriptExit {
  std::function<void(int exitCode)> quit;
  std::function<bool()> quitRequested;
};

class ScriptRunner final : public EngineModule {
 public:
  ScriptRunner(ParsedScript script, ScriptExit exit, bool quitAtEnd = true);
  void BeginFrame() override;

  bool finished() const { return next_ >= script_.lines.size() && !waiting_; }
  bool failed() const { return failed_; }

  // Registers the commands that need only the core: waits, "dump", "expect-active", "log".
  static void RegisterCoreCommands();
  // A wait that is not satisfied within this much unscaled time fails the script.
  static constexpr double kWaitTimeoutSeconds = 600.0;

 private:
  void Fail(const ScriptLine& line, const std::string& message);
  void Quit(int exitCode);
  bool QuitRequested() const;

  ParsedScript script_;
  ScriptExit exit_;
  bool quitAtEnd_;
  size_t next_ = 0;
  bool failed_ = false;
  std::function<bool()> waiting_;
  std::string waitingFor_;
  double waitStarted_ = 0;
  const ScriptLine* waitLine_ = nullptr;
};

}  // namespace host
