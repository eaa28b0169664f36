/*
 * Checks how an air directive appears to the player: its popup menu, its hover text and its
 * counter on the map. AirTaskMapView::Build makes a view from a directive's id, and that view
 * fills menu rows or the global hover text. Menu actions write back to the directive's record or
 * to the owner's doctrine, so the tests build a new view after a change to read the new texts.
 * RebuildAirTaskViews makes the views for the map and adds their counters to gAirCounterLayer.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/gui/tooltips.h"
#include "game/air/aog/assignments.h"
#include "game/air/doctrine.h"
#include "game/data/game_record.h"
#include "game/state/map_layers.h"
#include "game/state/selection.h"
#include "support/aog_fixture.h"
#include "support/headless_window.h"
#include "ui/air/air_task_views.h"
#include "ui/air/counters/air_map_counters.h"
#include "ui/map/commands/popup_menu.h"

namespace qv {
namespace {

using ::testing::Contains;
using ::testing::Not;

// Both sides are viewed as UTF-16 text, so a string and a literal can be compared. Only Contains
// and Not are taken from testing, which leaves these two names free.
MATCHER_P(HasSubstr, part, "") { return std::u16string_view(arg).find(part) != std::u16string_view::npos; }
MATCHER_P(StartsWith, part, "") { return std::u16string_view(arg).starts_with(part); }

class AirDirectiveViews : public AogTest {
 protected:
  AirDirectiveViews() { gGame.side = kSideAxis; }
  ~AirDirectiveViews() override {
    gSelectedAirDirective = 0;
    gAdTargetDisplay = AdTargetDisplay::None;
    gAirCounterLayer.counters.clear();
  }

  DirectiveId AddDirectiveAt(Hex target, AirDirectiveType type, int radius = 2) {
    const DirectiveId id = AddDirective(fleet, type);
    gAirTask[id].target = gAirTask[id].areaCentre = target;
    gAirTask[id].radius = static_cast<std::uint16_t>(radius);
    return id;
  }

  static std::vector<popupRow_s> Rows(DirectiveId id) {
    std::vector<popupRow_s> rows;
    PopupMenu menu(rows);
    AirTaskMapView::Build(id).BuildPopupMenu(menu);
    return rows;
  }
  static std::vector<std::u16string> Texts(DirectiveId id) {
    std::vector<std::u16string> texts;
    for (const popupRow_s& row : Rows(id)) texts.push_back(row.text);
    return texts;
  }
  // Runs the action of the first row whose text matches in full. A failed ASSERT leaves only this
  // helper, and the calling test goes on.
  static void Choose(DirectiveId id, std::u16string_view text) {
    std::vector<popupRow_s> rows = Rows(id);
    const auto row = std::ranges::find(rows, text, &popupRow_s::text);
    ASSERT_NE(row, rows.end()) << "no row of that text";
    ASSERT_TRUE(row->action);
    row->action();
  }
  // Returns a copy, because the next hover text overwrites the global.
  static std::u16string HoverText(DirectiveId id) {
    AirTaskMapView::Build(id).BuildHoverInfo();
    return gHoverText;
  }

  HeadlessWindow window_;
  const UnitId west = AddAirfield("West", {20, 20});
  const AirDivId fleet = AddAirArmy("Luftflotte 1", {21, 20});
  const AirDivId wing = AddAirDiv(u"KG 1", kLowLevel, fleet);
};

TEST_F(AirDirectiveViews, TheMenuOffersOnlyTheSettingsOfItsType) {
  struct Case {
    AirDirectiveType type;
    bool radius;
    bool dayNight;
    bool intensity;
  };
  for (const Case& c :
       {Case{kDirectiveGroundSupport, false, false, false}, Case{kDirectiveSuperiority, true, true, false},
        Case{kDirectiveNavalPatrol, true, false, true}, Case{kDirectiveBombCity, true, true, true}}) {
    SCOPED_TRACE(c.type);
    const std::vector<std::u16string> texts = Texts(AddDirectiveAt({25, 25}, c.type));
    EXPECT_THAT(texts, Contains(u"Deactivate"));
    EXPECT_THAT(texts, Contains(u"Fly weather : All"));
    // An exact count also catches a row offered twice. The 2 is the default radius of
    // AddDirectiveAt.
    EXPECT_EQ(std::ranges::count(texts, u"Area radius : 2"), c.radius ? 1 : 0);
    EXPECT_EQ(std::ranges::count(texts, u"Day / Night : Day"), c.dayNight ? 1 : 0);
    EXPECT_EQ(std::ranges::count_if(texts, [](const std::u16string& t) { return t.starts_with(u"Intensity : "); }),
              c.intensity ? 1 : 0);
  }
}

TEST_F(AirDirectiveViews, MenuRowsChangeTheDirective) {
  const DirectiveId id = AddDirectiveAt({25, 25}, kDirectiveBombCity);
  Choose(id, u"Deactivate");
  EXPECT_EQ(gAirTask[id].inactive, 1);
  // The row names the step it would take, so its text flips once the directive is inactive.
  EXPECT_THAT(Texts(id), Contains(u"Activate"));

  EXPECT_THAT(Texts(id), Not(Contains(u"2"))) << "the radius in use is not offered";
  Choose(id, u"7");
  EXPECT_EQ(gAirTask[id].radius, 7);
  Choose(id, u"> Good");
  EXPECT_EQ(gAirTask[id].flyWeather, 3);
}

TEST_F(AirDirectiveViews, TheIntensityRowSetsTheOwnersDoctrine) {
  const DirectiveId id = AddDirectiveAt({25, 25}, kDirectiveBombCity);
  EXPECT_EQ(IntensityText(gAirTask[id]), u"") << "no doctrine";
  gAirDocs.resize(2);
  // owner and airDocIndex tie the doctrine and the army's HQ to each other; before that the
  // intensity text is empty.
  gAirDocs[1].owner = Div(fleet).hq;
  gUnits[Div(fleet).hq].airDocIndex = 1;
  EXPECT_EQ(IntensityText(gAirTask[id]), u"Low");

  gAirTask[id].customIntensity = 5;
  EXPECT_EQ(IntensityText(gAirTask[id]), u"Custom (5)");
  // A custom value goes before the doctrine's level. Choosing a named level sets it back to 0 and
  // writes 2 into the doctrine's entry for this directive type, which the text then reads.
  Choose(id, u"High");
  EXPECT_EQ(gAirTask[id].customIntensity, 0);
  EXPECT_EQ(gAirDocs[1].intensity[kDirectiveBombCity], 2);
  EXPECT_EQ(IntensityText(gAirTask[id]), u"High");
}

TEST_F(AirDirectiveViews, TheHoverTextSaysWhatServesTheDirective) {
  const DirectiveId superiority = AddDirectiveAt({25, 25}, kDirectiveSuperiority, 3);
  gAirTask[superiority].inactive = 1;
  const std::u16string text = HoverText(superiority);
  EXPECT_THAT(text, StartsWith(u"[ INACTIVE ]  SUPERIORITY Air Directive~"));
  EXPECT_THAT(text, HasSubstr(u"Auto Assignment~Mission Aircraft      0~ ~Fly weather       All~"));
  EXPECT_THAT(text, HasSubstr(u"Area radius       3~Day / Night      Day~"));
  EXPECT_THAT(text, Not(HasSubstr(u"Escort")));
  EXPECT_THAT(text, Not(HasSubstr(u"Intensity")));

  const DirectiveId support = AddDirectiveAt({30, 25}, kDirectiveGroundSupport);
  AssignAirDivToDirective(support, wing);
  const std::u16string assigned = HoverText(support);
  EXPECT_THAT(assigned, HasSubstr(u"Assigined            1 AOG~"));
  // Ground support shows the escort line and no radius, the reverse of the superiority directive
  // above.
  EXPECT_THAT(assigned, HasSubstr(u"~Escort Aircraft      0"));
  EXPECT_THAT(assigned, Not(HasSubstr(u"Area radius")));
}

TEST_F(AirDirectiveViews, ASelectedDirectiveIsTheOnlyOneShown) {
  const DirectiveId first = AddDirectiveAt({25, 25}, kDirectiveBombCity);
  const DirectiveId second = AddDirectiveAt({30, 25}, kDirectiveBombCity);
  RebuildAirTaskViews();
  EXPECT_TRUE(AirTaskViews().empty()) << "the directive display is off";

  gAdTargetDisplay = AdTargetDisplay::All;
  RebuildAirTaskViews();
  ASSERT_EQ(AirTaskViews().size(), 2u);
  EXPECT_EQ(gAirCounterLayer.counters.size(), 2u);
  EXPECT_EQ(gAirCounterLayer.counters.front()->kind, kDirectiveCounter);

  // Emptied by hand, so that the last counter below can only come from this rebuild.
  gAirCounterLayer.counters.clear();
  gSelectedAirDirective = second;
  RebuildAirTaskViews();
  ASSERT_EQ(AirTaskViews().size(), 1u);
  EXPECT_EQ(AirTaskViews()[0].directive, second);
  EXPECT_NE(AirTaskViews()[0].directive, first);
  // The view holds a plain pointer to a counter the layer owns, so it is good only as long as that
  // counter stays in the list.
  EXPECT_EQ(AirTaskViews()[0].counter, gAirCounterLayer.counters.back().get());
}

}  // namespace
}  // namespace qv
