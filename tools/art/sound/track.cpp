#include "art/sound/track.h"

#include <algorithm>
#include <cmath>

#include "art/paint/geometry.h"

namespace qv::art {
namespace {

// The rate that the game mixes at, so that nothing is resampled on the way.
constexpr int kSampleRate = 44100;
constexpr int kSampleBytes = 2;
constexpr double kFullScale = 32767;
constexpr double kFadedShare = 0.25;

// Every sound is brought to one loudness: that of its loudest twentieth of a second, as a share of full scale.
// The cue table then sets how loud each plays. Loudness is measured above the deep bass, which small speakers do not
// play and ears hardly hear, so that engines and guns are not left quieter than footsteps.
constexpr double kLoudness = 0.126;  // -18 dB
constexpr double kLoudnessWindow = 0.05;
constexpr double kHeardFrom = 150;  // hertz
// Sharp peaks above the knee are rounded off below the ceiling, so that nothing clips.
constexpr double kKnee = 0.6;
constexpr double kCeiling = 0.89;  // -1 dB
// What a DC blocker keeps of the last output: a cut-off of about 17 Hz.
constexpr double kDcBlock = 0.995;

size_t SampleAt(double seconds) { return static_cast<size_t>(seconds * kSampleRate); }

std::string LittleEndian(size_t value, int bytes) {
  std::string result;
  for (int i = 0; i < bytes; ++i) result += static_cast<char>(value >> 8 * i);
  return result;
}

std::string Chunk(const std::string& tag, const std::string& body) { return tag + LittleEndian(body.size(), 4) + body; }

std::string FormatChunk() {
  constexpr int kPcm = 1;
  constexpr int kChannels = 1;
  return Chunk("fmt ", LittleEndian(kPcm, 2) + LittleEndian(kChannels, 2) + LittleEndian(kSampleRate, 4) +
                           LittleEndian(kSampleRate * kSampleBytes, 4) + LittleEndian(kSampleBytes, 2) +
                           LittleEndian(8 * kSampleBytes, 2));
}

// The highest root mean square over any window of that length.
double LoudestWindow(const std::vector<double>& samples) {
  const size_t window = std::max<size_t>(1, SampleAt(kLoudnessWindow));
  double sum = 0;
  double loudest = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    sum += samples[i] * samples[i];
    if (i >= window) sum -= samples[i - window] * samples[i - window];
    loudest = std::max(loudest, sum);
  }
  return std::sqrt(loudest / static_cast<double>(std::min(window, samples.size())));
}

// Leaves quiet samples as they are and bends louder ones smoothly towards the ceiling.
double RoundOffPeak(double sample) {
  const double size = std::abs(sample);
  if (size <= kKnee) return sample;
  return std::copysign(kKnee + (kCeiling - kKnee) * std::tanh((size - kKnee) / (kCeiling - kKnee)), sample);
}

// A first-order high-pass filter that keeps this share of its last output.
std::vector<double> HighPassed(const std::vector<double>& samples, double keep) {
  std::vector<double> result(samples.size());
  double previousIn = 0;
  double previousOut = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    previousOut = keep * (previousOut + samples[i] - previousIn);
    previousIn = samples[i];
    result[i] = previousOut;
  }
  return result;
}

std::vector<double> WithoutDc(const std::vector<double>& samples) { return HighPassed(samples, kDcBlock); }

// What is left once the deep bass is taken away, twice over for a steeper slope.
std::vector<double> HeardPart(const std::vector<double>& samples) {
  const double keep = 1 / (1 + 2 * kPi * kHeardFrom / kSampleRate);
  return HighPassed(HighPassed(samples, keep), keep);
}

}  // namespace

Track::Track(double seconds) : samples_(SampleAt(seconds)) {}

// `source` is given how much of the decay is still to come, from 1 to 0.
template <typename Source>
Track& Track::Add(Envelope envelope, Source source) {
  const size_t first = SampleAt(envelope.start);
  for (size_t i = first; i < samples_.size(); ++i) {
    const double time = static_cast<double>(i - first) / kSampleRate;
    const double left = std::exp(-std::max(0.0, time - envelope.attack) / envelope.decay);
    samples_[i] += envelope.level * std::min(1.0, time / envelope.attack) * left * source(left);
  }
  return *this;
}

Track& Track::Noise(Envelope envelope, double cutoff) {
  const double follow = 1 - std::exp(-2 * kPi * cutoff / kSampleRate);
  return Add(envelope, [&, once = 0.0, twice = 0.0](double) mutable {
    once += follow * (dice_.Real(-1, 1) - once);
    twice += follow * (once - twice);
    return twice / std::sqrt(follow);
  });
}

Track& Track::Note(Envelope envelope, double fromPitch, double toPitch, int harmonics) {
  return Add(envelope, [=, phase = 0.0](double left) mutable {
    phase += 2 * kPi * std::lerp(toPitch, fromPitch, left) / kSampleRate;
    double sum = 0;
    for (int harmonic = 1; harmonic <= harmonics; ++harmonic) sum += std::sin(phase * harmonic) / harmonic;
    return sum;
  });
}

Track& Track::Echo(double delay, double level) {
  const size_t lag = SampleAt(delay);
  for (size_t i = lag; i < samples_.size(); ++i) samples_[i] += level * samples_[i - lag];
  return *this;
}

std::string Track::Wav() const {
  const std::vector<double> samples = WithoutDc(samples_);
  const double loudest = LoudestWindow(HeardPart(samples));
  const double gain = loudest > 0 ? kLoudness / loudest : 0;
  const double fadeLength = kFadedShare * static_cast<double>(samples.size());
  std::string data;
  for (size_t i = 0; i < samples.size(); ++i) {
    const double fade = std::min(1.0, static_cast<double>(samples.size() - 1 - i) / fadeLength);
    const double level = RoundOffPeak(samples[i] * gain) * fade;
    data += LittleEndian(static_cast<size_t>(std::lround(level * kFullScale)), kSampleBytes);
  }
  return Chunk("RIFF", "WAVE" + FormatChunk() + Chunk("data", data));
}

}  // namespace qv::art
