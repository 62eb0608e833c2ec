#pragma once
// The game's typeface (DejaVu Sans) and its metrics. A font size is the height from the lowest
// descender to the highest ascender, in whatever unit the caller lays out in (canvas units for
// the UI); text measures the same with every renderer, the null one included.
// Metrics are looked up once per code point and pair and kept (main thread only).

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace host {

class Font {
 public:
  // The game's typeface wherever this machine keeps it (font_file.h), loaded once. Without one
  // the font is invalid, measures every glyph as half its size wide and draws nothing (logged
  // once).
  static const Font& Default();
  static std::unique_ptr<Font> Load(const std::string& path);

  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  bool valid() const { return info_ != nullptr; }
  float Ascent(float size) const;       ///< above the baseline
  float Descent(float size) const;      ///< below the baseline, positive
  float LineAdvance(float size) const;  ///< baseline to baseline
  float Advance(char32_t codepoint, float size) const;
  float Kerning(char32_t left, char32_t right, float size) const;
  bool HasGlyph(char32_t codepoint) const;
  // The code point actually drawn: missing glyphs become '?'.
  char32_t Drawable(char32_t codepoint) const;

  const std::vector<unsigned char>& data() const { return data_; }

 private:
  Font() = default;
  float Scale(float size) const;
  int AdvanceUnits(char32_t drawable) const;

  mutable std::unordered_map<char32_t, int> advances_;     // font units
  mutable std::unordered_map<uint64_t, int> kernings_;     // font units, by pair
  mutable std::unordered_map<char32_t, bool> hasGlyph_;

  std::vector<unsigned char> data_;
  struct Info;
  std::unique_ptr<Info> info_;
};

}  // namespace host
