#pragma once

#include <functional>
#include <string>
#include <string_view>

// The theme's fonts, from "dat/GuiFonts.json". Each FONT_ value is an id for SelectFont; 0 when the file lacks it.
namespace qv {

// Reads the file and fills the FONT_ ids. A faulty entry ends the reading; those before it stay.
void LoadGuiFonts();
// The same from a JSON text in UTF-8.
void ParseGuiFonts(std::string_view json);

// Creates the active fonts, calling `onProgress` before each; returns how many it made.
int RegisterFontFiles(const std::function<void()>& onProgress = {});
// Withdraws the font files of "dat/Fonts" again.
void UnregisterFontFiles();

int GuiFontIdByName(std::string_view name);

// About the first entry with that id; 0 or empty when there is none.
int FindFontEntryId(int id);
std::string FontEntryFace(int id);
int FontEntrySize(int id);   // In points.
int FontEntryStyle(int id);  // kFontBold and kFontItalic.

inline int FONT_AOG = 0;
inline int FONT_CONSOLE = 0;
inline int FONT_EDITOR = 0;
inline int FONT_EVENTS = 0;
inline int FONT_EVENTS_BOLD = 0;
inline int FONT_EVENTS_BOLD_ITALIC = 0;
inline int FONT_EVENTS_ITALIC = 0;
inline int FONT_EVENTS_LARGE = 0;
inline int FONT_HEADER = 0;
inline int FONT_HEADER_SMALL = 0;
inline int FONT_LARGE = 0;
inline int FONT_MAIN_TAB = 0;
inline int FONT_MEDIUM = 0;
inline int FONT_NARROW = 0;
inline int FONT_SMALL = 0;
inline int FONT_SMALL_BOLD = 0;
inline int FONT_UNIT = 0;
inline int FONT_UNIT_SMALL = 0;

}  // namespace qv
