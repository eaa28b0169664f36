// The chain view of the template editor: the chain heads with the heads linked to them, and the selected chain's
// build data, its members and the units that count for it.

#include <algorithm>

#include "engine/dialogs/prompts.h"
#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/text/format.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/ground_element.h"
#include "game/data/names.h"
#include "game/data/toe.h"
#include "game/editor/toe_records.h"
#include "game/rules/unit/toe_counts.h"
#include "game/state/selection.h"
#include "ui/editor/asked_record.h"
#include "ui/editor/toe/toe_editor.h"

namespace qv {

namespace {

// A list row's id is 100 + its template's index, which lets AddChainList name the displayed
// template's row to the scroll area.
constexpr int kRowId = 100;

// Index 0 passes; callers use it as "none".
bool IsToeIndex(int id) { return id >= 0 && id < gObList.size(); }

// The displayed template follows the selection, so the elements beside the panel and the list's
// scroll target change with it.
void SelectChain(ToeId id) {
  gToeEditor.chainSelected = id;
  gToeDisplayOb = id;
  RefreshToeEditor();
}

// A switch more than a choice: while a filter is on, a click on any nation's button removes it;
// otherwise the clicked template's nation becomes the filter.
void FilterByNation(ToeId id) {
  ToeEditorState& state = gToeEditor;
  state.chainNationFilter = state.chainNationFilter != 0 ? 0 : gObList[id].nat;
  RefreshToeEditor();
}

// --- The list of chains ---

struct ChainList {
  // A cursor over the list: AddHead and AddLinked each draw one row at y() and only then advance
  // `line`, so all parts of a row share its height.
  int top;
  int step;
  int line = 0;

  int y() const { return top + line * step; }

  // The nation button, and the number of members after it or the filter's colour on the button.
  void AddNationAndCount(ToeId id, int members) const {
    const ElementRef nation = AddScrollTextButton(
        kAutoId, [id] { FilterByNation(id); }, 920, y(), ToWide(gNationAbbrevs[gObList[id].nat]));
    if (gToeEditor.chainNationFilter != 0) {
      nation.Color(GC_FILTER_ON);
    } else {
      AddScrollText(960, y(), u"[%d]", members);
    }
  }

  // Headquarters show name and suffix, other heads the suffix alone.
  void AddHead(ToeId head, int members) {
    const oblist_s& toe = gObList[head];
    if (toe.buildable) AddScrollText(641, y(), u"*");
    AddScrollText(651, y(), u"%4.4d)", head);
    const ElementRef name =
        toe.obClass == kToeClassHq
            ? AddScrollTextButton(
                  kRowId + head, [head] { SelectChain(head); }, 690, y(), u" %s %.25s", toe.name, toe.suffix)
            : AddScrollTextButton(
                  kRowId + head, [head] { SelectChain(head); }, 690, y(), u"  %.25s", toe.suffix);
    if (head == gToeEditor.chainSelected) name.Color(GC_FILTER_ON);
    AddNationAndCount(head, members);
    ++line;
  }

  void AddLinked(ToeId head, ToeId id) {
    const oblist_s& toe = gObList[id];
    if (toe.buildable) AddScrollText(641, y(), u"*");
    AddScrollText(651, y(), u"|-%4.4d)", id);
    // The head's class, not the linked template's own, decides whether the name is shown, so the
    // rows under one head look alike.
    const ElementRef name =
        gObList[head].obClass == kToeClassHq
            ? AddScrollTextButton(
                  kRowId + id, [id] { SelectChain(id); }, 690, y(), u"   %s %.25s", toe.name, toe.suffix)
            : AddScrollTextButton(
                  kRowId + id, [id] { SelectChain(id); }, 690, y(), u"   %.28s", toe.suffix);
    if (id == gToeEditor.chainSelected) name.Color(GC_FILTER_ON);
    AddNationAndCount(id, CountToeChainMembers(id));
    ++line;
  }
};

// Tests heads only. One that links to another head is refused here because AddChainList draws it
// beneath that head; linked rows are drawn whatever the nation and buildable filters say.
bool ListsChain(ToeId head) {
  const ToeEditorState& state = gToeEditor;
  const oblist_s& toe = gObList.get(head);
  if (state.chainOnlyBuildable && !toe.buildable) return false;
  if (toe.chainLink >= 1) return false;
  return state.chainNationFilter == 0 || state.chainNationFilter == toe.nat;
}

void AddChainList(int step) {
  ChainList list{.top = 2 * step + 145, .step = step};
  CurrentElementList()->Reserve(gObList.size());
  for (const ToeChainHead& chain : CollectToeChainHeads()) {
    if (!gObList.contains(chain.head) || !ListsChain(chain.head)) continue;
    // With nothing selected, the first chain that passes the filters is taken. This comes before
    // AddHead so that its row is already highlighted in this build.
    if (gToeEditor.chainSelected < 1) gToeEditor.chainSelected = chain.head;
    list.AddHead(chain.head, chain.members);
    for (ToeId id : ToeIds()) {
      if (gObList[id].chainLink == chain.head) list.AddLinked(chain.head, id);
    }
  }
  SetToeListScrollArea(640, list.top, kRowId + gToeDisplayOb);
}

// --- The panel of the selected chain ---

oblist_s& Chain() { return gObList[gToeEditor.chainSelected]; }

// The prompts below answer for the head that was selected when they were asked. A click beside an open prompt can
// select another head, shift the templates along the table, or leave the editor, which empties it, before the answer
// comes back: an answer is written only into the asked head, and only while its place still holds it as it was.
AskedRecord<decltype(gObList)> AskAboutHead() { return AskAbout(gObList, gToeEditor.chainSelected); }

// The template cannot be built from itself. An answer of 0 is accepted and empties the entry,
// since AddBuildFrom reads values below 1 as empty.
void EditBuildFrom(int entry) {
  const auto asked = AskAboutHead();
  const int answer = PromptInteger(u"Enter chain ob to build from");
  if (oblist_s* head = asked.Get(); head && IsToeIndex(answer) && answer != asked.index()) {
    head->buildFrom[entry] = static_cast<int16_t>(answer);
  }
  RefreshToeEditor();
}

void EditLink() {
  const auto asked = AskAboutHead();
  const int link = PromptInteger(u"Enter link for the OB chain");
  // The record is fetched only to learn whether the head is still there; SetToeChainLink works by
  // index.
  if (asked.Get()) SetToeChainLink(static_cast<ToeId>(asked.index()), link);
  RefreshToeEditor();
}

void EditEntryYear(int entry) {
  const auto asked = AskAboutHead();
  const int year = PromptInteger(u"Enter Year");
  if (oblist_s* head = asked.Get()) SetToeChainYear(*head, entry, year);
  RefreshToeEditor();
}

void EditEntryMonth(int entry) {
  const auto asked = AskAboutHead();
  // An answer outside 1 to 12 leaves the month as it was.
  if (const int month = PromptInteger(u"Enter Month"); month >= 1 && month <= 12) {
    if (oblist_s* head = asked.Get()) head->chainMonth[entry] = static_cast<uint8_t>(month);
  }
  RefreshToeEditor();
}

void EditEntryCost(int entry) {
  const auto asked = AskAboutHead();
  if (const int cost = PromptInteger(u"Enter Cost"); cost >= 0) {
    if (oblist_s* head = asked.Get()) head->chainCost[entry] = static_cast<uint8_t>(cost);
  }
  RefreshToeEditor();
}

void EditEntryLimit(int entry) {
  const auto asked = AskAboutHead();
  if (const int limit = PromptInteger(u"Enter Limit"); limit >= 0) {
    if (oblist_s* head = asked.Get()) head->chainLimit[entry] = static_cast<int16_t>(limit);
  }
  RefreshToeEditor();
}

// Asks about the clicked member, not the selected head. A member given another chain id drops out
// of this panel's list at the next draw, since AddMembers goes by that id.
void EditMemberChain(ToeId id) {
  const auto asked = AskAbout(gObList, id);
  if (const int chain = PromptInteger(u"Enter OB chain id"); IsToeIndex(chain)) {
    if (oblist_s* member = asked.Get()) member->chainId = static_cast<int16_t>(chain);
  }
  RefreshToeEditor();
}

// The build-from entries, shown only for a buildable head that links nowhere, up to the first empty one. Answers the
// row that the link row follows.
int AddBuildFrom(int step) {
  const ToeId c = gToeEditor.chainSelected;
  const oblist_s& toe = Chain();
  // 7 is the "Buildable" row, so the link moves up to row 8 when there are no entries to show.
  if (toe.chainId != c || toe.chainLink >= 1 || !toe.buildable) return 7;
  AddText(10, 8 * step, u"Build From:");
  int shown = 0;
  while (shown < 3) {
    // `shown` counts an entry before it is drawn, so the empty one that ends the loop is included.
    // With 12 in the first entry and 0 in the second, rows 8 and 9 are used, the answer is 10 and
    // the link stands on row 11.
    const int k = shown++;
    const int from = toe.buildFrom[k];
    const int y = (8 + k) * step;
    AddTextButton(
        kAutoId, [k] { EditBuildFrom(k); }, 110, y, u"%4.4d", from);
    // The empty entry's button is already drawn at this point, which gives a place to add the next
    // source.
    if (from < 1) break;
    AddText(170, y, u"%s", gObList.get(from).suffix);
  }
  return 8 + shown;
}

void AddLink(int row, int step) {
  oblist_s& toe = Chain();
  AddText(10, row * step, u"Link To:");
  if (toe.chainLink > 0 && toe.chainLink < gObList.size()) {
    AddTextButton(kAutoId, EditLink, 110, row * step, u"%d (%s)", toe.chainLink, gObList[toe.chainLink].suffix);
  } else {
    // Drawing changes the record here: a link that is below 1 or past the table is stored as 0,
    // meaning no link.
    toe.chainLink = 0;
    AddTextButton(kAutoId, EditLink, 110, row * step, u"%d", toe.chainLink);
  }
}

// The dated build entries; answers the last row used.
int AddSchedule(int row, int step) {
  const oblist_s& toe = Chain();
  AddText(10, row * step, u"Year");
  AddText(70, row * step, u"Month");
  AddText(130, row * step, u"Cost");
  AddText(200, row * step, u"Limit");
  ++row;
  for (int k = 0; k < kToeChainSteps; ++k, ++row) {
    const int y = row * step;
    // The first entry without a year ends the schedule, and later ones are not shown. Its button
    // opens the year prompt for that same entry, so the schedule is filled from the top.
    if (toe.chainYear[k] < 1) {
      AddTextButton(
          kAutoId, [k] { EditEntryYear(k); }, 10, y, u"<add new entry>");
      AddText(10, y + step, u"---");
      // Counts the row of dashes. With the heading on row 10 and two dated entries on 11 and 12,
      // the add button is on 13, the dashes on 14, and the answer is 14.
      return row + 1;
    }
    AddTextButton(
        kAutoId, [k] { EditEntryYear(k); }, 10, y, u"%d", toe.chainYear[k]);
    AddTextButton(
        kAutoId, [k] { EditEntryMonth(k); }, 70, y, u"%d", toe.chainMonth[k]);
    AddTextButton(
        kAutoId, [k] { EditEntryCost(k); }, 130, y, u"%d", toe.chainCost[k]);
    AddTextButton(
        kAutoId, [k] { EditEntryLimit(k); }, 200, y, u"%d", toe.chainLimit[k]);
    AddTextButton(
        kAutoId,
        [k] {
          // Chain() is evaluated at the click, so this acts on the head selected then, while `k`
          // was fixed when the row was drawn.
          ClearToeChainEntries(Chain(), k);
          RefreshToeEditor();
        },
        260, y, u"[x]");
  }
  // The loop has already stepped past the last entry.
  return row - 1;
}

// The templates of the chain; answers the last row used.
int AddMembers(int row, int step) {
  // Members are matched by the selected template's chain id, not by its index, so selecting a
  // template that belongs to another chain lists that chain.
  const int chain = Chain().chainId;
  SelectFont(FONT_HEADER);
  AddText(10, row * step, u"CHAIN");
  AddText(60, row * step, u"TOE(OB)");
  for (int id = 0; id < gObList.size(); ++id) {
    const oblist_s& toe = gObList[id];
    if (toe.chainId != chain) continue;
    ++row;
    SelectFont(id == gToeDisplayOb ? FONT_HEADER : FONT_EDITOR);
    AddTextButton(
        kAutoId, [id] { EditMemberChain(id); }, 10, row * step, u"%4.4d", toe.chainId)
        .Tooltip(u"Set Chain ID");
    AddText(60, row * step, u"%4.4d", id);
    // The year is shown by its last two digits, 1943 as 43.
    AddTextButton(
        kAutoId,
        [id] {
          // Changes only the displayed template. The selected chain stays, so members can be
          // looked through without leaving the panel.
          gToeDisplayOb = id;
          RefreshToeEditor();
        },
        110, row * step, u"%s %s   (%d/%d)", toe.name, toe.suffix, toe.firstMonth, toe.firstYear % 100);
  }
  // Members switch fonts row by row; the counts that follow expect the editor's font.
  SelectFont(FONT_EDITOR);
  return row;
}

// Counts units of the selected template itself, in four modes, one row each.
void AddUnitCounts(int row, int step) {
  const ToeId c = gToeEditor.chainSelected;
  static constexpr std::pair<std::u16string_view, ToeCountMode> kCounts[] = {
      {u"All Units:", ToeCountMode::All},
      {u"OnMap:", ToeCountMode::OnMap},
      {u"In TBs:", ToeCountMode::InTheaterBoxes},
      {u"Delayed:", ToeCountMode::Delayed},
  };
  for (const auto& [label, mode] : kCounts) {
    AddText(10, row * step, label);
    AddText(120, row * step, u"%d", CountUnitsOfOB(c, mode));
    ++row;
  }
}

void AddChainPanel(int step) {
  const ToeId c = gToeEditor.chainSelected;
  const oblist_s& toe = Chain();
  SelectFont(FONT_HEADER);
  AddText(10, 5 * step, u"OB Chain: %d", c);
  SelectFont(FONT_MEDIUM);
  if (toe.obClass == kToeClassHq) {
    AddText(10, 4 * step - 7, u"%s %s", toe.name, toe.suffix);
  } else {
    AddText(10, 4 * step - 7, u"%s", toe.suffix);
  }
  SelectFont(FONT_EDITOR);
  AddText(10, 7 * step, u"Buildable:");
  AddTextButton(
      kAutoId,
      [] {
        Chain().buildable = Chain().buildable ? 0 : 1;
        RefreshToeEditor();
      },
      110, 7 * step, toe.buildable ? u"YES" : u"NO");
  // The panel's height depends on its data, so each part answers a row from which the next is
  // placed. The calls must stay in this order.
  const int d = AddBuildFrom(step);
  AddLink(d + 1, step);
  const int lastEntry = AddSchedule(d + 3, step);
  const int lastMember = AddMembers(lastEntry + 2, step);
  AddUnitCounts(lastMember + 3, step);
}

// The current template's elements, beside the chain panel.
void AddCurrentElements(int step) {
  // The displayed template is set apart from the chain selection, so it needs its own range check;
  // 0 shows nothing.
  if (gToeDisplayOb < 1 || gToeDisplayOb >= gObList.size()) return;
  const oblist_s& toe = gObList[gToeDisplayOb];
  SelectFont(FONT_HEADER);
  AddText(401, 6 * step, u"%s %s", toe.name, toe.suffix);
  SelectFont(FONT_HEADER_SMALL);
  int row = 7;
  for (int k = 0; k < kElementSlots; ++k) {
    // Empty slots are passed over without using up a row, so the elements stand together even when
    // the slots have gaps.
    if (toe.sqd[k] <= 0) continue;
    AddText(401, row * step, u"%4.4d", toe.sqdNum[k]);
    AddText(441, row * step, u"%.25s", gGroundElements.get(toe.sqd[k]).name);
    ++row;
  }
  SelectFont(FONT_EDITOR);
}

}  // namespace

// The list must come first: it may choose the selected chain, which the panel then shows in the
// same draw. The elements depend only on the displayed template and appear even without a chain
// panel.
void BuildObChainView(int step) {
  AddChainList(step);
  if (gObList.contains(gToeEditor.chainSelected) && gToeEditor.chainSelected > 0) AddChainPanel(step);
  AddCurrentElements(step);
  SelectFont(FONT_HEADER);
  AddTextButton(
      kAutoId,
      [] {
        // Affects which heads ListsChain lets through; the selected chain keeps its panel even
        // when its row is hidden.
        gToeEditor.chainOnlyBuildable = !gToeEditor.chainOnlyBuildable;
        RefreshToeEditor();
      },
      651, 4 * step, gToeEditor.chainOnlyBuildable ? u"ONLY BUILDABLE" : u"ALL CHAINS");
  SelectFont(FONT_EDITOR);
}

}  // namespace qv
