/*
 * Reads the text files of one content folder and keeps the colours of its palettes in memory.
 * OpenContent sets the folder and then fills the palette, each line passing through ReadContent,
 * ReadContentLines and ParseColour. From then on Tone only looks colours up. The folder and the
 * palette are globals without a lock, so OpenContent has to finish before drawing that runs side
 * by side begins.
 */
#include "art/content.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace qv::art {
namespace {

std::filesystem::path gContentFolder;
std::map<std::string, std::vector<Colour>, std::less<>> gPalette;

// "#rrggbb" or "#rrggbbaa".
Colour ParseColour(const std::string& word) {
  // stoul and stoi stop quietly at the first character that is no hex digit, so the whole word is
  // checked before they see it.
  const bool wellFormed = (word.size() == 7 || word.size() == 9) && word.front() == '#' &&
                          word.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
  if (!wellFormed) throw std::runtime_error(word + " is not a colour");
  const Colour colour = Rgb(std::stoul(word.substr(1, 6), nullptr, 16));
  // The last two digits count as a share of 255: "80" is 128, about half.
  return word.size() == 7 ? colour : Faded(colour, std::stoi(word.substr(7), nullptr, 16) / 255.0);
}

void ReadPalette(const std::string& file) {
  for (const std::string& line : ReadContentLines(file)) {
    std::istringstream words(line);
    std::string name;
    words >> name;
    std::vector<Colour> colours;
    for (std::string word; words >> word;) colours.push_back(ParseColour(word));
    if (colours.empty()) throw std::runtime_error(file + ": " + name + " has no colour");
    // emplace leaves an earlier entry alone and reports it, so a name may stand only once across
    // all the palettes.
    if (!gPalette.emplace(name, colours).second) throw std::runtime_error(file + ": " + name + " is defined twice");
  }
}

}  // namespace

void OpenContent(const std::string& folder) {
  gContentFolder = folder;
  // Without this, a second call would find its names already defined and throw.
  gPalette.clear();
  for (const auto& entry : std::filesystem::directory_iterator(gContentFolder / "theme")) {
    if (entry.path().extension() == ".palette") ReadPalette("theme/" + entry.path().filename().string());
  }
}

std::string ReadContent(std::string_view name) {
  const std::filesystem::path path = gContentFolder / name;
  const std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::vector<std::string> ReadContentLines(std::string_view name) {
  std::istringstream text(ReadContent(name));
  std::vector<std::string> lines;
  for (std::string line; std::getline(text, line);) {
    if (!line.empty() && line.front() != '#') lines.push_back(line);
  }
  return lines;
}

Colour Tone(std::string_view name, int column) {
  const auto entry = gPalette.find(name);
  if (entry == gPalette.end()) throw std::runtime_error("the palette has no colour " + std::string(name));
  // A name with three colours gives the third for column 5. The list is not empty, as ReadPalette
  // refuses such a line. A negative column turns into a huge size_t and so gives the last colour
  // too.
  return entry->second[std::min<size_t>(column, entry->second.size() - 1)];
}

}  // namespace qv::art
