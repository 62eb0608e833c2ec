/*
 * Runs the parsed commands of a script from BeginFrame and supplies the core commands themselves.
 * A handler returns a CommandOutcome: an error ends the script through Fail, a condition that
 * doesn't hold yet parks the runner in waiting_ until a later frame finds it true, and otherwise
 * the next command runs in the same frame. RegisterCoreCommands has to come before ParseScript,
 * which rejects names that aren't in the table and wrong argument counts; that check lets the
 * handlers index args without testing its size.
 */
#include "host/automation/script_runner.h"

#include <charconv>

#include <fmt/format.h>

#include "host/automation/state_dump.h"
#include "host/core/log.h"
#include "host/core/scene_manager.h"
#include "host/core/time.h"

namespace host {
namespace {

Scene* CurrentScene() { return SceneManager::Current().current(); }

CommandOutcome WaitSeconds(const ScriptLine& line, bool scaled) {
  auto seconds = ParseScriptNumber(line.args[0]);
  if (!seconds || *seconds < 0) return CommandOutcome::Fail("expected a number of seconds, found '" + line.args[0] + "'");
  // Half a frame of tolerance so "wait 1" is exactly 60 frames of 1/60 s.
  if (scaled) {
    // Only rounding is absorbed here, not half a frame.
    const double until = Time::GameTime() + *seconds - 1e-7;
    return CommandOutcome::Wait([until] { return Time::GameTime() >= until; }, line.rest + " s of game time");
  }
  // Traced with frames of 1/60 s: 59 frames after "wait 1" 0.983 s have passed, short of 0.992,
  // and the 60th reaches 1.0 s. Without the margin a rounding error could cost one more frame.
  const double until = Time::UnscaledTime() + *seconds - 1.0 / 120.0;
  return CommandOutcome::Wait([until] { return Time::UnscaledTime() >= until; }, line.rest + " s");
}

CommandOutcome Dump(const ScriptLine& line) {
  Scene* scene = CurrentScene();
  if (!scene) return CommandOutcome::Fail("no scene is loaded");
  scene->CatchUpPresentation();
  if (!WriteSceneState(*scene, line.args[0])) return CommandOutcome::Fail("cannot write '" + line.args[0] + "'");
  return CommandOutcome::Done();
}

CommandOutcome ExpectActive(const ScriptLine& line) {
  Scene* scene = CurrentScene();
  if (!scene) return CommandOutcome::Fail("no scene is loaded");
  const std::string& want = line.args[1];
  if (want != "true" && want != "false") return CommandOutcome::Fail("usage: expect-active PATH true|false");
  SceneObject* object = scene->FindByPath(line.args[0]);
  if (!object) return CommandOutcome::Fail("no object at path '" + line.args[0] + "'");
  const bool active = object->activeInHierarchy();
  if (active != (want == "true")) {
    return CommandOutcome::Fail(fmt::format("expected '{}' active {}, found {}", line.args[0], want, active));
  }
  return CommandOutcome::Done();
}

// "expect-log-count N LINE": the log holds exactly N lines reading LINE (the rest of the line).
CommandOutcome ExpectLogCount(const ScriptLine& line) {
  // Works on rest, not args, so that runs of spaces inside LINE survive: 2 "a  b" gives the number
  // 2 and the text a  b without its quotes. With no space at all, text stays empty and the usage
  // message results.
  const size_t space = line.rest.find(' ');
  const std::string number = line.rest.substr(0, space);
  std::string text = space == std::string::npos ? "" : line.rest.substr(space + 1);
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
  size_t expected = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), expected);
  if (error != std::errc() || end != number.data() + number.size() || text.empty()) {
    return CommandOutcome::Fail("usage: expect-log-count N LINE");
  }
  const size_t found = LogBuffer::Count(text);
  if (found != expected) {
    return CommandOutcome::Fail(fmt::format("expected {} log lines reading '{}', found {}", expected, text, found));
  }
  return CommandOutcome::Done();
}

CommandOutcome WaitScene(const ScriptLine& line) {
  std::string name = line.rest;
  if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
  return CommandOutcome::Wait(
      [name] {
        // Asked afresh at each check, since the current scene can change between frames; name is
        // captured by copy because the condition outlives this call.
        const Scene* scene = CurrentScene();
        return scene && scene->name() == name && scene->isLive();
      },
      "scene '" + name + "'");
}

}  // namespace

void ScriptRunner::RegisterCoreCommands() {
  ScriptCommands::Register("wait", 1, "wait SECONDS", [](const ScriptLine& l) { return WaitSeconds(l, false); });
  ScriptCommands::Register("wait-game", 1, "wait-game SECONDS", [](const ScriptLine& l) { return WaitSeconds(l, true); });
  // -1 leaves the argument count open because the handler reads the raw rest of the line.
  ScriptCommands::Register("wait-scene", -1, "wait-scene NAME", WaitScene);
  ScriptCommands::Register("dump", 1, "dump FILE", Dump);
  ScriptCommands::Register("expect-active", 2, "expect-active PATH true|false", ExpectActive);
  ScriptCommands::Register("expect-log-count", -1, "expect-log-count N LINE", ExpectLogCount);
  ScriptCommands::Register("log", -1, "log TEXT", [](const ScriptLine& l) {
    LogInfo("script: " + l.rest);
    return CommandOutcome::Done();
  });
}

ScriptRunner::ScriptRunner(ParsedScript script, ScriptExit exit, bool quitAtEnd)
    : script_(std::move(script)), exit_(std::move(exit)), quitAtEnd_(quitAtEnd) {}

void ScriptRunner::Quit(int exitCode) {
  if (exit_.quit) exit_.quit(exitCode);
}

bool ScriptRunner::QuitRequested() const { return exit_.quitRequested && exit_.quitRequested(); }

void ScriptRunner::Fail(const ScriptLine& line, const std::string& message) {
  failed_ = true;
  waiting_ = nullptr;
  // With next_ at the end and no wait left, finished() is true as well as failed().
  next_ = script_.lines.size();
  LogError(fmt::format("script line {}: {}: {}", line.number, line.command, message));
  Quit(1);
}

void ScriptRunner::BeginFrame() {
  if (failed_ || QuitRequested()) return;
  if (waiting_) {
    if (!waiting_()) {
      // Reached only while the condition is still false, so one that comes true late, on this very
      // frame, passes. The limit is in unscaled time, which also bounds waits on game time.
      if (Time::UnscaledTime() - waitStarted_ > kWaitTimeoutSeconds) {
        Fail(*waitLine_, "timed out waiting for " + waitingFor_);
      }
      return;
    }
    waiting_ = nullptr;
  }
  while (next_ < script_.lines.size()) {
    // next_ moves on before the handler runs, so a wait resumes at the following line. The
    // reference, and waitLine_ taken from it, stay valid because script_.lines isn't changed after
    // construction.
    const ScriptLine& line = script_.lines[next_++];
    CommandOutcome outcome = ScriptCommands::Find(line.command)->handler(line);
    if (!outcome.error.empty()) {
      Fail(line, outcome.error);
      return;
    }
    if (QuitRequested()) return;
    if (outcome.waitUntil) {
      // A condition that already holds, such as that of "wait 0", costs no frame.
      if (outcome.waitUntil()) continue;
      waiting_ = std::move(outcome.waitUntil);
      waitingFor_ = std::move(outcome.waitingFor);
      waitStarted_ = Time::UnscaledTime();
      waitLine_ = &line;
      return;
    }
  }
  if (quitAtEnd_) Quit(0);
}

}  // namespace host
