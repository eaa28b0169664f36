/*
 * Turns a theme's JSON text into a table of colours by name and copies the known names into the
 * GC_ variables. Order matters: until ParseGuiColors has run the lookups give 0, and the Fill
 * functions copy the GC_ values of the moment, so arrays filled earlier keep their old colours
 * after another load.
 */
#include "engine/theme/gui_colors.h"

#include <limits>
#include <utility>

#include "engine/theme/theme_file.h"

namespace qv {
namespace {

constexpr std::pair<std::string_view, Color*> kNamedColors[] = {
    {"GC_AD_COUNTER", &GC_AD_COUNTER},
    {"GC_AD_COUNTER_EMPTY", &GC_AD_COUNTER_EMPTY},
    {"GC_AXIS_ROW_DARK", &GC_AXIS_ROW_DARK},
    {"GC_AXIS_ROW_LIGHT", &GC_AXIS_ROW_LIGHT},
    {"GC_AX_BUTTON_F_KEY", &GC_AX_BUTTON_F_KEY},
    {"GC_CLICKABLE_TEXT", &GC_CLICKABLE_TEXT},
    {"GC_CLICKED_TEXT", &GC_CLICKED_TEXT},
    {"GC_CR_AIRBASE_UNIT", &GC_CR_AIRBASE_UNIT},
    {"GC_CR_AIR_HQ_UNIT", &GC_CR_AIR_HQ_UNIT},
    {"GC_CR_HQ_UNIT", &GC_CR_HQ_UNIT},
    {"GC_CR_SUPPORT_UNIT", &GC_CR_SUPPORT_UNIT},
    {"GC_FILTER_ON", &GC_FILTER_ON},
    {"GC_INACTIVE", &GC_INACTIVE},
    {"GC_MAIN_TEXT", &GC_MAIN_TEXT},
    {"GC_MAP_AIR_COLOR_1", &GC_MAP_AIR_COLOR_1},
    {"GC_MAP_AIR_COLOR_2", &GC_MAP_AIR_COLOR_2},
    {"GC_METRIC_AX_1", &GC_METRIC_AX_1},
    {"GC_METRIC_AX_2", &GC_METRIC_AX_2},
    {"GC_METRIC_SU_1", &GC_METRIC_SU_1},
    {"GC_METRIC_SU_2", &GC_METRIC_SU_2},
    {"GC_MOUSEOVER_TEXT", &GC_MOUSEOVER_TEXT},
    {"GC_SCROLL_BAR_AX", &GC_SCROLL_BAR_AX},
    {"GC_SCROLL_BAR_SU", &GC_SCROLL_BAR_SU},
    {"GC_SCROLL_SLIDER_AX", &GC_SCROLL_SLIDER_AX},
    {"GC_SCROLL_SLIDER_SU", &GC_SCROLL_SLIDER_SU},
    {"GC_SELECTED_FILE", &GC_SELECTED_FILE},
    {"GC_SOVIET_ROW_DARK", &GC_SOVIET_ROW_DARK},
    {"GC_SOVIET_ROW_LIGHT", &GC_SOVIET_ROW_LIGHT},
    {"GC_SOV_BUTTON_F_KEY", &GC_SOV_BUTTON_F_KEY},
    {"GC_TRANSFER_ARRIVED", &GC_TRANSFER_ARRIVED},
    {"GC_TRANSFER_DISBAND", &GC_TRANSFER_DISBAND},
    {"GC_TRANSFER_THBOX", &GC_TRANSFER_THBOX},
    {"GC_WARNING", &GC_WARNING},
};

// In the order of SideColor.
constexpr std::string_view kSideColorNames[] = {
    "GC_AX_BUTTON",     "GC_AX_BUTTON_OVER", "GC_AX_BACK",         "GC_AX_BACK_DARK",
    "GC_AX_BACK_LIGHT", "GC_SOV_BUTTON",     "GC_SOV_BUTTON_OVER", "GC_SOV_BACK",
    "GC_SOV_BACK_DARK", "GC_SOV_BACK_LIGHT", "GC_LG_WHITE",        "GC_LG_GREEN",
    "GC_LG_YELLOW",     "GC_LG_ORANGE",      "GC_LG_BLUE",         "GC_LG_AQUA",
};

constexpr Color kGreen = 0xFF00FF00;
constexpr Color kBlue = 0xFF0000FF;
constexpr Color kRed = 0xFFF00000;

// Holds each colour read, also those without a GC_ variable, such as the side colours. The
// transparent std::less<> lets a string_view be looked up without building a string.
std::map<std::string, Color, std::less<>> gColors;

}  // namespace

void LoadGuiColors() { ParseGuiColors(ReadThemeFile(u"GuiColors.json")); }

void ParseGuiColors(std::string_view json) {
  gColors.clear();
  for (const ThemeEntry& entry : ParseThemeEntries(json, {"col", "desc"})) {
    // The digits are hexadecimal: "FF8000" gives 0xFF8000. The range check keeps the conversion to
    // Color below from cutting anything off.
    const auto color = ParseThemeNumber(entry.fields.at("col"), 16, 0, std::numeric_limits<Color>::max());
    if (!color) break;
    // emplace does not overwrite, so the first entry of a name wins.
    gColors.emplace(entry.name, Color(*color));
  }
  // Runs over the whole table even after a faulty entry: a name that the new text lacks falls back
  // to 0 instead of keeping the colour of an earlier theme.
  for (const auto& [name, color] : kNamedColors) *color = GuiColorByName(name);
}

Color GuiColorByName(std::string_view name) {
  const auto found = gColors.find(name);
  return found != gColors.end() ? found->second : 0;
}

Color GuiSideColor(int number) {
  // The numbers start at 1, so 1 reads index 0 and 16 the last name; 0, negative and larger
  // numbers give 0.
  return number >= 1 && number <= std::ssize(kSideColorNames) ? GuiColorByName(kSideColorNames[number - 1]) : 0;
}

void FillTextStyleColors(TextStyleColors& colors) {
  // Only 6 of the 13 places are listed. The assignment sets places 6 to 12 to 0, and the next line
  // then fills place 12, so the two must stay in this order.
  colors = {GC_MAIN_TEXT, GC_MOUSEOVER_TEXT, GC_CLICKED_TEXT, kGreen, kBlue, kBlue};
  colors.back() = GC_CLICKABLE_TEXT;
}

void FillPanelColors(PanelColors& colors) {
  colors = {GC_MAIN_TEXT, GC_MOUSEOVER_TEXT, GC_CLICKED_TEXT, kGreen, kRed, kRed};
}

}  // namespace qv
