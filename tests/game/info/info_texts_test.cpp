/*
 * Checks the splitting of CSV lines, the loading of information pages from dat/info and the
 * linking of pages to units, elements, devices and aircraft. A test writes its files into a
 * temporary game folder and calls LoadInfoTexts, which fills gInfoTexts from index 1 on.
 * BuildInfoLists then fills the matches of one page and the infoLink of the objects it claims,
 * depending on the side set in gGame.
 */
#include "game/info/info_texts.h"

#include <gmock/gmock.h>

#include "engine/scoped_value.h"
#include "game/data/aircraft.h"
#include "game/data/device.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/unit.h"
#include "game/text/csv_text.h"
#include "support/game_fixture.h"
#include "support/temp_game_folder.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Inside a quoted field a doubled quote stands for one, and text after the closing quote is
// appended. A quote further on, as in 5" gun, is an ordinary character. An empty line still gives
// one field.
TEST(CsvText, QuotesCountOnlyAtTheStartOfAField) {
  EXPECT_THAT(SplitCsvLine(u""), ElementsAre(u""));
  EXPECT_THAT(SplitCsvLine(u"a,, b,"), ElementsAre(u"a", u"", u" b", u""));
  EXPECT_THAT(SplitCsvLine(uR"("a,""b"""c,5" gun,"")"), ElementsAre(u"a,\"b\"c", u"5\" gun", u""));
}

class InfoTexts : public GameTest {
 protected:
  TempGameFolder folder;
  const ScopedValue<Vector<infoText_s>> restored{gInfoTexts};
};

TEST_F(InfoTexts, PagesAreReadInEitherEncodingUnitsFirst) {
  // The byte order mark makes this file UTF-8; the next one has none, and there the single byte FC
  // is the same letter. The literals are split because the c of "chler" would otherwise be read as
  // part of the hex escape.
  folder.Write("dat/info/leaderInfo.csv",
               "\xEF\xBB\xBFid\r\n\r\n4,,K\xC3\xBC"
               "chler\r\n");
  folder.Write("dat/info/unitInfo.csv",
               "\n9,\"a,b\",K\xFC"
               "chler,12,\"one\ntwo\",k.png,more");
  folder.Write("dat/info/deviceInfo.csv", "id,names,title\r\n");
  LoadInfoTexts();
  // Loading again replaces the pages: entry 0 and two pages make three. The header line, blank
  // lines and the surplus last field leave no trace.
  LoadInfoTexts();
  ASSERT_EQ(gInfoTexts.size(), 3);
  const infoText_s& page = gInfoTexts[1];
  EXPECT_THAT((std::array{page.names, page.title, page.text, page.picture}),
              ElementsAre(u"a,b", u"Küchler", u"one<cr>two", u"k.png"));
  EXPECT_EQ(page.nation, kNationSovietUnion);
  EXPECT_EQ(gInfoTexts[2].kind, InfoTextKind::Leader);
  EXPECT_EQ(gInfoTexts[2].title, u"Küchler");
}

// "Pz IV" fits both IV* and Pz* and so is listed twice, while Tiger without a star does not take
// in "Tiger II". Page 4 stays empty because page 3 already holds the Tiger.
TEST_F(InfoTexts, AnElementKeepsItsFirstPageAndAUnitItsLast) {
  AddLand({10, 10}, {10, 10}, kSideAxis);
  const UnitId division = AddDivision(kSideAxis, {10, 10});
  const ElementId tiger = AddElement("Tiger");
  const ElementId panzer = AddElement("Pz IV");
  AddElement("Tiger II");
  folder.Write("dat/info/unitInfo.csv", "id\n1,Division*,,1\n2,Infantry*,,1\n");
  folder.Write("dat/info/groundInfo.csv", "id\n3,IV*;Tiger;Pz*,,1\n4,Tiger,,1\n");
  LoadInfoTexts();

  gGame.side = kSideSoviet;
  // For the other side the page lists nothing and claims nothing, so the Axis can still build it
  // afterwards.
  BuildInfoLists(3);
  EXPECT_THAT(gInfoTexts[3].matches, IsEmpty());
  gGame.side = kSideAxis;
  for (const int page : {1, 2, 3, 4}) BuildInfoLists(page);
  EXPECT_EQ(gUnits[division].infoLink, 2);
  EXPECT_THAT(gInfoTexts[3].matches, ElementsAre(tiger, panzer, panzer));
  EXPECT_THAT(gInfoTexts[4].matches, IsEmpty());
  // Shown again, a page finds the objects that it claimed the first time.
  BuildInfoLists(3);
  EXPECT_THAT(gInfoTexts[3].matches, ElementsAre(tiger, panzer, panzer));
  LoadInfoTexts();
  EXPECT_EQ(gGroundElements[tiger].infoLink, 0);
}

// Page numbers follow the loading order, not the ids: the device page comes before the aircraft
// page.
TEST_F(InfoTexts, FightersAndAircraftCannonsFindTheirPages) {
  const AircraftId fighter = AddAircraft("Bf 109F", kAircraftFighter);
  const DeviceId cannon = AddDevice("MG 151", kDeviceAircraftCannon);
  folder.Write("dat/info/deviceInfo.csv", "id\n1,MG 151,,1\n");
  folder.Write("dat/info/aircraftInfo.csv", "id\n2,Bf 109*,,1\n");
  LoadInfoTexts();
  gGame.side = kSideAxis;
  BuildInfoLists(1);
  BuildInfoLists(2);
  EXPECT_THAT(gInfoTexts[1].matches, ElementsAre(cannon));
  EXPECT_THAT(gInfoTexts[2].matches, ElementsAre(fighter));
}

}  // namespace
}  // namespace qv
