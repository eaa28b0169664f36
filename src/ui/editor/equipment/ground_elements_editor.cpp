// The ground elements editor: one element at a time with its devices, dates, armour, costs and pools, and a second
// view of the classes that an element's type names; and the class picker.

#include <algorithm>
#include <limits>
#include <string>

#include "engine/dialogs/prompts.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/text/format.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/device.h"
#include "game/data/ground_element.h"
#include "game/data/names.h"
#include "game/data/pools.h"
#include "game/data/renumber.h"
#include "game/editor/equipment_records.h"
#include "game/state/screen.h"
#include "game/text/air_text.h"
#include "game/turn/units/unit_queries.h"
#include "ui/editor/asked_record.h"
#include "ui/editor/editor_frame.h"
#include "ui/editor/editor_state.h"
#include "ui/editor/equipment/equipment_editors.h"
#include "ui/editor/picker_frame.h"
#include "ui/editor/typed_number_row.h"
#include "ui/image_ids.h"
#include "ui/map/art/record_art.h"

namespace qv {

namespace {

// Builds one window with two faces: a ground element with its fields, pools and device slots, or,
// while editGroundTypes is set, a class with its substitutes and elements. gEditGroundElement and
// State().groundType choose the record, and both are clamped at the start of their view before
// anything indexes with them. Handlers for elements take hold of the element before prompting and
// store the answer only if it can still be found, then ask for a rebuild. Pickers learn their
// target from globals set just before they open. The class picker's window also serves the
// aircraft editor, told apart by gReturnScreen.
constexpr int kNavalTransportTypes[] = {94, 95};
constexpr int kSovietFleetElements[] = {1477, 1478};
constexpr PoolId kAxisPool = 1;
constexpr PoolId kBlackSeaAxisPool = 4;
constexpr PoolId kSovietPool = 12;
// Runs in step with kFleets in EditSovietPool: the first question fills pool 33 and the last one
// pool 36. Reordering one list means reordering the other.
constexpr PoolId kSovietFleetPools[] = {33, 34, 35, 36};

EquipmentEditorState& State() { return gEquipmentEditor; }
ground_s& Current() { return gGroundElements[gEditGroundElement]; }
// The element whose field was clicked, with its place in the list.
AskedRecord<decltype(gGroundElements)> AskAboutCurrent() { return AskAbout(gGroundElements, gEditGroundElement); }
// The index is not checked here; BuildClassView clamps it before the class view uses this.
groundType_s& CurrentType() { return gGroundTypes[State().groundType]; }

bool IsNavalTransport(const ground_s& element) {
  return std::ranges::find(kNavalTransportTypes, element.type) != std::end(kNavalTransportTypes);
}
// Elements that fail this test appear as dashes in the list and get no pictures.
bool IsNamedElement(int id) { return gGroundElements[id].nat > 0 || IsSpecialElementKind(id); }

// Undoes both id ranges used for rows: the element list numbers its buttons 100 + id and the class
// view 100000 + id, so 1577 means element 1477 and 100005 means element 5. The two stay apart as
// long as the table has fewer than 99900 records. Clearing editGroundTypes makes a click in the
// class view open the element itself.
void SelectGroundElement(int id) {
  State().editGroundTypes = false;
  gEditGroundElement = id >= 100000 ? id - 100000 : id - 100;
  RefreshEquipmentEditor();
}

std::u16string ListedName(int id) {
  const ground_s& element = gGroundElements[id];
  // The year is cut to its last two digits, so June 1941 reads 6/41.
  return Format(u"%.30s  (%s %d/%d)", element.name, gNationAbbrevs[element.nat], element.month, element.year % 100);
}

// "%d  %s (%s)": an element that this one refers to, with its name and nation.
std::u16string ReferenceText(int id) {
  // The id is whatever was typed into the field, with no range check on the way in, so the element
  // is fetched with get() and not by plain indexing.
  const ground_s& element = gGroundElements.get(id);
  return Format(u"%d  %s (%s)", id, element.name, EditorNationCode(element.nat));
}

// --- Fields ---

void EditName() {
  // Works on a copy of the name, so the record itself is untouched until the prompt returns and
  // the element has been found again.
  const auto asked = AskAboutCurrent();
  auto name = asked.asked().name;
  PromptNarrowTextF(name.data(), 40, u"Enter Ground Element Name");
  if (ground_s* element = asked.Get()) element->name = name;
  RefreshEquipmentEditor();
}

// Stores the answer without a range check, cut to the field's width: 70000 typed into an int16_t
// field is kept as 4464. The element is taken before the prompt, since the selection or the list
// may have changed by the time it returns.
template <class Field>
void AskAsTyped(Field ground_s::*field, std::u16string_view question) {
  const auto asked = AskAboutCurrent();
  const auto value = static_cast<Field>(PromptInteger(question));
  if (ground_s* element = asked.Get()) element->*field = value;
  RefreshEquipmentEditor();
}

template <class Field>
void AddField(int id, int labelX, int valueX, int row, int step, std::u16string_view label,
              std::u16string_view question, Field ground_s::*field) {
  AddTypedNumberRow<gGroundElements, gEditGroundElement, RefreshEquipmentEditor>(
      {id, labelX, valueX, row * step, label, question}, field);
}

// For fields that hold the id of another ground element. The button shows that element's name and
// nation beside the number, so a mistyped id is easy to spot. The handler keeps `question` as a
// view until the click, so it must be a literal or other text that outlives the window.
void AddReferenceField(int id, int row, int step, std::u16string_view label, std::u16string_view question,
                       int16_t ground_s::*field) {
  AddText(10, row * step, label);
  AddTextButton(
      id, [field, question] { AskAsTyped(field, question); }, 150, row * step, ReferenceText(Current().*field));
}

void EditFirstYear() {
  const auto asked = AskAboutCurrent();
  const int year = PromptInteger(u"Input First Year");
  // Years outside 1934 to 1945 leave the old value in place without a message.
  if (ground_s* element = asked.Get(); element && year >= 1934 && year <= 1945)
    element->year = static_cast<int16_t>(year);
  RefreshEquipmentEditor();
}

void EditFirstMonth() {
  const auto asked = AskAboutCurrent();
  const int month = PromptInteger(u"Input First Month");
  // Month 0 is accepted as well as 1 to 12; anything else keeps the old month.
  if (ground_s* element = asked.Get(); element && month >= 0 && month <= 12)
    element->month = static_cast<uint8_t>(month);
  RefreshEquipmentEditor();
}

void EditLastYear() {
  // The last year is stored before the scrap year is asked, and the element then stands as that answer left it.
  auto asked = AskAboutCurrent();
  const int last = PromptInteger(u"Input Last Year");
  if (ground_s* element = asked.Get()) {
    SetElementLastYear(*element, last);
    // This is why `asked` is not const here as it is in the other handlers.
    asked.Retake();
  }
  // Asked even if the element could not be found for the first answer; the lookup below then
  // decides again whether to store.
  const int scrap = PromptInteger(u"Input Scrap After Year");
  if (ground_s* element = asked.Get()) SetElementScrapYear(*element, scrap);
  RefreshEquipmentEditor();
}

void EditLastMonth() {
  const auto asked = AskAboutCurrent();
  const int month = PromptInteger(u"Input Last Month");
  // The month is passed on as typed, with no limit applied here, unlike the first month.
  if (ground_s* element = asked.Get()) SetElementLastMonth(*element, month);
  RefreshEquipmentEditor();
}

// gReturnScreen has to be set before the panel opens, because pickers read it while building and
// choosing: the class picker decides from it which list to show, and the device picker which table
// to write.
void OpenPickerFor(WindowKey picker) {
  gReturnScreen = kWindowEditorGroundElements;
  ClosePanel(kWindowEditorGroundElements);
  OpenPanel(picker);
}

// The ground element picker writes into the target: its upgrade, or a copy of the picked element.
void OpenElementPicker(bool copies) {
  // The target is stored apart from the selection, together with what to do to it. The header's
  // upgrade button passes false and COPY passes true, and both values must be in place before the
  // picker opens.
  gGroundPickTarget = gEditGroundElement;
  gGroundPickCopies = copies;
  OpenPickerFor(kWindowPickGroundElement);
}

// Fields with limits, pickers or several questions have handlers of their own; the rest go through
// AddField and take any number. Ids are shared out over the whole window, so a new button needs
// one that the header, the pools and the commands do not use.
void AddRightColumn(int step) {
  const ground_s& element = Current();
  constexpr int kLabel = 325;
  constexpr int kValue = 465;
  AddText(kLabel, 19 * step, u"Type:");
  AddTextButton(
      27, [] { OpenPickerFor(kWindowPickGroundElementType); }, kValue, 19 * step, u"%s (%d)",
      gGroundTypes.get(element.type).name, element.type);
  AddText(kLabel, 20 * step, u"Nation:");
  AddTextButton(
      23, [] { OpenPickerFor(kWindowPickNation); }, kValue, 20 * step, u"%s", gNationNames[element.nat]);
  AddText(kLabel, 22 * step, u"First Year:");
  AddTextButton(38, EditFirstYear, kValue, 22 * step, u"%d", element.year);
  AddText(kLabel, 23 * step, u"First Month:");
  AddTextButton(39, EditFirstMonth, kValue, 23 * step, u"%d", element.month);
  AddText(kLabel, 24 * step, u"Last Year:");
  // One button for two values, because EditLastYear asks for both in turn.
  AddTextButton(40, EditLastYear, kValue, 24 * step, u"%d (scrap %d)", element.last, element.scrapAfterYear);
  AddText(kLabel, 25 * step, u"Last Month:");
  AddTextButton(59, EditLastMonth, kValue, 25 * step, u"%d", element.lastMonth);
  AddField(31, kLabel, kValue, 27, step, u"Load Cost:", u"Input Load Cost", &ground_s::loadCost);
  AddField(32, kLabel, kValue, 28, step, u"Fuel Use:", u"Input Fuel Use", &ground_s::fuelUse);
  // The row labelled as ammunition edits supplyUse, and its prompt speaks of supply.
  AddField(33, kLabel, kValue, 29, step, u"Ammo Use:", u"Input Supply Use", &ground_s::supplyUse);
  AddField(34, kLabel, kValue, 30, step, u"Reliability:", u"Input Reliability", &ground_s::relib);
  AddField(41, kLabel, kValue, 32, step, u"Build Cost:", u"Input Build Cost", &ground_s::buildCost);
  AddField(42, kLabel, kValue, 33, step, u"Build Limit:", u"Input Factory Build Limit", &ground_s::buildLimit);
  AddField(60, kLabel, kValue, 34, step, u"Expansion Rate:", u"Input Factory Expansion Rate", &ground_s::expRate);
  AddText(kLabel, 39 * step, u"Weeks in Production:");
  // This and the factory count below are worked out from the element's id on each build, so they
  // are plain text and cannot be edited.
  AddText(kValue, 39 * step, u"%d", WeeksInProduction(gEditGroundElement));
  AddText(kLabel, 40 * step, u"Factory Sites:");
  AddText(kValue, 40 * step, u"%d", CountFactorySites(gEditGroundElement));
}

void AddLeftColumn(int step) {
  AddField(28, 10, 150, 32, step, u"Men:", u"Input number of men", &ground_s::men);
  AddField(29, 10, 150, 33, step, u"Speed:", u"Input Speed", &ground_s::speed);
  AddField(30, 10, 150, 34, step, u"Size:", u"Input Size", &ground_s::size);
  AddField(35, 10, 150, 36, step, u"Front Armor:", u"Input Front Armor", &ground_s::armor);
  AddField(36, 10, 150, 37, step, u"Side Armor:", u"Input Side Armor", &ground_s::sideArmor);
  AddField(37, 10, 150, 38, step, u"Top Armor:", u"Input Top Armor", &ground_s::topArmor);
  AddField(52, 10, 150, 40, step, u"Maximum Imports:", u"Maximum that may be Imported", &ground_s::maxImport);
  // The three references stand two rows apart and name records of this same table, by id.
  AddReferenceField(53, 42, step, u"Import From ID:", u"Import from ground ID", &ground_s::importFrom);
  AddReferenceField(54, 44, step, u"Use Photo ID:", u"Use photo from this ground ID", &ground_s::photo);
  AddReferenceField(55, 46, step, u"Use Symbol ID:", u"Use symbol from this ground ID", &ground_s::sym);
}

// --- Pools ---

// The pools are kept by the element's place, so an answer is stored only while the element still holds it.
void AskPool(const AskedRecord<decltype(gGroundElements)>& asked, PoolId pool, std::u16string_view question) {
  const int number = PromptInteger(question);
  if (asked.Get()) gGroundPools[pool][asked.index()] = number;
}

void EditOwnPool() {
  const auto asked = AskAboutCurrent();
  // An element with a nation has one pool, and the nation's id is the pool number: nation 3 uses
  // pool 3. The nation is the one the element had when the question was put.
  AskPool(asked, asked.asked().nat, u"Number in Pool");
  RefreshEquipmentEditor();
}

void EditAxisPool() {
  const auto asked = AskAboutCurrent();
  // Naval transports keep two Axis pools, so two questions follow each other. Each answer is
  // stored before the next question, and the type is tested once, on the element as it was at the
  // click.
  if (IsNavalTransport(asked.asked())) {
    AskPool(asked, kAxisPool, u"Baltic Pool");
    AskPool(asked, kBlackSeaAxisPool, u"Black Sea Pool");
  } else {
    AskPool(asked, kAxisPool, u"Axis Number in Pool");
  }
  RefreshEquipmentEditor();
}

void EditSovietPool() {
  static constexpr std::u16string_view kFleets[] = {u"Baltic Fleet Number in Pool", u"Black Fleet Number in Pool",
                                                    u"Azov Fleet Number in Pool", u"Caspian Fleet Number in Pool"};
  const auto asked = AskAboutCurrent();
  // Chosen by the element's place in the list and not by its type. The two listed elements get
  // four questions, one for each fleet pool.
  if (std::ranges::find(kSovietFleetElements, asked.index()) != std::end(kSovietFleetElements)) {
    for (int i = 0; i < 4; ++i) AskPool(asked, kSovietFleetPools[i], kFleets[i]);
  } else {
    AskPool(asked, kSovietPool, u"Soviet Number in Pool");
  }
  RefreshEquipmentEditor();
}

// Follows the split made by the edit handlers: an element with a nation shows that nation's pool
// and stops there, and one without shows an Axis and a Soviet row.
void AddPools(int step) {
  const ground_s& element = Current();
  const int id = gEditGroundElement;
  const auto pool = [id](PoolId number) { return gGroundPools[number][id]; };
  if (element.nat > 0) {
    AddText(325, 36 * step, u"Number In Pool:");
    AddTextButton(49, EditOwnPool, 465, 36 * step, u"%d", pool(element.nat));
    return;
  }
  AddText(325, 36 * step, u"Axis In Pool:");
  AddText(325, 37 * step, u"Soviet In Pool:");
  if (IsNavalTransport(element)) {
    // The numbers stand in the order in which EditAxisPool asks for them, Baltic first.
    AddTextButton(50, EditAxisPool, 465, 36 * step, u"%d / %d", pool(kAxisPool), pool(kBlackSeaAxisPool));
    AddTextButton(51, EditSovietPool, 465, 37 * step, u"%d / %d / %d / %d", pool(33), pool(34), pool(35), pool(36));
  } else {
    AddTextButton(50, EditAxisPool, 465, 36 * step, u"%d", pool(kAxisPool));
    AddTextButton(51, EditSovietPool, 465, 37 * step, u"%d", pool(kSovietPool));
  }
}

// --- Devices ---

void OpenForSlot(int slot, WindowKey window) {
  // PickDevice later writes to this slot, and gEditDevice gives the picker or the editor the
  // device that the slot holds now.
  gEditElementSlot = slot;
  gEditDevice = Current().wpn[slot];
  if (window == kWindowEditorDevices) {
    // Brings the slot's device into view in the long list: device 130 opens with row 120 at the
    // top. The devices editor is a screen of its own, so it is reached by SwitchEditorScreen and
    // not by the picker route below.
    gEquipmentEditor.scrollToCurrent = true;
    gReturnScreen = kWindowEditorGroundElements;
    SwitchEditorScreen(kWindowEditorDevices);
    return;
  }
  OpenPickerFor(window);
}

// One handler for the quantity, rate of fire, accuracy and ammunition columns, told apart by the
// member pointer. The slot number in the question counts from 0, so the table's first row is item
// 0.
void AskSlotValue(Array<int16_t, kWeaponSlots> ground_s::*column, int slot) {
  const auto asked = AskAboutCurrent();
  const auto value = static_cast<int16_t>(PromptInteger(u"Input data value for item %d", slot));
  if (ground_s* element = asked.Get()) (element->*column)[slot] = value;
  RefreshEquipmentEditor();
}

void AddDeviceTable(int step) {
  const ground_s& element = Current();
  AddText(10, 101, u"DEV");
  AddText(60, 101, u"QTY");
  AddText(110, 101, u"DEVICE NAME");
  AddText(325, 101, u"FACE");
  AddText(400, 101, u"ROF");
  AddText(450, 101, u"ACC");
  AddText(500, 101, u"AMMO");
  // Each column has its own block of ids and k is the slot, so the row for slot 3 uses 10003 for
  // the device, 20003 for the quantity and 70003 for the name.
  for (int k = 0; k < kWeaponSlots; ++k) {
    const int y = 120 + k * step;
    AddTextButton(
        10000 + k, [k] { OpenForSlot(k, kWindowPickDevice); }, 10, y, u"%4.4d", element.wpn[k]);
    AddTextButton(
        20000 + k, [k] { AskSlotValue(&ground_s::wpnNum, k); }, 60, y, u"%d", element.wpnNum[k]);
    // An empty slot shows just its device number and quantity. Giving it a quantity above 0 brings
    // up the other columns at the next build.
    if (element.wpnNum[k] <= 0) continue;
    // The name leads to the device's own record, while the number at the left opens the picker
    // that replaces it.
    AddTextButton(
        70000 + k, [k] { OpenForSlot(k, kWindowEditorDevices); }, 110, y, u"%.25s", gDevices.get(element.wpn[k]).name);
    AddTextButton(
        30000 + k, [k] { OpenForSlot(k, kWindowPickWeaponFacing); }, 325, y, WeaponFacingName(element.wpnFace[k]));
    AddTextButton(
        40000 + k, [k] { AskSlotValue(&ground_s::wpnRof, k); }, 400, y, u"%d", element.wpnRof[k]);
    AddTextButton(
        50000 + k, [k] { AskSlotValue(&ground_s::wpnAcc, k); }, 450, y, u"%d", element.wpnAcc[k]);
    AddTextButton(
        60000 + k, [k] { AskSlotValue(&ground_s::wpnAmmo, k); }, 500, y, u"%d", element.wpnAmmo[k]);
  }
}

// --- Record buttons ---

void InsertElement() {
  // Current() is evaluated when the callback runs, after the elements have moved, so the new place
  // is blanked and not the element that stood there.
  InsertEquipmentRecord(RecordKind::GroundElement, gEditGroundElement, [] { Current() = {}; });
}

void DeleteElement() { DeleteEquipmentRecord(RecordKind::GroundElement, gEditGroundElement); }

void AddHeader(int step) {
  const ground_s& element = Current();
  // Uses ids 24 to 26; 27 already belongs to the type button of the right column. The names are
  // views into the table and are needed only while the header is being built.
  AddEquipmentHeader({.firstButton = 24,
                      .linkButton = 61,
                      .x = 10,
                      .current = &gEditGroundElement,
                      .name = element.name,
                      .upgrade = element.upgrade,
                      .upgradeName = gGroundElements.get(element.upgrade).name,
                      .editName = EditName,
                      .pickUpgrade = [] { OpenElementPicker(false); }},
                     step);
}

void AddCommands(int step) {
  AddRecordSearch(
      43, 44, step, kGroundElementSlots, &gEditGroundElement,
      [](int id) { return Format(u"%s", gGroundElements[id].name); }, u"FIND:     %s");
  AddTextButton(45, InsertElement, 651, 4 * step, u"INSERT");
  AddTextButton(46, DeleteElement, 651, 5 * step, u"DELETE");
  // Copying goes through the element picker with its copy flag, and not through a typed id as for
  // devices.
  AddTextButton(
      47, [] { OpenElementPicker(true); }, 651, 6 * step, u"COPY");
  SelectFont(FONT_HEADER);
  // The button is there only while a filter is on, and pressing it removes the filter. The scroll
  // request then brings the current element into view, as its row changes once all elements are
  // listed again.
  if (State().groundTypeFilter > 0) {
    AddTextButton(
        57,
        [] {
          State().groundTypeFilter = 0;
          State().scrollToCurrent = true;
          RefreshEquipmentEditor();
        },
        325, 44 * step, u"GT Filter: %s", gGroundTypes.get(State().groundTypeFilter).name);
  }
  // Id 56 is the switch in both views; only one of them is built at a time, so the two buttons do
  // not meet. The same goes for 57.
  AddTextButton(
      56,
      [] {
        State().editGroundTypes = !State().editGroundTypes;
        RefreshEquipmentEditor();
      },
      430, 45, u"EDIT GROUND TYPES");
  // The code above leaves the header font selected, so the usual one is restored for whatever is
  // drawn next.
  SelectFont(FONT_EDITOR);
}

void AddPictures(int step) {
  if (!IsNamedElement(gEditGroundElement)) return;
  AddImage(LoadGroundElementPhoto(gEditGroundElement), 10, 19 * step);
  AddImageById(GroundElementImage(LoadGroundElementArt(gEditGroundElement)), 250, 19 * step);
}

// The whole table, or the elements of the filter's class, each at its own row.
void AddElementList(int step) {
  // AddRecordList cannot serve here, because it takes an element's id for its row and a filter
  // breaks that link.
  const int filter = State().groundTypeFilter;
  const int top = 145 + 2 * step;
  // Two elements for each record, counted for the whole table, which is the most that any filter
  // can list.
  CurrentElementList()->Reserve(2 * kGroundElementSlots);
  int row = 0;
  int scrollRow = -1;  // of the element ten before the current one, when it is listed
  for (int id = 0; id < kGroundElementSlots; ++id) {
    if (filter > 0 && gGroundElements[id].type != filter) continue;
    // Comes after the filter test, so it holds a row and not an id. With current element 50 and no
    // filter it becomes 40. For a current element below 10, or when the filter hides the element
    // ten before, it stays -1.
    if (id == gEditGroundElement - 10) scrollRow = row;
    const int y = top + row * step;
    const auto select = [id] { SelectGroundElement(100 + id); };
    const ElementRef number = AddScrollTextButton(100 + id, select, 651, y, u"%4.4d)", id);
    const ElementRef name =
        AddScrollTextButton(100 + id, select, 710, y, IsNamedElement(id) ? ListedName(id) : u"------");
    if (id == gEditGroundElement && id > 0) {
      number.Color(GC_FILTER_ON);
      name.Color(GC_FILTER_ON);
    }
    ++row;
  }
  SetScrollArea(kScrollVertical, 650, top, 1010, gCurrentPanel->height - 45);
  // The request is used up even when there is no row to scroll to, and the list then keeps its
  // position.
  if (std::exchange(State().scrollToCurrent, false) && scrollRow >= 0) gCurrentPanel->savedScrollY = scrollRow * step;
}

// --- The class view ---

void EditTypeName() {
  // The prompt writes straight into the class's name. Classes have no insert or delete on this
  // screen, so no copy is taken as it is for elements.
  PromptNarrowTextF(CurrentType().name.data(), 40, u"Enter Ground Type Name");
  RefreshEquipmentEditor();
}

template <class Field>
void AskTypeField(Field groundType_s::*field, std::u16string_view question, int low, int high) {
  // Bound before the prompt, so the answer goes to the class that was shown when the question was
  // put.
  groundType_s& type = CurrentType();
  const int value = PromptInteger(question);
  // Both limits are inclusive, and an answer outside them leaves the field alone. Fields without a
  // natural limit pass the lowest and highest int.
  if (value >= low && value <= high) type.*field = static_cast<Field>(value);
  RefreshEquipmentEditor();
}

// Covers the 0 to 9 that the prompt accepts: 1 to 3 are armaments, 4 adds vehicles, and 5 and
// above are factories.
std::u16string ProducedBy(int type) {
  if (type == 0) return Format(u"None (%d)", type);
  if (type <= 3) return Format(u"Armaments (%d)", type);
  if (type == 4) return Format(u"Armaments + vehicles (%d)", type);
  return Format(u"Factories (%d)", type);
}

constexpr std::u16string_view kTargetTypeNames[] = {u"None", u"Inf", u"AFV", u"ART"};

void AddClassFields(int step) {
  const groundType_s& type = CurrentType();
  constexpr int kLowest = std::numeric_limits<int>::min();
  constexpr int kHighest = std::numeric_limits<int>::max();
  AddText(10, 10 * step, u"Class:");
  AddTextButton(
      26,
      [] {
        AskTypeField(&groundType_s::classGroup, u"1=inf,2=art,3=sp-wpn,4=mech-inf,5=support,6=inf-wpn,7=ac,8=spa,9=afv",
                     1, 9);
      },
      110, 10 * step, u"%s (%d)", gGroundClassGroupNames[type.classGroup], type.classGroup);
  // Worked out from the class group and not stored, so it changes together with it: group 2 is
  // artillery, 8 and 9 are AFV, and all others count as infantry, group 7 too.
  const std::u16string_view kind = type.classGroup == 2                           ? u"Artillery (GC 2)"
                                   : type.classGroup == 8 || type.classGroup == 9 ? u"AFV (GC 8-9)"
                                                                                  : u"Infantry";
  AddText(110, 11 * step, kind);
  AddText(10, 13 * step, u"Combat Value:");
  AddTextButton(
      27,
      [] { AskTypeField(&groundType_s::combatValue, u"Enter combat value for the ground type", kLowest, kHighest); },
      110, 13 * step, u"%d", type.combatValue);
  AddText(10, 15 * step, u"Support Need:");
  AddTextButton(
      28,
      [] { AskTypeField(&groundType_s::supportNeed, u"Enter support need for the ground type", kLowest, kHighest); },
      110, 15 * step, u"%d", type.supportNeed);
  AddText(10, 17 * step, u"Ammo Type:");
  AddTextButton(
      29, [] { AskTypeField(&groundType_s::ammoType, u"Enter main ammo type. 0 - none, 1 - HE, 2 - AP", 0, 2); }, 110,
      17 * step, u"%d", type.ammoType)
      .Tooltip(u"1 - Device 'Anti-armor' value is used~2 - Device 'Penetration' value is used");
  AddText(10, 19 * step, u"Produced by:");
  AddTextButton(
      30, [] { AskTypeField(&groundType_s::productionType, u"Enter production type. 0 - 9", 0, 9); }, 110, 19 * step,
      ProducedBy(type.productionType));
  AddText(10, 21 * step, u"Target Type:");
  AddTextButton(
      31, [] { AskTypeField(&groundType_s::targetType, u"Enter target type. 0 - 3", 0, 3); }, 110, 21 * step,
      type.targetType < 4 ? kTargetTypeNames[type.targetType] : u"");
}

void AddSubstitutes(int step) {
  const int c = State().groundType;
  // Class 0 takes no substitutes.
  if (c <= 0) return;
  const groundType_s& type = CurrentType();
  AddText(10, 23 * step, u"Substitutions:");
  // Keeps the class number from this build, so the answer goes to the class whose list was
  // clicked.
  const auto edit = [c](int k) {
    SetGroundTypeSubstitute(c, k, PromptInteger(u"Enter substitution for the ground type"));
    RefreshEquipmentEditor();
  };
  int k = 0;
  // The list ends at the first entry below 1, so anything stored behind a gap is not shown.
  for (; k < 8 && type.substitutes[k] >= 1; ++k) {
    const int y = (24 + k) * step;
    AddText(10, y, u"#%d:", k + 1);
    AddTextButton(
        200000 + k, [edit, k] { edit(k); }, 40, y, u"%s (%d)", gGroundTypes.get(type.substitutes[k]).name,
        type.substitutes[k]);
  }
  // Offers the first free entry: with three substitutes set, #4 reads <Set Substitution>. With all
  // eight set there is nothing to add.
  if (k < 8) {
    AddText(10, (24 + k) * step, u"#%d:", k + 1);
    AddTextButton(
        200000 + k, [edit, k] { edit(k); }, 40, (24 + k) * step, u"<Set Substitution>");
  }
}

// The class's elements, a page at a time.
void AddClassElements(int step) {
  EquipmentEditorState& state = State();
  const int c = state.groundType;
  // 25 rows at a panel height of 768, and more on a taller one: height 1080 with a step of 16
  // gives 312 / 16 + 25 = 44.
  const int perPage = (gCurrentPanel->height - 768) / step + 25;
  const int count = CountElementsOfType(c);
  // Falls back to the first page when the kept one would be empty, as after a change to a smaller
  // class. With 25 rows and 50 elements, page 2 would need at least 51.
  if (count < state.classListPage * perPage + 1) state.classListPage = 0;
  const int skip = state.classListPage * perPage;
  int seen = 0;
  int listed = 0;
  for (int id = 0; id < kGroundElementSlots && c >= 1 && listed <= perPage; ++id) {
    // `seen` counts only elements of this class, since the type test comes first; those of earlier
    // pages are passed over.
    if (gGroundElements[id].type != c || seen++ < skip) continue;
    const int y = 145 + 3 * step + listed * step;
    // One element more than fits has been found, so dots take its place to show that the list goes
    // on.
    if (listed == perPage) {
      AddText(325, y, u"....");
      break;
    }
    const ground_s& element = gGroundElements[id];
    const auto select = [id] { SelectGroundElement(100000 + id); };
    AddTextButton(100000 + id, select, 325, y, u"(%4.4d)", id);
    AddTextButton(100000 + id, select, 385, y, u"%.25s  (%s %d/%d)", element.name, gNationAbbrevs[element.nat],
                  element.month, element.year % 100);
    ++listed;
  }
  if (count > perPage) {
    const int y = 145 + 3 * step + (perPage + 1) * step;
    // Taking 1 from the count avoids an empty last page: 50 elements at 25 a page give pages 0 and
    // 1, and 51 give a third, labelled 51-51.
    for (int page = 0; page <= (count - 1) / perPage; ++page) {
      const std::u16string label = Format(u"%d-%d", page * perPage + 1, std::min((page + 1) * perPage, count));
      const int x = 345 + 50 * page;
      if (page == state.classListPage) {
        AddText(x, y, label);
      } else {
        AddTextButton(
            60000 + page,
            [page] {
              State().classListPage = page;
              RefreshEquipmentEditor();
            },
            x, y, label);
      }
    }
  }
  SelectFont(FONT_HEADER);
  if (listed > 0) AddText(325, 10 * step, u"Ground Elements of '%s' type", CurrentType().name);
  AddTextButton(
      57,
      [] {
        // Class 0 as the filter means no filter, since the element list tests for a value above 0.
        State().groundTypeFilter = State().groundType;
        State().editGroundTypes = false;
        // The element shown before may not belong to the class, so the selection goes back to
        // element 0.
        gEditGroundElement = 0;
        RefreshEquipmentEditor();
      },
      430, step + 45, u"SET AS FILTER");
  AddTextButton(
      56,
      [] {
        State().editGroundTypes = !State().editGroundTypes;
        RefreshEquipmentEditor();
      },
      430, 45, u"EDIT GROUND ELEMENTS");
  SelectFont(FONT_EDITOR);
}

void AddClassList(int step) {
  AddRecordList({.count = kGroundTypeSlots,
                 .current = -1,
                 .text = [](int id) { return Format(u"%s", gGroundTypes[id].name); },
                 .select =
                     [](int id) {
                       State().groundType = id;
                       RefreshEquipmentEditor();
                     },
                 .left = 600},
                step);
}

void BuildClassView(int step) {
  // Must come first, because everything below reaches the class through this index.
  State().groundType = std::clamp(State().groundType, 0, kGroundTypeSlots - 1);
  SelectFont(FONT_HEADER);
  AddText(710, 10 * step, u"PICK GROUND ELEMENT TYPE");
  SelectFont(FONT_EDITOR);
  AddTextButton(24, EditTypeName, 10, 4 * step, u"ID: %d", State().groundType);
  SelectFont(FONT_MEDIUM);
  AddTextButton(25, EditTypeName, 110, 4 * step - 7, u"%.25s", CurrentType().name);
  SelectFont(FONT_EDITOR);
  AddClassFields(step);
  AddSubstitutes(step);
  AddClassElements(step);
  AddClassList(step);
}

// --- The class picker ---

void BuildGroundElementTypePicker(int window) {
  // The aircraft editor opens this same window to pick an air profile, so the return screen
  // decides which of the two lists is built.
  if (gReturnScreen == kWindowEditorAircraft) return BuildAirProfilePicker(window);
  Picker picker{.window = window,
                .title = u"PICK GROUND ELEMENT TYPE",
                .exitTooltip = u"Exit Pick Ground Element Type",
                .exit = [] { CloseEquipmentPicker(kWindowPickGroundElementType); },
                .plainNumbers = true};
  for (int type = 0; type < kGroundTypeSlots; ++type) {
    picker.rows.push_back({type, Format(u"%s", gGroundTypes[type].name)});
  }
  picker.choose = [](int type) {
    // The element is the one selected in the editor, which set gReturnScreen and closed before
    // this picker opened.
    Current().type = static_cast<int16_t>(type);
    ClosePanel(kWindowPickGroundElementType);
    OpenPanel(kWindowEditorGroundElements);
  };
  BuildPicker(picker);
}

}  // namespace

void BuildGroundElementsEditor(int window) {
  const int step = BeginEditorScreen(window, EditorScreen::GroundElements);
  // The class view leaves before the element index is clamped, so code in that view must not rely
  // on gEditGroundElement being in range.
  if (State().editGroundTypes) return BuildClassView(step);
  gEditGroundElement = std::clamp(gEditGroundElement, 0, kGroundElementSlots - 1);
  SelectFont(FONT_HEADER);
  AddText(710, 10 * step, u"PICK GROUND ELEMENT");
  SelectFont(FONT_EDITOR);
  AddPictures(step);
  // Also uses up the request to scroll to the current element, so that must be set before the
  // rebuild that is meant to honour it.
  AddElementList(step);
  AddHeader(step);
  AddRightColumn(step);
  AddPools(step);
  AddLeftColumn(step);
  AddDeviceTable(step);
  AddCommands(step);
}

void RegisterGroundElementEditorWindows() {
  RegisterEquipmentWindow(kWindowEditorGroundElements, BuildGroundElementsEditor);
  RegisterEquipmentWindow(kWindowPickGroundElementType, BuildGroundElementTypePicker);
}

}  // namespace qv
