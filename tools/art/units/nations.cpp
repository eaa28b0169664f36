// The nation chips, and the emblem of an air group that has none of its own.
#include "art/content.h"
#include "art/families.h"
#include "art/figure.h"
#include "art/output.h"

namespace qv::art {
namespace {

// `chip` is used as the file name exactly as written, with its spaces and capitals. `airCode`
// names both the folder and the file of the emblem; an entry that leaves it out gets an empty one
// and therefore no emblem.
struct Nation {
  std::string_view chip;
  std::string_view flag;
  std::string_view airCode;
};

// Two nations may share a flag, as France and Vichy do, but chip names and air codes have to be
// unique or one picture would overwrite another.
constexpr Nation kNations[] = {
    {"German Chip", "germany", "GE"},
    {"Finland Chip", "finland", "FI"},
    {"Italy Chip", "italy", "IT"},
    {"Romania Chip", "romania", "RU"},
    {"Hungary Chip", "hungary", "HU"},
    {"Slovakia Chip", "slovakia", "SL"},
    {"Bulgaria Chip", "bulgaria", "BG"},
    {"Czech Chip", "czechoslovakia", "CZ"},
    {"Belgium chip", "belgium", "BE"},
    {"NL chip", "netherlands", "NL"},
    {"Poland Chip", "poland", "PO"},
    {"Russia Chip", "soviet-union", "SU"},
    {"USA Chip", "usa", "US"},
    {"UK Chip", "union-flag", "BR"},
    {"Greece chip", "greece", "GR"},
    {"Norway chip", "norway", "NW"},
    {"Yugoslavia Chip", "yugoslavia", "YU"},
    {"Canada chip", "canada", "CA"},
    {"India chip", "india", "IN"},
    {"Australia chip", "australia", "AS"},
    {"Free French chip", "free-france", "FF"},
    {"South Africa chip", "south-africa", "SA"},
    {"WA Italy chip", "allied-italy"},
    {"Brazil chip", "brazil", "BZ"},
    {"CW chip", "commonwealth", "CW"},
    {"France chip", "france", "FR"},
    {"NZ chip", "new-zealand", "NZ"},
    {"Morocco chip", "morocco", "MO"},
    {"Denmark chip", "denmark", "DE"},
    {"Vichy chip", "france", "VC"},
    {"Sweden chip", "sweden"},
    {"Ireland chip", "ireland"},
    {"Iceland chip", "iceland"},
    {"Lux chip", "luxembourg"},
    {"Swiss chip", "switzerland"},
    {"Andorra chip", "andorra"},
    {"Albania chip", "albania"},
    {"Turkey chip", "turkey"},
    {"Portugal chip", "portugal"},
    {"Spain chip", "spain"},
    {"Iraq chip", "iraq"},
    {"Algeria chip", "algeria"},
    {"Tunisia chip", "tunisia"},
    {"Lybia chip", "libya"},
    {"Egypt chip", "egypt"},
    {"Syria chip", "syria"},
    {"Lebanon chip", "lebanon"},
    {"Transjordan chip", "transjordan"},
    {"Palestine chip", "palestine"},
    {"Saudi chip", "saudi-arabia"},
    {"Kuwait chip", "kuwait"},
    {"Iran chip", "iran"},
    {"Cyprus chip", "cyprus"},
};

// Square, because some screens stretch a chip into a square.
Canvas Chip(std::string_view flag) {
  Canvas chip(32, 32);
  // The cloth lies from x 1 to 31 and y 6 to 26. The pixel left at each side is taken up by the
  // dark rim, and the strips above and below stay unpainted.
  const Box cloth = BoxAround(chip.Bounds().Centre(), 30, 20);
  chip.RoundRect(cloth.Inset(-1), 3).Fill(Tone("counter.edge"));
  // Not scoped, so the clip holds until the canvas is returned. Both the flag and the sheen over
  // it need it to keep to the rounded corners.
  chip.RoundRect(cloth, 2).Clip();
  PaintFigure(chip, flag, cloth);
  chip.Rect(cloth).FillGradient(cloth.At(0, 0), Faded(kWhite, 0.14), cloth.At(0, 1), Faded(kBlack, 0.1));
  return chip;
}

Canvas WingedRoundel(std::string_view flag) {
  Canvas emblem(100, 100);
  const Point centre = emblem.Bounds().Centre();
  // Each feather is a line right across the emblem, 7 lower and 5.5 shorter at each end than the
  // one before. The half spans are 46, 40.5, 35 and 29.5, so even the last sticks out beyond the
  // disc of 24. A pen of 5 leaves gaps of 2 between them.
  for (int feather = 0; feather < 4; ++feather) {
    const double span = 46 - 5.5 * feather;
    emblem.Line(centre + Point{-span, 7.0 * feather - 11}, centre + Point{span, 7.0 * feather - 11});
  }
  emblem.Stroke(Tone("silhouette"), 5);
  // Painted after the feathers to hide their middles, which turns each line into a pair of wings.
  emblem.Circle(centre, 24).FillOutlined(Tone("silhouette"), Tone("silhouette.detail"), 1.5);
  // Three pixels less than the disc, which leaves a ring round the flag.
  emblem.Circle(centre, 21).Clip();
  // As high as the clipped circle, 2 * 21 = 42, and half as wide again, so the flag fills the
  // circle without being squeezed and loses its left and right ends.
  PaintFigure(emblem, flag, BoxAround(centre, 63, 42));
  return emblem;
}

}  // namespace

void DrawNations() {
  for (const Nation& nation : kNations) {
    Save(Chip(nation.flag), "Gui/" + std::string(nation.chip) + ".tga");
    const std::string code(nation.airCode);
    // An empty code would lead to a path without a folder name, so those nations only get their
    // chip.
    if (!code.empty()) Save(WingedRoundel(nation.flag), "AirSym/" + code + "/" + code + "_air_default.tga");
  }
}

}  // namespace qv::art
