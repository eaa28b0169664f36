/*
 * Picks the sound cue for a marching unit and hands cues to the frontend; one flag keeps
 * PlayMoveSoundOnce silent after its first cue until RearmMoveSound clears it.
 */
#include "game/rules/move/move_sounds.h"

#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/frontend.h"

namespace qv {
namespace {

constexpr int kMovingSubGroup = 1;
constexpr int kSoundVariant = 8;

bool gMoveSoundPlayed = false;

}  // namespace

MoveSound GroundMoveSound(UnitId id) {
  const unit_s& unit = gUnits[id];
  const int type = ToeOf(unit).type;
  // The order of the tests matters: a headquarters gets trucks even when motorized, and motorized
  // guns get tracks.
  if (type == kToeTypeMotorizedInfantry || unit.hq > 0) return MoveSound::Trucks;
  if (unit.motorized > 0) return MoveSound::Tracks;
  if (type == kToeTypeCavalry) return MoveSound::Horses;
  const bool guns = type == kToeTypeArtillery || type == kToeTypeAntiTank || type == kToeTypeAntiAircraft;
  return guns ? MoveSound::TowedGuns : MoveSound::Marching;
}

void PlayMoveSound(MoveSound sound) {
  if (!gGame.quietMove) gFrontend->PlaySoundCue(static_cast<int>(sound), kMovingSubGroup, kSoundVariant);
}

void PlayMoveSoundOnce(MoveSound sound) {
  // A quiet move leaves before the flag is set, so it doesn't use up the one sound.
  if (gMoveSoundPlayed || gGame.quietMove) return;
  gMoveSoundPlayed = true;
  PlayMoveSound(sound);
}

void RearmMoveSound() { gMoveSoundPlayed = false; }

}  // namespace qv
