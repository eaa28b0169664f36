/*
 * Finds font files through Fontconfig and draws their characters with FreeType. Font::Open gets a
 * file and face index from FindFontFile, sets the size and notes which requested styles the face
 * lacks; Render applies those styles to each glyph and returns its coverage. Private files join
 * the same catalogue that FindFontFile searches, so they must be added before the Open that should
 * find them.
 */
#include "platform/font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SYNTHESIS_H

#include <algorithm>

#include "platform/free_with.h"

namespace qv::platform {
namespace {

using PatternPtr = std::unique_ptr<FcPattern, FreeWith<FcPatternDestroy>>;

// FreeType measures in 64ths of a pixel.
int RoundUp(FT_Pos length) { return int((length + 63) >> 6); }
// Halves go up: 95 (just under 1.5 pixels) gives 1, and 96 gives 2.
int RoundNearest(FT_Pos length) { return int((length + 32) >> 6); }

const FcChar8* AsFcText(const char* text) { return reinterpret_cast<const FcChar8*>(text); }

// Fontconfig's view of the machine's fonts and of our own files, which is slow to load and so is kept.
FcConfig* Catalogue() {
  // Loaded on first use. It stays null if loading fails, which callers check before they use it.
  static const std::unique_ptr<FcConfig, FreeWith<FcConfigDestroy>> catalogue(FcInitLoadConfigAndFonts());
  return catalogue.get();
}

// A font collection holds several faces in one file, and the index tells which one is meant.
struct FontFile {
  std::string path;
  int index = 0;
};

std::optional<FontFile> FindFontFile(const FontRequest& request) {
  const PatternPtr wanted(FcPatternCreate());
  if (Catalogue() == nullptr || !wanted) return std::nullopt;
  FcPatternAddString(wanted.get(), FC_FAMILY, AsFcText(request.typeface.c_str()));
  FcPatternAddInteger(wanted.get(), FC_WEIGHT, request.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(wanted.get(), FC_SLANT, request.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(wanted.get(), FC_OUTLINE, FcTrue);
  // Fontconfig expects both substitutions, the configured rules and then the defaults, before a
  // match is sought.
  FcConfigSubstitute(Catalogue(), wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());

  FcResult result = FcResultNoMatch;
  const PatternPtr match(FcFontMatch(Catalogue(), wanted.get(), &result));
  FcChar8* path = nullptr;
  if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch) return std::nullopt;
  // The path belongs to the match pattern, so it is copied before the pattern is freed on return.
  FontFile file{reinterpret_cast<const char*>(path)};
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.index);
  return file;
}

// Symbol fonts keep their characters in this private range.
constexpr FT_ULong kSymbolRange = 0xF000;

// Returns 0 when the face lacks the character. In a symbol font 'A' (0x41) is tried again as
// 0xF041.
FT_UInt GlyphIndex(FT_Face face, char16_t character) {
  const FT_UInt index = FT_Get_Char_Index(face, character);
  const bool symbols = face->charmap != nullptr && face->charmap->encoding == FT_ENCODING_MS_SYMBOL;
  return index == 0 && symbols && character <= 0xFF ? FT_Get_Char_Index(face, kSymbolRange + character) : index;
}

}  // namespace

// The order of the members matters: the face is declared after the library and so is released
// before it. The other way round, the library would already have freed the face.
struct Font::Face {
  std::unique_ptr<FT_LibraryRec_, FreeWith<FT_Done_FreeType>> library;
  std::unique_ptr<FT_FaceRec_, FreeWith<FT_Done_Face>> face;
  bool embolden = false;
  bool slant = false;
};

Font::Font(std::unique_ptr<Face> face) : face_(std::move(face)) {}
// Defaulted here, where Face is a complete type, because the unique_ptr must be able to delete it.
Font::~Font() = default;

std::unique_ptr<Font> Font::Open(const FontRequest& request) {
  const std::optional<FontFile> file = FindFontFile(request);
  FT_Library library = nullptr;
  // FreeType is started last in this chain, so a refused request leaves no library behind to
  // release.
  if (!file || request.pixelHeight < 1 || FT_Init_FreeType(&library) != 0) return nullptr;
  auto opened = std::make_unique<Face>();
  opened->library.reset(library);

  FT_Face face = nullptr;
  if (FT_New_Face(library, file->path.c_str(), file->index, &face) != 0) return nullptr;
  opened->face.reset(face);
  if (FT_Set_Pixel_Sizes(face, 0, request.pixelHeight) != 0) return nullptr;
  // FreeType selects a Unicode character map on opening and leaves this null when the font has
  // none; symbol fonts are then given their own map.
  if (face->charmap == nullptr) FT_Select_Charmap(face, FT_ENCODING_MS_SYMBOL);
  opened->embolden = request.bold && (face->style_flags & FT_STYLE_FLAG_BOLD) == 0;
  opened->slant = request.italic && (face->style_flags & FT_STYLE_FLAG_ITALIC) == 0;
  return std::unique_ptr<Font>(new Font(std::move(opened)));
}

// The descender is negative below the baseline. Each part is rounded up by itself, so the baseline
// falls on a whole pixel: 12.25 above and 3.5 below give 13 + 4 = 17, not 16.
int Font::LineHeight() const {
  const FT_Size_Metrics& metrics = face_->face->size->metrics;
  return RoundUp(metrics.ascender) + RoundUp(-metrics.descender);
}

std::optional<GlyphBitmap> Font::Render(char16_t character) const {
  FT_Face face = face_->face.get();
  const FT_UInt index = GlyphIndex(face, character);
  // The outlines are fitted to the pixel grid only up and down: fitting them across as well bends small letters out
  // of shape (a "t" loses the right half of its bar) and spaces bold text unevenly. Advances stay whole pixels.
  constexpr FT_Int32 kLoad = FT_LOAD_NO_BITMAP | FT_LOAD_FORCE_AUTOHINT | FT_LOAD_TARGET_LIGHT;
  if (index == 0 || FT_Load_Glyph(face, index, kLoad) != 0) return std::nullopt;
  FT_GlyphSlot slot = face->glyph;
  // Both styles reshape the outline and so must come before rendering. Emboldening also widens the
  // advance, which is read afterwards.
  if (face_->embolden) FT_GlyphSlot_Embolden(slot);
  if (face_->slant) FT_GlyphSlot_Oblique(slot);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return std::nullopt;

  const FT_Bitmap& bitmap = slot->bitmap;
  GlyphBitmap glyph;
  glyph.advance = RoundNearest(slot->advance.x);
  // FreeType counts bitmap_top upwards from the baseline, while the box counts down from the top
  // of the line: with an ascender of 13 and a bitmap_top of 9, the box starts at 4.
  glyph.box = Rect::FromSize(slot->bitmap_left, RoundUp(face->size->metrics.ascender) - slot->bitmap_top,
                             int(bitmap.width), int(bitmap.rows));
  for (int y = 0; y < glyph.box.Height(); ++y) {
    // Rows may be padded, so each is found by the pitch and copied without its padding.
    const uint8_t* row = bitmap.buffer + ptrdiff_t{y} * bitmap.pitch;
    glyph.coverage.insert(glyph.coverage.end(), row, row + bitmap.width);
  }
  return glyph;
}

bool AddPrivateFontFile(const std::string& path) {
  if (Catalogue() == nullptr) return false;
  const auto count = [] {
    const FcFontSet* fonts = FcConfigGetFonts(Catalogue(), FcSetApplication);
    return fonts != nullptr ? fonts->nfont : 0;
  };
  // Fontconfig also reports success for a file in which it found no font.
  const int before = count();
  // The second count must follow the addition, which the order of && ensures.
  return FcConfigAppFontAddFile(Catalogue(), AsFcText(path.c_str())) == FcTrue && count() > before;
}

void RemovePrivateFontFiles() {
  if (Catalogue() != nullptr) FcConfigAppFontClear(Catalogue());
}

}  // namespace qv::platform
