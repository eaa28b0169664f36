// The factory table of the locations editor, and the pickers of a factory's product and of the location that its
// factories move to (which the units editor also opens, to attach a unit to a location).

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/dialogs/prompts.h"
#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "engine/text/format.h"
#include "engine/text/unicode.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/aircraft.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/names.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/editor/factory_edits.h"
#include "game/factory/factory.h"
#include "game/log/messages.h"
#include "game/state/screen.h"
#include "game/state/selection.h"
#include "ui/editor/asked_record.h"
#include "ui/editor/editor_frame.h"
#include "ui/editor/editor_state.h"
#include "ui/editor/locations/locations_editor.h"
#include "ui/editor/picker_frame.h"

namespace qv {

namespace {

constexpr int kRowId = 100;
constexpr Color kSeparatorColor = 0x44AAAAAA;
constexpr Color kNameColor = 0xAABBFFFF;
constexpr Color kAddColor = 0x88BBFFFF;

city_s& Location() { return gCities[gSelectedCity]; }

// Leaves the locations editor for a picker, which comes back to it.
void OpenFactoryPicker(WindowKey picker) {
  ClosePanel(kWindowEditorLocations);
  OpenPanel(picker);
}

void BackToLocations(WindowKey picker) {
  ClosePanel(picker);
  OpenPanel(kWindowEditorLocations);
}

// Null when the location's factory or change is no longer there.
factoryChange_s* ChangeOf(CityId city, int slot, int change) {
  // The factory is looked up anew on each call, because its place in gFactories can change while
  // its location and slot stay. The pointer given back holds only until the factories or this list
  // change again.
  const int index = FindFactory(city, slot);
  if (index < 0 || change < 0 || change >= static_cast<int>(gFactories[index].changes.size())) return nullptr;
  return &gFactories[index].changes[change];
}

// A factory's planned changes are a list of their own, which "[x]" shortens: the changes after the removed one move
// down. A prompt on a change follows it there, and is gone with it. The list is known by its factory's slot of the
// location, which stays where it is while the factory records move.
const void* ChangeListKey(CityId city, int slot) { return &gCities[city].factory[slot]; }

// A prompt's hold on one planned change. The base class keeps the place in the list, and the copy
// taken at the start shows whether the entry there is still the same. Two changes can have equal
// fields, so the copy alone would not tell which one was asked about.
class AskedChange final : public AskedPlace {
 public:
  AskedChange(CityId city, int slot, int change)
      : AskedPlace(ChangeListKey(city, slot), change), city_(city), slot_(slot) {
    // With no such change at the start, asked_ stays empty, and Get then answers null from
    // beginning to end.
    if (const factoryChange_s* entry = Find()) asked_ = *entry;
  }

  // The change where it now stands, or null when it is gone, or no longer as it was asked about.
  factoryChange_s* Get() const { return Intact() ? Find() : nullptr; }

 private:
  factoryChange_s* Find() const { return gone() ? nullptr : ChangeOf(city_, slot_, static_cast<int>(index())); }
  bool Intact() const override {
    const factoryChange_s* entry = Find();
    return entry != nullptr && asked_ && *entry == *asked_;
  }
  void Retake() override {
    // Renews the copy from the entry where it now stands, but gives none to a question that began
    // without a change.
    if (const factoryChange_s* entry = Find(); entry != nullptr && asked_) asked_ = *entry;
  }

  CityId city_;
  int slot_;
  std::optional<factoryChange_s> asked_;
};

// --- Clicks on a factory's numbers ---

// The location whose factory row was clicked; its id only while the table still holds it as it was.
std::optional<CityId> StillAsked(const AskedRecord<locAll_s>& asked) {
  if (!asked.Get()) return std::nullopt;
  return static_cast<CityId>(asked.index());
}

// A click beside the prompt can pick another location, or leave the editor, which empties the factory table, before
// the answer comes back: the name is typed into a copy, and stored only into the clicked location's factory, while it
// is still there.
void EditFactoryName(int slot) {
  const auto asked = AskAbout(gCities, gSelectedCity);
  // A slot without a factory brings no prompt, just the refresh.
  if (const int index = FindFactory(gSelectedCity, slot); index >= 0) {
    std::u16string name = gFactories[index].name;
    AskWideText(name, 255, u"Enter factory name");
    // The factory must also still have the same index. If the factory records moved during the
    // prompt, index could name another factory, so the typed name is dropped.
    if (const std::optional<CityId> city = StillAsked(asked); city && FindFactory(*city, slot) == index) {
      gFactories[index].name = std::move(name);
    }
  }
  RefreshLocationsEditor();
}

void PickProductFor(int slot) {
  // The slot reaches the product picker through gEditElementSlot, where ChooseProduct reads it.
  gEditElementSlot = slot;
  OpenFactoryPicker(kWindowPickFactoryType);
}

// Sets a number of the factory record (when there is one) and of the location's slot.
void SetSlotNumber(CityId city, int slot, int32_t factory_s::*field, Array<uint8_t, kFactorySlots> city_s::*slots,
                   int value) {
  // The number is kept twice: in full in the factory record, and as its low byte in the location's
  // slot. Damage is held to 100 and delay to 255 before they come here, so these two read the same
  // in both places.
  if (const int index = FindFactory(city, slot); index >= 0) gFactories[index].*field = value;
  (gCities[city].*slots)[slot] = static_cast<uint8_t>(value);
}

// This edit and the next two keep one order: note the location, ask, find the location again,
// check the range, store. A location id taken before the prompt and used after it could by then
// stand for another record.
void EditSize(int slot) {
  const auto asked = AskAbout(gCities, gSelectedCity);
  const int size = PromptInteger(u"Input Factory Capacity");
  if (const std::optional<CityId> city = StillAsked(asked); city && size >= 0) {
    SetSlotNumber(*city, slot, &factory_s::size, &city_s::fNum, size);
  }
  RefreshLocationsEditor();
}

void EditDamage(int slot) {
  const auto asked = AskAbout(gCities, gSelectedCity);
  const int damage = PromptInteger(u"Input Factory Damage");
  if (const std::optional<CityId> city = StillAsked(asked); city && damage >= 0 && damage <= 100) {
    SetSlotNumber(*city, slot, &factory_s::damage, &city_s::damage, damage);
  }
  RefreshLocationsEditor();
}

void EditDelay(int slot) {
  const auto asked = AskAbout(gCities, gSelectedCity);
  const int delay = PromptInteger(u"Input Factory Delay (0-255)");
  if (const std::optional<CityId> city = StillAsked(asked); city && delay >= 0 && delay <= 255) {
    SetSlotNumber(*city, slot, &factory_s::delay, &city_s::delay, delay);
  }
  RefreshLocationsEditor();
}

void StartMove(int slot) {
  FactoryMoveDraft& draft = gGame.factoryMove;
  // Cleared first, because the product of an earlier draft left in another slot would be taken for
  // part of this move. A draft of a real move has one slot filled with the product, and in count
  // the number of factories.
  draft = {};
  draft.source = gSelectedCity;
  draft.slots[slot] = Location().factory[slot];
  draft.count = Location().fNum[slot];
  gReturnScreen = kWindowEditorLocations;
  OpenFactoryPicker(kWindowPickFactoryCity);
}

// --- Clicks on a planned change ---

void EditChangeDate(int slot, int change) {
  const auto asked = AskAbout(gCities, gSelectedCity);
  const AskedChange askedChange(gSelectedCity, slot, change);
  const int year = PromptInteger(u"Enter year (1941-1945)");
  const int month = PromptInteger(u"Enter month (1-12)");
  const int day = PromptInteger(u"Enter day (1-31)");
  const bool yearFits = year >= 1941 && year <= 1945;
  // In 1941 the months start at June: 5 is refused for that year and 6 is taken.
  const bool monthFits = month >= (year == 1941 ? 6 : 1) && month <= 12;
  // Two things must hold after the three prompts: the location is as it was, and the change is
  // still the one asked about.
  if (factoryChange_s* entry = StillAsked(asked) ? askedChange.Get() : nullptr;
      entry && yearFits && monthFits && day >= 1) {
    entry->year = year;
    entry->month = month;
    // The day is held to the length of the month, so 31 typed for April is stored as 30. A day
    // below 1 has already been refused.
    entry->day = std::min(day, DaysInMonth(year, month));
  }
  RefreshLocationsEditor();
}

void CycleChangeKind(int slot, int change) {
  if (factoryChange_s* entry = ChangeOf(gSelectedCity, slot, change)) {
    // Steps through 0, 1 and 2 and back to 0, which relies on the kinds being numbered that way.
    // The change's other fields are left alone, so going once round loses nothing.
    const int next = static_cast<int>(entry->kind) + 1;
    entry->kind = static_cast<FactoryChangeKind>(next > 2 ? 0 : next);
  }
  RefreshLocationsEditor();
}

// The draft names the change being edited by its slot.
void DraftChange(int slot, int change) {
  FactoryMoveDraft& draft = gGame.factoryMove;
  draft = {};
  // Here the slot holds the number of the change and not a product, and the marker in count says
  // so. Change 0 leaves the slot at 0, so the slot cannot be found by looking for a filled one;
  // gEditElementSlot carries it.
  draft.slots[slot] = change;
  draft.count = kFactoryChangeMarker;
  gEditElementSlot = slot;
}

void PickChangeTarget(int slot, int change) {
  DraftChange(slot, change);
  // Set after DraftChange, which clears the whole draft. When the picker closes, gSelectedCity is
  // put back from this.
  gGame.factoryMove.source = gSelectedCity;
  gReturnScreen = kWindowEditorLocations;
  OpenFactoryPicker(kWindowPickFactoryCity);
}

void PickChangeProduct(int slot, int change) {
  DraftChange(slot, change);
  OpenFactoryPicker(kWindowPickFactoryType);
}

void EditChangeNumber(int slot, int change, int32_t factoryChange_s::*field, std::u16string_view question, int most) {
  const auto asked = AskAbout(gCities, gSelectedCity);
  const AskedChange askedChange(gSelectedCity, slot, change);
  const int value = PromptInteger(question);
  // An answer below 0 or above `most` is dropped and not pulled into range, so the old number
  // stays.
  if (factoryChange_s* entry = StillAsked(asked) ? askedChange.Get() : nullptr; entry && value >= 0 && value <= most) {
    entry->*field = value;
  }
  RefreshLocationsEditor();
}

void RemoveChange(int slot, int change) {
  // Checked against the list as it is now, since the button was made for an earlier state of it.
  if (const int index = FindFactory(gSelectedCity, slot);
      index >= 0 && change < static_cast<int>(gFactories[index].changes.size())) {
    std::vector<factoryChange_s>& changes = gFactories[index].changes;
    // The key must be the one that AskedChange uses, or open prompts would miss the shift. When
    // change 1 goes, a prompt on change 3 follows it to 2, and a prompt on change 1 is gone.
    MoveRecordsKnownAs(ChangeListKey(gSelectedCity, slot), changes, [&changes, change] {
      changes.erase(changes.begin() + change);
      return RecordShift::Deleted(change);
    });
  }
  RefreshLocationsEditor();
}

std::u16string ProductLabel(int product) { return ToWide(ProductName(product)); }

// --- The table ---

// Four rows of one planned change; answers the row after them.
int AddChangeRows(int slot, int k, const factoryChange_s& change, int row, int step) {
  // Rows are counted in text lines, and the table begins 120 pixels down: with a step of 20, row 3
  // is drawn at 180.
  const auto y = [step](int r) { return r * step + 120; };
  AddScrollTextButton(
      kAutoId, [slot, k] { RemoveChange(slot, k); }, 10, y(row), u"[x]");
  // The year is shown without its century, 1943 as 43.
  AddScrollTextButton(
      kAutoId, [slot, k] { EditChangeDate(slot, k); }, 40, y(row), u"%d %s %d", change.day, gMonthNames[change.month],
      change.year - 1900);
  const auto cycle = [slot, k] { CycleChangeKind(slot, k); };
  // The second button depends on the kind: a move offers its target, a new type its product, and a
  // resize has neither. The three numbers below are shown for each kind.
  switch (change.kind) {
    case FactoryChangeKind::Move:
      AddScrollTextButton(kAutoId, cycle, 120, y(row), u"MOVE TO");
      AddScrollTextButton(
          kAutoId, [slot, k] { PickChangeTarget(slot, k); }, 190, y(row), u"%s (%d)",
          gCities.get(change.targetCity).name, change.targetCity);
      break;
    case FactoryChangeKind::Type:
      AddScrollTextButton(kAutoId, cycle, 120, y(row), u"CHANGE TO");
      AddScrollTextButton(
          kAutoId, [slot, k] { PickChangeProduct(slot, k); }, 190, y(row), u"%s (%d)", ProductLabel(change.newProduct),
          change.newProduct);
      break;
    case FactoryChangeKind::Size:
      AddScrollTextButton(kAutoId, cycle, 120, y(row), change.newSize > 0 ? u"RESIZE" : u"RESIZE (REMOVE)");
      break;
  }
  struct Number {
    std::u16string_view label;
    int value;
    int32_t factoryChange_s::*field;
    std::u16string_view question;
    int most;
  };
  const Number numbers[] = {
      {u"Size", change.newSize, &factoryChange_s::newSize, u"Enter new size", std::numeric_limits<int>::max()},
      {u"Damage", change.addDamage, &factoryChange_s::addDamage, u"Enter damage (0-100)", 100},
      {u"Delay", change.newDelay, &factoryChange_s::newDelay, u"Enter delay (0-250)", 250},
  };
  for (const Number& number : numbers) {
    // Advanced before drawing, because the date has used the row that came in. From row 5 the
    // numbers take 6, 7 and 8, and 9 is answered.
    ++row;
    AddScrollText(20, y(row), number.label);
    AddScrollTextButton(
        kAutoId, [slot, k, number] { EditChangeNumber(slot, k, number.field, number.question, number.most); }, 90,
        y(row), u"%d", number.value);
  }
  return row + 1;
}

// A factory's rows; answers the row after them.
int AddFactoryRows(int slot, int index, int row, int step) {
  const factory_s& factory = gFactories[index];
  const auto y = [step](int r) { return r * step + 120; };
  SelectFont(FONT_HEADER_SMALL);
  AddScrollText(40, y(row) - 12, u"_______________________________________").Color(kSeparatorColor);
  SelectFont(FONT_HEADER);
  // A name takes a line of its own above the numbers. Without one, the small button that adds a
  // name shares the numbers' line, and the factory is one row shorter.
  if (!factory.name.empty()) {
    AddScrollTextButton(
        kAutoId, [slot] { EditFactoryName(slot); }, 20, y(row), u"%s", factory.name)
        .Color(kNameColor)
        .Tooltip(u"Change factory's name");
    ++row;
  } else {
    AddScrollTextButton(
        kAutoId, [slot] { EditFactoryName(slot); }, 3, y(row), u"<..>")
        .Color(kAddColor)
        .Tooltip(u"Add factory's name");
  }
  AddScrollTextButton(
      kAutoId, [slot] { PickProductFor(slot); }, 40, y(row), u"%4.4d", factory.product);
  AddScrollTextButton(
      kAutoId, [slot] { EditSize(slot); }, 90, y(row), u"%d", factory.size);
  AddScrollTextButton(
      kAutoId, [slot] { EditDamage(slot); }, 120, y(row), u"%d", factory.damage);
  AddScrollTextButton(
      kAutoId, [slot] { EditDelay(slot); }, 150, y(row), u"%d", factory.delay);
  // The product's name is the button that starts a move, so a factory without a product has
  // nothing to start one with.
  if (factory.product != 0) {
    AddScrollTextButton(
        kAutoId, [slot] { StartMove(slot); }, 190, y(row), u"%.25s", ProductLabel(factory.product))
        .Tooltip(u"Move factories to other city");
  }
  ++row;
  SelectFont(FONT_HEADER_SMALL);
  // Changes beyond kShownFactoryChanges stay in the record but get no rows.
  const int shown = std::min(static_cast<int>(factory.changes.size()), kShownFactoryChanges);
  for (int k = 0; k < shown; ++k) row = AddChangeRows(slot, k, factory.changes[k], row, step);
  AddScrollText(50, y(row) + 2, u"_______________________________________").Color(kSeparatorColor);
  // With the full number shown, the button to add another goes away.
  if (shown < kShownFactoryChanges) {
    AddScrollTextButton(
        kAutoId,
        [slot] {
          // Looked up again at the click and not captured, as the factory's index can have changed
          // since the table was built.
          if (const int now = FindFactory(gSelectedCity, slot); now >= 0) AddFactoryChange(now);
          RefreshLocationsEditor();
        },
        190, y(row), u"<add change>")
        .Color(kAddColor);
    ++row;
  }
  return row;
}

// --- Pick type of factory ---

void ChooseProduct(int product) {
  PickFactoryProduct(gSelectedCity, gEditElementSlot, product);
  BackToLocations(kWindowPickFactoryType);
}

void SearchProduct(bool ask) {
  if (ask) AskPickSearchText();
  // The search goes on from the last product found and only moves pickedProduct. The factory
  // changes when the button made from it is clicked.
  gLocationsEditor.pickedProduct = FindFactoryProduct(gLocationsEditor.pickedProduct, ToWide(gPickSearchText));
  InvalidateWindow(kWindowPickFactoryType);
}

// --- Pick city ---

void AddSlotsOf(const city_s& city) {
  const int step = TextHeight(FONT_EDITOR) + 1;
  for (int slot = 0; slot < kFactorySlots; ++slot) {
    const int y = 120 + slot * step;
    AddText(10, y, u"%4.4d", city.factory[slot]);
    AddText(60, y, u"%d", city.fNum[slot]);
    AddText(110, y, ProductLabel(city.factory[slot]));
  }
}

void SelectCityInPicker(CityId id) {
  // This is the same selection that the locations editor edits, so a picker opened from there must
  // have noted its own location in the draft first, to put it back at the end.
  gSelectedCity = id;
  InvalidateWindow(kWindowPickFactoryCity);
}

// The picker frame over all location slots; those without a name or nation cannot be picked, but for `always`.
Picker CityPicker(int window, std::u16string_view title, int titleDrop, ClickHandler exit, CityId always) {
  Picker picker{.window = window, .title = title, .exitTooltip = u"Exit Pick City", .exit = std::move(exit)};
  picker.titleDrop = titleDrop;
  for (CityId id = 0; id < kCitySlots; ++id) {
    const city_s& city = gCities[id];
    // The attach picker passes 0 for `always`, which keeps location 0 open to choice. The move
    // picker passes -1, which no slot has.
    const bool pickable = (!city.name.empty() && city.nat > 0) || id == always;
    picker.rows.push_back({.index = id, .text = ToWide(city.name.view()), .plain = !pickable});
  }
  picker.choose = SelectCityInPicker;
  picker.current = gSelectedCity;
  return picker;
}

void ExitMovePicker() {
  gSelectedCity = gGame.factoryMove.source;
  gLocationsEditor.scrollToCurrent = true;
  BackToLocations(kWindowPickFactoryCity);
}

void MoveToCurrentCity() {
  // The marker tells the two kinds of draft apart: a planned change gets its target and nothing
  // moves yet, while a real draft moves its factories now.
  if (gGame.factoryMove.count == kFactoryChangeMarker) {
    const CityId target = gSelectedCity;
    // The call below is given just the slot and the target, so the location that owns the change
    // is made current again before it.
    gSelectedCity = gGame.factoryMove.source;
    SetDraftedChangeTarget(gEditElementSlot, target);
  } else {
    // Read before the move, so that it does not depend on what the call leaves in the draft.
    const CityId source = gGame.factoryMove.source;
    if (!MoveDraftedFactories(gSelectedCity)) {
      // The picker stays open after a refusal, with the draft's location not yet restored, so
      // another city can be tried.
      ShowTimedMessage(u"No available slots");
      return;
    }
    gSelectedCity = source;
    gLocationsEditor.scrollToCurrent = true;
  }
  BackToLocations(kWindowPickFactoryCity);
}

// The units attached to a location, as the locations editor lists them.
void AddAttachedUnitsOf(CityId id, int step) {
  AddText(70, 470 - 2 * step, u"ATTACHED UNITS");
  int y = 470;
  for (UnitId unit = 1; unit < kUnitSlots; ++unit) {
    const unit_s& record = gUnits[unit];
    // Pointing at the location is not enough: a unit with an x of 1 or more is passed over, as is
    // one without a type or of another player than the location's.
    if (record.atCity != id || record.x >= 1 || record.type <= 0 || record.player != gCities[id].player) continue;
    AddText(10, y, u"%s %s", record.name, ToeOf(record).suffix);
    y += step;
  }
}

void AttachUnitToCity() {
  unit_s& unit = gUnits[gSelectedUnit];
  city_s& city = gCities[gSelectedCity];
  if (unit.hq == kHqAirBase) {
    // A location names one air base unit in abUnit, so the one that stands there is detached
    // before the new one takes its place. Without this, both units would point at the location
    // while it names just one.
    if (city.abUnit > 0 && city.abUnit != gSelectedUnit && gUnits.contains(city.abUnit)) gUnits[city.abUnit].atCity = 0;
    city.abUnit = static_cast<int16_t>(gSelectedUnit);
  }
  unit.atCity = static_cast<int16_t>(gSelectedCity);
  ClosePanel(kWindowPickFactoryCity);
  OpenPanel(kWindowEditorUnits);
}

void BuildAttachCityPicker(int window) {
  const auto exit = [] {
    ClosePanel(kWindowPickFactoryCity);
    OpenPanel(kWindowEditorUnits);
  };
  BuildPicker(CityPicker(window, u"PICK CITY TO ATTACH UNIT:", 0, exit, 0));
  const int step = TextHeight(FONT_EDITOR) + 1;
  const unit_s& unit = gUnits[gSelectedUnit];
  const city_s& city = gCities[gSelectedCity];
  SelectFont(FONT_MEDIUM);
  AddText(20, 4 * step - 7, u"%.25s %.25s    ----->    %.25s", unit.name, ToeOf(unit).suffix, city.name);
  SelectFont(FONT_EDITOR);
  AddTextButton(kAutoId, AttachUnitToCity, 10, 6 * step, u"ATTACH '%s %s' to '%s'", unit.name, ToeOf(unit).suffix,
                city.name);
  AddSlotsOf(city);
  AddAttachedUnitsOf(gSelectedCity, step);
  AddFindNextButtons(step, FindCity, FindNextCity);
}

}  // namespace

void BuildCityFactoryTable(int step) {
  // Runs on across the slots, since their heights differ. An empty slot takes one row; a factory
  // with no changes takes two, or three with a name.
  int row = 1;
  const auto y = [step](int r) { return r * step + 120; };
  for (int slot = 0; slot < kFactorySlots; ++slot) {
    const int index = FindFactory(gSelectedCity, slot);
    if (index >= 0) {
      row = AddFactoryRows(slot, index, row, step);
      continue;
    }
    SelectFont(FONT_HEADER);
    // A slot without a factory still gets its product button, so that a product can be chosen for
    // it.
    AddScrollTextButton(
        kAutoId, [slot] { PickProductFor(slot); }, 40, y(row), u"%4.4d", 0);
    AddScrollText(80, y(row), u"-").Color(GC_INACTIVE);
    ++row;
  }
  SetScrollArea(kScrollVertical, 1, 120, 363, gCurrentPanel->height - 165);
}

void BuildFactoryTypePicker(int window) {
  Picker picker{
      .window = window, .title = u"PICK TYPE OF FACTORY", .exitTooltip = u"Exit Pick Type of Factory", .exit = [] {
        BackToLocations(kWindowPickFactoryType);
      }};
  // The rows are numbered by the product's own id, an aircraft's or an element's; their index is their place.
  picker.rows.push_back({0, ToWide(gAircraft[0].name.view())});
  // Turns a row's place into the product it stands for: 0 first, then aircraft as negative ids,
  // then ground elements as positive ones. Aircraft 12 is -12 here, which keeps it apart from
  // ground element 12. It has to grow in step with the rows.
  std::vector<int> products{0};
  for (int id = 1; id < kAircraftSlots; ++id) {
    if (gAircraft[id].durab > 0) {
      picker.rows.push_back(
          {.index = static_cast<int>(products.size()), .text = ToWide(gAircraft[id].name.view()), .number = id});
      products.push_back(-id);
    }
  }
  for (int id = 1; id < kGroundElementSlots; ++id) {
    const ground_s& element = gGroundElements[id];
    // Ids 1479 to 1489 are listed whatever their type and nation; the other elements need both.
    if ((element.type > 0 && element.nat > 0) || (id >= 1479 && id <= 1489)) {
      picker.rows.push_back(
          {.index = static_cast<int>(products.size()), .text = ToWide(element.name.view()), .number = id});
      products.push_back(id);
    }
  }
  // The handler keeps its own copy of the list, because the click comes after this function has
  // returned.
  picker.choose = [products](int row) { ChooseProduct(products[row]); };
  BuildPicker(picker);
  const int step = TextHeight(FONT_EDITOR) + 1;
  AddFindNextButtons(
      step, [] { SearchProduct(true); }, [] { SearchProduct(false); });
  // 0 means that no product has been found by a search, and then there is no button. Otherwise the
  // sign picks the wording and is dropped from the number, so -12 is shown as aircraft 12.
  if (const int found = gLocationsEditor.pickedProduct; found != 0) {
    const std::u16string_view label =
        found < 0 ? u"Set factory to Aircraft:  %s (%d)" : u"Set factory to Ground Element:  %s (%d)";
    AddTextButton(
        kAutoId, [found] { ChooseProduct(found); }, 125, 6 * step, label, ProductLabel(found),
        found < 0 ? -found : found);
  }
}

void BuildMoveFactoriesPicker(int window) {
  // One window serves two pickers, and gReturnScreen decides between them. That is why StartMove
  // and PickChangeTarget set it before they open the window.
  if (gReturnScreen == kWindowEditorUnits) return BuildAttachCityPicker(window);
  BuildPicker(CityPicker(window, u"PICK CITY TO MOVE FACTORIES TO:", 10, ExitMovePicker, -1));
  const int step = TextHeight(FONT_EDITOR) + 1;
  const FactoryMoveDraft& draft = gGame.factoryMove;
  const city_s& source = gCities.get(draft.source);
  const city_s& current = gCities[gSelectedCity];
  AddSlotsOf(current);
  if (draft.count == kFactoryChangeMarker) {
    // The draft's slots hold a change number in this case, so the product is read from the source
    // location's own slot.
    AddText(10, 6 * step, u"Move %s factories from %s", ProductLabel(source.factory[gEditElementSlot]), source.name);
  } else {
    int moved = 0;
    while (moved < kFactorySlots && draft.slots[moved] == 0) ++moved;
    // The first filled slot of the draft is the one being moved: with slots 0, 0, 57 the loop
    // stops at 2. The product is then read from the source; with no slot filled it is 0.
    const int product = moved < kFactorySlots ? source.factory[moved] : 0;
    AddText(10, 6 * step, u"Move %d %s factories from %s", draft.count, ProductLabel(product), source.name);
  }
  SelectFont(FONT_MEDIUM);
  AddText(110, 4 * step - 7, u"%s", current.name);
  SelectFont(FONT_EDITOR);
  AddFindNextButtons(step, FindCity, FindNextCity);
  // Asks the same of the location as CityPicker does, because the current one need not have come
  // from a click in the list. The source is ruled out too, and as it is current when the picker
  // opens, the button appears once another city is chosen.
  if (!current.name.empty() && current.nat > 0 && gSelectedCity != draft.source) {
    AddTextButton(kAutoId, MoveToCurrentCity, 325, 6 * step, u"Move to:  %s", current.name);
  }
}

}  // namespace qv
