#include "game/ai/air/air_command_kinds.h"

#include <gtest/gtest.h>

#include <string>

#include "game/data/game_record.h"
#include "support/aog_fixture.h"

namespace qv {
namespace {

class AirCommandKinds : public AogTest {};

// The kinds that the unit abbreviations alone would misread: a night fighter wing holds a fighter wing's "JG", a
// mixed division used to read as ground attack, and a front's recon regiment as a command.
TEST_F(AirCommandKinds, TheNameWordsTellEveryKind) {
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
  };
  for (const auto& [name, kind] : cases) {
    EXPECT_EQ(ClassifyAirCommand(AddAirDiv(name, kLowLevel)), kind) << std::string(name.begin(), name.end());
  }
  EXPECT_EQ(ClassifyAirCommand(0), kAirCommandHeadquarters);
}

}  // namespace
}  // namespace qv
