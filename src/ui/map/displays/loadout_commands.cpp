/*
 * Changes the load-out of the air group in `gSelectedAirGroup` and can spread it to other groups.
 * `SelectLoadout` stores the choice at once; the scope commands differ just in the scope and the
 * name they put in the question, and share `OfferToCopyLoadout`, which copies only after a yes.
 * The selection has to point at a real group before any of them runs.
 */
#include "ui/map/displays/loadout_commands.h"

#include "engine/gui/panels.h"
#include "game/air/aog/membership.h"
#include "game/air/directive.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/names.h"
#include "game/data/unit.h"
#include "game/orders/air_group_orders.h"
#include "game/state/selection.h"
#include "game/window_keys.h"
#include "ui/dialogs/message_box.h"

namespace qv {
namespace {

const airGroup_s& Group() { return gAirGroups[gSelectedAirGroup]; }

// The question names the aircraft model and then the scope.
template <class... Names>
void OfferToCopyLoadout(LoadoutScope scope, const char16_t* question, const Names&... names) {
  if (ShowMessage(question, gAircraft.get(Group().airType).name, names...)) CopyLoadout(gSelectedAirGroup, scope);
  // Paints the map over the place of the question.
  OpenPanel(kWindowMap);
  RedrawAllWindows();
  ClosePanel(kWindowMap);
}

}  // namespace

void SelectLoadout(int loadout) {
  // The field is a signed byte, wide enough for the range -1 to 5.
  gAirGroups[gSelectedAirGroup].curWS = static_cast<std::int8_t>(loadout);
  InvalidateWindow(kWindowMultiPurpose);
}

void SetLoadoutForAirBase() {
  OfferToCopyLoadout(LoadoutScope::AirBase, u"Set loadout to all~%s in~%s air base?", gUnits.get(Group().base).name);
}

void SetLoadoutForDirective() {
  // A group without a task (0 or less) has no directive record to read, so the question uses the
  // type name for `kDirectiveNone`.
  const int type = Group().airTask > 0 ? gAirTask.get(Group().airTask).type : kDirectiveNone;
  OfferToCopyLoadout(LoadoutScope::Directive, u"Set loadout to all~%s in~%s air directive?",
                     AirDirectiveTypeName(type));
}

void SetLoadoutForHq() {
  OfferToCopyLoadout(LoadoutScope::Hq, u"Set loadout to all~%s in~%s?",
                     gUnits.get(GetAirGroupHq(gSelectedAirGroup)).name);
}

void SetLoadoutForAirForce() {
  OfferToCopyLoadout(LoadoutScope::AirForce, u"Set loadout to all~%s in~%s Air Force?", gSideNames[Group().player]);
}

}  // namespace qv
