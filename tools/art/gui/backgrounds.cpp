// The backgrounds of the menus and screens. Wherever the game writes on them they are dark and quiet.
#include "art/families.h"
#include "art/gui/staff_map.h"

namespace qv::art {
namespace {

constexpr double kMiddle = kScreenWidth / 2;

void PaintBorder(Canvas& canvas) {
  canvas.Rect(canvas.Bounds().Inset(0.5)).Stroke(Faded(Paint("brass"), 0.6), 1, Ends::Square);
}

// A line that fades away from `from`.
void PaintRule(Canvas& canvas, Point from, double length, Colour colour) {
  canvas.Rect({std::min(from.x, from.x + length), from.y, std::abs(length), 1});
  canvas.FillGradient(from, colour, from + Point{length, 0}, Faded(colour, 0));
}

void PaintShade(Canvas& canvas, Box box, double opacityAtTop, double opacityAtBottom) {
  const Colour edge = Paint("edge");
  canvas.Rect(box).FillGradient(box.At(0, 0), Faded(edge, opacityAtTop), box.At(0, 1), Faded(edge, opacityAtBottom));
}

Canvas MainMenu() {
  Canvas menu = StaffMap(Skin::Menu, 0, 1);
  PaintFront(menu, 0.6);
  for (const Skin side : kSides) PaintOffensive(menu, side, 0.72);
  PaintVignette(menu);
  PaintShade(menu, {0, 0, kScreenWidth, 200}, 0.85, 0);
  PaintShade(menu, {0, 700, kScreenWidth, 68}, 0, 0.8);

  Canvas title(kScreenWidth, 200);
  title.Text("QUORVANE 2", {kMiddle, 76}, {78, Face::CondensedBold, Align::Centre, 12});
  title.FillGradient({0, 50}, Paint("ink"), {0, 110}, Mix(Paint("ink"), Paint("accent"), 0.6));
  // The subtitle ends a few pixels above 140, where the frame of a message box shown over the menu begins.
  constexpr double kSubtitleY = 129;
  title.Text("THE EASTERN FRONT  1941–1945", {kMiddle, kSubtitleY}, {17, Face::Medium, Align::Centre, 5})
      .Fill(Paint("accent"));
  for (const double hand : {-1, 1}) PaintRule(title, {kMiddle + hand * 220, kSubtitleY}, hand * 170, Paint("accent"));
  menu.Draw(WithShadow(title, {0, 3}, 4, kBlack), {});
  PaintBorder(menu);
  return menu;
}

// A band for the title and the exit button, and a panel behind each list.
Canvas MenuPage(Skin skin, std::string_view icon, std::initializer_list<Box> panels) {
  constexpr Box kBand = {0, 0, kScreenWidth, 58};
  const Colour accent = Paint("accent", skin);
  Canvas page = StaffMap(skin, 1, 0.6);
  PaintVignette(page);
  PaintShade(page, kBand, 0.8, 0.6);
  PaintRule(page, kBand.At(0, 1), kBand.width * 1.2, accent);
  PaintPictogram(page, {icon}, Square({40, 29}, 28), accent);
  page.Text("QUORVANE 2", {66, 29}, {17, Face::CondensedBold, Align::Left, 2.5}).Fill(Lighter(Paint("dim"), 0.2));
  for (const Box panel : panels) {
    page.RoundRect(panel, 6).Fill(Faded(Paint("panel", skin), 0.93));
    page.RoundRect(panel.Inset(0.5), 5.5).Stroke(Faded(accent, 0.3), 1);
  }
  PaintBorder(page);
  return page;
}

void DrawMenuPages() {
  for (const Skin side : kSides) {
    const std::string ending = OfSide(side, ".bmp", "-1.bmp");
    // No panel: the lobby lays its challenge out on this page too, across where the options' panel would stand.
    SaveGui(MenuPage(side, "tune", {}), "gameoptionsmenu" + ending);
    SaveGui(MenuPage(side, "settings", {{19, 62, 1038, 423}, {19, 511, 1038, 252}}), "preferencesmenu" + ending);
    SaveGui(MenuPage(side, "folder", {{166, 80, 458, 576}, {662, 80, 452, 576}}),
            OfSide(side, "loadmenu.bmp", "loadmenu1.bmp"));
  }
  SaveGui(MenuPage(Skin::Menu, "groups", {{160, 160, 960, 470}}), "CreditsMenu.bmp");
  SaveGui(MenuPage(Skin::Menu, "public", {}), "serverlogin.bmp");
  SaveGui(MenuPage(Skin::Menu, "public", {{166, 96, 458, 540}, {650, 96, 464, 192}, {650, 383, 464, 253}}),
          "ServerGames.bmp");
}

void PaintWreath(Canvas& canvas, Point centre, double radius, Colour colour) {
  constexpr int kPairs = 11;
  for (const double hand : {-1, 1}) {
    for (int pair = 0; pair < kPairs; ++pair) {
      const double angle = kPi / 2 - hand * (0.1 + 0.225 * pair);
      for (const double splay : {-0.62, 0.42}) {
        canvas.Turned(centre + Polar(radius, angle), angle - hand * (kPi / 2 + splay),
                      [&] { canvas.Path("M0 0Q17 -12 40 0Q17 12 0 0z").FillOutlined(colour, Paint("ground"), 1); });
      }
    }
  }
}

// A cup in the winner's colour, under the place where the game names the result. A draw has the menu's skin.
Canvas Result(Skin winner, std::string_view heading) {
  constexpr Point kMedal = {kMiddle, 490};
  const Colour accent = Paint("accent", winner);
  Canvas page = StaffMap(winner, 0, 0.9);
  for (const Skin side : kSides) {
    if (winner == side || winner == Skin::Menu) PaintOffensive(page, side, 0.55);
  }
  PaintVignette(page);
  page.Circle(kMedal, 150).Fill(Paint("ground", winner)).Circle(kMedal, 150).Stroke(Faded(accent, 0.5), 1.5);
  PaintWreath(page, kMedal, 112, Paint("accent"));
  PaintPictogram(page, {winner == Skin::Menu ? "balance" : "emoji_events"}, Square(kMedal, 128), accent);

  PaintShade(page, {0, 96, kScreenWidth, 196}, 0.88, 0.88);
  page.Text(heading, {kMiddle, 164}, {56, Face::CondensedBold, Align::Centre, 9}).Fill(Paint("ink"));
  for (const double hand : {-1, 1}) {
    for (const double y : {96, 291}) PaintRule(page, {kMiddle, y}, hand * kMiddle, accent);
  }
  PaintShade(page, {0, 712, kScreenWidth, 56}, 0.8, 0.9);
  PaintBorder(page);
  return page;
}

// Around the menus, and behind the top bar.
Canvas Surround() {
  Canvas tile(256, 256);
  tile.Clear(Darker(Paint("ground"), 0.3)).Grain(0.008);
  return tile;
}

}  // namespace

void DrawMenuBackgrounds() {
  SaveGui(MainMenu(), "mainmenu.bmp");
  SaveGui(Surround(), "MainMenuTile.bmp");
  DrawMenuPages();
  SaveGui(Result(Skin::Axis, "THE AXIS PREVAILS"), "axiswin.bmp");
  SaveGui(Result(Skin::Menu, "STALEMATE"), "draw.bmp");
  SaveGui(Result(Skin::Soviet, "THE RED ARMY PREVAILS"), "sovietwin.bmp");
}

// Tables cover these from edge to edge, so they bear only a watermark. The game scales them to its frames.
void DrawScreenBackgrounds() {
  constexpr std::pair<std::string_view, std::string_view> kScreens[] = {
      {"LossScreen", ":war-grave"},       {"ProdScreen", "factory"},         {"ObScreen", "lan"},
      {"LogEventScreen", "train"},        {"WeatherScreen", "thunderstorm"}, {"VictoryScreen", "emoji_events"},
      {"HotkeyScreen", "keyboard"},       {"MetricsScreen", "insights"},     {"TBScreen", "public"},
      {"ADSumScreen", ":air-formation"},  {"AirDocScreen", ":warplane"},     {"GdElMap", ":small-tank"},
      {"ProdChartsScreen", ":three-bars"}};
  for (const Skin side : kSides) {
    const Canvas map = StaffMap(side, 2, 0.22);
    for (const auto& [name, icon] : kScreens) {
      Canvas screen(kScreenWidth / 2, kScreenHeight / 2);
      screen.DrawScaled(map, screen.Bounds());
      PaintPictogram(screen, {icon}, Square(screen.Bounds().Centre(), 200), Faded(Paint("accent", side), 0.03));
      SaveGui(screen, std::string(name) + OfSide(side, ".bmp", "-1.bmp"));
    }
  }
}

}  // namespace qv::art
