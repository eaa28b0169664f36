/*
 * Adds the editor's form for one theatre box to the scrolling page: general settings first, then
 * the base, requirement and category table of each kind of defence. The form object lives only
 * while the rows are placed and moves its own y downwards. Its buttons outlive it, so their
 * handlers carry the box id and look the box up again when clicked. A click runs one edit and
 * invalidates the window so that the form shows the changed record. Which base list is open is
 * remembered outside the form, between builds.
 */
#include "ui/screens/forces/theater_box_settings.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "engine/dialogs/prompts.h"
#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/gui/windows.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/names.h"
#include "game/theatre/theater_box.h"
#include "game/window_keys.h"
#include "ui/widgets/controls.h"

namespace qv {
namespace {

constexpr int kUnlimited = 101;
constexpr int kHighestIntensity = 5;
// The MAP XY caption spells out the same +20 and +30, so the two have to change together.
constexpr Size kBoxHexes{20, 30};

constexpr std::u16string_view kIntensityNames[] = {u"NONE", u"V.LOW", u"LOW", u"MEDIUM", u"HIGH", u"V.HIGH"};

// The kind of defence whose base is being chosen.
std::optional<std::pair<BoxId, int>> gOpenBaseList;

// No answer becomes -1 and is dropped, as are negative numbers and those above `most`. The field
// then keeps its value; nothing is clamped, so an intensity of 7 changes nothing. The default
// limit is the largest value of the field's own type, which keeps the cast from cutting a number
// short.
template <class T>
void PromptField(T& field, std::u16string_view question, int most = std::numeric_limits<T>::max()) {
  const int value = AskOptionalInteger(question).value_or(-1);
  if (value >= 0 && value <= most) field = static_cast<T>(value);
}

void EditTheaterBoxPosition(thBox_s& box) {
  const int x = PromptInteger(u"Enter X coordinate of left corener of TB");
  // The box is written only after both numbers have passed, and a bad x ends the edit before y is
  // asked. With 100 and 50 the rectangle becomes 100, 50, 120, 80.
  if (x < 1 || x > 357) return;
  const int y = PromptInteger(u"Enter Y coordinate of left corener of TB");
  if (y >= 1 && y <= 323) box.mapRect = {x, y, x + kBoxHexes.width, y + kBoxHexes.height};
}

void PickBaseCombatItem(thBoxDefenseKind_s& kind, int category) {
  // The old base is cleared before the new one is set; the other way round, picking the same base
  // again would leave its cap at 0. The modulo brings a category past the last one back inside the
  // arrays.
  kind.cap[kind.baseCategory % kDefenseCategories] = 0;
  kind.modifier[kind.baseCategory % kDefenseCategories] = 0;
  kind.baseCategory = category;
  kind.cap[category] = kUnlimited;
  gOpenBaseList.reset();
}

std::u16string IntensityText(int intensity) {
  return Format(u"%s (%d)", NameTable<char16_t>{kIntensityNames}[intensity], intensity);
}

std::vector<int> OfferedCategories(int first) {
  std::vector<int> categories;
  for (int category = first; category <= kBoxValueHighFlak; ++category) {
    if (category != kBoxValueNightBomber) categories.push_back(category);
  }
  return categories;
}

// Label, Button and Field place things at the current y without moving it, so several can share a
// row. Only Skip moves on, and Rule does so through it.
class BoxForm {
 public:
  BoxForm(BoxId id, int y) : id_(id), box_(gTheaterBoxes[id]), pitch_(SelectLineFont(FONT_SMALL)), y_(y) {}

  int Build() {
    Button(20, box_.active ? u"ACTIVE" : u"INACTIVE", [](thBox_s& box) { box.active = !box.active; });
    Skip(2);
    if (!box_.active) return y_;
    AddGeneralSettings();
    Label(20, u"DEFENSE VALUES");
    Rule(GC_INACTIVE);
    // Comes before the defence kinds, whose totals and category values are to be summed from the
    // rebuilt items.
    box_.RebuildDefenseItems();
    for (int kind = 0; kind < kDefenseKinds; ++kind) AddDefenseKind(kind);
    Rule(GC_INACTIVE);
    return y_;
  }

 private:
  void Skip(int rows) { y_ += rows * pitch_; }

  void Rule(Color color) {
    AddLineEx(20, y_ + pitch_ + 2, 630, y_ + pitch_ + 2, color, 1, kPlaceScrolled);
    Skip(2);
  }

  void Label(int x, std::u16string_view text) const {
    SelectFont(FONT_HEADER);
    AddScrollText(x, y_, text);
    SelectFont(FONT_SMALL);
  }

  template <class Edit>
  void Button(int x, std::u16string_view text, Edit edit) const {
    // Neither `this` nor `box_` may be captured here: the form is a temporary of
    // AddTheaterBoxSettings and is gone by the time of a click.
    const auto click = [id = id_, edit] {
      edit(gTheaterBoxes[id]);
      InvalidateWindow(kWindowEastFrontForces);
    };
    AddScrollTextButton(kAutoId, click, x, y_, text);
  }

  template <class Edit>
  void Field(int x, std::u16string_view label, std::u16string_view value, Edit edit) const {
    Label(x, label);
    Button(x + 140, value, edit);
  }

  void AddGeneralSettings() {
    Label(20, u"Short Name:");
    AddScrollText(160, y_, box_.shortName);
    Label(270, u"Player:");
    AddScrollText(410, y_, u"%s", gSideNames[box_.player]);
    Skip(1);
    Field(20, u"Starting Freight:", Format(u"%d", box_.freight),
          [](thBox_s& box) { PromptField(box.freight, u"Enter starting freight in TB"); });
    Field(270, u"Freight per turn:", Format(u"%d", box_.freightPerTurn),
          [](thBox_s& box) { PromptField(box.freightPerTurn, u"Enter freight per turn in TB"); });
    Skip(1);
    Field(20, u"Ground Combat Intensity:", IntensityText(box_.groundIntensity), [](thBox_s& box) {
      PromptField(box.groundIntensity, u"Enter ground combat intensity (0-5).", kHighestIntensity);
    });
    Field(270, u"Air Combat Intensity:", IntensityText(box_.airIntensity),
          [](thBox_s& box) { PromptField(box.airIntensity, u"Enter air combat intensity (0-5).", kHighestIntensity); });
    Skip(1);
    Field(20, u"Transfer delay:", Format(u"%d", box_.transferDelay),
          [](thBox_s& box) { PromptField(box.transferDelay, u"Enter transfer delay", 250); });
    Skip(1);
    Field(20, u"MAP XY:", Format(u"%d (+20), %d (+30)", box_.mapRect.x0, box_.mapRect.y0), EditTheaterBoxPosition);
    Skip(2);
  }

  std::u16string CategoryText(int category) const {
    const int hundredths = box_.SumItemRawValue(category);
    return Format(u"%s (%d.%2.2d):", DefenseCategoryName(category), hundredths / 100, hundredths % 100);
  }

  void AddDefenseKind(int kind) {
    Label(20, Format(u"     %s:", DefenseKindName(kind)));
    // An open list takes the place of the kind's whole block. An empty optional never equals a
    // pair, so with no list open each kind goes on below.
    if (gOpenBaseList == std::pair(id_, kind)) return AddBaseList(kind);
    const thBoxDefenseKind_s& settings = box_.defenseKinds[kind];
    // This leaves the box untouched; the redraw after the click shows the list. As only one pair
    // is stored, opening a list closes the one that was open.
    const auto openList = [id = id_, kind](thBox_s&) { gOpenBaseList = {id, kind}; };
    if (settings.baseCategory == kBoxValueNone) {
      Button(260, u"< set base combat item >", openList);
      return Skip(2);
    }
    Button(260, Format(u"%d (base: %s)", box_.DefenseTotal(kind), DefenseCategoryName(settings.baseCategory)),
           openList);
    Skip(1);
    Label(160, u"Requirement:");
    Button(260, Format(u"%d", settings.requirement),
           [kind](thBox_s& box) { PromptField(box.defenseKinds[kind].requirement, u"Enter current rquirement."); });
    AddCategoryTable(kind);
    Rule(0x88888888);
  }

  void AddBaseList(int kind) {
    Skip(2);
    SelectFont(FONT_SMALL_BOLD);
    AddScrollText(20, y_, u"SELECT BASE COMBAT ITEM");
    SelectFont(FONT_SMALL);
    // Starting at none lets the user take the base away again; the kind then shows just the button
    // for setting one.
    for (int category : OfferedCategories(kBoxValueNone)) {
      Skip(1);
      if (category == box_.defenseKinds[kind].baseCategory) AddScrollText(15, y_, u">>");
      Button(40, CategoryText(category), [=](thBox_s& box) { PickBaseCombatItem(box.defenseKinds[kind], category); });
    }
    Skip(2);
  }

  // The base, then those without a limit, the limited and those that do not count; two to a row.
  void AddCategoryTable(int kind) {
    const thBoxDefenseKind_s& settings = box_.defenseKinds[kind];
    std::vector<int> categories = OfferedCategories(kBoxValueGround);
    // Ranks 0 to 3 give that order: outside the base, caps of 101, 40 and 0 rank 1, 2 and 3. The
    // stable sort keeps the categories of one rank in ascending order.
    std::ranges::stable_sort(categories, {}, [&](int category) {
      const int cap = settings.cap[category];
      return category == settings.baseCategory ? 0 : cap >= kUnlimited ? 1 : cap > 0 ? 2 : 3;
    });
    for (bool left = true; int category : categories) {
      // The row advances before its left cell, not after the right one, so `y_` ends on the last
      // row even when the number of categories is odd.
      if (left) Skip(1);
      AddCategory(kind, category, left ? 20 : 370);
      left = !left;
    }
  }

  void AddCategory(int kind, int category, int x) const {
    const thBoxDefenseKind_s& settings = box_.defenseKinds[kind];
    const int cap = settings.cap[category];
    const int modifier = settings.modifier[category];
    const ElementRef name = AddScrollText(x, y_, CategoryText(category));
    if (cap == 0) name.Color(GC_INACTIVE);
    if (category == settings.baseCategory && cap >= kUnlimited) {
      AddScrollText(x + 140, y_, u"base");
    } else {
      Button(x + 140, cap >= kUnlimited ? u"unlimited" : Format(u"%d %%", cap), [=](thBox_s& box) {
        PromptField(box.defenseKinds[kind].cap[category],
                    u"Enter max percentage of the base value (101 for unlimited).", kUnlimited);
      });
    }
    // The modifier can be set for caps from 1 to 99 and for unlimited ones, an unlimited base
    // included.
    if (cap == 0 || cap == 100) return;
    Button(x + 220, modifier > 0 ? Format(u"%d %%", modifier) : u"-", [=](thBox_s& box) {
      PromptField(box.defenseKinds[kind].modifier[category],
                  u"Enter percentage modifier for the combat value (0 to disable).");
    });
  }

  const BoxId id_;
  thBox_s& box_;
  const int pitch_;
  int y_;
};

}  // namespace

int AddTheaterBoxSettings(BoxId box, int y) { return BoxForm(box, y).Build(); }

}  // namespace qv
