/*
 * Turns an AOG's present settings into labels and lists of choices, and carries a choice back to
 * the AOG. A menu reads the current value for its label, builds items that pair a number with a
 * click handler, and passes both to AddSettingMenu, which leaves out the button when the list is
 * empty. No handler keeps a pointer to the AOG: its id is either captured or packed into the
 * item's number, and the AOG is looked up in gAirDivs again at the click. After the setter has
 * run, the map and bar are rebuilt to show the new value.
 */
#include "ui/air/aog/aog_setting_menus.h"

#include <array>
#include <string>

#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/text/format.h"
#include "game/air/air_group.h"
#include "game/air/aog/air_div.h"
#include "game/air/aog/transfers.h"
#include "game/data/city.h"
#include "game/data/unit.h"
#include "game/rules/unit/unit_description.h"
#include "game/text/names.h"
#include "ui/air/air_menus.h"
#include "ui/screens/navigation.h"

namespace qv {
namespace {

constexpr int kMenuButtonWidth = 80;
// The position is the mode's value. The replacement menu offers the first four; MIX REPLACE can
// appear as a label but cannot be chosen there.
constexpr std::array<std::u16string_view, 5> kReplacementModes{u"NORMAL", u"RESTRICTED", u"PRIORITY", u"TRAINED PLT",
                                                               u"MIX REPLACE"};
constexpr std::array<std::u16string_view, 4> kStances{u"Flexible", u"Hold", u"Retreat", u"Advance"};
// Indexed by duty. The mission menu offers four of these seven; the others serve as labels only.
constexpr std::array<std::u16string_view, 7> kMissions{u"-",          u"REST",     u"TRAINING",   u"DAY & NIGHT",
                                                       u"NIGHT ONLY", u"DAY ONLY", u"MIX MISSION"};
constexpr std::array<std::u16string_view, 4> kSeaNames{u"None", u"Lake Ladoga", u"Baltic Sea", u"Black Sea"};
constexpr std::u16string_view kAzovSea = u"Azov Sea";
constexpr int kPriorityLevels = 5;

// An index outside the table gives the first name, so that entry doubles as the fallback:
// replacement mode 7 reads NORMAL and mission 7 reads as a dash.
template <std::size_t N>
std::u16string_view NameIn(const std::array<std::u16string_view, N>& names, int index) {
  return index >= 0 && index < static_cast<int>(N) ? names[index] : names[0];
}

// The sides' images lie 200 slots apart: side 0 uses 44830, side 1 uses 45030.
int MenuButtonImage(Side side) { return 44830 + 200 * side; }

// The button, its choices when they are offered, and the label centred on the button either way.
void AddSettingMenu(std::u16string_view label, std::vector<dropDownButtonItem> items, int buttonId, Side side, int x,
                    int y) {
  // Without choices only the text is added, so the setting can still be read but not clicked.
  if (!items.empty()) {
    const ElementRef button = AddImageButton(MenuButtonImage(side), buttonId, nullptr, x, y);
    AddDropDownButtons(button, std::move(items), kDropDownRefreshes);
  }
  // A label 50 pixels wide starts at x + 15. One wider than the button stays centred and sticks
  // out on both sides: 100 pixels start at x - 10.
  AddText(x + (kMenuButtonWidth - TextWidth(label)) / 2, y, u"%s", label);
}

dropDownButtonItem Choice(std::u16string_view label, int value, ClickHandler action, bool selected = false) {
  return {.label = std::u16string(label), .value = value, .action = std::move(action), .selected = selected};
}

// A choice that finds its AOG again by its id: the store may have moved by the time it is made.
template <class Apply>
ClickHandler OnAirDiv(AirDivId id, Apply apply) {
  // The id is captured by value because the handler runs long after this call has returned. If the
  // AOG is gone by then, the setter is skipped but the map data and the views are still refreshed.
  return [id, apply](int value) {
    if (airDiv_c* div = gAirDivs.Find(id)) apply(*div, value);
    RefreshAirDivMapData();
    RebuildMapAndBar();
  };
}

std::vector<dropDownButtonItem> PriorityChoices(ClickHandler action) {
  std::vector<dropDownButtonItem> items;
  for (int level = 0; level < kPriorityLevels; ++level)
    items.push_back(Choice(PriorityLevelName(level), level, action));
  return items;
}

}  // namespace

std::u16string_view ReplacementModeName(int mode) { return NameIn(kReplacementModes, mode); }
std::u16string_view StanceName(int stance) { return NameIn(kStances, stance); }
std::u16string_view MissionName(int duty) { return NameIn(kMissions, duty); }
// The table ends at code 3, so 4 is handled before the lookup; 0, 5 and other unknown codes read
// None.
std::u16string_view SeaName(int sea) { return sea == 4 ? kAzovSea : NameIn(kSeaNames, sea); }

// The priority is stored on the HQ unit and not on the AOG, so AOGs for which GetHq gives the same
// unit share one value.
void SetAirDivSupplyPriority(AirDivId id, int priority) {
  const airDiv_c* div = gAirDivs.Find(id);
  const UnitId hq = div ? div->GetHq() : 0;
  if (hq > 0) gUnits[hq].priority = static_cast<std::int8_t>(priority);
}

void AirDivReplacementMenu(const airDiv_c& div, Side side, int x, int y) {
  const int mode = div.GetReplaceMode();
  const int id = div.Id();
  // The item's number holds both AOG and mode: AOG 123 with mode 2 is 1232, which 1232 / 10 and
  // 1232 % 10 take apart again. This works only while a mode is a single digit.
  const ClickHandler choose = [](int value) {
    if (airDiv_c* target = gAirDivs.Find(value / 10)) target->SetReplaceMode(value % 10);
    RebuildMapAndBar();
  };
  std::vector<dropDownButtonItem> items;
  for (int offered = 0; offered < 4; ++offered)
    items.push_back(Choice(kReplacementModes[offered], id * 10 + offered, choose, offered == mode));
  // The button id is made from the AOG's id, with bases of 150,000 here, 160,000 for missions and
  // 170,000 for transfers. The three ranges stay apart as long as AOG ids are below 10,000.
  AddSettingMenu(ReplacementModeName(mode), std::move(items), id + 150000, side, x, y);
}

void AirDivAssetPriorityMenu(const airDiv_c& div, Side side, int x, int y) {
  std::vector<dropDownButtonItem> items;
  // For a low level AOG the list stays empty, which leaves its asset priority as plain text.
  if (!div.IsLowLevel()) {
    items = PriorityChoices(OnAirDiv(div.Id(), [](airDiv_c& target, int value) { target.SetAssetPriority(value); }));
  }
  AddSettingMenu(Format(u"ASSET PRI %d", div.GetAssetPriority()), std::move(items), 15000000, side, x, y);
}

void AirDivStanceMenu(const airDiv_c& div, Side side, int x, int y) {
  AddSettingMenu(StanceName(div.stance), AirDivStanceItems(div.Id(), div.stance), 17000000, side, x, y);
}

void AirDivSupplyPriorityMenu(const airDiv_c& div, Side side, int x, int y) {
  std::vector<dropDownButtonItem> items;
  if (div.hq != 0) {
    // Only the id is captured, since the reference to the AOG need not be valid any more when the
    // choice is made.
    items = PriorityChoices([id = div.Id()](int value) {
      SetAirDivSupplyPriority(id, value);
      RebuildMapAndBar();
    });
  }
  AddSettingMenu(Format(u"SUPPLY PRI %d", div.GetSupplyPriority()), std::move(items), 16000000, side, x, y);
}

void AirDivTransferMenu(const airDiv_c& div, Side side, int x, int y, int transferring) {
  const int id = div.Id();
  // One handler serves both kinds of transfer and tells them apart by size: for AOG 42, 100042 is
  // planned and 42 is immediate. An AOG id of 100,000 or more would be taken for a planned
  // transfer.
  const ClickHandler execute = [](int value) {
    const bool planned = value >= 100000;
    ExecuteAirTransfer(planned ? value - 100000 : value,
                       planned ? AirTransferMode::Planned : AirTransferMode::Immediate);
    RefreshAirDivMapData();
    RebuildMapAndBar();
  };
  // Cancelling has a handler of its own, so its plain id is not mistaken for an immediate
  // transfer.
  const ClickHandler cancel = [](int value) {
    if (airDiv_c* target = gAirDivs.Find(value)) target->CancelTransfers();
    CloseOpenDropDown();
    RefreshAirDivMapData();
    RebuildMapAndBar();
  };
  std::vector<dropDownButtonItem> items{Choice(u"Planned transfer", id + 100000, execute),
                                        Choice(u"Immediate transfer", id, execute),
                                        Choice(u"Cancel transfer", id, cancel)};
  AddSettingMenu(Format(u"TRANSFER(%d)", transferring), std::move(items), id + 170000, side, x, y);
}

void AirDivMissionMenu(const airDiv_c& div, Side side, int x, int y) {
  const int mission = div.GetMission();
  const int id = div.Id();
  const ClickHandler choose = [](int value) {
    if (airDiv_c* target = gAirDivs.Find(value / 10)) target->SetMission(static_cast<AirDutyClass>(value % 10));
    RebuildMapAndBar();
  };
  std::vector<dropDownButtonItem> items;
  // Packed like the replacement modes: AOG 57 with duty value 3 gives 573. The duty is also used
  // directly as an index into kMissions, without the fallback of NameIn.
  for (const AirDutyClass offered : {kDutyRest, kDutyDayAndNight, kDutyNightOnly, kDutyDayOnly})
    items.push_back(Choice(kMissions[offered], id * 10 + offered, choose, offered == mission));
  AddSettingMenu(MissionName(mission), std::move(items), id + 160000, side, x, y);
}

// No AOG is looked up while the list is built, so unlike AirDivAssetPriorityMenu it offers the
// levels for a low level AOG too.
std::vector<dropDownFuncItem> AirDivAssetPriorityItems(AirDivId id) {
  const ClickHandler apply = OnAirDiv(id, [](airDiv_c& div, int value) { div.SetAssetPriority(value); });
  std::vector<dropDownFuncItem> items;
  for (int level = 0; level < kPriorityLevels; ++level)
    items.push_back({std::u16string(PriorityLevelName(level)), level, apply});
  return items;
}

std::vector<dropDownButtonItem> AirDivStanceItems(AirDivId id, int current) {
  const ClickHandler apply = OnAirDiv(id, [](airDiv_c& div, int value) { div.SetStance(value); });
  std::vector<dropDownButtonItem> items;
  // The index is both the place in kStances and the value given to SetStance, so reordering the
  // names would change what a choice does.
  for (int stance = 0; stance < static_cast<int>(kStances.size()); ++stance)
    items.push_back(Choice(kStances[stance], stance, apply, stance == current));
  return items;
}

std::vector<dropDownFuncItem> AirDivFollowHqItems(AirDivId id, UnitId current) {
  const ClickHandler apply = OnAirDiv(id, [](airDiv_c& div, int unit) { div.SetFollowHq(unit); });
  std::vector<dropDownFuncItem> items;
  // Unit 0 stands for no HQ. This entry comes before the lookup and is therefore returned even
  // when the AOG is not found.
  if (current > 0) items.push_back({u"Stop following HQ", 0, apply});
  const airDiv_c* div = gAirDivs.Find(id);
  if (!div) return items;
  for (const FollowHqCandidate& candidate : div->FollowHqCandidates(true)) {
    items.push_back(
        {Format(u"%s ( range %d )", FormatUnitName(candidate.hq), candidate.distance), candidate.hq, apply});
  }
  return items;
}

std::vector<dropDownFuncItem> AirDivNavalPortItems(AirDivId id, CityId port) {
  const ClickHandler apply = OnAirDiv(id, [](airDiv_c& div, int city) { div.SetNavalPort(city); });
  std::vector<dropDownFuncItem> items;
  if (port > 0) items.push_back({u"Clear Naval Ops City", 0, apply});
  for (const auto& [sea, cities] : ListNavalPortCandidates(id)) {
    // Sea names and the ruled lines below are rows without a handler, so choosing one changes
    // nothing; their value of 0 is not the 0 that clears the port.
    items.push_back({std::u16string(SeaName(sea)), 0, nullptr});
    for (CityId city : cities) {
      // The size is in whole hundreds of the port value and at least 1: 450 shows as 4, and 60 as
      // 1.
      const int size = std::max(gCities.get(city).portValue / 100, 1);
      items.push_back({Format(u"  %s ( size %d )", FormatLocationName(city), size), city, apply});
    }
    items.push_back({u"__________________", 0, nullptr});
  }
  return items;
}

}  // namespace qv
