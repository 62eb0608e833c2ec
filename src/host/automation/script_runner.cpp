#include "host/automation/script_runner.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "host/automation/state_dump.h"
#include "host/core/log.h"
#include "host/core/scene_manager.h"
#include "host/core/services.h"
#include "host/core/time.h"
#include "host/input/input.h"
#include "host/platform/platform.h"
#include "host/store/key_value_store.h"

namespace host {
namespace {

std::optional<double> ParseNumber(const std::string& text) {
  double value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

bool IsInteger(std::string_view text) {
  if (text.empty()) return false;
  size_t i = (text[0] == '-') ? 1 : 0;
  if (i == text.size()) return false;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  return true;
}

Scene* CurrentScene() { return SceneManager::Current().current(); }

CommandOutcome WaitSeconds(const ScriptLine& line, bool scaled) {
  auto seconds = ParseNumber(line.args[0]);
  if (!seconds || *seconds < 0) return CommandOutcome::Fail("expected a number of seconds, found '" + line.args[0] + "'");
  // Half a frame of tolerance so "wait 1" is exactly 60 frames of 1/60 s.
  if (scaled) {
    const double until = Time::GameTime() + *seconds - 1e-7;
    return CommandOutcome::Wait([until] { return Time::GameTime() >= until; }, line.rest + " s of game time");
  }
  const double until = Time::UnscaledTime() + *seconds - 1.0 / 120.0;
  return CommandOutcome::Wait([until] { return Time::UnscaledTime() >= until; }, line.rest + " s");
}

CommandOutcome PressKeyCommand(const ScriptLine& line) {
  auto key = KeyFromName(line.args[0]);
  if (!key) return CommandOutcome::Fail("unknown key '" + line.args[0] + "'");
  Input::TapKey(*key);
  return CommandOutcome::Done();
}

CommandOutcome Hold(const ScriptLine& line) {
  auto value = ParseNumber(line.args[1]);
  auto seconds = ParseNumber(line.args[2]);
  if (!value || !seconds) return CommandOutcome::Fail("usage: hold AXIS VALUE SECONDS");
  Input::HoldAxis(line.args[0], static_cast<float>(*value), static_cast<float>(*seconds));
  return CommandOutcome::Done();
}

CommandOutcome TouchCommand(const ScriptLine& line) {
  static const std::map<std::string, TouchPhase, std::less<>> phases = {
      {"begin", TouchPhase::Began}, {"move", TouchPhase::Moved}, {"end", TouchPhase::Ended}};
  auto phase = phases.find(line.args[0]);
  auto x = ParseNumber(line.args[1]);
  auto y = ParseNumber(line.args[2]);
  if (phase == phases.end() || !x || !y) return CommandOutcome::Fail("usage: touch begin|move|end X Y");
  const int finger = line.args.size() > 3 ? std::atoi(line.args[3].c_str()) : 0;
  Input::TouchEvent(finger, phase->second, {static_cast<float>(*x), static_cast<float>(*y)});
  return CommandOutcome::Done();
}

CommandOutcome PointerCommand(const ScriptLine& line) {
  auto x = ParseNumber(line.args[0]);
  auto y = ParseNumber(line.args[1]);
  if (!x || !y) return CommandOutcome::Fail("usage: pointer X Y");
  Input::MoveMouse({static_cast<float>(*x), static_cast<float>(*y)});
  return CommandOutcome::Done();
}

CommandOutcome Dump(const ScriptLine& line) {
  Scene* scene = CurrentScene();
  if (!scene) return CommandOutcome::Fail("no scene is loaded");
  scene->CatchUpPresentation();
  if (!WriteSceneState(*scene, line.args[0])) return CommandOutcome::Fail("cannot write '" + line.args[0] + "'");
  return CommandOutcome::Done();
}

CommandOutcome ExpectStore(const ScriptLine& line) {
  auto* store = Services::Find<KeyValueStore>();
  if (!store) return CommandOutcome::Fail("no progress store");
  const std::string& key = line.args[0];
  const std::string& expected = line.args[1];
  // A key never written reads as the game's default: 0 for numbers, empty for texts.
  const std::string found = store->DescribeValue(key).value_or(IsInteger(expected) ? "0" : "");
  if (found != expected) {
    return CommandOutcome::Fail(fmt::format("expected store key '{}' to be '{}', found '{}'", key, expected, found));
  }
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
        const Scene* scene = CurrentScene();
        return scene && scene->name() == name && scene->isLive();
      },
      "scene '" + name + "'");
}

}  // namespace

void ScriptRunner::RegisterCoreCommands() {
  ScriptCommands::Register("wait", 1, "wait SECONDS", [](const ScriptLine& l) { return WaitSeconds(l, false); });
  ScriptCommands::Register("wait-game", 1, "wait-game SECONDS", [](const ScriptLine& l) { return WaitSeconds(l, true); });
  ScriptCommands::Register("wait-scene", -1, "wait-scene NAME", WaitScene);
  ScriptCommands::Register("key", 1, "key NAME", PressKeyCommand);
  ScriptCommands::Register("hold", 3, "hold AXIS VALUE SECONDS", Hold);
  ScriptCommands::Register("touch", -1, "touch begin|move|end X Y [FINGER]", TouchCommand);
  ScriptCommands::Register("pointer", 2, "pointer X Y", PointerCommand);
  ScriptCommands::Register("type", -1, "type TEXT", [](const ScriptLine& l) {
    Input::TypeText(l.rest);
    return CommandOutcome::Done();
  });
  ScriptCommands::Register("dump", 1, "dump FILE", Dump);
  ScriptCommands::Register("expect-store", 2, "expect-store KEY VALUE", ExpectStore);
  ScriptCommands::Register("expect-active", 2, "expect-active PATH true|false", ExpectActive);
  ScriptCommands::Register("expect-log-count", -1, "expect-log-count N LINE", ExpectLogCount);
  ScriptCommands::Register("log", -1, "log TEXT", [](const ScriptLine& l) {
    LogInfo("script: " + l.rest);
    return CommandOutcome::Done();
  });
  ScriptCommands::Register("quit", 0, "quit", [](const ScriptLine&) {
    Platform::Quit(0);
    return CommandOutcome::Done();
  });
}

ScriptRunner::ScriptRunner(ParsedScript script, bool quitAtEnd) : script_(std::move(script)), quitAtEnd_(quitAtEnd) {}

void ScriptRunner::Fail(const ScriptLine& line, const std::string& message) {
  failed_ = true;
  waiting_ = nullptr;
  next_ = script_.lines.size();
  LogError(fmt::format("script line {}: {}: {}", line.number, line.command, message));
  Platform::Quit(1);
}

void ScriptRunner::BeginFrame() {
  if (failed_ || Platform::QuitRequested()) return;
  if (waiting_) {
    if (!waiting_()) {
      if (Time::UnscaledTime() - waitStarted_ > kWaitTimeoutSeconds) {
        Fail(*waitLine_, "timed out waiting for " + waitingFor_);
      }
      return;
    }
    waiting_ = nullptr;
  }
  while (next_ < script_.lines.size()) {
    const ScriptLine& line = script_.lines[next_++];
    CommandOutcome outcome = ScriptCommands::Find(line.command)->handler(line);
    if (!outcome.error.empty()) {
      Fail(line, outcome.error);
      return;
    }
    if (Platform::QuitRequested()) return;
    if (outcome.waitUntil) {
      if (outcome.waitUntil()) continue;
      waiting_ = std::move(outcome.waitUntil);
      waitingFor_ = std::move(outcome.waitingFor);
      waitStarted_ = Time::UnscaledTime();
      waitLine_ = &line;
      return;
    }
  }
  if (quitAtEnd_) Platform::Quit(0);
}

}  // namespace host
