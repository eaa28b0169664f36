/*
 * Encodes pictures and writes them, or any other bytes, below one output folder. Save picks the
 * encoder by the name's ending and hands the result to SaveData, which creates the folders it
 * needs. Both rely on the folder kept by OpenOutput, so that call comes first.
 */
#include "art/output.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "art/paint/picture_formats.h"

namespace qv::art {
namespace {

std::filesystem::path gOutputFolder;

std::string Encode(const Canvas& picture, std::string_view name) {
  if (name.ends_with(".tga")) return EncodeTga(picture);
  if (name.ends_with(".bmp")) return EncodeBmp(picture);
  if (name.ends_with(".jpg")) return EncodeJpeg(picture);
  throw std::runtime_error("no picture format for " + std::string(name));
}

}  // namespace

void OpenOutput(const std::string& folder) { gOutputFolder = folder; }

void Save(const Canvas& picture, std::string_view name) { SaveData(Encode(picture, name), "art/" + std::string(name)); }

void SaveData(std::string_view bytes, std::string_view name) {
  const std::filesystem::path path = gOutputFolder / name;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary);
  file << bytes;
  // Data may still be buffered, so the check waits until closing has written the rest or failed
  // to.
  file.close();
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

std::string Digits(int number, int count) {
  // Digits(7, 3) gives 007; a longer number such as 1234 is kept whole.
  std::string digits = std::to_string(number);
  while (std::ssize(digits) < count) digits.insert(0, 1, '0');
  return digits;
}

}  // namespace qv::art
