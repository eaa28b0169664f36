#pragma once

#include <string>
#include <vector>

#include "art/paint/dice.h"

namespace qv::art {

// When a sound starts and how it swells and dies away, in seconds.
struct Envelope {
  double start = 0;
  double attack = 0.001;
  double decay = 0.1;  // to about a third
  double level = 1;
};

// A short mono recording that sounds are mixed into.
class Track {
 public:
  explicit Track(double seconds);

  // Noise with little left above `cutoff` hertz.
  Track& Noise(Envelope envelope, double cutoff);
  // A note that glides between two pitches as it decays, with overtones that weaken as in a sawtooth.
  Track& Note(Envelope envelope, double fromPitch, double toPitch, int harmonics = 1);
  // Mixes in ever fainter repeats of what is there.
  Track& Echo(double delay, double level);

  // A 16-bit WAV file, brought to a common loudness and faded at its end.
  std::string Wav() const;

 private:
  template <typename Source>
  Track& Add(Envelope envelope, Source source);

  std::vector<double> samples_;
  Dice dice_{"noise"};
};

}  // namespace qv::art
