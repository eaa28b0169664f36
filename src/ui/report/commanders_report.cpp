/*
 * Supplies the Commander's Report with its tabs, title, tab strip and export button, and with the
 * entry points that other screens call. BuildCrReportTabs and DrawCrReportFrame run through the
 * screen's binding during a build and work on gCurrentCrScreen, so that pointer must be set before
 * either is called. The window callbacks hand gCrReport to the shared build and draw code.
 */
#include <memory>

#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gui/builders.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/game_record.h"
#include "ui/map/commands/screen_commands.h"
#include "ui/report/cr_screen.h"
#include "ui/report/csv_export.h"
#include "ui/report/report_screen.h"
#include "ui/report/report_tables.h"
#include "ui/report/unit_tables.h"
#include "ui/shell/screen_layout.h"
#include "ui/widgets/tab_bar.h"

namespace qv {
namespace {

constexpr int kExportButton = 240;
constexpr int kExportButtonWidth = 80;

// The images of two neighbouring sides lie 200 ids apart: side 1 gives 44870 + 200 = 45070.
constexpr int ExportButtonImage(Side side) { return 44870 + 200 * side; }

std::unique_ptr<CrTab> MakeTab(std::u16string name, std::initializer_list<std::shared_ptr<CRTable>> tables) {
  auto tab = std::make_unique<CrTab>();
  tab->name = std::move(name);
  tab->tables = tables;
  return tab;
}

void DrawReportTabs() {
  // Tab t has the button id 10 + t, and OnCrTabButton takes the 10 off again, so both must change
  // together.
  CrTabBar bar{.currentId = 10 + gCurrentCrTab, .select = OnCrTabButton, .x = 10, .y = 24, .font = FONT_HEADER};
  for (int t = 0; t < std::ssize(gCurrentCrScreen->tabs); ++t)
    bar.tabs.push_back({10 + t, gCurrentCrScreen->tabs[t]->name});
  DrawCrTabBar(bar);
}

void DrawExportButton(int x) {
  SelectFont(FONT_HEADER_SMALL);
  const int textX = (kExportButtonWidth - TextWidth(u"Export")) / 2 + x;
  // With an image the label is plain text drawn over it; without one the label itself becomes the
  // button, under the same id and handler.
  if (AddImageButton(ExportButtonImage(gGame.side), kExportButton, ExportCrTablesToCsv, x, 10)) {
    AddText(textX, 10, u"Export");
  } else {
    AddTextButton(kExportButton, ExportCrTablesToCsv, textX, 10, u"Export");
  }
}

}  // namespace

void BuildCrReportTabs() {
  // The order here is the tab index kept in gCurrentCrTab. Unit must stay first, since
  // ShowSubordinatesInReport reaches it by resetting that index to 0.
  auto& tabs = gCurrentCrScreen->tabs;
  tabs.push_back(MakeTab(u"Unit", {MakeCrUnitMainTable(), MakeCrUnitSupplyTable()}));
  tabs.push_back(MakeTab(u"HQ", {MakeCrHqTable()}));
  tabs.push_back(
      MakeTab(u"Air", {MakeCrAirGroupTable(), MakeCrAogTable(), MakeCrPilotTable(), MakeCrPilotListTable()}));
  tabs.push_back(MakeTab(u"Leader", {MakeCrLeaderTable()}));
  tabs.push_back(MakeTab(u"Battle", {MakeCrGroundBattleTable(), MakeCrAirBattleTable()}));
  tabs.push_back(MakeTab(u"Location", {MakeCrStorageTable(), MakeCrIndustryTable(), MakeCrDepotTable()}));
  tabs.push_back(
      MakeTab(u"Equipment", {MakeCrGroundEquipmentTable(), MakeCrAircraftEquipmentTable(), MakeCrWeaponTable()}));
}

void DrawCrReportFrame() {
  SelectFont(FONT_MEDIUM);
  const ElementRef title =
      AddTextCentered((gLayout.width - 700) / 2 + 670, 22, u"C O M M A N D E R ' S      R E P O R T")
          .Color(GC_INACTIVE);
  DrawReportTabs();
  DrawExportButton(title.Bounds().right + 10);
  if (const CrTab* tab = CurrentCrTab()) DrawCrTableTabs(*tab);
  SelectFont(FONT_HEADER);
}

void BuildCommandersReportWindow(int window) { HandleCrPageBar(gCrReport, window); }
void DrawCommandersReportWindow(int) { DrawCrScreen(gCrReport); }

std::vector<UnitId> GetCrSelection() {
  const CRTable* table = CrScreenTable(gCrReport);
  return table != nullptr ? GetCrTableSelection(*table) : std::vector<UnitId>{};
}

void ResetCRCurrentIndex() { gCurrentCrTab = 0; }

void ShowSubordinatesInReport(UnitId hq) {
  // The chain is listed in the table of units, whichever tab the report was left on.
  ResetCRCurrentIndex();
  gCurrentCrScreen = &gCrReport;
  // This clears the filters of whatever table the screen and tab name, so both are set before it.
  // Filters left from an earlier visit could otherwise hide units of the chain. Before the first
  // build there are no tabs, and it clears nothing.
  RefreshCrTable();
  gCrHqChainFilter = hq;
  ShowCommandersReport();
}

void ClearReportTables() { DetachCrScreenLists(gCrReport); }

}  // namespace qv
