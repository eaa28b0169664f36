#include "game/ai/operations/attack_candidates.h"

namespace qv {

Table<AttackCandidate, kMostAttackCandidates> gAttackCandidates;
int gAttackCandidateCount = 0;
bool gSovietFrontAttackRunning = false;

void ClearAttackCandidates() {
  for (int i = 0; i < gAttackCandidateCount; ++i) gAttackCandidates[i] = {};
  gAttackCandidateCount = 0;
}

bool AddAttackCandidate(const AttackCandidate& candidate) {
  if (gAttackCandidateCount >= kMostAttackCandidates) return false;
  gAttackCandidates[gAttackCandidateCount++] = candidate;
  return true;
}

void DropWeakestRankedCandidate(int count) {
  AttackCandidate* weakest = nullptr;
  for (int i = 0; i < count && i < gAttackCandidateCount; ++i) {
    AttackCandidate& entry = gAttackCandidates[i];
    if (entry.rank > 0 && (weakest == nullptr || entry.value < weakest->value)) weakest = &entry;
  }
  if (weakest != nullptr) weakest->rank = 0;
}

}  // namespace qv
