/*
 * Plays a video file with FFmpeg, decoding its pictures and its sound through two separate Tracks
 * over the same path. Opening builds a Player, which decodes the first picture and then starts the
 * clock that the pictures follow. After that the caller drives everything through repeated Advance
 * calls: each one tops up the sound queue, takes the latest picture whose time has come and scales
 * it into the texture. The sound device plays at its own pace from the queue, so Advance has to be
 * called often enough to keep it filled.
 */
#include "platform/video.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <cstring>

#include "platform/clock.h"
#include "platform/sdl.h"

namespace qv::platform {
namespace {

// FFmpeg frees through a pointer to the pointer.
template <typename T, void (*Free)(T**)>
struct FreeThroughPointer {
  // FFmpeg writes null back through the pointer it is given; that lands in this parameter's copy
  // and is dropped. unique_ptr does not call a deleter for null.
  void operator()(T* object) const { Free(&object); }
};

template <typename T, void (*Free)(T**)>
using Owned = std::unique_ptr<T, FreeThroughPointer<T, Free>>;

using FormatPtr = Owned<AVFormatContext, avformat_close_input>;
using FramePtr = Owned<AVFrame, av_frame_free>;

constexpr AVRational kMilliseconds{1, 1000};
constexpr int kDefaultFrameMs = 40;

// Null when the file cannot be opened or its streams cannot be read.
FormatPtr OpenContainer(const std::string& path) {
  av_log_set_level(AV_LOG_QUIET);
  AVDictionary* options = nullptr;
  // A playlist under a video's name must not reach out to the network.
  av_dict_set(&options, "protocol_whitelist", "file", 0);
  AVFormatContext* opened = nullptr;
  // The "file:" prefix makes FFmpeg take the rest as a local path, even if a colon in it would
  // otherwise read as a protocol. On failure `opened` stays null.
  avformat_open_input(&opened, ("file:" + path).c_str(), nullptr, &options);
  // FFmpeg leaves the options it did not use in the dictionary, so it must be freed whether or not
  // the open worked.
  av_dict_free(&options);
  FormatPtr container(opened);
  if (container && avformat_find_stream_info(container.get(), nullptr) < 0) container.reset();
  return container;
}

// The frames of one stream, in order. Each track reads the file for itself, so neither waits for the other.
class Track {
 public:
  static std::unique_ptr<Track> Open(const std::string& path, AVMediaType type) {
    auto track = std::make_unique<Track>();
    track->container_ = OpenContainer(path);
    if (!track->container_) return nullptr;
    const int index = av_find_best_stream(track->container_.get(), type, -1, -1, nullptr, 0);
    if (index < 0) return nullptr;
    track->stream_ = track->container_->streams[index];
    const AVCodec* codec = avcodec_find_decoder(track->stream_->codecpar->codec_id);
    track->decoder_.reset(avcodec_alloc_context3(codec));
    // The order matters: the stream's parameters must be in the decoder before it is opened. A
    // missing codec stops the chain at its first test.
    const bool ready = codec != nullptr && track->decoder_ && track->packet_ &&
                       avcodec_parameters_to_context(track->decoder_.get(), track->stream_->codecpar) >= 0 &&
                       avcodec_open2(track->decoder_.get(), codec, nullptr) == 0;
    return ready ? std::move(track) : nullptr;
  }

  const AVCodecContext& Decoder() const { return *decoder_; }
  const AVStream& Stream() const { return *stream_; }

  // Null at the end, or at damage that the decoder cannot pass.
  FramePtr Next() {
    // Asks the decoder for a frame first and feeds it only on EAGAIN, its call for more input,
    // because one packet may yield several frames and one frame may need several packets.
    FramePtr frame(av_frame_alloc());
    while (frame) {
      const int result = avcodec_receive_frame(decoder_.get(), frame.get());
      if (result == 0) return frame;
      if (result != AVERROR(EAGAIN) || !Feed()) break;
    }
    return nullptr;
  }

 private:
  bool Feed() {
    // At the end of the file a null packet tells the decoder to drain, so that the frames it still
    // holds come out before Next() returns null.
    if (av_read_frame(container_.get(), packet_.get()) < 0) return avcodec_send_packet(decoder_.get(), nullptr) == 0;
    // Packets of other streams are dropped, and one that the decoder rejects is passed over; both
    // count as progress, so Next() simply tries again.
    if (packet_->stream_index == stream_->index) avcodec_send_packet(decoder_.get(), packet_.get());
    av_packet_unref(packet_.get());
    return true;
  }

  FormatPtr container_;
  // Points into container_, and so is valid only as long as that is.
  const AVStream* stream_ = nullptr;
  Owned<AVCodecContext, avcodec_free_context> decoder_;
  Owned<AVPacket, av_packet_free> packet_{av_packet_alloc()};
};

// The resampler needs to know what each channel is, which many files leave unsaid.
void SetChannelLayouts(AVFrame& decoded, AVFrame& stereo) {
#if LIBAVUTIL_VERSION_INT >= AV_VERSION_INT(57, 28, 100)
  av_channel_layout_default(&stereo.ch_layout, 2);
  if (decoded.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
    av_channel_layout_default(&decoded.ch_layout, decoded.ch_layout.nb_channels);
  }
#else
  stereo.channel_layout = AV_CH_LAYOUT_STEREO;
  if (decoded.channel_layout == 0) decoded.channel_layout = av_get_default_channel_layout(decoded.channels);
#endif
}

// Plays a sound track on a device of its own, beside the mixer.
class Speaker {
 public:
  explicit Speaker(std::unique_ptr<Track> track) : track_(std::move(track)) {
    const SDL_AudioSpec wanted{.freq = kSampleRate, .format = AUDIO_S16SYS, .channels = kStereo, .samples = 1024};
    // Device 0 means no sound: without a track or a device, Feed() does nothing and the pictures
    // play alone. The null last argument makes SDL convert if the hardware wants another format.
    if (track_ && resampler_ && StartAudioDriver()) device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    // SDL opens a device paused.
    if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
  }
  ~Speaker() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
  }
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;

  // Dropping the track at its end or on an error stops the decoding, while what is already queued
  // plays out.
  void Feed() {
    while (device_ != 0 && track_ && SDL_GetQueuedAudioSize(device_) < kQueuedBytes) {
      const FramePtr frame = track_->Next();
      if (!frame || !Queue(*frame)) track_.reset();
    }
  }

 private:
  static constexpr int kSampleRate = 44'100;
  static constexpr int kStereo = 2;
  static constexpr int kFrameBytes = kStereo * sizeof(int16_t);
  // Half a second: 44100 * 4 / 2 = 88200 bytes. A longer pause between calls of Feed() can leave a
  // gap in the sound.
  static constexpr Uint32 kQueuedBytes = kSampleRate * kFrameBytes / 2;

  bool Queue(AVFrame& frame) {
    const FramePtr converted(av_frame_alloc());
    if (!converted) return false;
    converted->format = AV_SAMPLE_FMT_S16;
    converted->sample_rate = kSampleRate;
    SetChannelLayouts(frame, *converted);
    // The first call sets up the resampler from the formats of the two frames, which is why the
    // output's format, rate and layout are filled in beforehand. It also allocates the output
    // samples.
    if (swr_convert_frame(resampler_.get(), converted.get(), &frame) < 0) return false;
    // The resampler may hold back its input and give no samples yet, which is no failure.
    return converted->nb_samples == 0 ||
           SDL_QueueAudio(device_, converted->data[0], converted->nb_samples * kFrameBytes) == 0;
  }

  std::unique_ptr<Track> track_;
  Owned<SwrContext, swr_free> resampler_{swr_alloc()};
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace

class Video::Player {
 public:
  Player(std::unique_ptr<Track> pictures, std::unique_ptr<Track> sound)
      : pictures_(std::move(pictures)), speaker_(std::move(sound)) {
    const AVRational rate = pictures_->Stream().avg_frame_rate;
    // A rate of 25/1 gives 40 ms a frame; without a usable rate the default stays.
    if (rate.num > 0 && rate.den > 0) frameMs_ = av_rescale_q(1, av_inv_q(rate), kMilliseconds);
    next_ = pictures_->Next();
    if (next_) firstStamp_ = next_->best_effort_timestamp;
    // Taken after the first decode, so that its cost does not count as playing time.
    start_ = NowMs();
  }

  Size NativeSize() const { return {pictures_->Decoder().width, pictures_->Decoder().height}; }
  // Once the last picture is taken, nextDue_ lies one frame after it, so that it stays up for its
  // full time: due at 9960 with 40 ms frames, the end comes at 10000.
  bool HasEnded() const { return !next_ && Elapsed() >= nextDue_; }

  bool Advance(Texture& picture) {
    speaker_.Feed();
    // A machine that falls behind drops frames, and keeps to the sound.
    const int64_t now = Elapsed();
    FramePtr due;
    // With frames due at 0, 40, 80 and 120 and the clock at 100, the first three are taken and
    // only the one for 80 is converted. Skipped frames are still decoded, as later ones may build
    // on them.
    while (next_ && now >= nextDue_) {
      due = std::move(next_);
      next_ = pictures_->Next();
      nextDue_ = DueTime(next_.get());
    }
    return due && Convert(*due, picture);
  }

 private:
  int64_t Elapsed() const { return NowMs() - start_; }

  // A frame without a time stamp, like the video's end, comes one frame after the last.
  int64_t DueTime(const AVFrame* frame) const {
    if (frame == nullptr || frame->best_effort_timestamp == AV_NOPTS_VALUE || firstStamp_ == AV_NOPTS_VALUE) {
      return nextDue_ + frameMs_;
    }
    // Stamps need not start at zero, so they count from the first. In a time base of 1/90000, a
    // first stamp of 9000 and a present one of 12600 give 3600 units, or 40 ms.
    return av_rescale_q(frame->best_effort_timestamp - firstStamp_, pictures_->Stream().time_base, kMilliseconds);
  }

  bool Convert(const AVFrame& frame, Texture& picture) {
    // Ownership goes in with release(): the call returns the same context when sizes and formats
    // are unchanged, and otherwise frees it and makes another.
    scaler_.reset(sws_getCachedContext(scaler_.release(), frame.width, frame.height, AVPixelFormat(frame.format),
                                       picture.Width(), picture.Height(), AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr,
                                       nullptr, nullptr));
    // The scaler writes past the end of a row, so it gets a padded frame and not the texture itself.
    const FramePtr scaled(av_frame_alloc());
    if (!scaler_ || !scaled) return false;
    scaled->width = picture.Width();
    scaled->height = picture.Height();
    scaled->format = AV_PIX_FMT_RGB32;
    // Allocates by the width, height and format set above, so these must come first.
    if (av_frame_get_buffer(scaled.get(), 0) < 0) return false;
    sws_scale(scaler_.get(), frame.data, frame.linesize, 0, frame.height, scaled->data, scaled->linesize);
    for (int y = 0; y < picture.Height(); ++y) {
      std::memcpy(picture.MutableRow(y), scaled->data[0] + ptrdiff_t{y} * scaled->linesize[0],
                  picture.Width() * sizeof(Color));
    }
    return true;
  }

  std::unique_ptr<Track> pictures_;
  Speaker speaker_;
  std::unique_ptr<SwsContext, FreeWith<sws_freeContext>> scaler_;
  FramePtr next_;
  int64_t nextDue_ = 0;
  int64_t firstStamp_ = AV_NOPTS_VALUE;
  int64_t frameMs_ = kDefaultFrameMs;
  uint32_t start_ = 0;
};

Video::Video(std::unique_ptr<Player> player) : player_(std::move(player)) {}
// Defined here, where Player is complete, as unique_ptr needs for deleting it.
Video::~Video() = default;

std::unique_ptr<Video> Video::Open(const std::string& path) {
  auto pictures = Track::Open(path, AVMEDIA_TYPE_VIDEO);
  if (!pictures) return nullptr;
  // The sound track may be null, and the video then plays silently.
  auto player = std::make_unique<Player>(std::move(pictures), Track::Open(path, AVMEDIA_TYPE_AUDIO));
  return std::unique_ptr<Video>(new Video(std::move(player)));
}

Size Video::NativeSize() const { return player_->NativeSize(); }
bool Video::Advance(Texture& picture) { return player_->Advance(picture); }
bool Video::HasEnded() const { return player_->HasEnded(); }

}  // namespace qv::platform
