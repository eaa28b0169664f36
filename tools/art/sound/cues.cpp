// The sounds that content/theme/qfgamedata.txt names.
#include "art/families.h"
#include "art/output.h"
#include "art/sound/track.h"

namespace qv::art {
namespace {

// The chain returns a reference to the temporary track, which is copied into the result before the
// temporary dies.
Track Click() { return Track(0.05).Noise({0, 0.0005, 0.003, 0.6}, 4000).Note({0, 0.0005, 0.007}, 1100, 700); }

Track March() {
  constexpr int kMen = 5;
  Track track(1.1);
  Dice dice("march");
  for (const double step : {0.0, 0.36, 0.72}) {
    for (int man = 0; man < kMen; ++man) {
      // The men fall up to 0.05 s out of step. The last footfall starts by 0.77 s, before Wav()
      // begins its fade at 0.825 s, three quarters of the way through.
      const double start = step + dice.Real(0, 0.05);
      track.Noise({start, 0.004, 0.025}, 260).Noise({start, 0.01, 0.04, 0.15}, 2200);
    }
  }
  return track;
}

Track Hooves() {
  Track track(1.1);
  for (const double stride : {0.0, 0.34, 0.68}) {
    // Gaps of 0.08, 0.09 and then 0.17 s to the next stride make the gallop. The first pair spells
    // out its type so that the others can be deduced.
    for (const auto& [beat, pitch] : {std::pair{0.0, 520.0}, {0.08, 430.0}, {0.17, 340.0}}) {
      track.Note({stride + beat, 0.001, 0.012}, pitch, 0.7 * pitch).Noise({stride + beat, 0.002, 0.02, 0.8}, 700);
    }
  }
  return track;
}

// The overtones and the rattle carry an engine on small speakers, which play little of its low hum.
Track Engine(double pitch) {
  // The pitch holds during the attack, then climbs as the note decays: from 52 it heads for 72.8
  // and has reached about 66 at the end. The second voice, 7% higher, beats against the first some
  // 3.6 times a second at the start.
  return Track(1.1)
      .Note({0, 0.2, 0.8, 0.6}, pitch, 1.4 * pitch, 20)
      .Note({0, 0.25, 0.7, 0.3}, 1.07 * pitch, 1.3 * pitch, 12)
      .Noise({0, 0.2, 0.7, 0.7}, 220)
      .Noise({0, 0.15, 0.7, 0.25}, 1400);
}

Track Tracks() {
  Track track = Engine(34);
  for (int link = 1; link < 14; ++link) track.Noise({0.07 * link, 0.001, 0.012, 0.45}, link % 2 ? 3000 : 1600);
  return track;
}

Track Train() {
  Track track(1.3);
  for (int puff = 0; puff < 8; ++puff) track.Noise({0.15 * puff, 0.012, 0.05, puff % 4 ? 0.6 : 1}, 1300);
  return track.Noise({0, 0.2, 1, 0.5}, 120);
}

// Brakes squeal and steam blows off as a train stops to unload.
Track Halt() {
  return Track(1.3)
      .Note({0, 0.03, 0.3, 0.3}, 1900, 1750, 3)
      .Noise({0, 0.01, 0.2, 0.5}, 600)
      .Noise({0.25, 0.08, 0.45, 0.9}, 6000);
}

Track Ship() { return Track(1.4).Noise({0, 0.45, 0.45}, 800).Note({0, 0.3, 1, 0.25}, 42, 42, 4); }

Track Horn() { return Track(1.1).Note({0, 0.1, 1.2}, 110, 108, 8).Note({0, 0.14, 1.2, 0.6}, 139, 137, 6); }

Track& Boom(Track& track, double start, double pitch, double decay) {
  return track.Noise({start, 0.001, 0.02, 0.7}, 2500)
      .Noise({start, 0.004, decay, 1.6}, 3 * pitch)
      .Note({start, 0.002, decay / 2, 0.7}, pitch, pitch / 2);
}

// The echo must follow the last Boom, as it repeats what is already mixed in. It feeds on itself:
// a shot at 0 returns at 0.21 s with 0.22 of its level and at 0.42 s with 0.048. Noise that a
// caller adds afterwards has no echo.
Track Guns(std::initializer_list<double> shots, double pitch, double decay) {
  Track track(1.2);
  for (const double start : shots) Boom(track, start, pitch, decay);
  return track.Echo(0.21, 0.22);
}

Track SmallArms(std::initializer_list<double> shots) {
  Track track(0.9);
  for (const double start : shots) track.Noise({start, 0.0005, 0.014}, 3200).Noise({start, 0.001, 0.03, 0.8}, 450);
  return track.Echo(0.13, 0.25);
}

// Wav() brings each track to the same loudness, so the levels above set only the balance within a
// sound, not how loud it is beside the others.
void SaveSound(const Track& track, const std::string& name) { SaveData(track.Wav(), "sound/" + name + ".wav"); }

}  // namespace

void MakeSounds() {
  SaveSound(Click(), "click");
  SaveSound(March(), "march");
  SaveSound(Hooves(), "hooves");
  SaveSound(Engine(52), "trucks");
  SaveSound(Tracks(), "tracks");
  SaveSound(Train(), "train");
  SaveSound(Halt(), "halt");
  SaveSound(Ship(), "ship");
  SaveSound(Horn(), "horn");
  SaveSound(Guns({0}, 110, 0.16), "field_gun");
  SaveSound(Guns({0}, 70, 0.28), "howitzer");
  SaveSound(Guns({0, 0.16, 0.37}, 90, 0.15), "salvo");
  SaveSound(Guns({0}, 60, 0.3).Noise({0.02, 0.05, 0.25, 0.3}, 1800), "shell_burst");
  // Shots 0.075 s apart make 800 rounds a minute.
  SaveSound(SmallArms({0, 0.075, 0.15, 0.225, 0.3, 0.375, 0.45}), "machine_gun");
  SaveSound(SmallArms({0, 0.11, 0.16, 0.34, 0.52}), "rifles");
}

}  // namespace qv::art
