#include "game/ai/operations/attack_candidates.h"

namespace qv {

Array<AttackCandidate, kMostAttackCandidates> gAttackCandidates{};
UnitId gCurrentAttackHq = 0;

}  // namespace qv
