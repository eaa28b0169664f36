/*
 * Builds, edits and draws the game event screen. RunEventEditor lays out the event at
 * gCurrentEventIndex; click handlers change that record or the flags in gEventEditor and then
 * invalidate the window, so the next build shows the result. The tag picker, the phase picker and
 * text editing replace parts of the normal layout, one at a time. Handlers here that ask for a
 * title, text, date or number take an AskedEvent first and look the event up again after the
 * answer. Description, conditions and actions go into element lists of their own, which
 * DrawEventEditor draws.
 */
#include "ui/editor/event_editor.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/dialogs/input_box.h"
#include "engine/dialogs/prompts.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/window.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "engine/text/draw_text.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/data_files.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/names.h"
#include "game/events/event_csv.h"
#include "game/events/event_editing.h"
#include "game/events/event_names.h"
#include "game/events/tags.h"
#include "game/frontend.h"
#include "game/state/screen.h"
#include "game/window_keys.h"
#include "ui/dialogs/prompt_boxes.h"
#include "ui/editor/editor_state.h"
#include "ui/editor/event_editor_state.h"
#include "ui/editor/main_screen.h"
#include "ui/editor/tag_picker_view.h"
#include "ui/image_ids.h"
#include "ui/info/events/event_text.h"
#include "ui/widgets/popup_frame.h"
#include "ui/widgets/text_box.h"

namespace qv {
namespace {

constexpr int kTitleWidth = 640;
constexpr int kListLeft = 650;
constexpr int kListRight = 1010;
constexpr int kListBottom = 580;
constexpr int kPickerBottomMargin = 195;
// One more than a description may hold: the text is cut to 1535 characters, and the counter on the
// screen shows 1535 as its limit.
constexpr int kLongestDescription = 1536;
constexpr int kLongestTitle = 257;
constexpr int kLongestSearch = 257;
constexpr int kLongestRecurrence = 250;
constexpr Color kCurrentEventColor = 0xFFFF2222;
constexpr Color kSearchBar = 0x44222222;
// Phase 0 is left out of the picker.
constexpr int kFirstOfferedPhase = 1;
constexpr int kLastPhase = 10;

// Lists kept apart from the panel's own elements, so that DrawEventEditor can draw them itself and
// leave the tables out while text is edited.
struct EditorLists {
  EngGui description;
  EngGui conditions;
  EngGui actions;
};

// The lists are created on first use and live until the program ends, because they have to last
// from a build to the draws that follow it.
EditorLists& Lists() {
  static EditorLists lists;
  return lists;
}

void Rebuild() { InvalidateWindow(gCurrentScreen); }

// The line step of the editor's font; the layout counts in it.
int LineStep() {
  // Leaves FONT_EDITOR selected as a side effect, so a caller that wants another font must select
  // it after this call.
  SelectFont(FONT_EDITOR);
  return TextHeight() + 1;
}

// True in the same three modes in which RunEventEditor returns early. The title line then drops
// its title button and the tag arrows.
bool InSpecialMode() {
  return gEventEditor.textEditMode || gEventEditor.pickers.checkPhase || IsTagPickerOpenFor(kObjectGameEvent);
}

// Measures in the font selected at the moment, so select the font for the text before calling it.
int CenteredInTitle(std::u16string_view text) { return (kTitleWidth - TextWidth(text)) / 2; }

std::u16string DateText(int year, int month, int day, std::u16string_view none) {
  // Tested before the month is used as an index, since an event without a date has no month to
  // look up.
  if (year < 1) return std::u16string(none);
  return Format(u"%d-%s-%d", year, gMonthNames[month], day);
}

// Gives the tag's own member set, not a copy, or null for an event without a valid tag. The
// members are event indexes in ascending order.
const std::set<int>* TagMembersOf(const gameEvent_s& event) {
  return HasValidEventTag(event) ? &gEventTags[event.evTagID].members : nullptr;
}

// ---- Title line ----

void EditEventTitle() {
  if (const std::optional<AskedEvent> asked = TakeCurrentEvent()) {
    // The prompt works on a copy. After a cancel the copy still holds the old title, so storing it
    // back changes nothing.
    std::u16string title = asked->asked().title;
    PromptEventText(title, kLongestTitle, u"Enter Game Event Title");
    if (gameEvent_s* event = EventStillThere(*asked)) event->title = std::move(title);
  }
  Rebuild();
}

void OpenEventTagPicker() {
  // Set first, because IsTagPickerOpenFor asks whether the picker is open for this kind of record.
  gTagPicker.kind = kObjectGameEvent;
  ToggleTagPicker();
}

template <bool Forward>
void StepThroughTag() {
  if (const gameEvent_s* event = CurrentGameEvent()) {
    if (const std::set<int>* members = TagMembersOf(*event)) {
      // Moves to the neighbouring member and stops at either end without wrapping. With members 4,
      // 9 and 17, going forward from 9 leads to 17 and back leads to 4; going forward from 17
      // stays there. An event missing from the set also stays.
      const auto found = members->find(gCurrentEventIndex);
      if (found != members->end()) {
        if (Forward && std::next(found) != members->end()) gCurrentEventIndex = *std::next(found);
        if (!Forward && found != members->begin()) gCurrentEventIndex = *std::prev(found);
      }
    }
  }
  gEventEditor.scrollToCurrent = true;
  InvalidateWindow(kWindowEditorMain);
}

void ShowNextTaggedEvent() { StepThroughTag<true>(); }
void ShowPreviousTaggedEvent() { StepThroughTag<false>(); }

void BuildEventTitleLine(gameEvent_s& event) {
  const int t = LineStep() - 1;
  const bool special = InSpecialMode();
  SelectFont(FONT_MEDIUM);
  const std::u16string title = event.title.empty() ? u"< CLICK TO EDIT EVENT'S TITLE >" : event.title;
  // In the special modes the title is plain text, so no second prompt can be started from it.
  if (special) {
    AddText(CenteredInTitle(title), t - 6, title);
  } else {
    AddTextButton(29, EditEventTitle, CenteredInTitle(title), t - 6, title);
  }

  SelectFont(FONT_HEADER);
  const int y = 2 * t + 7;
  if (HasValidEventTag(event)) {
    const eventTag_s& tag = gEventTags[event.evTagID];
    AddText(230, y, u"TAG:");
    const ElementRef name =
        AddTextButton(31, OpenEventTagPicker, 280, y, tag.name).Color(GC_MAIN_TEXT).AltColor(TagColourBar(tag.colour));
    if (special) return;
    const int count = static_cast<int>(tag.members.size());
    int x = name.Bounds().right + 20;
    // The arrows need at least two members to step between. Each x comes from the right edge of
    // the element before it, so the line adapts to the length of the tag's name and of the count.
    if (count > 1) {
      x = AddTextButton(32, ShowPreviousTaggedEvent, x, y, u"<<").Bounds().right + 5;
      x = AddText(x, y, u"%d", count).Bounds().right + 5;
      AddTextButton(33, ShowNextTaggedEvent, x, y, u">>");
    } else {
      AddText(x, y, u"%d", count);
    }
    return;
  }
  if (special) {
    AddText(CenteredInTitle(u"< no tag >"), y, u"< no tag >");
    return;
  }
  // Building the line also changes the record: a tag id that is not valid is reset to 0.
  event.evTagID = 0;
  AddTextButton(31, OpenEventTagPicker, CenteredInTitle(u"< no tag >"), y, u"< no tag >");
}

// ---- Description ----

Rect DescriptionBox(int h, bool tall) { return {10, 4 * h, 634, (tall ? 28 : 14) * h}; }

// Adds to the element list that is current, so the caller must have set the target with
// ScopedElementList. While text is edited the preview is left out, as the prompt box shows the
// text in the same place.
void BuildEventTextPreview(int x, int y) {
  const gameEvent_s* event = CurrentGameEvent();
  const Rect& box = gEventEditor.descriptionBox;
  if (!gEventEditor.textEditMode && event != nullptr) {
    const int lineStep = TextHeight(SelectFont(FONT_EVENTS, false)) + 1;
    AddEventText(x, y, event->text, {.lineWidth = box.Width() - 10, .lineStep = lineStep, .color = kWhite});
    SetScrollArea(kScrollVertical, x, y, x + box.Width() - 10, y + box.Height());
  }
  if (EngGui* list = CurrentElementList()) list->UpdateLayout();
}

void AddDescriptionList(int window, int h) {
  // The list has its own position, so its rectangle is moved by the panel's origin.
  const Point origin{gCurrentPanel->x, gCurrentPanel->y};
  EngGui& list = Lists().description;
  DrawTextBoxInRect(list, window, Rect{0, 0, 1000, 600}.Moved(origin.x, origin.y));
  // From here to the end of the function, added elements go into the description list instead of
  // the panel.
  const ScopedElementList target(list);
  BuildEventTextPreview(16, 5 * h);
}

void EditEventDescription() {
  const std::optional<AskedEvent> asked = TakeCurrentEvent();
  if (!asked) return;
  // Switched on before the prompt runs, so that the window is rebuilt with the tall box, without
  // the tables, and with the character counter while the user types.
  gEventEditor.textEditMode = true;
  InvalidateWindow(kWindowEditorMain);

  const int h = LineStep();
  const Rect box = DescriptionBox(h, true);
  const EngGuiInfo_s* panel = FindPanel(kWindowEditorMain);
  const Point origin = panel ? Point{panel->x, panel->y} : Point{};
  const Rect edit = box.Moved(origin.x, origin.y).Grown(-5, -5);
  // The prompt box is shared with other prompts, so the look set here is undone by
  // ResetPromptBoxLook and the last SetFont below.
  gPromptBox.SetFont(FONT_EVENTS);
  gPromptBox.noBackground = true;
  gPromptBox.multiLine = true;
  gPromptBox.maxLength = kLongestDescription;
  gPromptBox.drawHook = nullptr;
  gPromptBox.Place(edit, edit);
  // The text fills the box from its top, over the place of the prompt's OK and cancel buttons: here they go to the
  // box's bottom right corner, which the text reaches last.
  gPromptBox.buildHook = [placeButtons = gPromptBox.buildHook, edit](EngDialog_c& box) {
    // The earlier hook has to run first, since the gap is measured from the button positions it
    // sets. If it puts OK at 300 and cancel at 340, the gap of 40 is kept when both move to the
    // corner.
    if (placeButtons) placeButtons(box);
    const int gap = box.cancelButton.position.x - box.okButton.position.x;
    box.cancelButton.position = {edit.Width() - kPromptButtonSize, edit.Height() - kPromptButtonSize};
    box.okButton.position = {box.cancelButton.position.x - gap, box.cancelButton.position.y};
  };
  const std::u16string edited = gPromptBox.Run({}, asked->asked().text);
  // Escape leaves the text as it was.
  if (gameEvent_s* event = EventStillThere(*asked); event != nullptr && !gPromptBox.cancelled) {
    event->text = edited.substr(0, kLongestDescription - 1);
  }
  ResetPromptBoxLook();
  gPromptBox.SetFont(FONT_MEDIUM);

  // Reset whether the text was stored, cancelled or its event has gone; otherwise the editor would
  // stay in the text layout.
  gEventEditor.textEditMode = false;
  gEventEditor.scrollToCurrent = true;
  Rebuild();
}

// ---- Event fields ----

void ToggleEventActive() {
  if (gameEvent_s* event = CurrentGameEvent()) event->evActive = event->evActive != 0 ? 0 : 1;
  Rebuild();
}

// Member pointers and questions for one date of an event, so that start and expiry dates share the
// same dialogue.
struct DateFields {
  std::int32_t gameEvent_s::*year;
  std::int32_t gameEvent_s::*month;
  std::int32_t gameEvent_s::*day;
  std::u16string_view yearPrompt;
  std::u16string_view firstYearMonthPrompt;
  std::u16string_view monthPrompt;
  std::u16string_view dayPrompt;
};

constexpr DateFields kStartDate{&gameEvent_s::evYear,
                                &gameEvent_s::evMonth,
                                &gameEvent_s::evDay,
                                u"Enter game event year (0 to disable)",
                                u"Enter game event month (6-12)",
                                u"Enter game event month (1-12)",
                                u"Enter game event day (1-%d)"};
constexpr DateFields kExpiryDate{&gameEvent_s::evYearExpire,
                                 &gameEvent_s::evMonthExpire,
                                 &gameEvent_s::evDayExpire,
                                 u"Enter game event expire year (0 to disable)",
                                 u"Enter game event expire month (6-12)",
                                 u"Enter game event expire month (1-12)",
                                 u"Enter game event expire day (1-%d)"};

// Asks no further once an answer is refused or Escape is pressed.
std::optional<EventDate> AskEventDate(const DateFields& fields) {
  // An empty result means that the stored date stays as it was, while an EventDate with year 0 is
  // a real answer that switches the date off.
  const std::optional<int> year = PromptEventNumber(fields.yearPrompt);
  if (!year) return std::nullopt;
  EventDate date{.year = *year};
  if (date.year < 1) return EventDate{};
  if (!IsEventYear(date.year)) return std::nullopt;
  // The first year of the calendar may begin after January, and then the question names the
  // shorter range of months.
  const std::optional<int> month =
      PromptEventNumber(FirstMonthOfYear(date.year) > 1 ? fields.firstYearMonthPrompt : fields.monthPrompt);
  // The month must be checked before the next question, because DaysInMonth needs a valid one to
  // give the last day, such as 30 for April.
  if (!month || *month < FirstMonthOfYear(date.year) || *month > 12) return std::nullopt;
  date.month = *month;
  const std::optional<int> day = PromptEventNumber(Format(fields.dayPrompt, DaysInMonth(date.year, date.month)));
  if (!day) return std::nullopt;
  date.day = *day;
  // The day has no range test of its own above; the complete date is judged here.
  if (CheckEventDate(date) != DateAnswer::Taken) return std::nullopt;
  return date;
}

template <const DateFields& Fields>
void EditEventDate() {
  // The fields are a template argument, so each date gets a plain function without parameters that
  // a button can take as its handler. The argument must have static storage, as the two constants
  // above do.
  const std::optional<AskedEvent> asked = TakeCurrentEvent();
  if (!asked) return;
  const std::optional<EventDate> date = AskEventDate(Fields);
  // A refused date gives a null event here, so year, month and day are stored together or not at
  // all.
  if (gameEvent_s* event = date ? EventStillThere(*asked) : nullptr) {
    event->*Fields.year = date->year;
    event->*Fields.month = date->month;
    event->*Fields.day = date->day;
  }
  Rebuild();
}

void EditEventStartDate() { EditEventDate<kStartDate>(); }
void EditEventExpiryDate() { EditEventDate<kExpiryDate>(); }

void CycleVisibility() {
  if (gameEvent_s* event = CurrentGameEvent()) CycleEventVisibility(*event);
  Rebuild();
}

// A number field of the current event, kept within its range.
void EditEventNumber(std::int32_t gameEvent_s::*field, std::u16string_view question, int most) {
  if (const std::optional<AskedEvent> asked = TakeCurrentEvent()) {
    const std::optional<int> answer = PromptEventNumber(question);
    // An answer out of range is clamped rather than refused: 140 for the probability becomes 100,
    // and -5 becomes 0. Without an answer the field keeps its value.
    if (gameEvent_s* event = answer ? EventStillThere(*asked) : nullptr) event->*field = std::clamp(*answer, 0, most);
  }
  Rebuild();
}

void EditEventProbability() { EditEventNumber(&gameEvent_s::evProbabilty, u"Enter event probability (0-100)", 100); }
void EditEventRecurrence() {
  EditEventNumber(&gameEvent_s::evReccur, u"Enter event recurrence (0-250)", kLongestRecurrence);
}

// ---- Event list buttons ----

bool CurrentIndexValid() { return gCurrentEventIndex >= 0 && gCurrentEventIndex < gGameEvents.size(); }

void InsertGameEvent() {
  if (CurrentIndexValid()) {
    // MoveRecords runs the change and is told by the returned RecordShift what happened to the
    // indexes. Changes that move events in the array go through it.
    MoveRecords(gGameEvents, [] {
      gameEvent_s event;
      ResetGameEvent(event);
      // The blank event takes the current index and those from there on move up by one: inserting
      // at 5 makes the old event 5 number 6.
      gGameEvents.insert(gGameEvents.begin() + gCurrentEventIndex, std::move(event));
      return RecordShift::Inserted(gCurrentEventIndex);
    });
    // Tags list their members by event index, so the sets must be built again once indexes have
    // moved.
    RebuildTagIndex(kObjectGameEvent);
  }
  Rebuild();
}

void DeleteGameEvent() {
  // The index is tested after the question, right before it is used to erase.
  if (gFrontend->ShowMessage(u"Delete Game Event?") && CurrentIndexValid()) {
    MoveRecords(gGameEvents, [] {
      gGameEvents.erase(gGameEvents.begin() + gCurrentEventIndex);
      return RecordShift::Deleted(gCurrentEventIndex);
    });
    // Keeps the index from going negative when the first event is deleted. An index past the end
    // is set to 0 by RunEventEditor.
    gCurrentEventIndex = std::max(gCurrentEventIndex, 0);
    RebuildTagIndex(kObjectGameEvent);
  }
  Rebuild();
}

void ClearGameEvent() {
  if (gFrontend->ShowMessage(u"Clear Game Event?")) {
    // The event is reset in place and no index moves, so MoveRecords is not needed here.
    if (gameEvent_s* event = CurrentGameEvent()) ResetGameEvent(*event);
    // The cleared event has left its tag.
    RebuildTagIndex(kObjectGameEvent);
  }
  Rebuild();
}

void LoadGameEventsFromDataFile() {
  if (gFrontend->ShowMessage(u"Load Game Events from dat file?")) {
    MoveRecords(gGameEvents, [] {
      // The old events go before loading starts. The first data file entry marked kDataGameEvents
      // is loaded and the search ends there; with no such entry the list stays empty.
      gGameEvents.clear();
      for (DataFileEntry_c& entry : gDataFiles) {
        if (entry.flag != kDataGameEvents) continue;
        entry.Load(/*honourCategory=*/false);
        break;
      }
      return RecordShift::Replaced();
    });
    // The tags stay the scenario's; their members are the new events.
    RebuildTagIndex(kObjectGameEvent);
  }
  Rebuild();
}

void SaveGameEventsCsv() {
  WriteGameEventsCsv();
  Rebuild();
}

void LoadGameEventsCsv() {
  // A read that fails reports no shift, so indexes held elsewhere are not treated as replaced.
  MoveRecords(gGameEvents, [] { return ReadGameEventsCsv() ? RecordShift::Replaced() : RecordShift::None(); });
  Rebuild();
}

void ToggleEventLinks() {
  gEventEditor.showLinks = !gEventEditor.showLinks;
  Rebuild();
}

void ToggleEventFind() {
  gEventEditor.findMode = !gEventEditor.findMode;
  // Find mode changes which rows are listed and where they start, so the list scrolls back to the
  // current event.
  gEventEditor.scrollToCurrent = true;
  Rebuild();
}

void ToggleEventSearchFilter(int buttonId) {
  // Button 5000 + k flips bit k: 5003, the Condition box, toggles the value 8. AddSearchControls
  // gives out the ids and reads the bits in the same way.
  gEventEditor.searchFilters ^= 1 << (buttonId - 5000);
  Rebuild();
}

void EditEventSearchString() {
  PromptWideTextF(gEventEditor.searchText, kLongestSearch, u"Enter Search String");
  Rebuild();
}

// ---- Right-hand column ----

void AddCheckPhasePicker(const gameEvent_s& event, int h) {
  SelectFont(FONT_HEADER);
  AddText(710, 5 * h - 7, u"PICK CHECK PHASE");
  for (int phase = kFirstOfferedPhase; phase <= kLastPhase; ++phase) {
    // These ids share their base with the event list. They do not clash, because RunEventEditor
    // returns after the picker and builds no list.
    const ElementRef button =
        AddScrollTextButton(event_button::kEvent + phase, PickCheckPhase, 710, 6 * h + (phase - kFirstOfferedPhase) * h,
                            gEventCheckPhaseNames[phase]);
    if (phase == static_cast<int>(event.checkPhase)) button.Color(GC_FILTER_ON);
  }
  SetScrollArea(kScrollVertical, kListLeft, 2 * h, kListRight, ScreenHeight() - kPickerBottomMargin);
}

void AddListHeader(int h) {
  SelectFont(FONT_HEADER);
  const int y = 5 * h - 9;
  AddImageButton(gEventEditor.findMode ? kGroupOpenImage : kGroupClosedImage, 97, ToggleEventFind, 646, y);
  AddTextButton(99, ToggleEventFind, 666, y, u"FIND");
  // In find mode the search controls take up the place of the links switch.
  if (gEventEditor.findMode) return;
  AddImageButton(CheckImage(gGame.side, gEventEditor.showLinks), 96, ToggleEventLinks, 751, y);
  AddText(776, y, u"SHOW EVENT LINKS");
  AddText(701, 5 * h, u"______________________________________").Color(GC_INACTIVE);
}

struct SearchFilterBox {
  std::u16string_view label;
  int x;
  int line;  // 6 or 7
};
// A box's place in this table is its filter bit: Title 1, Text 2, Tag 4, Condition 8, Action 16.
// Moving an entry changes which bit its label stands for.
constexpr SearchFilterBox kSearchFilterBoxes[] = {
    {u"Title", 710, 6}, {u"Text", 810, 6}, {u"Tag", 910, 6}, {u"Condition", 710, 7}, {u"Action", 810, 7}};

// The events that the list shows.
std::vector<int> AddSearchControls(int h) {
  SelectFont(FONT_MEDIUM);
  if (gEventEditor.searchText.empty()) {
    AddTextButton(98, EditEventSearchString, 710, 5 * h - 7, u"< SET SEARCH STRING >").AltColor(kSearchBar);
    // Nothing has been searched for yet; AddEventList ignores this empty result and lists all
    // events.
    return {};
  }
  std::vector<int> found = FindGameEvents(gEventEditor.searchText, gEventEditor.searchFilters);
  AddTextButton(98, EditEventSearchString, 710, 5 * h - 7, gEventEditor.searchText).AltColor(kSearchBar);
  SelectFont(FONT_HEADER_SMALL);
  for (int k = 0; k < 5; ++k) {
    const SearchFilterBox& box = kSearchFilterBoxes[k];
    const int y = box.line * h + 15;
    const bool on = (gEventEditor.searchFilters & (1 << k)) != 0;
    // The id is 5000 plus the bit number, as ToggleEventSearchFilter expects.
    AddImageButton(CheckImage(gGame.side, on), 5000 + k, ToggleEventSearchFilter, box.x - 20, y, box.x - 8, y + 12);
    AddText(box.x, y, box.label);
  }
  SelectFont(FONT_HEADER);
  AddText(710, 8 * h + 15, u"%d EVENT(S) FOUND", static_cast<int>(found.size())).Color(GC_INACTIVE);
  return found;
}

void AddListedEvent(int index, int row, int step) {
  gameEvent_s& event = gGameEvents[index];
  const int y = row * step;
  SelectFont(FONT_EVENTS);
  AddScrollText(651, y, u"%4.4d)", index);
  // Inactive events are shown in italics.
  SelectFont(event.evActive != 0 ? FONT_EVENTS : FONT_EVENTS_ITALIC);
  const ElementRef button =
      AddScrollTextButton(event_button::kEvent + index, SelectGameEvent, 710, y, u" --- %s", event.title)
          .Color(index == gCurrentEventIndex ? kCurrentEventColor : kWhite);
  if (HasValidEventTag(event)) {
    button.AltColor(TagColourBar(gEventTags[event.evTagID].colour));
  } else {
    // As in the title line, an invalid tag id is reset to 0 while the row is built.
    event.evTagID = 0;
  }
}

void AddEventList(int h) {
  AddListHeader(h);
  // Find mode without a search string still shows every event; a search without hits shows none.
  const bool searching = gEventEditor.findMode && !gEventEditor.searchText.empty();
  std::vector<int> listed;
  if (gEventEditor.findMode) listed = AddSearchControls(h);
  if (!searching) {
    listed.resize(gGameEvents.size());
    for (int index = 0; index < gGameEvents.size(); ++index) listed[index] = index;
  }

  const int base = !gEventEditor.findMode ? 5 : searching ? 9 : 6;
  SelectFont(FONT_EVENTS);
  const int step = TextHeight() + 1;
  if (gEventEditor.findMode) {
    AddScrollText(701, (base + 1) * step - 32, u"______________________________________").Color(GC_INACTIVE);
  }
  int row = base;
  for (const int index : listed) {
    AddListedEvent(index, ++row, step);
    if (gEventEditor.showLinks) BuildEventLinks(index, row);
  }
  if (!gEventEditor.findMode) {
    SelectFont(FONT_EVENTS);
    AddScrollTextButton(27, AddGameEventRecord, 710, ++row * step, u"<add new game event>");
  }

  // The tag picker asks for it too, after a pick.
  const bool requested = std::exchange(gEventEditor.scrollToCurrent, false);
  // Both flags are read and cleared in statements of their own. Joined by || in one expression, a
  // set first flag would leave the second one for a later build and make the list jump again.
  const bool tagsChanged = std::exchange(gTagPicker.changed, false);
  // The current event's button is the scroll target; 0 asks for no scrolling.
  const int scrollTo = requested || tagsChanged ? event_button::kEvent + gCurrentEventIndex : 0;
  SetScrollArea(kScrollVertical, kListLeft, (base + 1) * h + 15, kListRight, kListBottom, scrollTo);
}

// ---- Left-hand column ----

void AddEventPicture(gameEvent_s& event, int h) {
  SelectFont(FONT_EDITOR);
  const int slot = LoadEventPicture(event.evImage);
  if (event.evImage.empty()) {
    AddTextButton(10, PromptEventImage, 10, 16 * h, u"Image File");
  } else {
    AddTextButton(10, PromptEventImage, 10, 16 * h, u"\\events\\%s", event.evImage);
  }
  // Without a loaded picture just the button appears. The picture fills a square of 12 line steps,
  // 192 pixels at a step of 16.
  if (slot > 0) AddImage(slot, 360, 16 * h, 360 + 12 * h, 28 * h);
}

std::u16string VisibilityText(int visible) {
  if (visible < 1) return u"NONE";
  const bool axis = (visible & kEventVisibleToAxis) != 0;
  const bool soviets = (visible & kEventVisibleToSoviets) != 0;
  if (axis && soviets) return u"BOTH";
  if (axis) return u"AXIS ONLY";
  if (soviets) return u"SOVIET ONLY";
  // A value with neither side's bit gives an empty text, and AddField then shows the label without
  // a button.
  return {};
}

void AddField(int row, int h, int id, std::u16string_view label, const std::u16string& value, ClickHandler edit) {
  AddText(10, row * h, label);
  if (!value.empty()) AddTextButton(id, std::move(edit), 160, row * h, value);
}

void AddEventFields(gameEvent_s& event, int h) {
  // Showing the event changes it: Instant becomes LogisticsStart before the phase is displayed
  // below.
  if (event.checkPhase == EventCheckPhase::Instant) event.checkPhase = EventCheckPhase::LogisticsStart;
  SelectFont(FONT_EDITOR);
  AddField(18, h, 2000, u"Active:", event.evActive != 0 ? u"ACTIVE" : u"INACTIVE", ToggleEventActive);
  AddField(20, h, 2001, u"Date:", DateText(event.evYear, event.evMonth, event.evDay, u"<on condition>"),
           EditEventStartDate);
  AddField(21, h, 2002, u"Expire Date:",
           DateText(event.evYearExpire, event.evMonthExpire, event.evDayExpire, u"<never expire>"),
           EditEventExpiryDate);
  AddField(23, h, 2003, u"Visible To:", VisibilityText(event.evVisible), CycleVisibility);
  AddField(24, h, 2004, u"Check Phase:", std::u16string(gEventCheckPhaseNames[static_cast<int>(event.checkPhase)]),
           PickCheckPhase);
  AddField(26, h, 2005, u"Probability:",
           event.evProbabilty < 1 ? std::u16string(u"<no check>") : Format(u"%d %%", event.evProbabilty),
           EditEventProbability);
  AddField(27, h, 2006, u"Reccurence:", Format(u"%d", event.evReccur), EditEventRecurrence);
}

void AddTables(int window, int h) {
  const Point origin{gCurrentPanel->x, gCurrentPanel->y};
  EditorLists& lists = Lists();
  {
    DrawTextBoxInRect(lists.conditions, window, Rect{0, 0, 1000, ScreenHeight()}.Moved(origin.x, origin.y));
    // The braces end this target before the actions begin; without them the two tables would not
    // be kept to their own lists.
    const ScopedElementList target(lists.conditions);
    BuildEventConditionTable(20, 22 * h + 100);
  }
  {
    DrawTextBoxInRect(lists.actions, window, Rect{0, 0, 1010, ScreenHeight()}.Moved(origin.x, origin.y));
    const ScopedElementList target(lists.actions);
    BuildEventActionTable(20, 22 * h + 270);
  }
}

void AddEventButtons(int h) {
  SelectFont(FONT_EDITOR);
  AddTextButton(48, InsertGameEvent, 651, h - 5, u"INSERT");
  AddTextButton(49, DeleteGameEvent, 651, 2 * h - 5, u"DELETE");
  AddTextButton(54, ClearGameEvent, 651, 3 * h - 5, u"CLEAR");
  AddTextButton(53, LoadGameEventsCsv, 851, h - 5, u"LOAD CSV");
  if (!gGameEvents.empty()) AddTextButton(52, SaveGameEventsCsv, 851, 2 * h - 5, u"SAVE CSV");
}

}  // namespace

void PromptEventText(std::u16string& text, int maximum, std::u16string_view question) {
  // Edits a copy, so a cancelled prompt leaves the caller's text alone.
  std::u16string answer = text;
  // The question is passed as an argument to %s, so a percent sign in it is not read as a format.
  PromptWideTextF(answer, maximum, u"%s", question);
  if (!gPromptBox.cancelled) text = std::move(answer);
}

// Callers take an empty result as no change.
std::optional<int> PromptEventNumber(std::u16string_view question) { return AskOptionalInteger(question); }

// The pointer leads into gGameEvents, so do not keep it over an insert, a delete, a load or a
// prompt. For a prompt use TakeCurrentEvent and EventStillThere.
gameEvent_s* CurrentGameEvent() {
  return gCurrentEventIndex >= 0 && gCurrentEventIndex < gGameEvents.size() ? &gGameEvents[gCurrentEventIndex]
                                                                            : nullptr;
}

std::optional<AskedEvent> TakeCurrentEvent() {
  const gameEvent_s* event = CurrentGameEvent();
  if (event == nullptr) return std::nullopt;
  return AskAbout(gGameEvents, gCurrentEventIndex);
}

// Returns null when the event has gone, so callers test the result before storing an answer.
gameEvent_s* EventStillThere(const AskedEvent& asked) { return asked.Get(); }

void RunEventEditor() {
  const int h = LineStep();
  gCurrentScreen = kWindowEditorMain;
  const int window = gCurrentPanel->window;
  // Without events there is nothing to index, so LOAD is the one button offered and the build ends
  // before the current event is read.
  if (gGameEvents.empty()) {
    AddTextButton(50, LoadGameEventsFromDataFile, 751, h - 5, u"LOAD");
    return;
  }
  // Must come before the event is fetched, as a delete or a load can leave the index beyond the
  // end.
  if (gCurrentEventIndex < 1 || gCurrentEventIndex >= gGameEvents.size()) gCurrentEventIndex = 0;
  gameEvent_s& event = gGameEvents[gCurrentEventIndex];
  BuildEventTitleLine(event);

  // The order of these three tests decides which mode wins if several flags are set: tag picker,
  // then phase picker, then text editing.
  if (IsTagPickerOpenFor(kObjectGameEvent)) {
    // Set on each build, so the picker follows the current event and its tag.
    gTagPicker.selected = event.evTagID;
    gTagPicker.object = gCurrentEventIndex;
    ShowTagPicker({kListLeft, 2 * h, kListRight, ScreenHeight() - kPickerBottomMargin});
    return;
  }
  if (gEventEditor.pickers.checkPhase) {
    AddCheckPhasePicker(event, h);
    return;
  }
  if (gEventEditor.textEditMode) {
    // Stored before AddDescriptionList, which reads the width and height of the preview from it.
    gEventEditor.descriptionBox = DescriptionBox(h, true);
    AddDescriptionList(window, h);
    return;
  }

  AddEventList(h);

  SelectFont(FONT_EDITOR);
  AddTextButton(30, EditEventDescription, 10, 2 * h + 12, u"Click To Edit Description");
  gEventEditor.descriptionBox = DescriptionBox(h, false);
  AddDescriptionList(window, h);
  AddEventPicture(event, h);
  AddEventFields(event, h);
  AddTables(window, h);
  AddEventButtons(h);
}

void DrawEventEditor(int window) {
  const Rect box = GetWindowGeometry(window);
  const int w = box.right - box.left;
  const int height = ScreenHeight();
  // A side of 0 or below is drawn with the Axis frame.
  const Side side = gGame.side > 0 ? static_cast<Side>(gGame.side) : kSideAxis;
  for (const Rect& frame :
       {Rect{11, 11, w - 11, height - 11}, Rect{11, 11, w - 11, 50}, Rect{11, 240, w - 11, 415},
        Rect{645, 11, w - 11, height - 11}, Rect{645, 11, w - 11, 50}, Rect{11, 600, w - 11, height - 11}}) {
    DrawPopupFrame({box.left + frame.left, frame.top, box.left + frame.right, frame.bottom}, side);
  }
  // RunEventEditor does not refill the lists when there are no events, so drawing them would show
  // what an earlier build left there.
  if (gGameEvents.empty()) return;
  EditorLists& lists = Lists();
  lists.description.Draw();
  // Text editing builds no tables, so drawing them would put the contents of the last full build
  // under the tall box.
  if (!gEventEditor.textEditMode) {
    lists.conditions.Draw();
    lists.actions.Draw();
    return;
  }
  SelectFont(FONT_EDITOR);
  DrawTextClipped(box.left + 10, box.top + 40, nullptr, kWhite, u"Press 'ENTER' to exit (%d / %d)",
                  static_cast<int>(gPromptBox.Text().size()), kLongestDescription - 1);
}

void ToggleEventEditor() {
  // Text editing ends and its prompt is closed before the editor is switched, so that no prompt
  // stays open over the other view.
  gEventEditor.textEditMode = false;
  gPromptBox.Close(true);
  gEventEditorActive = !gEventEditorActive;
  InvalidateWindow(kWindowEditorMain);
}

void SelectGameEvent(int buttonId) {
  // The id ranges are tested from the highest base down. In the opposite order a tag link would
  // also pass the lower test and give a wrong index.
  if (buttonId >= event_button::kTagLink) {
    gCurrentEventIndex = buttonId - event_button::kTagLink;
  } else if (buttonId >= event_button::kEventLink) {
    gCurrentEventIndex = buttonId - event_button::kEventLink;
    // A link can lead to an event far from the visible rows, so the list scrolls there. A click on
    // a list row needs no scrolling.
    gEventEditor.scrollToCurrent = true;
  } else {
    gCurrentEventIndex = buttonId - event_button::kEvent;
  }
  // Open row pickers and the chosen condition belong to the event just left, so they are reset
  // with the selection.
  gEventEditor.pickers.CloseRowPickers();
  gEventEditor.condition = 0;
  InvalidateWindow(gCurrentScreen);
}

}  // namespace qv
