#pragma once

// Pincer assaults on the weak points of the enemy line, for the side to move; the result is always 0.
namespace qv {

int AssaultEnemyWeakPoints();

}  // namespace qv
