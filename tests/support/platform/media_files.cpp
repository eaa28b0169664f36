/*
 * Builds TGA and WAV files byte by byte in strings, and has FFmpeg write a WMV clip straight to
 * disk. LittleEndian lays out the header fields, samples and pixels, and Tone supplies the sound
 * of both the WAV file and the clip. WriteVideoClip adds its two streams before the header, then
 * alternates one picture with one frame's length of tone, reusing a single packet.
 */
#include "support/media_files.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <cstring>

namespace qv {
namespace {

constexpr int kSampleRate = 8000;
constexpr int kFramesPerSecond = 25;

// Gives the lowest `bytes` bytes, at most 4, lowest first: 8000 in two bytes is 0x40, 0x1F. A
// negative sample arrives as two's complement, so -4000 becomes 0x60, 0xF0.
std::string LittleEndian(uint32_t value, int bytes) {
  std::string result;
  for (int i = 0; i < bytes; ++i) result += char(value >> 8 * i);
  return result;
}

// A square wave in 16-bit mono.
std::string Tone(int samples) {
  std::string data;
  // Ten samples high, then ten low: a period of 20, or 400 Hz at 8000 samples a second.
  for (int i = 0; i < samples; ++i) data += LittleEndian(i / 10 % 2 == 0 ? 4000 : -4000, 2);
  return data;
}

AVCodecContext* AddPictureStream(AVFormatContext* file) {
  AVCodecContext* encoder = avcodec_alloc_context3(avcodec_find_encoder(AV_CODEC_ID_WMV2));
  encoder->width = 64;
  encoder->height = 48;
  encoder->pix_fmt = AV_PIX_FMT_YUV420P;
  encoder->time_base = {1, kFramesPerSecond};
  avcodec_open2(encoder, nullptr, nullptr);
  // Copied after the encoder is opened, because opening fills in the extra data that the file
  // header carries. The stream belongs to `file`, the returned encoder to the caller.
  avcodec_parameters_from_context(avformat_new_stream(file, nullptr)->codecpar, encoder);
  return encoder;
}

void AddToneStream(AVFormatContext* file) {
  AVCodecParameters& tone = *avformat_new_stream(file, nullptr)->codecpar;
  tone.codec_type = AVMEDIA_TYPE_AUDIO;
  // PCM needs no encoder: the bytes from Tone are the packets.
  tone.codec_id = AV_CODEC_ID_PCM_S16LE;
  tone.sample_rate = kSampleRate;
#if LIBAVUTIL_VERSION_INT >= AV_VERSION_INT(57, 28, 100)
  av_channel_layout_default(&tone.ch_layout, 1);
#else
  tone.channels = 1;
#endif
}

void WritePacket(AVFormatContext* file, AVPacket* packet, int stream, int frame) {
  packet->stream_index = stream;
  // The muxer settles the stream's time base when the header is written, so it is read here for
  // each packet. In a stream that counts milliseconds, frame 3 becomes 120.
  packet->pts = packet->dts = av_rescale_q(frame, {1, kFramesPerSecond}, file->streams[stream]->time_base);
  av_interleaved_write_frame(file, packet);
}

void EncodePicture(AVCodecContext* encoder, int frame, bool white, AVPacket* packet) {
  AVFrame* picture = av_frame_alloc();
  picture->width = encoder->width;
  picture->height = encoder->height;
  picture->format = encoder->pix_fmt;
  picture->pts = frame;
  av_frame_get_buffer(picture, 0);
  // Luma in video range runs from 16 for black to 235 for white, and chroma of 128 is neutral.
  // Sizes go by linesize, as rows may be padded; the chroma planes have half the rows.
  std::memset(picture->data[0], white ? 235 : 16, size_t(picture->linesize[0]) * picture->height);
  for (const int plane : {1, 2}) {
    std::memset(picture->data[plane], 128, size_t(picture->linesize[plane]) * picture->height / 2);
  }
  avcodec_send_frame(encoder, picture);
  avcodec_receive_packet(encoder, packet);
  av_frame_free(&picture);
}

}  // namespace

std::string TgaFile(int width, const std::vector<platform::Color>& pixels, bool alpha) {
  constexpr char kTrueColor = 2;
  constexpr char kTopRowFirst = 0x20;
  // These pieces make up the 18-byte header. The height follows from the pixel count, 8 pixels at
  // width 4 giving 2 rows, so the width must not be 0.
  std::string file = std::string(2, '\0') + kTrueColor + std::string(9, '\0') + LittleEndian(width, 2) +
                     LittleEndian(pixels.size() / width, 2) + char(alpha ? 32 : 24) + kTopRowFirst;
  for (const platform::Color pixel : pixels) file += LittleEndian(pixel, alpha ? 4 : 3);
  return file;
}

std::string WavFile(int milliseconds) {
  const std::string data = Tone(kSampleRate * milliseconds / 1000);
  const std::string format = LittleEndian(1, 2) + LittleEndian(1, 2) + LittleEndian(kSampleRate, 4) +
                             LittleEndian(2 * kSampleRate, 4) + LittleEndian(2, 2) + LittleEndian(16, 2);
  const auto chunk = [](const char* name, const std::string& body) {
    // The size counts the body alone, without the 8 bytes of name and size. For one second of
    // sound, RIFF holds 4 + 24 + 16008 = 16036 bytes.
    return name + LittleEndian(body.size(), 4) + body;
  };
  return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data));
}

void WriteVideoClip(const std::string& path, int frames) {
  av_log_set_level(AV_LOG_QUIET);
  AVFormatContext* file = nullptr;
  avformat_alloc_output_context2(&file, nullptr, "asf", path.c_str());
  AVCodecContext* encoder = AddPictureStream(file);
  AddToneStream(file);
  AVPacket* packet = av_packet_alloc();
  // 8000 / 25 is exactly 320 samples, or 640 bytes, so sound and picture stay in step.
  const std::string tone = Tone(kSampleRate / kFramesPerSecond);
  if (avio_open(&file->pb, path.c_str(), AVIO_FLAG_WRITE) >= 0 && avformat_write_header(file, nullptr) >= 0) {
    for (int frame = 0; frame < frames; ++frame) {
      // With 5 frames, 0 and 1 are black and 2 to 4 white.
      EncodePicture(encoder, frame, frame >= frames / 2, packet);
      WritePacket(file, packet, 0, frame);
      // Writing the picture's packet gave up its data and left it blank, so it can be allocated
      // afresh for the tone.
      av_new_packet(packet, int(tone.size()));
      std::memcpy(packet->data, tone.data(), tone.size());
      WritePacket(file, packet, 1, frame);
    }
    av_write_trailer(file);
  }
  avio_closep(&file->pb);
  av_packet_free(&packet);
  avcodec_free_context(&encoder);
  avformat_free_context(file);
}

}  // namespace qv
