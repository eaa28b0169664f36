// The pictures shown while the game starts, and beside a scenario's description: the eve of a battle, laid out on the
// map.
#include <algorithm>
#include <future>

#include "art/atlas/map_picture.h"
#include "art/content.h"
#include "art/families.h"
#include "art/output.h"
#include "art/paint/picture_formats.h"
#include "art/units/counters.h"

namespace qv::art {
namespace {

struct Scene {
  std::string caption;
  MapView view;
  bool axisAttacks;
  Point heading;

  Point Objective() const { return view.centre.Centre(); }
  // So far towards the objective from behind the attackers, and so far to their right.
  Point At(double ahead, double aside) const { return Objective() + heading * ahead + Across(heading) * aside; }
};

Scene ParseScene(const std::vector<std::string>& row) {
  const MapView view{TheAtlas().PlaceNamed(row.at(1)).hex, std::stoi(row.at(2)), std::stoi(row.at(3))};
  return {row[0], view, row.at(4) == "Axis", Polar(1, (std::stod(row.at(5)) - 90) * kPi / 180)};
}

// How far a point lies on the defenders' side of a front that bulges round the objective.
double Depth(const Scene& scene, Point point) {
  const Point from = point - scene.Objective();
  const double ahead = from.x * scene.heading.x + from.y * scene.heading.y;
  const double aside = from.y * scene.heading.x - from.x * scene.heading.y;
  return ahead + 70 + 45 * std::cos(std::min(std::abs(aside) / 70, 4.5));
}

void PaintPincer(Canvas& canvas, const Scene& scene, double flank) {
  const Point from = scene.At(-190, 200 * flank);
  const Point bend = scene.At(70, 220 * flank);
  const Point to = scene.At(115, 75 * flank);
  const Curve spine = Trace([&](double t) { return Between(Between(from, bend, t), Between(bend, to, t), t); });
  const auto atSea = [](Point point) { return !TheAtlas().IsLand(HexAt(point)); };
  if (std::ranges::count_if(spine, atSea) > std::ssize(spine) / 5) return;
  const Curve edge = Offset(spine, 1);
  const auto beside = [&](size_t i, double width) { return Between(spine[i], edge[i], width); };
  const auto halfWidth = [&](size_t i) { return 24 - 0.45 * static_cast<double>(i); };
  const size_t neck = spine.size() - 1;
  Curve outline;
  for (size_t i = 0; i <= neck; ++i) outline.push_back(beside(i, halfWidth(i)));
  outline.insert(outline.end(), {beside(neck, 24), to + Unit(to - bend) * 40, beside(neck, -24)});
  for (size_t i = neck + 1; i-- > 0;) outline.push_back(beside(i, -halfWidth(i)));
  const Colour colour = Tone("side", scene.axisAttacks ? 0 : 1);
  canvas.Polygon(outline).FillGradient(from, Faded(colour, 0), Between(from, to, 0.7), Faded(colour, 0.88));
}

bool HidesName(MapHex hex) {
  return std::ranges::any_of(TheAtlas().places, [&](const Place& place) {
    return Length(place.hex.Centre() + Point{0, place.kind == "town" ? 10.0 : 26.0} - hex.Centre()) < 38;
  });
}

void PaintArmies(Canvas& canvas, const Scene& scene) {
  Dice dice(scene.caption);
  for (const MapHex hex : scene.view.Hexes()) {
    const double depth = Depth(scene, hex.Centre());
    const int chanceInTen = std::abs(depth) < 44 ? 9 : depth < 0 && depth > -200 ? 2 : 0;
    if (!TheAtlas().IsLand(hex) || HidesName(hex) || dice.Below(10) >= chanceInTen) continue;
    const bool attacker = depth < 0;
    const bool axis = attacker == scene.axisAttacks;
    const int type = dice.Below(10) < (attacker ? 5 : 1) ? dice.Below(kInfantrySymbol) : kInfantrySymbol;
    const int strength = 1 + dice.Below(4) + (attacker ? 3 : 0) + (type == kInfantrySymbol ? 0 : 5);
    const std::string figures = std::to_string(strength) + (type == kInfantrySymbol ? "-16" : "-45");
    const char* const face = axis ? "germany" : attacker && dice.Below(3) == 0 ? "guards" : "soviet-union";
    canvas.At(hex.Centre(), 0.5, [&] { PaintDivision(canvas, face, type, figures, axis ? kBlack : kWhite); });
  }
}

void PaintTitle(Canvas& canvas, const std::string& caption) {
  // Where the game fills in its progress.
  constexpr Box kProgressBar{434, 602, 410, 32};
  const Box all = canvas.Bounds();
  const Colour night = Tone("splash.night");
  const double middle = kProgressBar.Centre().x;
  canvas.Rect(all).FillRadial(all.At(0.5, 0.33), 860, Faded(night, 0), Faded(night, 0.3));
  // The night is whole from the title down, so no name or counter of the map shows through the title or the bar.
  canvas.Rect(all).FillGradient({0, 400}, Faded(night, 0), {0, 520}, night);
  canvas.Text("QUORVANE 2", {middle, 548}, {64, Face::CondensedBold, Align::Centre, 9}).Fill(Tone("symbol.paper"));
  canvas.Rect(kProgressBar.Inset(-3.5)).Stroke(Faded(Tone("splash.accent"), 0.7), 1, Ends::Square);
  canvas.Text("THE EASTERN FRONT  1941–1945", {middle, 672}, {20, Face::Medium, Align::Centre, 4})
      .Fill(Tone("splash.accent"));
  canvas.Text(caption, {middle, 712}, {17}).Fill(Faded(Tone("symbol.paper"), 0.75));
}

void PaintScene(Canvas& canvas, const Scene& scene, Point objective, double scale) {
  canvas.At(objective, scale, [&] {
    canvas.At(-scene.Objective(), 1, [&] {
      PaintMap(canvas, scene.view);
      for (const double flank : {-1.0, 1.0}) PaintPincer(canvas, scene, flank);
      PaintArmies(canvas, scene);
    });
  });
}

Canvas Splash(const Scene& scene) {
  Canvas picture(1280, 768);
  PaintScene(picture, scene, {640, 240}, 1.1);
  PaintTitle(picture, scene.caption);
  return picture;
}

Canvas Preview(const Scene& scene) {
  Canvas picture(400, 150);
  PaintScene(picture, scene, {230, 60}, 0.55);
  const Colour night = Tone("splash.night");
  picture.Rect(picture.Bounds()).FillGradient({0, 95}, Faded(night, 0), {0, 130}, Faded(night, 0.9));
  picture.Text(scene.caption, {200, 134}, {22, Face::CondensedBold, Align::Centre, 1}).Fill(Tone("symbol.paper"));
  return picture;
}

}  // namespace

void DrawSplashes() {
  std::vector<std::future<void>> running;
  for (const auto& row : ReadTable("theme/splashes.txt")) {
    const std::string name = "Gui/qrvn2-splashscreen" + std::to_string(running.size() + 1) + ".jpg";
    running.push_back(std::async(std::launch::async, [row, name] { Save(Splash(ParseScene(row)), name); }));
  }
  for (std::future<void>& result : running) result.get();
}

void DrawPreviews() {
  for (const auto& row : ReadTable("theme/previews.txt")) {
    const Scene scene = ParseScene(row);
    SaveData(EncodeJpeg(Preview(scene)), "scen/" + scene.caption + ".jpg");
  }
}

}  // namespace qv::art
