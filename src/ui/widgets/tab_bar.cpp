/*
 * Draws tabs, tab strips and base line cells from image pieces chosen by gGame.side. DrawCrTabBar
 * goes from left to right, and the width of each tab's art decides where the next one begins. It
 * remembers the span of the current tab, so the base line has to come last, in two parts that
 * leave that span open. The strips use the same pieces but step by a fixed pitch instead of the
 * image widths.
 */
#include "ui/widgets/tab_bar.h"

#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gui/builders.h"
#include "engine/theme/gui_colors.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "ui/image_ids.h"
#include "ui/shell/screen_layout.h"

namespace qv {
namespace {

constexpr int kBaseLineDrop = 17;  // below the top of the labels
constexpr int kStripPitch = 11;
constexpr int kCellPitch = 23;

int PieceImage(TabPiece piece, bool current) { return TabImage(gGame.side, piece, current); }
int PieceWidth(TabPiece piece, bool current) { return ImageWidth(-PieceImage(piece, current)); }

// Answers the tab's width.
int AddTabArt(int x, int y, int minimumWidth, bool current) {
  const int middle = PieceWidth(TabPiece::Middle, current);
  // A middle piece without width would keep the loop below from ending, so the tab goes without
  // art.
  if (middle < 1) return minimumWidth;
  const int right = PieceWidth(TabPiece::Right, current);

  AddElement(kPlaceFixed, x, y);
  AddImageToElementAt(PieceImage(TabPiece::Left, current), x, y);
  int width = PieceWidth(TabPiece::Left, current);
  // With sides 10 wide, a middle of 11 and a minimum of 90, seven middles bring the width to 87
  // and the answer is 97, not 90.
  for (; width + right < minimumWidth; width += middle) {
    AddImageToElementAt(PieceImage(TabPiece::Middle, current), x + width, y);
  }
  AddImageToElementAt(PieceImage(TabPiece::Right, current), x + width, y);
  return width + right;
}

void AddStrip(int x, int y, int pieces, bool current) {
  AddElement(kPlaceFixed, x, y);
  AddImageToElementAt(PieceImage(TabPiece::Left, current), x, y);
  // Three pieces lie at 11, 22 and 33 from x, and the right end at 44.
  for (int piece = 1; piece <= pieces; ++piece) {
    AddImageToElementAt(PieceImage(TabPiece::Middle, current), x + kStripPitch * piece, y);
  }
  AddImageToElementAt(PieceImage(TabPiece::Right, current), x + kStripPitch * (pieces + 1), y);
}

void AddBaseLine(const CrTabBar& bar, int gapLeft, int gapRight) {
  const Color color = GuiSideColor(gGame.side == kSideSoviet ? kSovietBackDarkColor : kAxisBackDarkColor);
  const int y = bar.y + kBaseLineDrop;
  const int right = bar.lineRight != 0 ? bar.lineRight : gLayout.width - 10;
  if (gapLeft + 2 > bar.lineLeft) AddLine(bar.lineLeft, y, gapLeft + 2, y, color);
  AddLine(gapRight, y, right + 2, y, color);
}

}  // namespace

int DrawCrTabBar(const CrTabBar& bar) {
  // Has to come first, since the text measurements below depend on the selected font.
  SelectFont(bar.font);
  const int top = bar.y - TextHeight() / 2;
  int currentLeft = 0;
  int currentRight = 0;
  int x = bar.x;
  for (const auto& [id, label] : bar.tabs) {
    const bool current = id == bar.currentId;
    const int width = AddTabArt(x, top, bar.minimumWidth, current);
    const int labelX = x + (width - TextWidth(label)) / 2;
    if (current) {
      AddText(labelX, bar.y, label);
      currentLeft = x;
      currentRight = x + width;
    } else {
      // The handler copies the callback and the id, because the bar may be gone by the time of the
      // click.
      AddTextButton(
          kAutoId, [select = bar.select, tab = id] { select(tab); }, labelX, bar.y, label);
    }
    x += width;
  }
  AddBaseLine(bar, currentLeft, currentRight);
  return TextHeight() + 2 * bar.margin;
}

void DrawTabStrip(int x, int y, int pieces) { AddStrip(x, y, pieces, true); }

void DrawTabStripAlt(int x, int y, int pieces) { AddStrip(x, y, pieces, false); }

void DrawTabCells(int x, int y, int cells) {
  AddElement(kPlaceFixed, x, y);
  for (int cell = 0; cell < cells; ++cell) AddImageToElementAt(TabLineImage(gGame.side), x + kCellPitch * cell, y);
}

}  // namespace qv
