/*
 * Reads the theme's font entries into a list, sets the FONT_ ids from it and later creates the
 * fonts themselves. ParseGuiFonts must run before RegisterFontFiles, which walks the list it left;
 * the lookups at the end search the same list and so also know inactive fonts and those that could
 * not be created.
 */
#include "engine/theme/gui_fonts.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/files/game_folder.h"
#include "engine/gfx/fonts.h"
#include "engine/theme/theme_file.h"
#include "platform/files/files.h"
#include "platform/font.h"

namespace qv {
namespace {

constexpr std::pair<std::string_view, int*> kNamedFonts[] = {
    {"FONT_AOG", &FONT_AOG},
    {"FONT_CONSOLE", &FONT_CONSOLE},
    {"FONT_EDITOR", &FONT_EDITOR},
    {"FONT_EVENTS", &FONT_EVENTS},
    {"FONT_EVENTS_BOLD", &FONT_EVENTS_BOLD},
    {"FONT_EVENTS_BOLD_ITALIC", &FONT_EVENTS_BOLD_ITALIC},
    {"FONT_EVENTS_ITALIC", &FONT_EVENTS_ITALIC},
    {"FONT_EVENTS_LARGE", &FONT_EVENTS_LARGE},
    {"FONT_HEADER", &FONT_HEADER},
    {"FONT_HEADER_SMALL", &FONT_HEADER_SMALL},
    {"FONT_LARGE", &FONT_LARGE},
    {"FONT_MAIN_TAB", &FONT_MAIN_TAB},
    {"FONT_MEDIUM", &FONT_MEDIUM},
    {"FONT_NARROW", &FONT_NARROW},
    {"FONT_SMALL", &FONT_SMALL},
    {"FONT_SMALL_BOLD", &FONT_SMALL_BOLD},
    {"FONT_UNIT", &FONT_UNIT},
    {"FONT_UNIT_SMALL", &FONT_UNIT_SMALL},
};

struct GuiFont {
  std::string name;
  bool active = false;
  int id = 0;
  std::string typeface;
  int points = 0;
  int style = 0;
  std::string file;  // In "dat/Fonts"; empty for an installed typeface.
};

std::vector<GuiFont> gGuiFonts;

// Compares one member of each entry, chosen by the member pointer, and returns the first match.
// Without a match it returns the empty entry, whose id, size and style are 0, so callers need no
// test. The reference points into gGuiFonts and does not outlive the next ParseGuiFonts.
template <typename Value, typename Field>
const GuiFont& FirstWith(Field GuiFont::*field, const Value& value) {
  static const GuiFont none;
  const auto found = std::ranges::find(gGuiFonts, value, field);
  return found != gGuiFonts.end() ? *found : none;
}

std::optional<GuiFont> ToGuiFont(const ThemeEntry& entry) {
  const auto number = [&](const char* field) {
    const std::string& text = entry.fields.at(field);
    using Limits = std::numeric_limits<int>;
    // An empty field counts as 0, while text without a leading number makes the whole entry
    // faulty.
    return text.empty() ? 0 : ParseThemeNumber(text, 10, Limits::min(), Limits::max());
  };
  // Looks for the word anywhere in the field and minds the case: "bold italic" sets both style
  // bits, "Bold" sets none.
  const auto mentions = [&](const char* field, const char* word) {
    return entry.fields.at(field).find(word) != std::string::npos;
  };
  const std::optional<int64_t> id = number("id");
  const std::optional<int64_t> points = number("size");
  if (!id || !points) return std::nullopt;
  return GuiFont{
      .name = entry.name,
      .active = mentions("active", "true"),
      .id = int(*id),
      .typeface = entry.fields.at("name"),
      .points = int(*points),
      .style = (mentions("format", "bold") ? kFontBold : 0) | (mentions("format", "italic") ? kFontItalic : 0),
      .file = entry.fields.at("file")};
}

bool RegisterFile(const std::string& file) {
  return platform::AddPrivateFontFile(platform::ResolveInside(MakePath(Folder::Data, u"Fonts"), file));
}

}  // namespace

void LoadGuiFonts() { ParseGuiFonts(ReadThemeFile(u"GuiFonts.json")); }

void ParseGuiFonts(std::string_view json) {
  gGuiFonts.clear();
  for (const ThemeEntry& entry : ParseThemeEntries(json, {"active", "id", "name", "size", "format", "file", "desc"})) {
    std::optional<GuiFont> font = ToGuiFont(entry);
    if (!font) break;
    // The first entry of a name wins. The duplicate has been converted by then, so a faulty one
    // still ends the reading.
    if (std::ranges::count(gGuiFonts, entry.name, &GuiFont::name) == 0) gGuiFonts.push_back(std::move(*font));
  }
  for (const auto& [name, id] : kNamedFonts) *id = GuiFontIdByName(name);
}

int RegisterFontFiles(const std::function<void()>& onProgress) {
  int made = 0;
  for (const GuiFont& font : gGuiFonts) {
    if (!font.active) continue;
    if (onProgress) onProgress();
    // The file has to be registered before the font is created, because the typeface named below
    // may come from it. A font whose file fails is skipped and the others go on.
    if (!font.file.empty() && !RegisterFile(font.file)) continue;
    const int index = AddGlyphFont(font.points, font.style, font.typeface);
    if (index == kNoFont) continue;
    // Ties the new font to the id from the theme, the same number that the FONT_ values hold.
    SetFontId(index, font.id);
    ++made;
  }
  return made;
}

void UnregisterFontFiles() { platform::RemovePrivateFontFiles(); }

int GuiFontIdByName(std::string_view name) { return FirstWith(&GuiFont::name, name).id; }
// Returns the id itself when an entry has it, so a result of 0 tells that an id other than 0 is
// unknown.
int FindFontEntryId(int id) { return FirstWith(&GuiFont::id, id).id; }
std::string FontEntryFace(int id) { return FirstWith(&GuiFont::id, id).typeface; }
int FontEntrySize(int id) { return FirstWith(&GuiFont::id, id).points; }
int FontEntryStyle(int id) { return FirstWith(&GuiFont::id, id).style; }

}  // namespace qv
