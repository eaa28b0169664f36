// What each air counter shows on its face.

#include <algorithm>
#include <array>

#include "engine/gfx/draw.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gfx/input_state.h"
#include "engine/gui/drop_down.h"
#include "engine/text/draw_text.h"
#include "engine/text/format.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/air_group.h"
#include "game/air/aog/selection.h"
#include "game/data/air_group.h"
#include "game/data/unit.h"
#include "game/rules/unit/unit_description.h"
#include "game/state/map_layers.h"
#include "game/state/preferences.h"
#include "game/state/screen.h"
#include "ui/air/counters/air_map_counters.h"
#include "ui/image_ids.h"
#include "ui/map/art/counter_art.h"
#include "ui/map/art/record_art.h"
#include "ui/map/hex_screen_position.h"
#include "ui/map/zoom.h"
#include "ui/screens/bar/air_base_status.h"
#include "ui/state/map_view.h"

namespace qv {
namespace {

// Draws the faces of the air counters and supplies the condition mark and mission icon. Each Draw
// selects the counter's font, paints the background, then the label and icons, and ends with the
// type frame. It works from the rectangle, kind, type and inactive flag stored in the counter plus
// live game records, so the room reserved at layout has to match the offsets used here. Hovering
// over an AOG can change the inactive flag of other AOG and base counters, which then draw dimmed.
constexpr Color kDimmedTint = 0x66FFFFFF;
constexpr Color kDimmedIconTint = 0x88FFFFFF;
constexpr int kLightBackground = 126;
constexpr int kStanceIcons = 19510;
constexpr int kTransferIconOnDark = 19514;
constexpr int kLeavingGroupIcon = 19515;
constexpr int kMissionIcons = 19520;
constexpr int kFollowHqIcon = 19530;
constexpr int kNavalPortIcon = 19531;
constexpr int kReadinessIcons = 19540;  // tens of percent, best first
constexpr int kTransferIconOnLight = 19574;
constexpr int kWorstBand = 4;

void Icon(int imageId, int x, int y, Color tint) {
  const Rect clip = MapClipRect();
  DrawImage(ImageSlotById(imageId), x, y, &clip, tint);
}

void CentredNumberText(std::u16string_view text, int x, int y, Color colour) {
  const Rect clip = MapClipRect();
  const Size size = TextExtent(text);
  DrawGuiText(x - size.width / 2, y - size.height / 2, text, &clip, colour);
}

// Of the lowest stock against its need over the AOG's bases; a base that needs nothing counts as empty.
template <class Stock>
int LowestStockPercent(const airDiv_c& div, const Stock& stock) {
  // Starting at 100 caps any surplus and gives an AOG without bases 100.
  int lowest = 100;
  for (UnitId base : div.ListBaseUnits()) {
    const unit_s& unit = gUnits.get(base);
    const auto [held, need] = stock(unit);
    // The product is taken in long long because held * 100 could overflow a 32-bit int for large
    // stocks; 90 held of 120 needed gives 75.
    lowest = std::min(lowest, need < 1 ? 0 : static_cast<int>(static_cast<long long>(held) * 100 / need));
  }
  return lowest;
}

int ReadinessPercent(const airDiv_c& div) {
  const airDivStrength_s strength = div.GetStrength();
  return strength.authorised < 1 ? 100 : strength.ready * 100 / strength.authorised;
}

// The band of the map's counter mode; -1 for none.
int ConditionBand(const airDiv_c& div) {
  switch (static_cast<SoftFactor>(gPreferences.softFactorMode)) {
    case SoftFactor::Morale: return PercentToBand(div.AverageMorale());
    case SoftFactor::Experience: return PercentToBand(div.AverageExperience());
    case SoftFactor::Supplies:
      return PercentToBand(LowestStockPercent(div, [](const unit_s& u) { return std::pair{u.sup, u.sNeed}; }));
    case SoftFactor::Fuel:
      return PercentToBand(LowestStockPercent(div, [](const unit_s& u) { return std::pair{u.fuel, u.fNeed}; }));
    case SoftFactor::Ammo:
      return PercentToBand(LowestStockPercent(div, [](const unit_s& u) { return std::pair{u.ammo, u.aNeed}; }));
    case SoftFactor::UnitsAttached: return PercentToBand(ReadinessPercent(div));
    // Band 0 is the best, so the lower of the two priorities is counted back from 4: priorities 3
    // and 4 give band 1.
    case SoftFactor::SupplyPriority: return kWorstBand - std::min(div.GetAssetPriority(), div.GetSupplyPriority());
    default: return -1;
  }
}

// Offset from the counter's top to the row of stance and mission icons: 24, 36 and 48 for ranks 0,
// 1 and 2.
int BandOf(int level) { return 24 + 12 * level; }

}  // namespace

// Each band spans 15 points from the top: 86 and more give 0, 85 gives 1, 70 gives 2, 55 gives 3,
// and 40 or less gives 4.
int PercentToBand(int percent) { return std::clamp((100 - percent) / 15, 0, kWorstBand); }

// Duties 0, 2 and 3 share the first icon. The result is already an image slot, so it goes to
// DrawImage and not through Icon, which would look it up again.
int MissionIconImage(int duty) {
  constexpr std::array<int, 7> kIconOfDuty{0, 3, 0, 0, 2, 1, 4};
  return ImageSlotById(kMissionIcons + kIconOfDuty[std::clamp(duty, 0, 6)]);
}

// Returns 0 when the counter mode has no band. A negative size means the size the map uses now.
int CounterArt(const airDiv_c& div, int size) {
  const int band = ConditionBand(div);
  if (band < 0) return 0;
  if (size < 0) size = MapCounterSize();
  return gCounterArt.get(size)[kSoftFactorMarks + std::clamp(band, 0, kWorstBand)];
}

// --- AOG ---

void AirDivCounter::DrawBackground() {
  const airDiv_c* aog = gAirDivs.Find(div);
  // The 12 * rank + 16 must equal the value Draw gives CentreLabelInBand, or the label would no
  // longer sit in its band.
  if (aog && IsCounterExpanded(*aog)) return DrawTwoToneBackground(aog->LevelRank() * 12 + 16);
  mapCounter_c::DrawBackground();
}

void AirDivCounter::Draw() {
  const airDiv_c* aog = gAirDivs.Find(div);
  if (!aog) return;
  SelectFont(font);
  DrawBackground();
  if (IsCounterExpanded(*aog)) {
    CentreLabelInBand(aog->LevelRank() * 12 + 16);
  } else {
    CentreLabel();
  }
  DrawCounterBody();
  DrawTypeFrame();
}

// Draws the label as well, after Draw has placed it: the transfer icon lines up with labelAnchor
// and pushes the label right by 8.
void AirDivCounter::DrawCounterBody() {
  const airDiv_c& aog = gAirDivs.divs[div];
  const Rect clip = MapClipRect();
  DrawImage(CounterArt(aog, -1), rect.left, rect.top, &clip);

  const int rank = aog.LevelRank();
  const int band = BandOf(rank);
  const int iconRow = 20 + 12 * rank;
  const int x0 = rect.left + 10;
  // Width beyond 210 is shared out between the icons of the lower row: a counter 230 wide gives a
  // step of 5, so the stance icon stands at rect.left + 113.
  const int step = (rect.right - rect.left - 210) / 4;
  const Color tint = inactive ? kDimmedTint : kWhite;
  if (IsCounterExpanded(aog)) {
    const airDivStrength_s strength = aog.GetStrength();
    SelectFont(FONT_AOG);
    const int top = rect.top + iconRow;
    const std::array<std::pair<int, int>, 3> roles{{{kFightersImage, strength.fighters},
                                                    {kBombersImage, strength.bombers},
                                                    {kUtilityAircraftImage, strength.others}}};
    for (int i = 0; i < 3; ++i) {
      Icon(roles[i].first, x0 + 32 * i, top, tint);
      CentredNumberText(Format(u"%d", roles[i].second), x0 + 32 * i + 16, top + 20, tint);
    }
    constexpr std::array<int, 4> kStanceIcon{2, 3, 1, 0};
    const int y = rect.top + band;
    Icon(kStanceIcons + kStanceIcon[std::clamp<int>(aog.stance, 0, 3)], x0 + step + 98, y, tint);
    DrawImage(MissionIconImage(aog.GetMission()), x0 + 2 * step + 120, y, &clip, tint);
    const int followX = x0 + 3 * step + 142;
    if (aog.followHq > 0) {
      const Color army = UnitArmyColor(aog.followHq);
      Icon(kFollowHqIcon, followX, y, inactive ? SetColourAlpha(army, 0x88) : army);
    } else if (aog.navalPort > 0) {
      Icon(kNavalPortIcon, followX, y, inactive ? kDimmedIconTint : kWhite);
    }
    if (strength.authorised > 0) {
      const int percent = strength.ready * 100 / strength.authorised;
      const int shown = std::min(percent, 100);
      // The readiness icons run from best to worst, so 75 percent picks 19540 + 9 - 7 = 19542.
      // From 100 up the index uses 99, since 100 / 10 would land one before the first icon.
      Icon(kReadinessIcons + 9 - (percent < 100 ? shown : 99) / 10, rect.right - 37, top, tint);
      CentredNumberText(Format(u"%d%%", shown), rect.right - 20, top + 20, tint);
    }
  }
  if (aog.CountTransferring() >= 1) {
    const int icon = ColourLuminance(color) < kLightBackground ? kTransferIconOnDark : kTransferIconOnLight;
    Icon(icon, rect.left + 2, labelAnchor.y - 10, tint);
    ShiftLabel(8, 0);
  }
  SelectFont(font);
  DrawText();
}

// Lights the children of the AOG under the pointer and dims the rest, sparing that AOG itself and
// the current one. Pointing at anything but an AOG with children, or having a popup open, leaves
// the flag as it was.
void AirDivCounter::UpdateHoverDimming() {
  const Point pointer = gInput.pointer;
  if (gMapPopupOpen || !MapClipRect().Contains(pointer)) return;
  const auto* hovered = dynamic_cast<const AirDivCounter*>(gAirCounterLayer.CounterUnderPointer());
  const airDiv_c* under = hovered ? gAirDivs.Find(hovered->div) : nullptr;
  if (!under || under->children.empty()) return;
  const bool isChild = std::ranges::find(under->children, div) != under->children.end();
  if (isChild) {
    inactive = false;
  } else if (div != hovered->div && div != CurrentAirDiv()) {
    inactive = true;
  }
}

void AirDivCounter::DrawHoverFrame() {
  UpdateHoverDimming();
  mapCounter_c::DrawHoverFrame();
}

// --- Air base ---

void AirBaseCounter::Draw() {
  SelectFont(font);
  DrawBackground();
  DrawCounterBody();
  DrawTypeFrame();
}

void AirBaseCounter::DrawCounterBody() {
  const Rect clip = MapClipRect();
  const int frameShift = type == CounterFrameKind::Red || type == CounterFrameKind::White ? 10 : 0;
  int shift = frameShift;
  if (MapZoom() > kZoomMedium || OpenAirBase() == base) {
    DrawImage(AirBaseStatusImage(base, MapCounterSize(), false), rect.left + frameShift - 8, rect.top - 8, &clip,
              inactive ? kDimmedIconTint : kWhite);
    shift = frameShift + 24;
    constexpr std::array<int, 5> kStatusIcons{kFuelImage, kAmmoImage, kSuppliesImage, kSupportImage, kAirBasesImage};
    const int labelWidth = TextWidth(label);
    // Counts icons drawn, not kinds, so skipped codes leave no holes. With no frame and a label of
    // 60, the first icon stands at 60 + 24 + 10 = 94 from the left and the second at 124, before
    // the extra 6 of kind 3.
    int drawn = 0;
    for (int kind = 0; kind < 5; ++kind) {
      const int code = status[kind];
      if (code == 0) continue;
      constexpr std::array<Color, 4> kByCode{0xAAFFFFFF, 0xFFFFFF00, 0xFFFF8300, 0xFFFF0000};
      Color tint = kByCode[std::clamp(code, 0, 3)];
      if (inactive) tint = SetColourAlpha(tint, 0x88);
      const int x = rect.left + labelWidth + 30 * drawn + shift + 10 + (kind == 3 ? 6 : 0);
      Icon(kStatusIcons[kind], x, rect.top + 6, tint);
      ++drawn;
    }
  }
  DrawGuiText(rect.left + shift + 2, rect.top + 2, label, &clip, GC_MAIN_TEXT);
}

void AirBaseCounter::DrawHoverFrame() {
  // An open base keeps its look. Other bases dim while an AOG that doesn't use them is under the
  // pointer; with a popup open, the dimming stays as it is.
  if (MapClipRect().Contains(gInput.pointer) && OpenAirBase() != base) {
    textColor = kWhite;
    const auto* hovered =
        gMapPopupOpen ? nullptr : dynamic_cast<const AirDivCounter*>(gAirCounterLayer.CounterUnderPointer());
    if (const airDiv_c* under = hovered ? gAirDivs.Find(hovered->div) : nullptr) {
      const std::vector<UnitId> bases = under->ListBaseUnits();
      inactive = std::ranges::find(bases, base) == bases.end();
    }
  }
  mapCounter_c::DrawHoverFrame();
}

// --- Air group ---

void AirGroupCounter::Draw() {
  SelectFont(font);
  DrawBackground();
  CentreLabel();
  // The bar goes down before pictures and text so that it shades only the background.
  DrawStrengthBar();
  const Rect clip = MapClipRect();
  constexpr Color kPictureTint = 0xBBFFFFFF;
  int shift = 10;
  if (MapZoom() > kZoomMedium) {
    airGroup_s& record = gAirGroups[group];
    // The loaded symbol is kept in the group's record, so later draws find it there; as long as
    // airSym stays below 1 the load is tried again and the aircraft picture stands in.
    if (record.airSym < 1) record.airSym = LoadAirGroupSymbolArt(group);
    if (record.airSym > 0) {
      DrawImageScaled(record.airSym, rect.left + 10, rect.top, &clip, kPictureTint, 0.25F, 0.25F);
      shift = 34;
    } else {
      const int art = ImageSlotById(AircraftImage(LoadAircraftArt(record.airType)));
      DrawImageScaled(art, rect.left + 10, rect.top, &clip, kPictureTint, 0.75F, 0.75F);
    }
  }
  if (kind == kArrivingGroupCounter || kind == kLeavingGroupCounter) {
    Icon(kind == kArrivingGroupCounter ? kTransferIconOnDark : kLeavingGroupIcon, rect.left + shift, labelAnchor.y - 10,
         kWhite);
    shift += 16;
  }
  // The label is centred, so half of the icons' room is enough: a symbol and a transfer icon give
  // 34 + 16 = 50 and move it by 25.
  ShiftLabel(shift / 2, 0);
  DrawText();
  DrawTypeFrame();
}

// Splits the bar in proportion to the larger of the aircraft present and GetAirGroupToeSize. On a
// 200 pixel bar with a full size of 40, 10 ready, 4 damaged, 2 in reserve and 4 flying give bands
// of 50, 20 and 10, then 100 for the 20 missing, and the last 20 pixels stay bare.
std::vector<StrengthSegment> StrengthBarSegments(AirGroupId group, int left, int right) {
  const airGroup_s& record = gAirGroups[group];
  const int present = record.flying + record.ready + record.reserve + record.damaged;
  const int full = std::max(present, GetAirGroupToeSize(group));
  std::vector<StrengthSegment> bands;
  if (full <= 0) return bands;
  const int width = right - left;
  // Flying aircraft have no band: their share stays empty at the right end.
  const std::array<std::pair<int, Color>, 4> segments{{{record.ready, 0xAA005000},
                                                       {record.damaged, 0xAA500000},
                                                       {record.reserve, 0xAA505000},
                                                       {full - present, 0xAA202020}}};
  int x = left;
  for (const auto& [count, colour] : segments) {
    if (count < 1 || x >= right) continue;
    // Division cuts fractions, so a small share can come to zero width; such a band is left out.
    const int end = std::min(x + count * width / full, right);
    if (x < end) bands.push_back({x, end, colour});
    x = end;
  }
  return bands;
}

void AirGroupCounter::DrawStrengthBar() {
  const Rect clip = MapClipRect();
  for (const StrengthSegment& band : StrengthBarSegments(group, rect.left, rect.right))
    ShadeRect({band.left, rect.top, band.right, rect.bottom}, band.colour, &clip);
}

// --- Range circle label ---

void RangeCircleCounter::Draw() {
  SelectFont(font);
  DrawBackground();
  CentreLabel();
  DrawText();
  DrawTypeFrame();
}

}  // namespace qv
