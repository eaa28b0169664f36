// Side views and photographs of equipment and aircraft, by the art numbers of content/README.md, and the leaders.
#include "art/content.h"
#include "art/families.h"
#include "art/figure.h"
#include "art/output.h"

namespace qv::art {
namespace {

// The number goes into the file names, and the figure is the name that PaintFigure looks up.
// Several numbers may share a figure, as "supplies" does, but a number used twice in one table
// would overwrite its own files.
struct Subject {
  int number;
  std::string_view figure;
};

// The game counts every element that has no picture under this number.
constexpr int kOtherElements = 1999;

// The numbers have gaps, such as 19 and 31 to 39, and no files are written for those.
constexpr Subject kGroundSubjects[] = {
    {1, "rifle-squad"},
    {2, "assault-squad"},
    {3, "engineers"},
    {4, "cavalry"},
    {5, "motorcycle"},
    {6, "machine-gun"},
    {7, "tank-hunter"},
    {8, "support-squad"},
    {9, "labour-squad"},
    {10, "mortar"},
    {11, "light-gun"},
    {12, "field-gun"},
    {13, "heavy-gun"},
    {14, "anti-tank-gun"},
    {15, "light-flak"},
    {16, "heavy-flak"},
    {17, "rocket-launcher"},
    {18, "rocket-truck"},
    {20, "armoured-car"},
    {21, "half-track"},
    {22, "light-tank"},
    {23, "medium-tank"},
    {24, "sloped-tank"},
    {25, "heavy-tank"},
    {26, "sloped-heavy-tank"},
    {27, "assault-gun"},
    {28, "tank-destroyer"},
    {29, "mobile-gun"},
    {30, "mobile-flak"},
    {40, "truck"},
    {41, "supplies"},
    {42, "fuel"},
    {43, "factory"},
    {44, "locomotive"},
    {45, "ship"},
    {46, "submarine"},
    {47, "flying-bomb"},
    {kOtherElements, "supplies"},
};

// Counted apart from the ground subjects. Number 1 occurs in both tables, and only the letters
// before it keep the files apart.
constexpr Subject kAirSubjects[] = {
    {1, "fighter"},         {2, "radial-fighter"}, {3, "biplane"},      {4, "heavy-fighter"}, {5, "dive-bomber"},
    {6, "attack-aircraft"}, {7, "bomber"},         {8, "heavy-bomber"}, {9, "scout"},         {10, "jet"},
    {11, "transport"},      {12, "flying-boat"},   {13, "float-plane"},
};

// The photo that each nation's leaders fall back on, and the counter colour behind it.
constexpr std::pair<int, std::string_view> kLeaders[] = {
    {1, "germany"},   {500, "finland"},  {550, "italy"},        {589, "allied-italy"}, {600, "romania"},
    {670, "hungary"}, {750, "slovakia"}, {800, "soviet-union"}, {1300, "usa"},         {1550, "britain"},
    {1800, "france"}, {1989, "canada"},  {2019, "new-zealand"}, {2029, "poland"},
};

// Light, for the dark panels, and narrow enough for the strip of pictures under the map.
Canvas SideView(std::string_view figure) {
  Canvas view(58, 28);
  PaintFigure(view, figure, view.Bounds().Inset(0.5), {Tone("silhouette"), Tone("silhouette.detail")});
  return view;
}

// Has to run after the subject is painted, so that the darkened edges and the grain lie over the
// whole picture. The border follows the grain and stays even; its inset of half a pixel lets the
// stroke of 1 fill exactly the outermost pixels.
void FinishPrint(Canvas& photo) {
  const Box all = photo.Bounds();
  photo.Rect(all).FillRadial(all.Centre(), all.width * 0.75, Faded(kBlack, 0), Faded(kBlack, 0.22));
  photo.Grain(0.02).Rect(all.Inset(0.5)).Stroke(Tone("photo.ink"), 1, Ends::Square);
}

// Nearly the same scene serves both kinds: for aircraft the ground is fainter, more blurred and
// without the solid strip at the bottom, so that it seems far below.
Canvas Photo(std::string_view figure, int width, int height, bool flying) {
  Canvas photo(width, height);
  const Box all = photo.Bounds();
  photo.Rect(all).FillGradient(all.At(0, 0), Lighter(Tone("photo.sky"), 0.3), all.At(0, 1), Tone("photo.horizon"));
  photo.Ellipse({-30, all.height * 0.72, all.width * 0.8, 50})
      .Ellipse({all.width * 0.4, all.height * 0.67, all.width, 60});
  // The blur comes before the subject is painted, which therefore stays sharp against a soft
  // background.
  photo.Fill(Faded(Tone("photo.ground"), flying ? 0.14 : 0.3)).Blur(flying ? 4 : 1);
  // The height follows from the width and not from the photo's height. A photo 220 wide gives a
  // box of about 189 by 91, which fits into 130; a much flatter photo would cut the subject off.
  const Box subject = BoxAround(all.At(0.5, 0.5), all.width * 0.86, all.width * 0.86 * 0.48);
  // Begins 5 pixels above the bottom of the subject's box, so that the subject stands in the
  // ground and not on its edge. The rectangle is higher than needed and runs out of the photo.
  if (!flying) photo.Rect({0, subject.Bottom() - 5, all.width, all.height}).Fill(Tone("photo.ground"));
  PaintFigure(photo, figure, subject, {Tone("photo.ink"), Mix(Tone("photo.ground"), Tone("photo.horizon"), 0.4)});
  FinishPrint(photo);
  return photo;
}

Canvas Portrait(Colour nation) {
  Canvas photo(128, 128);
  const Box all = photo.Bounds();
  // The nation's colour is only mixed into the outer tone, so the middle behind the head stays
  // light for every nation.
  photo.Rect(all).FillRadial(all.At(0.5, 0.4), 90, Lighter(Tone("photo.sky"), 0.3),
                             Mix(Tone("photo.horizon"), nation, 0.6));
  PaintFigure(photo, "leader", all, {Lighter(Tone("photo.ink"), 0.14), Darker(Tone("photo.ink"), 0.35)});
  FinishPrint(photo);
  return photo;
}

}  // namespace

void DrawEquipment() {
  for (const auto& [number, figure] : kGroundSubjects) {
    Save(SideView(figure), "Units/G" + Digits(number, 4) + ".tga");
    Save(Photo(figure, 220, 130, false), "Photo/GP" + Digits(number, 4) + ".bmp");
  }
  for (const auto& [number, figure] : kAirSubjects) {
    Save(SideView(figure), "Units/A" + Digits(number, 4) + ".tga");
    // At the aircraft editor's 85 % from x 430, the photo keeps clear of the record list's frame at x 636.
    Save(Photo(figure, 236, 132, true), "Photo/A" + Digits(number, 4) + ".bmp");
  }
  // Each nation here has to be one of the counter colours, since its name completes the tone's
  // name.
  for (const auto& [number, nation] : kLeaders) {
    Save(Portrait(Tone("counter." + std::string(nation))), "Photo/ld" + Digits(number, 4) + ".bmp");
  }
}

}  // namespace qv::art
