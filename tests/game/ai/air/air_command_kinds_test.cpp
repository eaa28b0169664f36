/*
 * Checks how an air command's name decides its kind and which air groups suit it. Both tests run
 * through a table and build fresh records for each row, so no row depends on another.
 * ClassifyAirCommand is tested on the name alone, and AirGroupFitsAirCommand on the command's name
 * together with the group's name and its aircraft's role.
 */
#include "game/ai/air/air_command_kinds.h"

#include <gtest/gtest.h>

#include <string>

#include "game/data/aircraft.h"
#include "game/data/game_record.h"
#include "support/aog_fixture.h"

namespace qv {
namespace {

class AirCommandKinds : public AogTest {};

// The kinds that the unit abbreviations alone would misread: a night fighter wing holds a fighter wing's "JG", a
// mixed division used to read as ground attack, and a front's recon regiment as a command.
TEST_F(AirCommandKinds, TheNameWordsTellEveryKind) {
  // Several names fit two kinds, and the table fixes which one wins: 6 IAK PVO is air defence and
  // not fighter, Baltic Fleet Recon is recon and not naval, and Moscow Air Command is air defence
  // where the Western and Leningrad ones are headquarters.
  const struct {
    std::u16string name;
    int kind;
  } cases[] = {
      {u"Luftflotte 2", kAirCommandHeadquarters},
      {u"4 GIAD", kAirCommandFighter},
      {u"3 SAD", kAirCommandMixed},
      {u"StG 2", kAirCommandGroundAttack},
      {u"KG 55", kAirCommandBomber},
      {u"1 GAD DD", kAirCommandLongRange},
      {u"8 KBF", kAirCommandNaval},
      {u"6 IAK PVO", kAirCommandAirDefence},
      {u"NAGr 2", kAirCommandRecon},
      {u"Western Recon", kAirCommandRecon},
      {u"Western Air Command", kAirCommandHeadquarters},
      {u"NJG 1", kAirCommandNightFighter},
      {u"ZG 26", kAirCommandHeavyFighter},
      {u"9 NBAD", kAirCommandNightBomber},
      {u"KGr zbV 172", kAirCommandTransport},
      {u"1 Transport Air Division", kAirCommandTransport},
      {u"Western Air Command", kAirCommandHeadquarters},
      {u"Leningrad Air Command", kAirCommandHeadquarters},
      {u"Moscow Air Command", kAirCommandAirDefence},
      {u"PVO Air Command", kAirCommandAirDefence},
      {u"Long Range Air Command", kAirCommandLongRange},
      {u"18th Air Army", kAirCommandLongRange},
      {u"Baltic Fleet Air Command", kAirCommandNaval},
      {u"Baltic Fleet Recon", kAirCommandRecon},
  };
  for (const auto& [name, kind] : cases) {
    // Level, side and parent are the same for all rows, so the name alone makes the difference.
    // The names are plain ASCII, which lets the message narrow them character by character.
    EXPECT_EQ(ClassifyAirCommand(AddAirDiv(name, kLowLevel)), kind) << std::string(name.begin(), name.end());
  }
  // Index 0 stands for no AOG and still gets a kind.
  EXPECT_EQ(ClassifyAirCommand(0), kAirCommandHeadquarters);
}

// A group suits a command by its aircraft's role, and the special commands, which gather from the whole side, by the
// group's name as well.
TEST_F(AirCommandKinds, AGroupFitsByItsRoleAndTheSpecialCommandsByItsName) {
  // For the special commands the name and the role must both suit: Moscow Air Command refuses 1
  // IAP for its name and 9 BAP PVO for its role, but takes 8 IAP PVO. A patrol group such as 14
  // MRAP joins a fleet's command without naming a fleet, yet 16 MRAP ChF is refused by the Baltic
  // one because it names the other fleet.
  const struct {
    std::u16string command;
    std::string group;
    int role;
    bool fits;
  } cases[] = {
      {u"Western Air Command", "1 IAP", kAircraftFighter, true},
      {u"Western Air Command", "2 ORAE", kAircraftRecon, true},
      {u"Western Air Command", "3 TAP", kAircraftTransport, true},
      {u"43 IAD", "1 IAP", kAircraftFighter, true},
      {u"43 IAD", "4 BAP", kAircraftLevelBomber, false},
      {u"9 SAD", "4 BAP", kAircraftLevelBomber, true},
      {u"9 SAD", "2 ORAE", kAircraftRecon, false},
      {u"224 ShAD", "5 ShAP", kAircraftTacticalBomber, true},
      {u"224 ShAD", "1 IAP", kAircraftFighter, false},
      {u"12 BAD", "6 BAP", kAircraftTacticalBomber, true},
      {u"12 BAD", "1 IAP", kAircraftFighter, false},
      {u"208 NBAD", "7 NBAP", kAircraftTacticalBomber, true},
      {u"Heavy Transport", "3 TAP", kAircraftTransport, true},
      {u"Heavy Transport", "4 BAP", kAircraftLevelBomber, false},
      {u"Moscow Air Command", "1 IAP", kAircraftFighter, false},
      {u"Moscow Air Command", "8 IAP PVO", kAircraftFighter, true},
      {u"Moscow Air Command", "9 BAP PVO", kAircraftLevelBomber, false},
      {u"Long Range Air Command", "4 BAP", kAircraftLevelBomber, false},
      {u"Long Range Air Command", "10 DBAP", kAircraftLevelBomber, true},
      {u"Long Range Air Command", "11 GAP DD", kAircraftLevelBomber, true},
      {u"Long Range Air Command", "12 DBAP", kAircraftFighter, false},
      {u"40 DBAD", "10 DBAP", kAircraftLevelBomber, true},
      {u"Baltic Fleet Air Command", "1 IAP", kAircraftFighter, false},
      {u"Baltic Fleet Air Command", "13 IAP KBF", kAircraftFighter, true},
      {u"Baltic Fleet Air Command", "14 MRAP", kAircraftPatrol, true},
      {u"Baltic Fleet Air Command", "15 IAP ChF", kAircraftFighter, false},
      {u"Baltic Fleet Air Command", "16 MRAP ChF", kAircraftPatrol, false},
      {u"Black Sea Fleet Air Command", "15 IAP ChF", kAircraftFighter, true},
      {u"Black Sea Fleet Air Command", "13 IAP KBF", kAircraftFighter, false},
      {u"61 IAB KBF", "13 IAP KBF", kAircraftFighter, true},
      {u"61 IAB KBF", "15 IAP ChF", kAircraftFighter, false},
  };
  const UnitId base = AddAirfield("Pole", {80, 20}, kSideSoviet);
  for (const auto& [command, name, role, fits] : cases) {
    const AirDivId aog = AddAirDiv(command, kLowLevel, 0, kSideSoviet);
    // The group is never put into the AOG, so the answer cannot come from an existing attachment.
    // Each row gets its own aircraft model because the role belongs to the model and not to the
    // group.
    const AirGroupId group = AddAirGroup(name, AddAircraft("Model", role, kNationSovietUnion), base);
    EXPECT_EQ(AirGroupFitsAirCommand(group, aog), fits)
        << name << " in " << std::string(command.begin(), command.end());
  }
}

}  // namespace
}  // namespace qv
