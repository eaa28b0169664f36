// The eve of a battle, laid out on the map.
#include "art/atlas/splash.h"

#include <algorithm>
#include <future>
#include <iterator>
#include <optional>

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

// A pincer along the front's flank. Where its tail lies past the edge of `within`, its colour comes in from where the
// whole breadth of the arrow first lies inside, so that the faint tail fades into the ground there rather than being
// cut off by the edge as a grey wedge.
std::optional<Pincer> PincerOn(const Scene& scene, double flank, std::optional<Box> within) {
  const Point from = scene.At(-190, 200 * flank);
  const Point bend = scene.At(70, 220 * flank);
  const Point to = scene.At(115, 75 * flank);
  const Curve spine = Trace([&](double t) { return Between(Between(from, bend, t), Between(bend, to, t), t); });
  const auto atSea = [](Point point) { return !TheAtlas().IsLand(HexAt(point)); };
  if (std::ranges::count_if(spine, atSea) > std::ssize(spine) / 5) return std::nullopt;
  const Curve edge = Offset(spine, 1);
  const auto beside = [&](size_t i, double width) { return Between(spine[i], edge[i], width); };
  const auto halfWidth = [&](size_t i) { return 24 - 0.45 * static_cast<double>(i); };
  const size_t neck = spine.size() - 1;
  Curve outline;
  for (size_t i = 0; i <= neck; ++i) outline.push_back(beside(i, halfWidth(i)));
  outline.insert(outline.end(), {beside(neck, 24), to + Unit(to - bend) * 40, beside(neck, -24)});
  for (size_t i = neck + 1; i-- > 0;) outline.push_back(beside(i, -halfWidth(i)));
  size_t tail = 0;
  const auto inside = [&](Point point) {
    return point.x >= within->x && point.x <= within->Right() && point.y >= within->y && point.y <= within->Bottom();
  };
  while (within && tail < neck && !(inside(beside(tail, halfWidth(tail))) && inside(beside(tail, -halfWidth(tail)))))
    ++tail;
  return Pincer{outline, spine[tail], to};
}

// A counter there would hide the town or city, leaving its name beside nothing.
bool HoldsPlace(MapHex hex) {
  return std::ranges::any_of(TheAtlas().places,
                             [&](const Place& place) { return place.hex.x == hex.x && place.hex.y == hex.y; });
}

// How likely a division stands on the hex, in ten: almost surely along the front, now and then behind the attackers.
constexpr int kAlongTheFront = 9;
int ChanceInTen(const Scene& scene, MapHex hex) {
  const double depth = Depth(scene, hex.Centre());
  return std::abs(depth) < 44 ? kAlongTheFront : depth < 0 && depth > -200 ? 2 : 0;
}

// How far a counter stands at least from a name's box: nearer, the letters read as written on the card.
constexpr double kNameClearance = 5;

bool Crowds(const Division& division, const PlaceName& name) {
  return Meet(name.box.Inset(-kNameClearance), division.Bounds());
}

// Where the counters along the front may stand, each box as far out as a name would crowd it.
std::vector<Box> FrontLine(const Scene& scene) {
  std::vector<Box> front;
  for (const MapHex hex : scene.view.Hexes()) {
    if (ChanceInTen(scene, hex) == kAlongTheFront && TheAtlas().IsLand(hex) && !HoldsPlace(hex)) {
      front.push_back(Division{hex.Centre()}.Bounds().Inset(-kNameClearance));
    }
  }
  return front;
}

std::vector<Division> ArmiesOn(const Scene& scene, const std::vector<PlaceName>& names) {
  Dice dice(scene.caption);
  std::vector<Division> divisions;
  for (const MapHex hex : scene.view.Hexes()) {
    if (!TheAtlas().IsLand(hex) || HoldsPlace(hex) || dice.Below(10) >= ChanceInTen(scene, hex)) continue;
    const bool attacker = Depth(scene, hex.Centre()) < 0;
    Division division{hex.Centre()};
    division.axis = attacker == scene.axisAttacks;
    division.symbol = dice.Below(10) < (attacker ? 5 : 1) ? dice.Below(kInfantrySymbol) : kInfantrySymbol;
    const int strength = 1 + dice.Below(4) + (attacker ? 3 : 0) + (division.symbol == kInfantrySymbol ? 0 : 5);
    division.figures = std::to_string(strength) + (division.symbol == kInfantrySymbol ? "-16" : "-45");
    division.face = division.axis ? "germany" : attacker && dice.Below(3) == 0 ? "guards" : "soviet-union";
    // Left out only now that its dice are cast, so that wherever the names go the other counters keep their faces.
    if (std::ranges::any_of(names, [&](const PlaceName& name) { return Crowds(division, name); })) continue;
    divisions.push_back(division);
  }
  return divisions;
}

// The divisions are drawn at this share of their counters' size.
constexpr double kDivisionScale = 0.5;

// The night that darkens the foot of a picture under its title: clear at `top`, `opacity` dark from `bottom` down.
struct Nightfall {
  double top;
  double bottom;
  double opacity;

  void Paint(Canvas& canvas) const {
    const Colour night = Tone("splash.night");
    canvas.Rect(canvas.Bounds()).FillGradient({0, top}, Faded(night, 0), {0, bottom}, Faded(night, opacity));
  }
  // Where the night is two thirds dark: a name reaching below it is dimmed past easy reading, or cut by the title.
  double NamesEnd() const { return top + (bottom - top) * (2.0 / 3) / opacity; }
};

// The night is whole from the title down, so no name or counter of the map shows through the title or the bar.
constexpr Nightfall kSplashNight{400, 520, 1};
constexpr Nightfall kPreviewNight{95, 130, 0.9};

// How a picture frames its scene: the objective at `objective`, the atlas scaled by `scale`.
struct Framing {
  int width;
  int height;
  Point objective;
  double scale;
  Nightfall night;

  // A start-up picture draws its arrows whole, tails and all; a scenario's shows their heads coming in from its edge.
  bool wholeArrows;

  // The part of the atlas that the picture shows.
  Box Shown(const Scene& scene) const {
    const Point corner = scene.Objective() - objective * (1 / scale);
    return {corner.x, corner.y, width / scale, height / scale};
  }
  // The part of it where its names may go.
  Box Named(const Scene& scene) const {
    Box named = Shown(scene);
    named.height = night.NamesEnd() / scale;
    return named;
  }
};

constexpr Framing kSplashFraming{1280, 768, kSplashObjective, kSplashScale, kSplashNight, true};
constexpr Framing kPreviewFraming{400, 150, {230, 60}, kPreviewScale, kPreviewNight, false};

SceneMarks MarksOf(const Scene& scene, const Framing& framing) {
  SceneMarks marks;
  for (const double flank : {-1.0, 1.0}) {
    const std::optional<Box> within = framing.wholeArrows ? std::optional(framing.Shown(scene)) : std::nullopt;
    if (const std::optional<Pincer> pincer = PincerOn(scene, flank, within)) marks.pincers.push_back(*pincer);
  }
  std::vector<Curve> arrows;
  for (const Pincer& pincer : marks.pincers) arrows.push_back(pincer.Body());
  marks.names = PlaceNames(scene.view, framing.Named(scene), arrows, FrontLine(scene), kLeastLetters / framing.scale);
  marks.divisions = ArmiesOn(scene, marks.names);
  if (kDivisionFiguresSize * kDivisionScale * framing.scale < kLeastLetters) {
    for (Division& division : marks.divisions) division.figures.clear();
  }
  return marks;
}

// The pincers' colour grows from nothing at the tail to this at this share of the way to the head.
constexpr double kPincerOpacity = 0.88;
constexpr double kPincerFullAt = 0.7;

// How much of its full colour a pincer shows at `share` of the way from its tail to where the colour is full. It comes
// in slowly and then faster, so that the faint end of the tail does not lay a grey patch on the open ground it crosses.
double PincerFade(double share) {
  const double within = std::clamp(share, 0.0, 1.0);
  return kPincerOpacity * within * within;
}

void PaintPincer(Canvas& canvas, const Scene& scene, const Pincer& pincer) {
  // Enough stops that the steps between them do not show.
  constexpr int kFadeSteps = 16;
  const Colour colour = Tone("side", scene.axisAttacks ? 0 : 1);
  std::vector<std::pair<double, Colour>> fade;
  for (int step = 0; step <= kFadeSteps; ++step) {
    const double share = static_cast<double>(step) / kFadeSteps;
    fade.emplace_back(share, Faded(colour, PincerFade(share)));
  }
  canvas.Polygon(pincer.outline).FillGradient(pincer.tail, Between(pincer.tail, pincer.head, kPincerFullAt), fade);
}

void PaintArmies(Canvas& canvas, const std::vector<Division>& divisions) {
  for (const Division& division : divisions) {
    canvas.At(division.at, kDivisionScale, [&] {
      PaintDivision(canvas, division.face, division.symbol, division.figures, division.axis ? kBlack : kWhite);
    });
  }
}

void PaintTitle(Canvas& canvas, const std::string& caption) {
  // Where the game fills in its progress.
  constexpr Box kProgressBar{434, 602, 410, 32};
  const Box all = canvas.Bounds();
  const Colour night = Tone("splash.night");
  const double middle = kProgressBar.Centre().x;
  canvas.Rect(all).FillRadial(all.At(0.5, 0.33), 860, Faded(night, 0), Faded(night, 0.3));
  kSplashNight.Paint(canvas);
  canvas.Text("QUORVANE 2", {middle, 548}, {64, Face::CondensedBold, Align::Centre, 9}).Fill(Tone("symbol.paper"));
  canvas.Rect(kProgressBar.Inset(-3.5)).Stroke(Faded(Tone("splash.accent"), 0.7), 1, Ends::Square);
  canvas.Text("THE EASTERN FRONT  1941–1945", {middle, 672}, {20, Face::Medium, Align::Centre, 4})
      .Fill(Tone("splash.accent"));
  canvas.Text(caption, {middle, 712}, {17}).Fill(Faded(Tone("symbol.paper"), 0.75));
}

Canvas PaintScene(const Scene& scene, const Framing& framing) {
  Canvas canvas(framing.width, framing.height);
  const SceneMarks marks = MarksOf(scene, framing);
  canvas.At(framing.objective, framing.scale, [&] {
    canvas.At(-scene.Objective(), 1, [&] {
      // The pincers run under the towns, as the rivers and railways do, so that none of them hides a town.
      PaintLand(canvas, scene.view);
      for (const Pincer& pincer : marks.pincers) PaintPincer(canvas, scene, pincer);
      PaintPlaces(canvas, scene.view, marks.names);
      PaintArmies(canvas, marks.divisions);
    });
  });
  return canvas;
}

Canvas Preview(const Scene& scene) {
  Canvas picture = PaintScene(scene, kPreviewFraming);
  kPreviewNight.Paint(picture);
  picture.Text(scene.caption, {200, 134}, {22, Face::CondensedBold, Align::Centre, 1}).Fill(Tone("symbol.paper"));
  return picture;
}

}  // namespace

Box Division::Bounds() const {
  const Box counter = DivisionBounds();
  return {at.x + counter.x * kDivisionScale, at.y + counter.y * kDivisionScale, counter.width * kDivisionScale,
          counter.height * kDivisionScale};
}

double Pincer::Opacity(Point point) const {
  const Point full = Between(tail, head, kPincerFullAt) - tail;
  const Point from = point - tail;
  const double share = (from.x * full.x + from.y * full.y) / (full.x * full.x + full.y * full.y);
  return PincerFade(share);
}

Curve Pincer::Body() const {
  // Under less than this a name reads as on the bare map.
  constexpr double kFaint = 0.05;
  Curve body;
  std::ranges::copy_if(outline, std::back_inserter(body), [&](Point point) { return Opacity(point) >= kFaint; });
  return body;
}

namespace {

std::vector<SceneMarks> MarksOfTable(std::string_view table, const Framing& framing) {
  std::vector<SceneMarks> marks;
  for (const auto& row : ReadTable(table)) marks.push_back(MarksOf(ParseScene(row), framing));
  return marks;
}

}  // namespace

Canvas SplashPicture(const std::vector<std::string>& row) {
  const Scene scene = ParseScene(row);
  Canvas picture = PaintScene(scene, kSplashFraming);
  PaintTitle(picture, scene.caption);
  return picture;
}

std::vector<SceneMarks> SplashMarks() { return MarksOfTable("theme/splashes.txt", kSplashFraming); }

std::vector<SceneMarks> PreviewMarks() { return MarksOfTable("theme/previews.txt", kPreviewFraming); }

void DrawSplashes() {
  std::vector<std::future<void>> running;
  for (const auto& row : ReadTable("theme/splashes.txt")) {
    const std::string name = "Gui/qrvn2-splashscreen" + std::to_string(running.size() + 1) + ".jpg";
    running.push_back(std::async(std::launch::async, [row, name] { Save(SplashPicture(row), name); }));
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
