// The full sheet of the focused AOG in the map window's air detail display.

#include <algorithm>
#include <array>
#include <string>

#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gfx/window.h"
#include "engine/gui/builders.h"
#include "engine/gui/drop_down.h"
#include "engine/gui/element_list.h"
#include "engine/text/format.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/air_group.h"
#include "game/air/aog/selection.h"
#include "game/air/aog/subtree.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/game_record.h"
#include "game/data/names.h"
#include "game/data/unit.h"
#include "game/rules/unit/unit_description.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "game/text/names.h"
#include "ui/air/air_panels.h"
#include "ui/air/aog/aog_panel_parts.h"
#include "ui/air/aog/aog_setting_menus.h"
#include "ui/air/aog_view_state.h"
#include "ui/air/counters/air_map_counters.h"
#include "ui/image_ids.h"
#include "ui/map/art/record_art.h"
#include "ui/map/commands/mode_commands.h"
#include "ui/map/displays/air_group_tabs.h"
#include "ui/map/displays/open_display.h"
#include "ui/screens/bar/air_base_status.h"
#include "ui/screens/bar/air_group_column.h"
#include "ui/screens/game/color_window.h"
#include "ui/screens/navigation.h"
#include "ui/state/detail_modes.h"
#include "ui/widgets/tab_bar.h"

namespace qv {
namespace {

constexpr int kLeft = 100;
constexpr int kValueRight = 290;
constexpr int kRightValueRight = 680;
constexpr int kListX = 320;
constexpr Color kColumnArrowColour = 0xAABBFFFF;
constexpr Color kWatermark = 0x11FFFFFF;

constexpr std::array<std::u16string_view, 15> kTypeAbbreviations{
    u"F", u"FB", u"NF", u"TACB", u"LB", u"REC", u"JF", u"EW", u"TR", u"PA", u"FP", u"FF", u"TB", u"ALL", u"NONE"};

// The row step that the panel's heights are multiples of, taken from the small font so that the
// layout follows the font size. With a text height of 11 the step is 12, and a value on row 16
// stands at 16 * 12 + 40 = 232.
int LineStep() { return TextHeight(SelectFont(FONT_SMALL, false)) + 1; }

template <std::size_t N>
std::u16string_view Named(const std::array<std::u16string_view, N>& names, int index) {
  // An index outside the table, such as -1, gives the last name, which is NONE for
  // kTypeAbbreviations.
  return index >= 0 && index < static_cast<int>(N) ? names[index] : names.back();
}

// Measures in the font selected at the time, so the caller has to select the value's font first;
// AddLabel leaves its own font selected.
void AddRightAligned(int right, int y, std::u16string_view text) { AddText(right - TextWidth(text), y, u"%s", text); }

void AddLabel(int x, int y, std::u16string_view label) {
  SelectFont(FONT_HEADER_SMALL);
  AddText(x, y, u"%s", label);
}

// A value that may open a list of choices, right-aligned at `right`.
void AddChoiceValue(int right, int y, std::u16string_view shown, std::vector<dropDownFuncItem> items, int id) {
  SelectFont(FONT_HEADER);
  // Cut to 20 characters before it is measured, so that the text as shown ends at `right`.
  const std::u16string text = Format(u"%.20s", shown);
  if (items.empty()) return AddRightAligned(right, y, text);
  AddFuncDropDown(text, id, right - TextWidth(text), y, std::move(items));
}

// Fighter-bombers get marks after the type. On the bomber mission the type stands alone, on others
// -F follows. A star marks training that does not fit: trainedAs 2 fits the bomber mission, other
// values fit the rest. So trainedAs 1 adds * on the bomber mission and -F off it, while trainedAs
// 2 adds nothing and -F*.
std::u16string TypeAbbreviation(const airGroup_s& group) {
  const int type = gAircraft.get(group.airType).type;
  std::u16string text(Named(kTypeAbbreviations, type));
  if (type != kAircraftFighterBomber) return text;
  const bool asBomber = group.mission == kAirMissionBomber;
  if (!asBomber) text += u"-F";
  if ((group.trainedAs == 2) != asBomber) text += u"*";
  return text;
}

void AddGroupListRow(AirGroupId id, int x, int y) {
  const airGroup_s& group = gAirGroups[id];
  SelectFont(FONT_HEADER_SMALL);
  AddScrollTextButton(
      10000 + id, [id] { ShowAirGroupDetail(id); }, x + 10, y, u"%.19s", group.name);
  AddScrollText(x + 140, y, u"%d", group.ready);
  AddScrollText(x + 165, y, u"(%d)", AirGroupAircraftCount(id));
  AddScrollText(x + 220, y, u"%s", gAircraft.get(group.airType).name);
  AddScrollText(x + 320, y, u"%s", TypeAbbreviation(group));
  AddScrollText(x + 360, y, u"%d", AirGroupColumnValue(id));
}

void AddSubAirDivHeading(const airDiv_c& div, int x, int y) {
  // Remembers where the heading starts, before its band is added, so that KeepTogether below
  // covers the band, the name and the button.
  const int first = CurrentElementList()->Count();
  AddSubAirDivBand(x, y, 380, 0x44222222);
  SelectFont(FONT_HEADER);
  const int indent = div.level == kAirDivArmyLevel ? 20 : (div.level == kAirDivCorpsLevel ? 30 : 40);
  AddScrollTextButton(
      200000 + div.Id(),
      [id = div.Id()] {
        // The selected AOG and the focused one are kept apart; the click sets both and then
        // rebuilds, so that this panel turns to the clicked AOG.
        SelectAirDivCentred(id);
        FocusAirDiv(id);
        RebuildMap();
      },
      x + indent, y, u"%s", div.name);
  // The image is 5310 while the AOGs are folded and 5315 while they are open. The flag is shared,
  // so one button folds or opens them together.
  AddScrollImageButton(ImageSlotById(5 * (1063 - (gCollapseSubAirDivs ? 1 : 0))), 400000 + div.Id(),
                       ToggleCollapseSubAirDivs, x, y);
  // The fold button stands taller than the name beside it: at the list's edges the heading is shown or left out as
  // one, so that no AOG is listed without the button that folds it.
  CurrentElementList()->KeepTogether(first);
}

// Walks down the AOGs with y shared by the calls. The focused AOG has no heading and is not
// folded, whatever the flag says; a folded one below it takes two lines, the heading and its
// totals, and returns before its bases and children.
void AirDivGroupListRows(int x, int& y, const airDiv_c& div) {
  const int line = LineStep();
  if (div.Id() != FocusedAirDiv()) {
    AddSubAirDivHeading(div, x, y);
    y += line;
    if (gCollapseSubAirDivs) {
      const ElementRef band = AddSubAirDivBand(x, y, 380, 0x22222222);
      const airDivStrength_s strength = div.GetStrength();
      SelectFont(FONT_HEADER_SMALL);
      band.BandOf(AddScrollText(x + 140, y, u"%d", strength.ready));
      AddScrollText(x + 165, y, u"(%d)", strength.aircraft);
      y += line;
      return;
    }
  }
  for (UnitId base : div.bases) {
    if (gShowAirBasesInList) {
      DrawAirBaseStatus(base, x + 12, y, true);
      y += line;
    }
    for (AirGroupId id : div.groups) {
      if (gAirGroups[id].base != base) continue;
      AddGroupListRow(id, x, y);
      y += line;
    }
    if (gShowAirBasesInList) y += line;
  }
  for (AirDivId child : div.children) {
    const airDiv_c& sub = gAirDivs.divs[child];
    // The test against the AOG's own id stops endless recursion, and AOGs with neither groups nor
    // children are skipped.
    if (child != div.Id() && (!sub.groups.empty() || !sub.children.empty())) AirDivGroupListRows(x, y, sub);
  }
}

void AddAircraftIcons(const airDiv_c& div, int line, int nameWidth, int typeWidth) {
  const int x0 = std::max(nameWidth, typeWidth) + 120;
  int i = 0;
  SelectFont(FONT_HEADER);
  for (const auto& [model, count] : div.MergedAircraftCounts()) {
    const int x = x0 + 95 * i;
    // An icon's slot has to end before 700. With a widest text of 100 the icons start at 220 and
    // follow at 315, 410, 505 and 600; the next slot would end at 790, so five are shown and
    // further models are left out.
    if (x >= 680 || x + 95 >= 700) break;
    AddImageById(AircraftImage(LoadAircraftArt(model)), x, 7 * line + 35);
    AddText(x + 62, 7 * line + 35, u"%d", div.GetStrength(model).aircraft);
    ++i;
  }
}

// An army-level AOG shows its HQ unit as plain text; the others show their parent as a button that
// starts the choice of another.
void AddCommandLink(const airDiv_c& div, UnitId hq, int line) {
  const bool army = div.level == kAirDivArmyLevel;
  AddLabel(kLeft, 16 * line + 41, army ? u"Air HQ" : u"Assigned");
  SelectFont(FONT_HEADER);
  if (army) {
    // An HQ off the map reads None, except in the editor, where the unit is named wherever it is.
    const bool known = gEditorActive || IsUnitOnMap(hq);
    return AddRightAligned(kValueRight, 16 * line + 40,
                           Format(u"%.20s", known ? FormatUnitName(hq) : std::u16string(u"None")));
  }
  const airDiv_c* parent = gAirDivs.Find(div.parent);
  const std::u16string text = Format(u"%.20s", parent ? parent->name : std::u16string(u"None"));
  AddTextButton(9999, PickHqFromAogPanel, kValueRight - TextWidth(text), 16 * line + 40, u"%s", text)
      .Tooltip(u"Click to change Air HQ");
}

// A follow HQ that has left the map is forgotten, here and below.
void DropLostFollowHq(airDiv_c& div) {
  if (div.followHq <= 0 || IsUnitOnMap(div.followHq)) return;
  div.followHq = 0;
  for (AirDivId child : div.children) gAirDivs.divs[child].SetFollowHq(0);
}

void AddSettings(airDiv_c& div, int line) {
  AddLabel(kLeft, 18 * line + 41, u"Stance:");
  SelectFont(FONT_HEADER);
  const std::u16string stance = Format(u"%.20s", StanceName(div.stance));
  AddElementFuncDropDown(AddText(kValueRight - TextWidth(stance), 18 * line + 40, u"%s", stance).WithId(11000004), u"",
                         [&] {
                           std::vector<dropDownFuncItem> items;
                           for (const dropDownButtonItem& item : AirDivStanceItems(div.Id(), div.stance))
                             items.push_back({item.label, item.value, item.action});
                           return items;
                         }());

  AddLabel(kLeft, 19 * line + 41, u"FHQ:");
  // Changes the record while the panel is being built, which is why div is not const here. It has
  // to run before the text and the choices below, or they would still carry the lost HQ.
  DropLostFollowHq(div);
  const std::u16string follow = div.followHq > 0 ? FormatUnitName(div.followHq) : u"None";
  // An AOG that cannot follow an HQ passes an empty list, and AddChoiceValue then shows plain
  // text; the naval port below works the same way.
  AddChoiceValue(kValueRight, 19 * line + 40, follow,
                 div.CanFollowHq() ? AirDivFollowHqItems(div.Id(), div.followHq) : std::vector<dropDownFuncItem>{},
                 11000005);

  AddLabel(kLeft, 20 * line + 41, u"Naval Ops:");
  const std::u16string port = div.navalPort > 0 ? FormatLocationName(div.navalPort) : u"None";
  AddChoiceValue(
      kValueRight, 20 * line + 40, port,
      div.CanSetNavalPort() ? AirDivNavalPortItems(div.Id(), div.navalPort) : std::vector<dropDownFuncItem>{},
      11000006);
}

void AddAirDivStatRow(int x, int y, std::u16string_view label, int value) {
  AddLabel(x, y + 1, label);
  SelectFont(FONT_HEADER);
  AddRightAligned(kValueRight, y, Format(u"%d", value));
}

void AddFigures(const airDiv_c& div, const airDivStrength_s& strength, int line) {
  const int bases = SumOverAirDivs(div, [](const airDiv_c& each) { return static_cast<int>(each.bases.size()); });
  AddAirDivStatRow(kLeft, 22 * line + 40, u"Air Groups", div.CountAirGroups(true));
  AddAirDivStatRow(kLeft, 23 * line + 40, u"Air Bases", bases);
  AddAirDivStatRow(kLeft, 25 * line + 40, u"Max AC", strength.authorised);
  AddLabel(kLeft, 26 * line + 41, u"Command Points");
  SelectFont(FONT_HEADER);
  AddRightAligned(kValueRight, 26 * line + 40, Format(u"%d / %d", div.CommandPointsUsed(), div.CommandPointLimit()));
  AddAirDivStatRow(kLeft, 27 * line + 40, u"Pilots", div.CountPilots());
  AddAirDivStatRow(kLeft, 29 * line + 40, u"Experience", div.AverageExperience());
  AddAirDivStatRow(kLeft, 30 * line + 40, u"Morale", div.AverageMorale());
  AddAirDivStatRow(kLeft, 31 * line + 40, u"Fatigue", div.AverageFatigue());
  AddLabel(kLeft, 33 * line + 41, u"Aircraft");
  AddAirDivStatRow(120, 34 * line + 40, u"ready", strength.ready);
  AddAirDivStatRow(120, 35 * line + 40, u"damaged", strength.damaged);
  AddAirDivStatRow(120, 36 * line + 40, u"reserve", strength.reserve);
  // Ends the function when no profiles are set, so a figure added below this line would be missing
  // for such an AOG.
  if (div.allowedProfiles.empty()) return;
  AddLabel(kLeft, 38 * line + 41, u"Allowed air units");
  SelectFont(FONT_HEADER);
  int k = 0;
  for (const int profile : div.allowedProfiles)
    AddRightAligned(kValueRight, 39 * line + 40 + k++ * line, Format(u"%s", gAirTypes.get(profile).name));
}

// Places up to four photos in two rows of two, at eight tenths of their size. The offset of the
// next comes from the photo just placed: photos of 200 by 100, shown at 160 by 80, get the offsets
// 0,0 then 160,5 then 5,80 and last 165,85.
void AddPhotos(const airDiv_c& div, int line) {
  int dx = 0;
  int dy = 0;
  int shown = 0;
  for (const int type : div.aircraftRoles) {
    if (shown == 4) break;
    const int photo = LoadAircraftPhoto(type);
    // A role without a photo is skipped and does not use up one of the four places.
    if (photo <= 0) continue;
    const int w = ImageWidth(photo) * 8 / 10;
    const int h = ImageHeight(photo) * 8 / 10;
    const int x = 320 + dx;
    const int y = 20 * line + 37 + dy;
    AddElement(kPlaceFixed, x, y);
    AddImageToElement(photo, x, y, x + w, y + h, kWatermark);
    ++shown;
    dx = shown == 1 ? w : (shown == 2 ? 5 : w + 5);
    dy = shown == 1 ? 5 : (shown == 2 ? h : h + 5);
  }
}

void AddPriorities(const airDiv_c& div, int line) {
  AddLabel(520, 16 * line + 35, u"Assets Priority");
  // A low-level AOG passes an empty list, so its asset priority is shown but cannot be changed
  // here.
  AddChoiceValue(kRightValueRight, 16 * line + 35, PriorityLevelName(div.GetAssetPriority()),
                 div.IsLowLevel() ? std::vector<dropDownFuncItem>{} : AirDivAssetPriorityItems(div.Id()), 10000005);
  AddLabel(520, 17 * line + 35, u"Supply Priority");
  const UnitId hq = div.GetHq();
  // Stays empty without an HQ; the value shown is then the name of level 0, with no choices to
  // open.
  std::vector<dropDownFuncItem> items;
  if (hq > 0) {
    for (int level = 0; level < 5; ++level) {
      items.push_back({std::u16string(PriorityLevelName(level)), level, [id = div.Id()](int value) {
                         SetAirDivSupplyPriority(id, value);
                         RebuildMap();
                       }});
    }
  }
  AddChoiceValue(kRightValueRight, 17 * line + 35, PriorityLevelName(hq > 0 ? div.GetSupplyPriority() : 0),
                 std::move(items), 10000006);
}

void AddTabs(int line) {
  constexpr std::array<std::u16string_view, 3> kLabels{u"Airgroups", u"Pilots", u"Planes"};
  SelectFont(FONT_HEADER);
  for (int tab = 0; tab < 3; ++tab) {
    // The tabs are 88 wide and start at 330, 418 and 506. The last ends at 594, where AirDivPanel
    // goes on with DrawTabCells, so a change to the width or number of tabs has to be made there
    // too.
    const int x = 330 + 88 * tab;
    const bool active = tab == gAirDivPanelTab;
    if (active) {
      DrawTabStrip(x, 20 * line + 6, 6);
    } else {
      DrawTabStripAlt(x, 20 * line + 6, 6);
    }
    const std::u16string_view label = active && tab == 0 ? u"Air Groups" : kLabels[tab];
    const int labelX = x + (88 - TextWidth(label)) / 2;
    if (active) {
      AddText(labelX, 20 * line + 13, u"%s", label);
    } else {
      AddTextButton(
          700 + tab,
          [tab] {
            gAirDivPanelTab = static_cast<std::uint8_t>(tab);
            RebuildMap();
          },
          labelX, 20 * line + 13, u"%s", label);
    }
  }
}

void AddAirGroupsTab(const airDiv_c& div, Side side, int line) {
  SelectFont(FONT_HEADER);
  AddText(460, 23 * line, u"rdy");
  AddText(485, 23 * line, u"(tot)");
  AddTextButton(30, PreviousAirGroupColumn, 668, 23 * line, u"<").Color(kColumnArrowColour);
  const std::u16string_view column = AirGroupColumnCaption();
  AddText(680, 23 * line, u"%s", column);
  // Placed by the width of the caption, so the arrow stays next to it when another column is
  // chosen.
  AddTextButton(31, NextAirGroupColumn, 682 + TextWidth(column), 23 * line, u">").Color(kColumnArrowColour);
  int y = 24 * line;
  AirDivGroupListRows(kListX, y, div);
  // The rows scroll between row 24 and 50 above the screen's bottom, which leaves room for the
  // base check box, placed 30 above it.
  SetScrollArea(kScrollVertical, kListX, 24 * line, 710, ScreenHeight() - 50);
  AddImageButton(
      48970 + 2 * (25 * side + (gShowAirBasesInList ? 1 : 0)), 23,
      [] {
        gShowAirBasesInList = !gShowAirBasesInList;
        RebuildMap();
      },
      330, ScreenHeight() - 30);
  SelectFont(FONT_HEADER_SMALL);
  AddText(355, ScreenHeight() - 27, u"Show Air Bases");
}

// The pilot and plane lists are those of the air group display, which draws the one its tab names.
AirDetailTab ListTabOf(int panelTab) {
  switch (panelTab) {
    case 1: return AirDetailTab::Pilots;
    case 2: return AirDetailTab::Planes;
    default: return AirDetailTab::Aircraft;
  }
}

void AddNationChip(const airDiv_c& div, int line) {
  const int chip = ImageSlotById(NationChipImage(div.nat));
  if (chip <= 0) return;
  const int top = 18 * line + 37;
  AddElement(kPlaceFixed, 95, top);
  // Stretched to 6.5 times its width and 6 times its height: a chip of 20 by 10 covers 130 by 60.
  AddImageToElement(chip, 95, top, 95 + ImageWidth(chip) * 13 / 2, top + ImageHeight(chip) * 6, kWatermark);
}

void AirDivPanel(airDiv_c& div) {
  const int line = LineStep();
  // Has to be set before the switch at the end builds the tab, since the pilot and plane lists are
  // shared with the air group display.
  gAirDetailTab = ListTabOf(gAirDivPanelTab);
  const Side side = gGame.side;
  const UnitId hq = div.GetHq();

  SelectFont(FONT_MEDIUM);
  const std::u16string name = Format(u"%.40s", div.name);
  AddText(kLeft, 7 * line + 38, u"%s", name);
  const int nameWidth = TextWidth(name);
  AddText(1, 1, u"");
  AddNationChip(div, line);
  AddAirDivEmblem(div, {375, 210, 475, 310}, kWhite);
  AddCounterToElement(div, 95, 210, kCounterSizes - 1);

  const airDivStrength_s strength = div.GetStrength();
  SelectFont(FONT_HEADER);
  // Exactly one role gives that role's name; several roles, or none at all, read MIXED.
  const int single = div.aircraftRoles.size() == 1 ? *div.aircraftRoles.begin() : -1;
  const std::u16string type =
      Format(u"%.20s", single >= 0 ? Format(u"%s ", gAircraftTypeNames[single]) : std::u16string(u"MIXED"));
  AddText(kLeft, 8 * line + 42, u"%s", type);
  AddAircraftIcons(div, line, nameWidth, TextWidth(type));

  AddCommandLink(div, hq, line);
  AddSettings(div, line);
  AddFigures(div, strength, line);

  AddImageById(79900 + 200 * side, 312, 20 * line + 28);
  AddPhotos(div, line);
  if (div.hq > 0) {
    SelectFont(FONT_HEADER);
    AddTextButton(700000 + div.hq, OpenUnitColorPicker, 330, 16 * line + 35, u"SET COLOR");
  }
  AddPriorities(div, line);

  AddTabs(line);
  // Tab 0 and any unknown value give the air groups, matching the default in ListTabOf.
  switch (gAirDivPanelTab) {
    case 1: BuildAirPilotsTab(); break;
    case 2: BuildAirPlanesTab(); break;
    default: AddAirGroupsTab(div, side, line); break;
  }
  DrawTabCells(594, 20 * line + 28, 5);
  AddImageById(79900 + 200 * side, 694, 20 * line + 28);
}

}  // namespace

// Does nothing when no AOG is found for the focus, and in that case leaves the detail mode as it
// is.
void ShowFocusedAirDivPanel() {
  airDiv_c* div = gAirDivs.Find(FocusedAirDiv());
  if (!div) return;
  gAirUnitDetailMode = true;
  AirDivPanel(*div);
}

}  // namespace qv
