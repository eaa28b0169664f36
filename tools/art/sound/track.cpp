#include "art/sound/track.h"

#include <algorithm>
#include <cmath>

#include "art/paint/geometry.h"

namespace qv::art {
namespace {

constexpr int kSampleRate = 22050;
constexpr int kSampleBytes = 2;
constexpr double kPeak = 24000;
constexpr double kFadedShare = 0.25;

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
  const auto [lowest, highest] = std::ranges::minmax(samples_);
  const double gain = kPeak / std::max(-lowest, highest);
  const double fadeLength = kFadedShare * static_cast<double>(samples_.size());
  std::string data;
  for (size_t i = 0; i < samples_.size(); ++i) {
    const double fade = std::min(1.0, static_cast<double>(samples_.size() - 1 - i) / fadeLength);
    data += LittleEndian(static_cast<size_t>(std::lround(samples_[i] * gain * fade)), kSampleBytes);
  }
  return Chunk("RIFF", "WAVE" + FormatChunk() + Chunk("data", data));
}

}  // namespace qv::art
