/*
 * Drives the air groups and leaders editors through scripted clicks and answers, then compares the
 * global records and the texts on the panels. The fixture opens the editor and clears its globals
 * afterwards; its helpers find a real group, a free slot and the row to click. A derived fixture
 * goes on to the AOG half of the same window, so its tests start with both a group and its AOG
 * chosen. Controls are mostly addressed by number, and where a row stands for a record the number
 * is a fixed base plus the record's id. Answers to prompts are queued before the click that asks
 * for them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "engine/gfx/images.h"
#include "engine/gui/dispatch.h"
#include "engine/gui/element_list.h"
#include "engine/text/format.h"
#include "game/air/aog/air_div.h"
#include "game/data/air_group.h"
#include "game/data/box_ids.h"
#include "game/data/leader.h"
#include "game/data/pilot.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "game/state/selection.h"
#include "support/editor_session.h"
#include "support/gui_driver.h"
#include "support/headless_app.h"
#include "ui/editor/air_groups/air_groups_editor.h"
#include "ui/editor/editor_state.h"
#include "ui/editor/equipment/equipment_editors.h"

namespace qv {
namespace {

// The air groups and leaders editors and their pickers, in the real program on "Drive on Smolensk".
class AirGroupsEditor : public testing::Test {
 protected:
  AirGroupsEditor() { StartEditorOn(app, u"Drive on Smolensk", u"Air Groups"); }
  // The editor keeps its state in globals, which would otherwise carry this test's mode and
  // selection into the next test of the same process.
  ~AirGroupsEditor() override {
    gEditorActive = false;
    gAirGroupsEditor = {};
    gEditAirDivMode = false;
  }

  // Finds the lowest numbered group of type 1 to 3 that is not itself the rename of another group.
  // Returns 0 when there is none.
  static AirGroupId FirstGroup() {
    for (AirGroupId id : AirGroupIds()) {
      if (gAirGroups[id].type > 0 && gAirGroups[id].type < 4 && gAirGroups[id].renameGroup < 1) return id;
    }
    return 0;
  }

  // Searches down from the last slot, so the slot found tends to lie above the groups in use. Slot
  // 0 is never returned as a slot: the loop stops at 1, and 0 means that nothing is free.
  static AirGroupId LastFreeSlot() {
    for (AirGroupId id = kAirGroupSlots - 1; id > 0; --id) {
      if (gAirGroups[id].type == 0 && gAirGroups[id].name.view().empty()) return id;
    }
    return 0;
  }

  // Clicks the group's row, whose label is the id padded to four digits: group 12 is found as
  // "0012)". A failed assertion leaves this helper alone, and the calling test carries on after
  // it.
  static void Show(AirGroupId group) {
    ASSERT_TRUE(ClickText(kWindowEditorAirGroups, Format(u"%4.4d)", group)));
    ASSERT_EQ(gEditAirGroup, group);
  }

  HeadlessApp app;
};

TEST_F(AirGroupsEditor, WithdrawalSlotsKeepTheirOrderAndShowTheirDestinations) {
  const AirGroupId group = FirstGroup();
  ASSERT_GT(group, 0);
  Show(group);
  EXPECT_TRUE(PanelShows(kWindowEditorAirGroups, Format(u"ID: %d", group)));
  EXPECT_FALSE(PanelShows(kWindowEditorAirGroups, u"REM"));
  // The two answers are taken in order by one click: turn 5, then box 102, which is stored as
  // kDestinationRemove and shown as REM.
  ScriptAnswers({u"5", u"102"});
  ASSERT_TRUE(ClickId(kWindowEditorAirGroups, 140000));
  EXPECT_EQ(gAirGroups[group].withTurn[0], 5);
  EXPECT_EQ(gAirGroups[group].withDest[0], kDestinationRemove);
  EXPECT_TRUE(PanelShows(kWindowEditorAirGroups, u"REM"));

  ScriptAnswers({u"4"});  // not after the slot before it: refused without asking for a box
  ASSERT_TRUE(ClickId(kWindowEditorAirGroups, 140001));
  EXPECT_EQ(gAirGroups[group].withTurn[1], 0);
  // Turn 0 empties the slot and its destination together, so a single answer is enough.
  ScriptAnswers({u"0"});
  ASSERT_TRUE(ClickId(kWindowEditorAirGroups, 140000));
  EXPECT_EQ(gAirGroups[group].withTurn[0], 0);
  EXPECT_EQ(gAirGroups[group].withDest[0], 0);
}

TEST_F(AirGroupsEditor, ThePilotRowsTickBoxesStandClearOfEachOther) {
  const AirGroupId group = FirstGroup();
  ASSERT_GT(group, 0);
  Show(group);
  // Each drawn box, from the top of its row: its rows' pitch must exceed its height.
  std::vector<std::pair<int, int>> boxes;
  for (PilotId id : PilotIds()) {
    // A pilot's row is keyed by 200000 plus the pilot's id. Pilots of other groups and rows
    // without an element are left out.
    const ElementHit hit = FindElementByKey(kWindowEditorAirGroups, 200000 + id);
    if (gPilots[id].group != group || !hit) continue;
    const EngGuiElement& box = *hit.list->ElementAt(hit.index);
    const EngGuiPart& look = box.parts.front();
    ImageSize(look.image);
    // The top comes first in the pair so that sorting puts the rows in order down the screen. The
    // second value is the height of the visible part of the image at the current zoom.
    boxes.emplace_back(hit.list->ScreenBounds(box).top,
                       ScaleByZoom(FindImage(look.image)->visible.Height(), look.scale));
  }
  ASSERT_GE(boxes.size(), 2U);
  std::ranges::sort(boxes);
  // The comparison is strict: rows at 100 and 118 leave a pitch of 18, which a box of 17 passes
  // and a box of 18 fails, as it would touch the next one. The size check above ensures that at
  // least one pair is compared.
  for (std::size_t k = 1; k < boxes.size(); ++k) EXPECT_LT(boxes[k - 1].second, boxes[k].first - boxes[k - 1].first);
}

TEST_F(AirGroupsEditor, CutAndPasteMoveAGroupWithItsPilots) {
  const AirGroupId group = FirstGroup();
  const AirGroupId target = LastFreeSlot();
  ASSERT_GT(group, 0);
  ASSERT_GT(target, group);
  // The name is copied, because a view into the record would show whatever the cut and paste leave
  // there.
  const std::string name(gAirGroups[group].name.view());
  int pilots = 0;
  for (PilotId id : PilotIds()) pilots += gPilots[id].group == group ? 1 : 0;

  Show(group);
  ASSERT_TRUE(ClickText(kWindowEditorAirGroups, u"CUT"));
  // After the cut the row still stands in its old slot, marked with an X. The record is expected
  // to be empty only after the paste.
  EXPECT_TRUE(PanelShows(kWindowEditorAirGroups, Format(u"%4.4d) X", group)));
  EXPECT_FALSE(ClickText(kWindowEditorAirGroups, u"PASTE"));  // not offered on an occupied slot
  Show(target);
  ASSERT_TRUE(ClickText(kWindowEditorAirGroups, u"PASTE"));
  EXPECT_EQ(gAirGroups[target].name.view(), name);
  EXPECT_EQ(gAirGroups[group].type, 0);
  int moved = 0;
  for (PilotId id : PilotIds()) moved += gPilots[id].group == target ? 1 : 0;
  EXPECT_EQ(moved, pilots);
}

TEST_F(AirGroupsEditor, ARecordBecomesARenameOfThePickedGroupAndSlotZeroUndoesIt) {
  const AirGroupId base = FirstGroup();
  const AirGroupId record = LastFreeSlot();
  Show(record);
  // Control 70551 opens the group picker for the record on show, and a click on a row there fills
  // in renameGroup.
  ASSERT_TRUE(ClickId(kWindowEditorAirGroups, 70551));
  ASSERT_EQ(gCurrentScreen, kWindowPickAirGroup);
  ASSERT_TRUE(ClickText(kWindowPickAirGroup, Format(u"%4.4d)", base)));
  EXPECT_EQ(gAirGroups[record].renameGroup, base);
  EXPECT_TRUE(PanelShows(kWindowEditorAirGroups, u"RENAMES TO"));

  ASSERT_TRUE(ClickId(kWindowEditorAirGroups, 70551));
  // Row 0 of the picker stands for no group, so choosing it clears the link and the "RENAMES TO"
  // text with it.
  ASSERT_TRUE(ClickText(kWindowPickAirGroup, u"0000)"));
  EXPECT_EQ(gAirGroups[record].renameGroup, 0);
  EXPECT_FALSE(PanelShows(kWindowEditorAirGroups, u"RENAMES TO"));
}

TEST_F(AirGroupsEditor, TheAirBasePickerListsAndTakesOnlyAirBases) {
  const AirGroupId group = FirstGroup();
  Show(group);
  ASSERT_TRUE(ClickTooltip(kWindowEditorAirGroups, u"Select Air Base"));
  ASSERT_EQ(gCurrentScreen, kWindowPickHqUnit);
  EXPECT_TRUE(PanelShows(kWindowPickHqUnit, u"PICK AIR BASE"));
  UnitId other = 0;
  for (UnitId id : UnitIds()) {
    // Any other named air base will do; the present base is excluded because choosing it would
    // change nothing that the test could see.
    if (gUnits[id].hq == kHqAirBase && id != gAirGroups[group].base && gUnits[id].name.view().size() > 0) {
      other = id;
      break;
    }
  }
  ASSERT_GT(other, 0);
  ASSERT_TRUE(ClickText(kWindowPickHqUnit, Format(u"%4.4d)", other)));
  EXPECT_EQ(gAirGroups[group].base, other);
  EXPECT_EQ(gAirGroups[group].transferTo, 0);
  EXPECT_EQ(gCurrentScreen, kWindowEditorAirGroups);
}

// The AOG half of the window on the AOG of a group that stands at one of that AOG's bases.
class AirDivHalf : public AirGroupsEditor {
 protected:
  // Runs after the base constructor has opened the editor. It looks for an AOG with a member
  // standing at one of the AOG's own bases; the inner break leaves only the member loop, and the
  // group == 0 condition then ends the outer one.
  void SetUp() override {
    for (AirDivId id = 1; id < gAirDivs.Count() && group == 0; ++id) {
      const airDiv_c& candidate = gAirDivs.divs[id];
      for (const AirGroupId member : candidate.groups) {
        if (candidate.bases.contains(gAirGroups[member].base)) {
          div = id;
          group = member;
          break;
        }
      }
    }
    ASSERT_GT(group, 0);
    Show(group);
    // Cleared first, so that the check below proves that the click chose the AOG.
    gEditAirDiv = 0;
    ASSERT_TRUE(ClickId(kWindowEditorAirGroups, 70560));
    ASSERT_EQ(gEditAirDiv, div);
  }

  AirDivId div = 0;
  AirGroupId group = 0;
};

TEST_F(AirDivHalf, AGroupUnderABaseOfTheLowerBoxLeadsBackToTheGroup) {
  // Groups listed under a base are keyed by 10000 plus their id, so group 37 is control 10037.
  ASSERT_TRUE(ClickId(kWindowEditorAirGroups, 10000 + group));
  EXPECT_FALSE(gEditAirDivMode);
  EXPECT_EQ(gEditAirGroup, group);
  EXPECT_EQ(gEditAirDiv, 0);
}

TEST_F(AirDivHalf, ALongBaseNameIsCutWithAMarkBeforeTheBasesIcons) {
  const UnitId base = *gAirDivs.divs[div].bases.begin();
  gUnits[base].name = "Ortelsburg Southeast Airfield";
  RefreshAirGroupsEditor();
  // The row is found by the first word, since the name as a whole no longer appears once it is
  // cut.
  const ElementHit row = FindByText(kWindowEditorAirGroups, u"Ortelsburg");
  ASSERT_TRUE(row);
  const EngGuiElement& name = row.list->Elements()[row.index];
  EXPECT_TRUE(name.Text().ends_with(u"\u2026"));
  // The name stands 25 pixels into the row and the aircraft icon 115.
  EXPECT_LE(ElementWidth(name), 115 - 25);
}

TEST_F(AirDivHalf, AnAllowedProfileOpensTheAircraftEditorOnThatProfile) {
  const std::set<int>& allowed = gAirDivs.divs[div].allowedProfiles;
  ASSERT_FALSE(allowed.empty());
  // The set is ordered, so its last entry is the highest allowed profile.
  const int profile = *allowed.rbegin();
  ASSERT_TRUE(ClickId(kWindowEditorAirGroups, 41000 + profile));
  EXPECT_EQ(gCurrentScreen, kWindowEditorAircraft);
  EXPECT_TRUE(gEquipmentEditor.editAirProfiles);
  EXPECT_EQ(gEquipmentEditor.airProfile, profile);
  // The fixture's destructor does not reset the equipment editor, so the test does it here.
  gEquipmentEditor = {};
}

TEST_F(AirDivHalf, TheAirHqPickerPicksTheFoundUnitForTheAog) {
  const auto label = [](UnitId id) { return Format(u"%s %s", gUnits[id].name, ToeOf(id).suffix); };
  // The picker finds a unit by text, so a label contained in another would be ambiguous: "5 Corps"
  // also occurs in "15 Corps". Such units are passed over.
  const auto unique = [&label](UnitId unit) {
    for (UnitId id : UnitIds()) {
      if (id != unit && label(id).find(label(unit)) != std::u16string::npos) return false;
    }
    return true;
  };
  UnitId hq = 0;
  for (UnitId id : UnitIds()) {
    // The unit must differ from the present link, or the final check would pass without a pick.
    if (gUnits[id].airHq != 0 && id != gAirDivs.divs[div].hqLink && unique(id)) {
      hq = id;
      break;
    }
  }
  ASSERT_GT(hq, 0);
  ASSERT_TRUE(ClickId(kWindowEditorAirGroups, 92));
  ASSERT_TRUE(PanelShows(kWindowPickHqUnit, u"PICK AIR HQ"));
  // Control 15 asks for the search text and takes this answer; control 17 then picks the unit
  // found.
  ScriptAnswers({label(hq)});
  ASSERT_TRUE(ClickId(kWindowPickHqUnit, 15));
  ASSERT_TRUE(ClickId(kWindowPickHqUnit, 17));
  EXPECT_EQ(gAirDivs.divs[div].hqLink, hq);
  EXPECT_EQ(gCurrentScreen, kWindowEditorAirGroups);
}

TEST_F(AirDivHalf, TheUnitsEditorsHqPickerKeepsItsUnitLinesAfterAVisitHere) {
  ASSERT_TRUE(ClickText(kWindowEditorAirGroups, u"Units"));
  ASSERT_TRUE(ClickText(kWindowEditorUnits, u"HHQ:"));
  // The HQ, air HQ and air base pickers share one window key, so the texts have to tell which of
  // them is open.
  ASSERT_TRUE(PanelShows(kWindowPickHqUnit, u"PICK HQ UNIT"));
  EXPECT_TRUE(PanelShows(kWindowPickHqUnit, u"Unit: "));
  EXPECT_TRUE(PanelShows(kWindowPickHqUnit, u"PICK: "));
  EXPECT_FALSE(PanelShows(kWindowPickHqUnit, u"Air Operational Group:"));
}

TEST_F(AirGroupsEditor, TheLeadersEditorHoldsTheRankToOneToFive) {
  ASSERT_TRUE(ClickText(kWindowEditorAirGroups, u"Leaders"));
  LeaderId leader = 0;
  for (LeaderId id : LeaderIds()) {
    if (!gLeaders[id].name.view().empty()) {
      leader = id;
      break;
    }
  }
  ASSERT_GT(leader, 0);
  ASSERT_TRUE(ClickId(kWindowEditorLeaders, 100 + leader));
  ScriptAnswers({u"300"});
  ASSERT_TRUE(ClickId(kWindowEditorLeaders, 27));
  // An answer of 300 is brought down to 5, the top of the range, rather than refused.
  EXPECT_EQ(gLeaders[leader].rank, 5);
  ScriptAnswers({u"1946", u"3"});
  // Read before the click, since the answers 1946 and 3 have to leave the year as it was.
  const uint16_t year = gLeaders[leader].availYear;
  ASSERT_TRUE(ClickId(kWindowEditorLeaders, 52));
  EXPECT_EQ(gLeaders[leader].availYear, year);
}

}  // namespace
}  // namespace qv
