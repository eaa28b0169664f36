/*
 * Keeps the table of open fonts, and measures and draws text with them. SelectFont turns an id
 * into an index, and the measuring and drawing calls reach that entry's glyphs through GlyphsOf.
 * The current font, the previous font and the replaced colour are shared by all callers and go
 * back one step, so each change should be undone before the next is made. An index is a place in
 * the vector and holds until FreeFontTable.
 */
#include "engine/gfx/fonts.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/gfx/draw.h"
#include "engine/gfx/glyph_font.h"
#include "platform/canvas.h"

namespace qv {
namespace {

constexpr int kPixelsPerInch = 96;
constexpr int kPointsPerInch = 72;

struct FontEntry {
  std::unique_ptr<glyphFont_c> glyphs;
  std::string typeface;
  FontFacts facts;
  int id = 0;
  int aliasId = 0;
  Color color = kWhite;
};

struct FontTable {
  std::vector<FontEntry> entries;
  int current = kNoFont;
  int previous = kNoFont;
  Color savedColor = kWhite;
};

FontTable gFonts;

FontEntry* EntryAt(int index) {
  return index >= 0 && index < std::ssize(gFonts.entries) ? &gFonts.entries[index] : nullptr;
}

FontEntry* CurrentEntry() { return EntryAt(gFonts.current); }

glyphFont_c* GlyphsOf(int fontIndex) {
  const FontEntry* entry = fontIndex == kCurrentFont ? CurrentEntry() : EntryAt(fontIndex);
  return entry != nullptr ? entry->glyphs.get() : nullptr;
}

// The first font with the id wins. A font that was given no id has 0.
int IndexOfId(int id) {
  const auto found = std::ranges::find(gFonts.entries, id, &FontEntry::id);
  return found != gFonts.entries.end() ? int(found - gFonts.entries.begin()) : kNoFont;
}

// kNoFont for a chain that breaks off or runs in a circle.
int FollowAliases(int index) {
  // A chain without a circle visits each font at most once, so as many hops as there are fonts
  // suffice. Two fonts that name each other use up both hops and give kNoFont.
  for (size_t hops = 0; index != kNoFont && hops < gFonts.entries.size(); ++hops) {
    if (gFonts.entries[index].aliasId <= 0) return index;
    index = IndexOfId(gFonts.entries[index].aliasId);
  }
  return kNoFont;
}

// Without the end character, find gives npos and substr keeps the whole text.
std::u16string_view UpTo(char16_t end, std::u16string_view text) { return text.substr(0, text.find(end)); }

}  // namespace

int AddGlyphFont(int points, int style, std::string_view typeface) {
  if (points < 1 || points > glyphFont_c::kPageSide) return kNoFont;
  // Points become pixels at 96 to the inch, rounded to the nearest: 10 points give (960 + 36) / 72
  // = 13.
  auto font = platform::Font::Open({.typeface = std::string(typeface),
                                    .pixelHeight = (points * kPixelsPerInch + kPointsPerInch / 2) / kPointsPerInch,
                                    .bold = (style & kFontBold) != 0,
                                    .italic = (style & kFontItalic) != 0});
  if (!font || font->LineHeight() < 1) return kNoFont;
  const int index = int(gFonts.entries.size());
  // This reference, like any pointer to an entry, holds only until the vector next grows.
  FontEntry& entry = gFonts.entries.emplace_back();
  entry.glyphs = std::make_unique<glyphFont_c>(std::move(font));
  entry.typeface = typeface;
  entry.facts = {.points = points, .style = style};
  if (gFonts.current == kNoFont) gFonts.current = index;
  return index;
}

void SetFontId(int index, int id) {
  if (FontEntry* entry = EntryAt(index)) entry->id = id;
}

void SetFontAlias(int index, int aliasId) {
  if (FontEntry* entry = EntryAt(index)) entry->aliasId = aliasId;
}

void FreeFontTable() { gFonts = {}; }

const FontFacts* FindFontFacts(int id) {
  FontEntry* entry = EntryAt(IndexOfId(id));
  if (entry == nullptr) return nullptr;
  // Set at each lookup, because a growing vector moves its entries, and a view of a short string
  // kept inside one would then dangle. The returned facts are good until the table changes.
  entry->facts.typeface = entry->typeface;
  return &entry->facts;
}

int HighestFontId() {
  int highest = kNoFont;
  for (const FontEntry& entry : gFonts.entries) highest = std::max(highest, entry.id);
  return highest;
}

int SelectFont(int id, bool makeCurrent) {
  // A plain lookup gives the font that has the id itself; aliases count only when the font is to
  // become current.
  if (!makeCurrent) return IndexOfId(id);
  const int index = FollowAliases(IndexOfId(id));
  SelectFontIndex(index);
  return index;
}

void SelectFontIndex(int index) {
  // An invalid index changes nothing, not even the previous font. With font 0 current, selecting 2
  // and then 3 leaves 2 as the previous one, and 0 is forgotten.
  if (EntryAt(index) != nullptr) gFonts.previous = std::exchange(gFonts.current, index);
}

void RestoreFont() { gFonts.current = gFonts.previous; }
int CurrentFontIndex() { return gFonts.current; }

void SetFontColor(Color color) {
  // One saved colour serves the whole table, not one for each font, so RestoreFontColor has to run
  // while the same font is current.
  if (FontEntry* entry = CurrentEntry()) gFonts.savedColor = std::exchange(entry->color, color);
}

void RestoreFontColor() {
  if (FontEntry* entry = CurrentEntry()) entry->color = gFonts.savedColor;
}

Color CurrentFontColor() {
  const FontEntry* entry = CurrentEntry();
  return entry != nullptr ? entry->color : kWhite;
}

Size TextExtent(std::u16string_view text, int fontIndex) {
  glyphFont_c* font = GlyphsOf(fontIndex);
  if (font == nullptr) return {};
  // The height starts at one line, so empty text still has a height; TextHeight relies on this.
  // With a line height of 16 and advances of 7, 8 and 6, "AB\nC" measures 15 by 32.
  Size extent{0, font->LineHeight()};
  int lineWidth = 0;
  for (const char16_t character : UpTo(u'\0', text)) {
    if (character == u'\n') {
      lineWidth = 0;
      extent.height += font->LineHeight();
    } else {
      lineWidth += font->GlyphFor(character).advance;
      extent.width = std::max(extent.width, lineWidth);
    }
  }
  return extent;
}

int TextWidth(std::u16string_view text, int fontIndex) { return TextExtent(text, fontIndex).width; }
int CharWidth(char16_t character, int fontIndex) { return TextWidth({&character, 1}, fontIndex); }

int NumberWidth(int number, int fontIndex) {
  const std::string digits = std::to_string(number);
  // The digits and the minus sign are ASCII, so copying each char into a char16_t is a valid
  // conversion.
  return TextWidth(std::u16string(digits.begin(), digits.end()), fontIndex);
}

int TextHeight(int fontIndex) { return TextExtent({}, fontIndex).height; }

void DrawGlyphText(int x, int y, Color color, std::u16string_view text, const Rect* clip, int flags) {
  glyphFont_c* font = GlyphsOf(kCurrentFont);
  if (font == nullptr) return;
  if (color == 0) color = CurrentFontColor();
  platform::Canvas canvas = CurrentCanvas(clip);
  // Centring uses the clip as the caller gave it, not narrowed to the target, so text in a partly
  // hidden box keeps its place in the box.
  const Rect view = clip != nullptr ? *clip : canvas.Clip();
  // A view from 100 that is 200 wide puts a line of 60 at 100 + (200 - 60) / 2 = 170. Later lines
  // start at this same x and are not centred themselves.
  if ((flags & kTextCenterX) != 0) x = view.left + (view.Width() - TextWidth(UpTo(u'\n', text))) / 2;
  if ((flags & kTextCenterY) != 0) y = view.top + (view.Height() - font->LineHeight()) / 2;

  Point pen{x, y};
  for (const char16_t character : UpTo(u'\0', text)) {
    if (character == u'\n') {
      pen = {x, pen.y + font->LineHeight()};
      continue;
    }
    const glyphFont_c::Glyph& glyph = font->GlyphFor(character);
    if (glyph.page != nullptr) {
      canvas.DrawSprite(*glyph.page, glyph.ink, Point{pen.x + glyph.offset.x, pen.y + glyph.offset.y}, color);
    }
    pen.x += glyph.advance;
  }
}

void DrawGlyphTextRotated(int x, int y, Color color, std::u16string_view text, const Rect* clip, float angle) {
  glyphFont_c* font = GlyphsOf(kCurrentFont);
  if (font == nullptr) return;
  if (color == 0) color = CurrentFontColor();
  platform::Canvas canvas = CurrentCanvas(clip);
  // All glyphs turn about the middle of the line's left end, so that they keep one baseline.
  const int middle = font->LineHeight() / 2;
  int along = 0;
  for (const char16_t character : UpTo(u'\0', text)) {
    const glyphFont_c::Glyph& glyph = font->GlyphFor(character);
    if (glyph.page != nullptr) {
      const Point ink{along + glyph.offset.x, glyph.offset.y};
      // The pivot is counted from the ink's corner, so the ink's own offset cancels out and every
      // glyph gets the point (x, y + middle). With a line height of 20, ink at (30, 4) has the
      // pivot (-30, 6).
      const platform::SpritePlacement placement{
          .x = float(x + ink.x), .y = float(y + ink.y), .rotation = angle, .pivot = {-ink.x, middle - ink.y}};
      canvas.DrawSprite(*glyph.page, glyph.ink, placement, color);
    }
    along += glyph.advance;
  }
}

}  // namespace qv
