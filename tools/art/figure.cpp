/*
 * Paints small drawings that are written as lines of text. The first request reads the figure
 * files into one table, which then stays as it is, while a figure's steps are parsed again each
 * time it is painted. PaintFigure scales and moves the canvas, so that PaintSteps can work in the
 * figure's own units, and PaintSteps calls itself for a figure used inside another. Unknown names
 * and incomplete steps throw.
 */
#include "art/figure.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

#include "art/content.h"

namespace qv::art {
namespace {

struct Figure {
  double width = 0;
  double height = 0;
  std::vector<std::string> steps;
};

using Figures = std::map<std::string, Figure, std::less<>>;

Figures ReadFigures() {
  Figures figures;
  // Points into the map, whose entries stay where they are while others are added.
  Figure* figure = nullptr;
  for (const char* file : {"theme/equipment.figures", "theme/aircraft.figures", "theme/flags.figures",
                           "theme/signs.figures", "theme/pictograms.figures"}) {
    for (const std::string& line : ReadContentLines(file)) {
      // A line that starts with a space is a step of the figure above it. Any other line starts a
      // figure with its name, width and height.
      if (figure && line.front() == ' ') {
        figure->steps.push_back(line);
        continue;
      }
      std::istringstream words(line);
      std::string name;
      words >> name;
      // A name met again reopens its entry: the new size replaces the old, and further steps
      // follow those already there.
      figure = &figures[name];
      if (!(words >> figure->width >> figure->height)) throw std::runtime_error(name + " has no size");
    }
  }
  return figures;
}

const Figure& FigureNamed(std::string_view name) {
  // The language runs this once even if several threads arrive together, and the table is const
  // afterwards. A later OpenContent does not refresh it.
  static const Figures figures = ReadFigures();
  const auto found = figures.find(name);
  if (found == figures.end()) throw std::runtime_error("no figure is called " + std::string(name));
  return found->second;
}

class Step {
 public:
  Step(const std::string& line, Inks inks) : words_(line), inks_(inks) {}

  template <typename T = double>
  T Next() {
    T value{};
    if (!(words_ >> value)) throw std::runtime_error("incomplete step:" + words_.str());
    return value;
  }
  // Braces evaluate from left to right, so x is read before y.
  Point NextPoint() { return {Next(), Next()}; }
  Colour NextColour() {
    const auto name = Next<std::string>();
    // These two names are taken by the inks, so a palette colour of the same name is out of a
    // figure's reach.
    return name == "ink" ? inks_.ink : name == "detail" ? inks_.detail : Tone(name);
  }
  std::string Rest() {
    std::string rest;
    std::getline(words_, rest);
    return rest;
  }
  bool Done() { return (words_ >> std::ws).eof(); }

 private:
  std::istringstream words_;
  Inks inks_;
};

// Each stripe runs to the far edge under the later ones, so that no seam shows between them.
void PaintStripes(Canvas& canvas, const Figure& figure, Step& step, bool upright) {
  std::vector<Colour> colours;
  while (!step.Done()) colours.push_back(step.NextColour());
  for (size_t i = 0; i < colours.size(); ++i) {
    // Three colours on a height of 30 start at 0, 10 and 20 and are 30, 20 and 10 high.
    const double start = static_cast<double>(i) / static_cast<double>(colours.size());
    const Point corner = upright ? Point{figure.width * start, 0} : Point{0, figure.height * start};
    canvas.Rect({corner.x, corner.y, figure.width - corner.x, figure.height - corner.y}).Fill(colours[i]);
  }
}

void PaintSteps(Canvas& canvas, const Figure& figure, Inks inks) {
  for (const std::string& line : figure.steps) {
    Step step(line, inks);
    const auto verb = step.Next<std::string>();
    if (verb == "use") {
      const Figure& part = FigureNamed(step.Next<std::string>());
      // Read in a statement of its own, because the order in which a call's arguments are
      // evaluated is not fixed.
      const Point at = step.NextPoint();
      // The part is painted in its own units, so its scale multiplies with the outer one. A figure
      // must not use itself, even by way of another, or the calls would not end.
      canvas.At(at, step.Next(), [&] { PaintSteps(canvas, part, inks); });
    } else if (verb == "bands" || verb == "pales") {
      PaintStripes(canvas, figure, step, verb == "pales");
    } else if (verb == "fill") {
      const Colour colour = step.NextColour();
      canvas.Path(step.Rest()).Fill(colour);
    } else if (verb == "line") {
      const Colour colour = step.NextColour();
      const double width = step.Next();
      canvas.Path(step.Rest()).Stroke(colour, width);
    } else if (verb == "star") {
      const Colour colour = step.NextColour();
      const Point centre = step.NextPoint();
      canvas.Star(centre, step.Next()).Fill(colour);
    } else {
      throw std::runtime_error("unknown step:" + line);
    }
  }
}

}  // namespace

void PaintFigure(Canvas& canvas, std::string_view name, Box box, Inks inks) {
  const Figure& figure = FigureNamed(name);
  // The tighter side decides: a figure of 40 by 20 in a box of 100 by 100 gets 2.5, not 5, and
  // becomes 100 by 50.
  const double scale = std::min(box.width / figure.width, box.height / figure.height);
  const Box place = BoxAround(box.Centre(), figure.width * scale, figure.height * scale);
  canvas.At({place.x, place.y}, scale, [&] { PaintSteps(canvas, figure, inks); });
}

}  // namespace qv::art
