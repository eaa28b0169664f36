/*
 * Encodes a canvas as the bytes of a TGA, BMP or JPEG file, held in a string. The pixels are
 * 32-bit values with alpha on top and colours multiplied by it; written low byte first, they come
 * out in the order blue, green, red, alpha. TGA and BMP divide the alpha out again, while JPEG
 * takes the rows as they are.
 */
#include "art/paint/picture_formats.h"

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "art/paint/canvas.h"

// Needs <cstdio> before it.
#include <jpeglib.h>

namespace qv::art {
namespace {

constexpr uint32_t kColourKey = 0xFF00FF;

// Alpha 128 with a stored colour of 64 gives (64 * 255 + 64) / 128 = 128. A colour no greater than
// its alpha stays within 255, so it cannot spill into the next channel.
uint32_t Unpremultiplied(uint32_t pixel) {
  const uint32_t alpha = pixel >> 24;
  if (alpha == 0 || alpha == 255) return pixel;
  uint32_t straight = alpha << 24;
  for (int shift = 0; shift < 24; shift += 8) straight |= ((pixel >> shift & 255) * 255 + alpha / 2) / alpha << shift;
  return straight;
}

// Little-endian, each value in `size` bytes.
void Put(std::string& bytes, int size, std::initializer_list<int64_t> values) {
  for (const int64_t value : values) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> 8 * i));
  }
}

std::span<const uint32_t> Row(const Canvas& picture, int y) {
  return picture.Pixels().subspan(y * picture.Width(), picture.Width());
}

// A packet starts with its count less one, with the high bit set for a run, so 128 pixels is the
// most it can hold. A literal packet stops where a repeat begins: A A A B C C becomes 0x82 A, 0x00
// B, 0x81 C. Working row by row keeps packets from crossing row ends.
void PutTgaRow(std::string& bytes, std::span<const uint32_t> rest) {
  constexpr size_t kLongestPacket = 128;
  constexpr int kRunPacket = 0x80;
  while (!rest.empty()) {
    const auto repeats = [&](size_t i) { return i + 1 < rest.size() && rest[i] == rest[i + 1]; };
    const bool run = repeats(0);
    size_t count = 1;
    while (count < kLongestPacket && count < rest.size() && (run ? rest[count] == rest[0] : !repeats(count))) ++count;
    bytes.push_back(static_cast<char>((run ? kRunPacket : 0) | (count - 1)));
    for (const uint32_t pixel : rest.first(run ? 1 : count)) Put(bytes, 4, {Unpremultiplied(pixel)});
    rest = rest.subspan(count);
  }
}

}  // namespace

std::string EncodeTga(const Canvas& picture) {
  constexpr int kRunLengthTrueColour = 10;
  constexpr int kTopDownWithAlpha = 0x28;
  std::string bytes;
  Put(bytes, 1, {0, 0, kRunLengthTrueColour, 0, 0, 0, 0, 0});
  Put(bytes, 2, {0, 0, picture.Width(), picture.Height()});
  Put(bytes, 1, {32, kTopDownWithAlpha});
  for (int y = 0; y < picture.Height(); ++y) PutTgaRow(bytes, Row(picture, y));
  return bytes;
}

std::string EncodeBmp(const Canvas& picture) {
  constexpr int kHeaderSize = 54;
  constexpr int kInfoSize = 40;
  // Rows are filled up to a multiple of 4 bytes: a width of 5 takes 15 bytes and 5 % 4 = 1 more.
  const int padding = picture.Width() % 4;
  const int dataSize = (3 * picture.Width() + padding) * picture.Height();
  std::string bytes = "BM";
  Put(bytes, 4, {kHeaderSize + dataSize, 0, kHeaderSize, kInfoSize, picture.Width(), picture.Height()});
  Put(bytes, 2, {1, 24});
  Put(bytes, 4, {0, dataSize, 0, 0, 0, 0});
  // A positive height in the header means that the bottom row comes first.
  for (int y = picture.Height() - 1; y >= 0; --y) {
    for (const uint32_t pixel : Row(picture, y))
      Put(bytes, 3, {pixel >> 24 < 128 ? kColourKey : Unpremultiplied(pixel)});
    bytes.append(padding, '\0');
  }
  return bytes;
}

std::string EncodeJpeg(const Canvas& picture) {
  constexpr int kQuality = 90;
  jpeg_error_mgr errors;
  jpeg_compress_struct encoder;
  encoder.err = jpeg_std_error(&errors);
  jpeg_create_compress(&encoder);
  unsigned char* data = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&encoder, &data, &size);
  encoder.image_width = picture.Width();
  encoder.image_height = picture.Height();
  encoder.input_components = 4;
  // The fourth byte is ignored. Since the colours are already multiplied by alpha, the picture
  // looks as if laid on black. This must be set before jpeg_set_defaults, which chooses by it.
  encoder.in_color_space = JCS_EXT_BGRX;
  jpeg_set_defaults(&encoder);
  jpeg_set_quality(&encoder, kQuality, TRUE);
  jpeg_start_compress(&encoder, TRUE);
  for (int y = 0; y < picture.Height(); ++y) {
    JSAMPROW row = reinterpret_cast<JSAMPROW>(const_cast<uint32_t*>(Row(picture, y).data()));
    jpeg_write_scanlines(&encoder, &row, 1);
  }
  // `data` and `size` are final only after this call. The buffer came from malloc inside libjpeg
  // and outlives the encoder, so it is freed separately.
  jpeg_finish_compress(&encoder);
  jpeg_destroy_compress(&encoder);
  std::string bytes(reinterpret_cast<const char*>(data), size);
  std::free(data);
  return bytes;
}

}  // namespace qv::art
