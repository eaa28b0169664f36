/*
 * Shows one entry of the selected stack in the side panel, one call for each row. ShowUnitPanelRow
 * chooses between a compact row, the details of an air division and a full box. For a box,
 * BuildUnitPanelRow first checks the entry and adjusts some shared state, then UnitBox lays out
 * its elements. Boxes are placed 200 pixels apart by row, and rows from the fourth on get none.
 * The click handlers hold a row or a unit id rather than the box, which lives only while it is
 * being built.
 */
#include "ui/screens/bar/unit_panel_rows.h"

#include <algorithm>

#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gfx/window.h"
#include "engine/gui/builders.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/aog/selection.h"
#include "game/air/transport.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/leader.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/joined_name.h"
#include "game/rules/unit/name_abbreviation.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/selection.h"
#include "ui/air/air_panels.h"
#include "ui/image_ids.h"
#include "ui/map/art/record_art.h"
#include "ui/map/displays/open_display.h"
#include "ui/map/unit/unit_panel.h"

namespace qv {
namespace {

constexpr int kMostBoxes = 3;
constexpr int kBoxHeight = 200;

// This is a range test, so any HQ kind numbered between high command and corps counts as a command
// HQ.
bool IsCommandHq(const unit_s& unit) { return unit.hq >= kHqHighCommand && unit.hq <= kHqCorps; }

std::u16string ShortName(const unit_s& unit, int length) {
  return ExpandUnitAbbreviations(length, {unit.name, " ", ToeOf(unit).suffix});
}

bool CanBeAirlifted(UnitId id) {
  const unit_s& unit = gUnits[id];
  // The air base is found through the city in the unit's hex, and a unit with no movement left
  // does not qualify.
  return unit.motorized == 0 && gCities.get(HexCityId(unit.hex())).abUnit > 0 && unit.cur > 0 && !IsAirborneUnit(id);
}

// How far from its HQ the unit may stand, in hexes.
int CommandRange(UnitId unit, UnitId hq) {
  constexpr int kLongest = 90;
  // This has to come before the switch: between two air HQs the longest range applies whatever
  // level the superior has. For other pairs the superior's level alone decides, so a unit under an
  // army HQ may stand 15 hexes away.
  if (UnitIsAirHq(unit) && UnitIsAirHq(hq)) return kLongest;
  switch (gUnits.get(hq).hq) {
    case kHqHighCommand: return kLongest;
    case kHqArmyGroup: return 45;
    case kHqArmy: return 15;
    default: return 5;
  }
}

// "17th Rifle Div (3rd GRC)"; empty for a unit that belongs to no rifle or cavalry corps.
std::u16string CorpsDivisionName(const unit_s& unit) {
  // Cavalry corps share the field with rifle corps but are stored with 1000 added, so 1003 is
  // shown as the 3rd.
  constexpr int kCavalryCorpsBase = 1000;
  if (unit.corps < 1) return {};
  const JoinedName name(unit);
  const bool guards = unit.corpsGds != 0;
  // The kind of corps is told from the unit's name, not from its number; a name with neither kind
  // of division gives an empty text.
  if (name.contains("Rifle Division")) {
    return Format(guards ? u"%s (%s GRC)" : u"%s (%s RC)", ShortName(unit, 16), OrdinalText(unit.corps));
  }
  if (!name.contains("Cavalry Division")) return {};
  return Format(guards ? u"%s (%s GCC)" : u"%s (%s CC)", ShortName(unit, 16),
                OrdinalText(unit.corps - kCavalryCorpsBase));
}

// The full box of one entry of the selected stack.
class UnitBox {
 public:
  // Expects a row whose id has been checked, since the id is used directly as an index. The id
  // must stay declared before the unit reference, because members are set in the order of their
  // declaration.
  explicit UnitBox(int row)
      : row_(row), id_(gGame.selectedStack.ids[row]), unit_(gUnits[id_]), top_(kBoxHeight * row) {}

  void Add() const {
    SelectFont(FONT_SMALL);
    AddBackground();
    // The photo is added before the name because the name's width depends on whether there is one.
    const bool hasPhoto = AddLeaderPhoto();
    UnitPanelStrengthLine(id_, right_ - 206, top_ + 195);
    if (unit_.atCity < 1) AddStrategicMoveLine();
    if (unit_.hq != kHqHighCommand && unit_.hq != kHqAirBase) AddHqLink();
    UnitPanelAirBaseLine(id_, right_ - 210, top_ + 289);
    UnitPanelStatusLine(id_, right_ - 120, top_ + 289);
    UnitPanelCommands(id_, right_ - 100, top_ + 189);
    AddName(hasPhoto);
  }

 private:
  void AddBackground() const {
    const bool marked = gGame.selectedStack.flags[row_] != 0;
    const auto toggle = [row = row_] { ToggleStackUnitMark(row); };
    AddImageButton(UnitBoxImage(gGame.side, marked), kAutoId, toggle, right_ - 215, top_ + 145)
        .Tooltip(u"Left-click toggle unit selection.~Right-click show unit detail.");
    if (unit_.type < 1) return;
    AddElement(kPlaceFixed, right_ - 209, top_ + 150);
    AddImageToElement(LoadUnitSymbolArt(id_), right_ - 209, top_ + 150, right_ - 19, top_ + 340, 0x10FFFFFF);
  }

  bool AddLeaderPhoto() const {
    if (!IsCommandHq(unit_) || unit_.leader < 1) return false;
    const leader_s& leader = gLeaders.get(unit_.leader);
    // The average of seven ratings in tenths, rounded down: a sum of 40 gives 400 / 7 = 57, shown
    // as 5.7.
    const int tenths =
        (leader.pol + leader.armor + leader.morale + leader.air + leader.land + leader.admin + leader.initiative) * 10 /
        7;
    const auto show = [id = id_] { ShowLeaderDetail(id); };
    const ElementRef photo = AddImageButtonSlot(LoadLeaderPhoto(unit_.leader), kAutoId, show, right_ - 62, top_ + 149,
                                                right_ - 2, top_ + 209, 0x88FFFFFF);
    // The result tells whether a photo element was really added, so that the name is narrowed only
    // when it must be.
    return static_cast<bool>(photo.Tooltip(u"%s %s (Avg %d.%d)", leader.name, leader.fname, tenths / 10, tenths % 10));
  }

  void AddStrategicMoveLine() const {
    const int y = top_ + 270;
    SelectFont(FONT_SMALL);
    // A support unit that is not an HQ gets the return button in place of its strategic movement.
    if (IsSupportUnit(id_) && unit_.hq < 1) {
      AddTextButton(
          kAutoId, [id = id_] { ReturnUnitToHq(id); }, right_ - 210, y, u"RETURN TO HQ");
      return;
    }
    AddImageById(kStrategicMoveImage, right_ - 210, y, right_ - 175, y + 14);
    AddText(right_ - 169, y, u"%d", unit_.curStrat);
  }

  void AddHqLink() const {
    const UnitId hq = unit_.hhq;
    if (hq < 1 || IsCityLocation(hq)) return;
    SelectFont(FONT_HEADER_SMALL);
    const ElementRef link = AddText(right_ - 208, top_ + 175, u" %.19s (%d/%d)", ShortName(gUnits[hq], 19),
                                    DistanceUnitToUnit(id_, hq), CommandRange(id_, hq));
    // When the unit is its own superior the line is still shown, but it has nowhere to lead and
    // gets no click.
    if (hq != id_) link.OnClick(kAutoId, [hq] { SelectUnitFromList(hq); }).Tooltip(u"Find HQ Unit.");
  }

  void AddName(bool besidePhoto) const {
    std::u16string name = CorpsDivisionName(unit_);
    // A corps name gets 168 pixels with or without a photo. Other names get 148 beside a photo and
    // 182 without one, and are shortened to match.
    const int width = !name.empty() ? 168 : besidePhoto ? 148 : 182;
    if (name.empty()) name = Format(u"%.30s", ShortName(unit_, besidePhoto ? 16 : 20));
    SelectFont(FONT_MEDIUM);
    const auto show = [id = id_] { ShowStackUnitDetail(id); };
    AddTextButtonFitted(kAutoId, show, right_ - 208, top_ + 152, width, name)
        .Color(kWhite)
        .Tooltip(u"Show Unit Detail.");
  }

  int row_;
  UnitId id_;
  const unit_s& unit_;
  int top_;
  int right_ = ScreenWidth();
};

void BuildUnitPanelRow(int row) {
  if (row >= kMostBoxes) return;
  const UnitId id = gGame.selectedStack.ids[row];
  if (id < 1 || id >= kUnitSlots || gUnits[id].player != gGame.side) return;
  unit_s& unit = gUnits[id];
  // The clamp is written back to the unit, so showing the panel changes the game record: with move
  // 10, a cur of 12 becomes 10 and a negative one becomes 0.
  unit.cur = std::max<std::int16_t>(std::min(unit.cur, unit.move), 0);
  // Showing an HQ that has a front also makes it the one whose air directives are edited; with
  // several in the stack, the last one shown stays. Air planning leaves the choice alone.
  if (unit.hq > 0 && unit.front > 0 && gGame.mapMode != MapMode::AirPlanning) gEditedAirDirectiveHq = id;
  // The mark has to go before the box is built, because the box takes its background from it.
  if (gGame.mapMode == MapMode::AirTransport && !CanBeAirlifted(id)) gGame.selectedStack.flags[row] = 0;
  UnitBox(row).Add();
}

}  // namespace

void ShowUnitPanelRow(int row) {
  if (gGame.computerTurnActive) return;
  const int count = gGame.selectedStack.count;
  // Three entries still get full boxes; four or more, or a selection over several hexes, get
  // compact rows. In a long stack, rows past its end drop through to the checks below.
  if ((count > kMostBoxes && row < count) || gMultiHexSelection) return ShowUnitSelectionRow(row);
  if (FocusedAirDiv() != 0 && gGame.transportStack.count < 1) return ShowAirDivDetail();
  BuildUnitPanelRow(row);
}

}  // namespace qv
