#pragma once

#include <optional>
#include <string>

#include "game/data/game_codes.h"
#include "game/data/ids.h"

namespace qv {

// Whether a unit may be put into reserve.
bool CanSetUnitReserve(UnitId unit);
// The status that lists show: the stored one, or one derived from the unit's schedule and condition.
UnitStatus GetUnitStatusCode(UnitId unit);
// "Ready", "Refit" and so on.
std::u16string_view UnitStatusName(UnitStatus status);
// Whether the player may not change a unit's status.
bool IsUnitStatusLocked(UnitId unit);
// The status code that the unit's button shows, stored or derived; nothing when it has no button.
std::optional<int> ShownUnitStatus(UnitId unit);
// "READY", "REFIT" and so on.
std::u16string UnitStatusText(int status);
// Steps a unit from no status to refit, to reserve if it may, and back.
void CycleUnitStatus(UnitId unit);
// Puts a unit of the east front forces on refit, or takes it off.
void ToggleEastFrontRefit(UnitId unit);

// The admin points for mobilising a static unit: the most it can cost when `fixed`, else a draw up to that.
int UnitStepsOf50(UnitId unit, bool fixed);
// Asks the player, then gives a static unit its vehicles and movement back; false when it stays static.
bool MobilizeStaticUnit(UnitId unit);
// Asks the player, then trades the unit's vehicles and movement for admin points; false when it stays mobile.
bool SetUnitStatic(UnitId unit);

// Which of those two orders the unit can be given now.
enum class StaticOrder { None, SetStatic, Mobilize };
StaticOrder OfferedStaticOrder(UnitId unit);

}  // namespace qv
