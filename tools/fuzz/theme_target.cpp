// The theme files that the engine reads at start-up. The first byte picks the file; the rest is its text.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/files/config.h"
#include "engine/media/sound_cues.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "fuzz/fuzz_folder.h"

namespace qv::fuzz {
namespace {

void ReadColors(std::string_view text) {
  WriteDataFile(u"GuiColors.json", text);
  LoadGuiColors();
  // Asks for one number below the range and one above it as well as all the numbers between.
  for (int number = -1; number <= kLegendAquaColor + 1; ++number) GuiSideColor(number);
  GuiColorByName("GC_MAIN_TEXT");
  // Both structures are filled after the load, so their colours come from the text just written.
  TextStyleColors styles;
  FillTextStyleColors(styles);
  PanelColors panels;
  FillPanelColors(panels);
}

void ReadFonts(std::string_view text) {
  WriteDataFile(u"GuiFonts.json", text);
  LoadGuiFonts();
  // Besides the three named fonts, this looks up -1, 0 and 1, whether or not the file defines
  // them.
  for (const int id : {FONT_SMALL, FONT_LARGE, FONT_UNIT, -1, 0, 1}) {
    FindFontEntryId(id);
    FontEntryFace(id);
    FontEntrySize(id);
    FontEntryStyle(id);
  }
  GuiFontIdByName("FONT_MEDIUM");
}

void ReadSoundSettings(std::string_view text) {
  WriteDataFile(u"qfgamedata.txt", text);
  LoadSoundSettings();
}

void ReadConfig(std::string_view text) {
  WriteDataFile(u"config.json", text);
  ReadConfigText("passPhrase");
}

}  // namespace
}  // namespace qv::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace qv::fuzz;
  UseFuzzGameFolder();
  // An empty input has no byte to pick a file with, and size - 1 would wrap round.
  if (size < 1) return 0;
  const std::string_view text = AsText(data + 1, size - 1);
  // The remainder spreads all byte values over the four readers: 6 gives 2, the sound settings.
  switch (data[0] % 4) {
    case 0: ReadColors(text); break;
    case 1: ReadFonts(text); break;
    case 2: ReadSoundSettings(text); break;
    default: ReadConfig(text); break;
  }
  return 0;
}
