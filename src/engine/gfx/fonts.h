#pragma once

#include <string_view>

#include "engine/gfx/geometry.h"

// The font table. A font has an index in it and an id by which screens select it; one font is current and carries
// the text colour.
namespace qv {

inline constexpr int kNoFont = -1;
inline constexpr int kCurrentFont = -1;

// Style bits.
inline constexpr int kFontBold = 1;
inline constexpr int kFontItalic = 2;

// Returns the new font's index, or kNoFont. The first font added becomes current. The typeface is UTF-8.
int AddGlyphFont(int points, int style, std::string_view typeface);
void SetFontId(int index, int id);

// What a font was made from, for screens that show it.
struct FontFacts {
  std::string_view typeface;
  int points = 0;
  int style = 0;  // kFontBold, kFontItalic
};
// The font with that id; null when there is none.
const FontFacts* FindFontFacts(int id);
// The highest id that a font has, or kNoFont while the table is empty. The ids need not run without gaps up to it.
int HighestFontId();
// Selecting the font at `index` will select the font with `aliasId` in its place; 0 ends that.
void SetFontAlias(int index, int aliasId);
void FreeFontTable();

// The index of the font with that id, or kNoFont, which leaves the current font as it is.
int SelectFont(int id, bool makeCurrent = true);
void SelectFontIndex(int index);
// Goes back to the font that was current before the last selection.
void RestoreFont();
// kNoFont while the table is empty.
int CurrentFontIndex();

void SetFontColor(Color color);
// Gives the current font the colour that the last SetFontColor replaced.
void RestoreFontColor();
Color CurrentFontColor();

// Measures in pixels; 0 for an invalid font. The width of several lines is that of the widest.
int TextWidth(std::u16string_view text, int fontIndex = kCurrentFont);
inline int TextWidthCurrent(std::u16string_view text) { return TextWidth(text); }
int CharWidth(char16_t character, int fontIndex = kCurrentFont);
int NumberWidth(int number, int fontIndex = kCurrentFont);
// The height of one line, whatever the text.
int TextHeight(int fontIndex = kCurrentFont);
// The width, and the height of all the text's lines.
Size TextExtent(std::u16string_view text, int fontIndex = kCurrentFont);

// Flags of DrawGlyphText: centre the first line in the clip rectangle, ignoring x or y.
inline constexpr int kTextCenterX = 1;
inline constexpr int kTextCenterY = 2;

// Draw with the current font, (x, y) being the top-left corner; colour 0 is the font's own. A line feed starts a
// new line.
void DrawGlyphText(int x, int y, Color color, std::u16string_view text, const Rect* clip = nullptr, int flags = 0);
// One line, running along the angle (radians, clockwise) with each glyph turned by it.
void DrawGlyphTextRotated(int x, int y, Color color, std::u16string_view text, const Rect* clip, float angle);

}  // namespace qv
