#pragma once

#include <vector>

#include "game/air/directive.h"

// What the air directives of the side in play have done this turn, as the air execution panel and the air directive
// summary show it.

namespace qv {

struct DirectiveResults {
  int battles = 0;
  int sorties = 0;
  int losses = 0;
  int enemyLosses = 0;

  DirectiveResults& operator+=(const DirectiveResults& other);
};

// The directives whose air HQ belongs to the side in play, by number.
std::vector<DirectiveId> SideInPlayDirectives();

// The directive's battles, and its sorties, losses and enemy air losses over the days of the turn.
DirectiveResults TurnResults(DirectiveId id);

}  // namespace qv
