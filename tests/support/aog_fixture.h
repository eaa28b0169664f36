#pragma once

#include <string>
#include <vector>

#include "game/air/aog/air_div.h"
#include "game/air/directive.h"
#include "game/data/log_category.h"
#include "support/game_fixture.h"

namespace qv {

// A game with Axis land from (10, 10) to (60, 40), Soviet land east of it up to column 90, and builders for the
// organisation of the air forces.
class AogTest : public GameTest {
 protected:
  static constexpr int kLowLevel = 3;

  AogTest();

  static airDiv_c& Div(AirDivId id) { return gAirDivs.divs[id]; }

  // An air base of size 2, which holds 200 aircraft, at a new city.
  static UnitId AddAirfield(std::string_view name, Hex hex, Side side = kSideAxis);
  // An AOG of its parent's side, else of `side`.
  static AirDivId AddAirDiv(std::u16string_view name, int level, AirDivId parent = 0, Side side = kSideAxis);
  // An army-level AOG with an air HQ of the same name.
  static AirDivId AddAirArmy(std::string_view name, Hex hex, Side side = kSideAxis);
  // A group of 4 ready planes, authorised 40, in the AOG unless that is 0.
  static AirGroupId AddGroupTo(AirDivId div, std::string_view name, AircraftId model, UnitId base);
  // A directive of the AOG's HQ, with no groups.
  static DirectiveId AddDirective(AirDivId owner, AirDirectiveType type = kDirectiveGroundAttack);

  // The lines of one category of the game log, which are then taken out of it.
  static std::vector<std::u16string> TakeLog(LogCategory category);

  const AircraftId fighter = AddAircraft("Fighter");
  const AircraftId bomber = AddAircraft("Bomber", kAircraftLevelBomber);
};

}  // namespace qv
