/*
 * Loads a typeface with stb_truetype and answers metric questions about it. Default finds and
 * loads the shared font once; the metric methods convert font units to the caller's size through
 * Scale. Advance and Kerning first pass code points through Drawable, so text is measured with the
 * glyphs that replace missing ones. Lookups fill mutable caches even in const methods, and an
 * invalid font answers with fixed proportions.
 */
#include "host/render/font.h"

#include <stb/stb_truetype.h>

#include <fstream>
#include <iterator>
#include <optional>

#include "host/core/log.h"
#include "host/render/font_file.h"

namespace host {

struct Font::Info {
  stbtt_fontinfo font{};
  int ascent = 0, descent = 0, lineGap = 0;
};

// Defined here because destroying info_ needs the complete Info type.
Font::~Font() = default;

const Font& Font::Default() {
  static const std::unique_ptr<Font> font = [] {
    const std::optional<std::string> file = FindTypefaceFile();
    if (!file) {
      LogWarning(std::string("font missing: neither fontconfig nor ") + kDebianTypefaceFile + " has " + kTypefaceFamily);
      return Load("");
    }
    auto loaded = Load(*file);
    if (!loaded->valid()) LogWarning("font unreadable: " + *file);
    return loaded;
  }();
  return *font;
}

// Never returns null: on failure the font comes back without info_, which makes valid() false.
std::unique_ptr<Font> Font::Load(const std::string& path) {
  std::unique_ptr<Font> font(new Font());
  std::ifstream file(path, std::ios::binary);
  if (!file) return font;
  font->data_.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  auto info = std::make_unique<Info>();
  const int offset = stbtt_GetFontOffsetForIndex(font->data_.data(), 0);
  // stb_truetype keeps a pointer into data_ rather than a copy, so the bytes must stay unchanged
  // as long as info_ is in use.
  if (offset < 0 || !stbtt_InitFont(&info->font, font->data_.data(), offset)) return font;
  stbtt_GetFontVMetrics(&info->font, &info->ascent, &info->descent, &info->lineGap);
  font->info_ = std::move(info);
  return font;
}

float Font::Scale(float size) const {
  // Descent is negative in font units, so subtracting it adds up the full height. Ascent 1900 and
  // descent -500 at size 24 give 24 / 2400 = 0.01.
  return valid() ? size / static_cast<float>(info_->ascent - info_->descent) : 0.0f;
}

float Font::Ascent(float size) const { return valid() ? info_->ascent * Scale(size) : size * 0.8f; }
float Font::Descent(float size) const { return valid() ? -info_->descent * Scale(size) : size * 0.2f; }

float Font::LineAdvance(float size) const {
  return valid() ? (info_->ascent - info_->descent + info_->lineGap) * Scale(size) : size;
}

int Font::AdvanceUnits(char32_t drawable) const {
  // One lookup both finds and reserves the entry; stb_truetype is asked only when it is new.
  auto [it, inserted] = advances_.try_emplace(drawable, 0);
  if (inserted) {
    int bearing = 0;
    stbtt_GetCodepointHMetrics(&info_->font, static_cast<int>(drawable), &it->second, &bearing);
  }
  return it->second;
}

float Font::Advance(char32_t codepoint, float size) const {
  if (!valid()) return size * 0.5f;
  return static_cast<float>(AdvanceUnits(Drawable(codepoint))) * Scale(size);
}

float Font::Kerning(char32_t left, char32_t right, float size) const {
  if (!valid()) return 0.0f;
  const char32_t a = Drawable(left), b = Drawable(right);
  // The pair is packed into one key, left in the upper 32 bits, so "AV" and "VA" stay separate
  // entries.
  auto [it, inserted] = kernings_.try_emplace((static_cast<uint64_t>(a) << 32) | b, 0);
  if (inserted) it->second = stbtt_GetCodepointKernAdvance(&info_->font, static_cast<int>(a), static_cast<int>(b));
  return static_cast<float>(it->second) * Scale(size);
}

bool Font::HasGlyph(char32_t codepoint) const {
  if (!valid()) return false;
  auto [it, inserted] = hasGlyph_.try_emplace(codepoint, false);
  // Glyph index 0 is the font's missing-glyph entry.
  if (inserted) it->second = stbtt_FindGlyphIndex(&info_->font, static_cast<int>(codepoint)) != 0;
  return it->second;
}

char32_t Font::Drawable(char32_t codepoint) const { return HasGlyph(codepoint) ? codepoint : U'?'; }

}  // namespace host
