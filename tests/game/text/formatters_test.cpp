/*
 * Checks the text that the formatters produce for dates, numbers, unit names, codes, commitments,
 * loadouts and CSV fields, mostly at the edges of their input. Tests that format game objects
 * first place them in the global tables, because the formatters look them up by id.
 */
#include <climits>

#include "game/state/run_flags.h"
#include "game/text/air_text.h"
#include "game/text/csv_text.h"
#include "game/text/names.h"
#include "game/text/number_text.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

using FormattersTest = GameTest;

TEST_F(FormattersTest, DateOfATurnCrossesMonthsAndYears) {
  // The expected dates place turn 50 on 3 March, with seven days to a turn. Turn 49 is 25 February
  // because 1944 is a leap year, and turn 41, 63 days back, is 31 December.
  SetDate(1944, 3, 3);
  EXPECT_EQ(FormatGameDate(50, DateForm::MonthYear), u"Mar-1944");
  EXPECT_EQ(FormatGameDate(49, DateForm::Full), u"25-Feb-1944");
  EXPECT_EQ(FormatGameDate(41, DateForm::Short), u"31-Dec-43");
  EXPECT_EQ(FormatGameDate(94, DateForm::Short), u"5-Jan-45");
  EXPECT_EQ(FormatGameDate(54, DateForm::MonthShortYear), u"Mar-44");
}

TEST_F(FormattersTest, NumbersAndOrdinals) {
  EXPECT_EQ(FormatNumberGrouped(1000), u"1,000");
  EXPECT_EQ(FormatNumberGrouped(-123), u"-123");
  // INT_MIN has no positive counterpart in an int, so its digits cannot come from a plain change
  // of sign. The next two values do not fit 32 bits at all.
  EXPECT_EQ(FormatNumberGrouped(INT_MIN), u"-2,147,483,648");
  EXPECT_EQ(FormatNumberGrouped(4'162'480'000), u"4,162,480,000");
  EXPECT_EQ(FormatNumberGrouped(-4'162'480'000), u"-4,162,480,000");
  // The hex is packed as x * 1000 + y, so 45123 splits into 45 and 123.
  EXPECT_EQ(FormatPackedHex(45'123), u"( 45,123 )");
  // A suffix goes only when it follows a digit, so the leading "st" stays, as does "nt", which is
  // no ordinal ending.
  EXPECT_EQ(StripOrdinalSuffixes(u"st1 2nd 1nt 23rd"), u"st1 2 1nt 23");
  EXPECT_EQ(ReplaceFirstSubstring(std::string(5000, '-') + "ab-ab", "ab", "x"), std::string(5000, '-') + "x-ab");
}

TEST_F(FormattersTest, HigherHqMayBeAUnitACityOrNothing) {
  const UnitId unit = AddDivision(kSideSoviet, {});
  EXPECT_EQ(FormatUnitName(unit), u"104th Rifle Division");
  EXPECT_EQ(FormatUnitName(AddHq("Stavka", kSideSoviet, {})), u"Stavka");
  EXPECT_EQ(FormatUnitName(LocationOfCity(AddCity("Minsk", {10, 10}, kSideSoviet))), u"Minsk");
  // Zero, a negative id and one far too large all give a dash.
  for (UnitId none : {0, -1, 30'000}) EXPECT_EQ(FormatUnitName(none), u"-");
  EXPECT_EQ(FormatUnitNameIfKnown(unit), u"-");
  // The editor knows each side's units, so the dash turns into a name, here the short form without
  // the formation type.
  gEditorActive = true;
  EXPECT_EQ(FormatUnitNameIfKnown(unit), u"104th");
}

TEST_F(FormattersTest, CodesBeyondTheirTables) {
  // Each formatter has its own fallback for a code outside its table: a regiment, a division sign,
  // day only or an empty text.
  EXPECT_EQ(FormatUnitSizeName(9), u"Regiment (III)");
  EXPECT_EQ(FormatUnitSizeSymbol(-3), u"XX");
  EXPECT_EQ(FormatAirGroupMission(9), u"Day Only");
  EXPECT_EQ(FormatAirMissionName(12), u"");
  EXPECT_EQ(FormatAirDivTypeCode(2), u"FTR ");
}

TEST_F(FormattersTest, CommitmentsStopAtTheLimit) {
  // The slot with turn 0 and the one without a box are left out. A limit of 0 shows both remaining
  // entries, while 2 stops after the first and adds dots.
  gUnits[1].withTurn = {12, 0, 30, 40};
  gUnits[1].withDest = {kDestinationDisband, 0, kDestinationRemove, kDestinationNoBox};
  EXPECT_EQ(FormatUnitBoxCommitments(1, 0), u"  12Dis  30Rem");
  EXPECT_EQ(FormatUnitBoxCommitments(1, 2), u"  12Dis..");
}

TEST_F(FormattersTest, LoadoutListsWeaponsUpToTheFirstGap) {
  const AircraftId model = AddAircraft("Bf 109");
  weaponSet_s& loadout = gAircraft[model].ws[0];
  // Slot 1 stays empty, which ends the list, so the same gun in slot 2 is not shown.
  loadout.wpn[0] = loadout.wpn[2] = AddDevice("MG 17");
  loadout.wpnNum[0] = 2;
  loadout.wpnFace[0] = 11;
  const AirGroupId group = AddAirGroup("I./JG 52", model, 0, 0);
  EXPECT_EQ(FormatAirGroupLoadout(group), u"Auto:~ 2 x MG 17  Int");
  gAirGroups[group].curWS = -1;
  EXPECT_EQ(FormatAirGroupLoadout(group), u"None -");
}

TEST_F(FormattersTest, LineBreaksInsideQuotesBecomeMarkers) {
  // Inside quotes \r and \n each become a marker, hence two of them. Outside, the pair ends the
  // line and is skipped, so the next read starts at "d" and the third finds nothing.
  const std::u16string_view text = u"a,\"b\r\nc\"\r\nd";
  std::size_t position = 0;
  std::u16string line;
  ASSERT_TRUE(ReadQuotedField(text, position, line));
  EXPECT_EQ(line, u"a,\"b<cr><cr>c\"");
  ASSERT_TRUE(ReadQuotedField(text, position, line));
  EXPECT_EQ(line, u"d");
  EXPECT_FALSE(ReadQuotedField(text, position, line));
}

}  // namespace
}  // namespace qv
