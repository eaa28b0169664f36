#pragma once

#include <array>
#include <string_view>

#include "engine/gfx/geometry.h"

// The theme's colours, from "dat/GuiColors.json". A colour that the file lacks is 0.
namespace qv {

// Reads the file and fills the GC_ colours. A faulty entry ends the reading; those before it stay.
void LoadGuiColors();
// The same from a JSON text in UTF-8.
void ParseGuiColors(std::string_view json);

Color GuiColorByName(std::string_view name);

// The numbers that GuiSideColor takes.
enum SideColor : int {
  kAxisButtonColor = 1,
  kAxisButtonOverColor,
  kAxisBackColor,
  kAxisBackDarkColor,
  kAxisBackLightColor,
  kSovietButtonColor,
  kSovietButtonOverColor,
  kSovietBackColor,
  kSovietBackDarkColor,
  kSovietBackLightColor,
  kLegendWhiteColor,
  kLegendGreenColor,
  kLegendYellowColor,
  kLegendOrangeColor,
  kLegendBlueColor,
  kLegendAquaColor,
};

Color GuiSideColor(int number);

// The colours that a new text part and a new panel start with: normal, under the pointer, clicked, three further
// states and, last in a text part, that of clickable text.
using TextStyleColors = std::array<Color, 13>;
using PanelColors = std::array<Color, 6>;
void FillTextStyleColors(TextStyleColors& colors);
void FillPanelColors(PanelColors& colors);

inline Color GC_AD_COUNTER = 0;
inline Color GC_AD_COUNTER_EMPTY = 0;
inline Color GC_AXIS_ROW_DARK = 0;
inline Color GC_AXIS_ROW_LIGHT = 0;
inline Color GC_AX_BUTTON_F_KEY = 0;
inline Color GC_CLICKABLE_TEXT = 0;
inline Color GC_CLICKED_TEXT = 0;
inline Color GC_CR_AIRBASE_UNIT = 0;
inline Color GC_CR_AIR_HQ_UNIT = 0;
inline Color GC_CR_HQ_UNIT = 0;
inline Color GC_CR_SUPPORT_UNIT = 0;
inline Color GC_FILTER_ON = 0;
inline Color GC_INACTIVE = 0;
inline Color GC_MAIN_TEXT = 0;
inline Color GC_MAP_AIR_COLOR_1 = 0;
inline Color GC_MAP_AIR_COLOR_2 = 0;
inline Color GC_METRIC_AX_1 = 0;
inline Color GC_METRIC_AX_2 = 0;
inline Color GC_METRIC_SU_1 = 0;
inline Color GC_METRIC_SU_2 = 0;
inline Color GC_MOUSEOVER_TEXT = 0;
inline Color GC_SCROLL_BAR_AX = 0;
inline Color GC_SCROLL_BAR_SU = 0;
inline Color GC_SCROLL_SLIDER_AX = 0;
inline Color GC_SCROLL_SLIDER_SU = 0;
inline Color GC_SELECTED_FILE = 0;
inline Color GC_SOVIET_ROW_DARK = 0;
inline Color GC_SOVIET_ROW_LIGHT = 0;
inline Color GC_SOV_BUTTON_F_KEY = 0;
inline Color GC_TRANSFER_ARRIVED = 0;
inline Color GC_TRANSFER_DISBAND = 0;
inline Color GC_TRANSFER_THBOX = 0;
inline Color GC_WARNING = 0;

}  // namespace qv
