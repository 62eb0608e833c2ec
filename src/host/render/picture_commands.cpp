/*
 * Connects script lines to the picture checks. Each handler validates its own words and numbers
 * first, then hands OnPictures a lambda; OnPictures loads the files, runs the lambda and turns a
 * returned problem into a failed outcome. File names come first in the arguments, so args[0] is a
 * picture in every command here.
 */
#include "host/render/picture_commands.h"

#include <charconv>
#include <cmath>

#include "host/automation/script.h"
#include "host/core/log.h"
#include "host/render/picture_checks.h"
#include "host/render/screenshots.h"

namespace host {
namespace {

// The whole text has to be one finite number: "12px", an empty string, "inf" and "+5" all give
// nullopt.
std::optional<float> Number(const std::string& text) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Reads the numbers args[first..first+count) into out; the message names the bad one.
std::optional<std::string> Numbers(const ScriptLine& line, size_t first, size_t count, float* out) {
  // Relies on the line holding at least first + count arguments. On a bad number, out keeps the
  // values read before it.
  for (size_t i = 0; i < count; ++i) {
    const auto value = Number(line.args[first + i]);
    if (!value) return "expected a number, found '" + line.args[first + i] + "'";
    out[i] = *value;
  }
  return std::nullopt;
}

// Runs a check on pictures read from the files named by the line's first `files` arguments.
template <class Check>
CommandOutcome OnPictures(const ScriptLine& line, size_t files, Check check) {
  // A skipped check counts as done, so the script carries on. The files are not opened, as no
  // screenshot may have been written.
  if (!Screenshots::CaptureAvailable()) {
    Log(line.command + " skipped: this run draws no pictures");
    return CommandOutcome::Done();
  }
  std::vector<RgbaImage> pictures(files);
  for (size_t i = 0; i < files; ++i) {
    if (!ReadPng(line.args[i], pictures[i])) return CommandOutcome::Fail("cannot read the picture " + line.args[i]);
  }
  if (const std::optional<std::string> problem = check(pictures)) {
    // Names the first file only, also when two pictures were compared.
    return CommandOutcome::Fail(line.args[0] + ": " + *problem);
  }
  return CommandOutcome::Done();
}

CommandOutcome ExpectPicture(const ScriptLine& line) {
  const std::string& kind = line.args[1];
  // Checked before OnPictures, so a misspelt kind fails even in a run without pictures, and the
  // lambda can take whatever is not "scene" as "sky".
  if (kind != "scene" && kind != "sky") return CommandOutcome::Fail("expected 'scene' or 'sky', found '" + kind + "'");
  return OnPictures(line, 1, [&](const std::vector<RgbaImage>& p) {
    return kind == "scene" ? NotARenderedScene(p[0]) : NoSkyAboveGround(p[0]);
  });
}

CommandOutcome ExpectPictureColor(const ScriptLine& line) {
  // Filled from args[1] to args[8]: v[0..3] are the region's corners, v[4..6] the colour and v[7]
  // the tolerance.
  float v[8];
  if (auto bad = Numbers(line, 1, 8, v)) return CommandOutcome::Fail(*bad);
  return OnPictures(line, 1, [&](const std::vector<RgbaImage>& p) {
    return RegionNotOfColor(p[0], {v[0], v[1], v[2], v[3]}, {v[4], v[5], v[6]}, v[7]);
  });
}

CommandOutcome ExpectPicturesDiffer(const ScriptLine& line) {
  float minimum = 0;
  // The minimum follows the two file names, hence index 2.
  if (auto bad = Numbers(line, 2, 1, &minimum)) return CommandOutcome::Fail(*bad);
  return OnPictures(line, 2, [&](const std::vector<RgbaImage>& p) { return PicturesTooAlike(p[0], p[1], minimum); });
}

}  // namespace

void RegisterPictureCommands() {
  // The counts 2, 9 and 3 are each one more than the highest argument index the handler reads;
  // change them together.
  ScriptCommands::Register("expect-picture", 2, "expect-picture FILE scene|sky", ExpectPicture);
  ScriptCommands::Register("expect-picture-color", 9, "expect-picture-color FILE X0 Y0 X1 Y1 R G B TOLERANCE",
                           ExpectPictureColor);
  ScriptCommands::Register("expect-pictures-differ", 3, "expect-pictures-differ FILE_A FILE_B MINIMUM",
                           ExpectPicturesDiffer);
}

}  // namespace host
