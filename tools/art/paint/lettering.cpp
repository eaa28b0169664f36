// Text and icons are turned into outlines, so that no hinting or smoothing setting of the machine changes them.
#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <array>
#include <fstream>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>

#include "art/paint/canvas.h"

namespace qv::art {
namespace {

// Text() uses the number of `style.face` as an index here, so the order must match that
// enumeration; at() throws for a number past the end.
constexpr std::array kFaceNames = {"Roboto-Regular", "Roboto-Medium",           "Roboto-Bold",
                                   "Roboto-Light",   "RobotoCondensed-Regular", "RobotoCondensed-Bold"};
constexpr const char* kIconFaceName = "MaterialIcons-Regular";
constexpr const char* kIconStyleSheet = "/usr/share/fonts-material-design-icons-iconfont/css/material-design-icons.css";
constexpr double kOutlineSize = 256;  // glyphs are taken this large and scaled down

// Cairo's faces share FreeType state between threads.
std::mutex gFontMutex;

// FcFontList filters by the exact PostScript name, where FcFontMatch would offer the nearest
// substitute, so a missing font ends in an exception and not in different lettering.
cairo_font_face_t* LoadFace(const std::string& postScriptName) {
  using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
  const Pattern wanted(FcPatternBuild(nullptr, FC_POSTSCRIPT_NAME, FcTypeString, postScriptName.c_str(), nullptr),
                       FcPatternDestroy);
  const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> fields(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr),
                                                                           FcObjectSetDestroy);
  const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> found(FcFontList(nullptr, wanted.get(), fields.get()),
                                                                      FcFontSetDestroy);
  if (!found || found->nfont == 0) throw std::runtime_error("the font " + postScriptName + " is not installed");
  return cairo_ft_font_face_create_for_pattern(found->fonts[0]);
}

// The caller must hold gFontMutex, because the cache has no lock of its own. Faces stay in it
// until the process ends. If LoadFace throws, a null entry remains and the next call tries again.
void SelectFace(cairo_t* cairo, const std::string& postScriptName) {
  static std::map<std::string, cairo_font_face_t*> faces;
  cairo_font_face_t*& face = faces[postScriptName];
  if (!face) face = LoadFace(postScriptName);
  cairo_set_font_face(cairo, face);
  cairo_set_font_size(cairo, kOutlineSize);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cairo, options);
  cairo_font_options_destroy(options);
}

// Adds the outlines with the baseline at y 0; `anchor` is the share of their width that lies left of x 0.
void AddGlyphs(cairo_t* cairo, const std::string& face, std::string_view text, double anchor, double tracking) {
  // Held to the end, since selecting the face, measuring and tracing the outlines all touch the
  // shared FreeType state.
  const std::lock_guard lock(gFontMutex);
  SelectFace(cairo, face);
  cairo_glyph_t* glyphs = nullptr;
  int count = 0;
  cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(cairo), 0, 0, text.data(), static_cast<int>(text.size()),
                                   &glyphs, &count, nullptr, nullptr, nullptr);
  // Three letters with a tracking of 4 move by 0, 4 and 8. This must come before the measuring:
  // the advance then includes the gaps between letters but none after the last, so centred text
  // has no lopsided margin.
  for (int i = 0; i < count; ++i) glyphs[i].x += i * tracking;
  cairo_text_extents_t extents;
  cairo_glyph_extents(cairo, glyphs, count, &extents);
  for (int i = 0; i < count; ++i) glyphs[i].x -= anchor * extents.x_advance;
  cairo_glyph_path(cairo, glyphs, count);
  cairo_glyph_free(glyphs);
}

std::string Utf8(unsigned code) {
  std::array<FcChar8, FC_UTF8_MAX_LEN> bytes{};
  return {bytes.begin(), bytes.begin() + FcUcs4ToUtf8(code, bytes.data())};
}

// The font's style sheet has a rule for each icon:   .material-icons.train:before {  content: "\e570"; }
std::map<std::string, std::string, std::less<>> ReadIconNames() {
  constexpr std::string_view kPrefix = ".material-icons.";
  std::map<std::string, std::string, std::less<>> icons;
  std::ifstream sheet(kIconStyleSheet);
  std::string name;
  for (std::string word; sheet >> word;) {
    // In ".material-icons.train:before" the prefix takes 16 characters and the colon stands at 21,
    // which leaves the 5 letters of "train". The name is kept until a later word brings its code.
    if (word.starts_with(kPrefix)) name = word.substr(kPrefix.size(), word.find(':') - kPrefix.size());
    // The hex digits follow the quote and the backslash, and stoul stops at the closing quote:
    // e570 becomes the bytes EE 95 B0.
    if (word.starts_with("\"\\")) icons[name] = Utf8(std::stoul(word.substr(2), nullptr, 16));
  }
  return icons;
}

}  // namespace

Canvas& Canvas::Text(std::string_view text, Point at, const TextStyle& style) {
  // At size 16 the scale is 1/16, so a tracking of 1 is handed on as 16 units, which the scaling
  // brings back to 1.
  const double scale = style.size / kOutlineSize;
  const double anchor = style.align == Align::Left ? 0 : style.align == Align::Centre ? 0.5 : 1;
  return At({at.x, at.y + style.size * kCapitalHeight / 2}, scale, [&] {
    AddGlyphs(Cairo(), kFaceNames.at(static_cast<size_t>(style.face)), text, anchor, style.tracking / scale);
  });
}

Canvas& Canvas::Icon(std::string_view name, Point centre, double size) {
  // Read once, on the first call. If the sheet cannot be opened the map is empty, and the lookup
  // below throws.
  static const auto icons = ReadIconNames();
  const auto icon = icons.find(name);
  if (icon == icons.end()) throw std::runtime_error("no icon is called " + std::string(name));
  return At({centre.x, centre.y + size / 2}, size / kOutlineSize,
            [&] { AddGlyphs(Cairo(), kIconFaceName, icon->second, 0.5, 0); });
}

}  // namespace qv::art
