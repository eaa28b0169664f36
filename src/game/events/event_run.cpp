/*
 * Tries the events in index order against phase, active flag, dates, conditions and rest period,
 * and then rolls for them. Outside the editor a pass stamps the turn, and a one-time event is
 * switched off whether it passes or fails the roll. Actions take effect at once, so an event can
 * change what later ones in the same run find.
 */
#include "game/events/event_run.h"

#include "engine/random.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/events/actions.h"
#include "game/events/conditions.h"
#include "game/events/region_control.h"
#include "game/log/game_log.h"
#include "game/state/run_flags.h"

namespace qv {
namespace {

bool IsWithinDates(const gameEvent_s& event) {
  // The expiry day is already too late, while the start day counts.
  if (event.evYearExpire > 0 && !DateIsBefore(event.evYearExpire, event.evMonthExpire, event.evDayExpire)) return false;
  return event.evYear < 1 || !DateIsBefore(event.evYear, event.evMonth, event.evDay);
}

bool Recurs(const gameEvent_s& event) { return event.evReccur > 0; }

bool HasRested(const gameEvent_s& event) {
  // With evReccur 4 and a last run in turn 10, turn 13 is too early and turn 14 will do.
  return !Recurs(event) || gGame.turn - std::int64_t{event.evTurnHappend} >= event.evReccur;
}

bool PassesRoll(const gameEvent_s& event) { return event.evProbabilty < 1 || RandomBelow(100) < event.evProbabilty; }

void Happen(gameEvent_s& event) {
  ApplyEventActions(event);
  // In the editor the actions are applied, but the event is neither switched off nor stamped here.
  if (gEditorActive) return;
  if (!Recurs(event)) event.evActive = false;
  event.evTurnHappend = gGame.turn;
}

void Lapse(gameEvent_s& event) {
  event.evActive = false;
  event.evTurnHappend = -gGame.turn;
  AddGameEvent(LogCategory::Debug, u"TURN %d. RUN EVENT: %s. Failed probability check.", gGame.turn, event.title);
}

}  // namespace

void RunGameEvents(EventCheckPhase phase) {
  for (const int index : IdRange(0, gGameEvents.size())) {
    gameEvent_s& event = gGameEvents[index];
    if (event.checkPhase != phase || !event.evActive || !IsWithinDates(event)) continue;
    // An earlier event's actions may have changed who holds a region, so remembered surveys are
    // dropped before the conditions are evaluated.
    ForgetMapRegionStates();
    if (!EvaluateEventConditions(event) || !HasRested(event)) continue;
    gCurrentEventIndex = index;
    // A recurring event that fails is left untouched and may roll again at a later run of its
    // phase.
    if (PassesRoll(event)) {
      Happen(event);
    } else if (!Recurs(event)) {
      Lapse(event);
    }
  }
}

}  // namespace qv
