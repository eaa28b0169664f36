// Stands in for the tables of the Commander's Report and for the tabs of the arrivals screen: each table opens and
// says that it is not there yet.

#include "ui/report/report_tables.h"
#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "ui/report/cr_screen.h"

namespace qv {
namespace {

class CrPendingTable : public CRTable {
 public:
  using CRTable::CRTable;

  void BuildRows() override {}
  std::int32_t TableId() const override { return 0; }
  void DrawCaption(int x, int y) override {
    SelectFont(FONT_HEADER);
    AddText(x, y + 60, u"This table, %s, is not available in this version.", name).Color(GC_INACTIVE);
  }
};

std::shared_ptr<CRTable> Pending(std::u16string name) { return std::make_shared<CrPendingTable>(std::move(name)); }

}  // namespace

std::shared_ptr<CRTable> MakeCrAirGroupTable() { return Pending(u"Air Groups"); }
std::shared_ptr<CRTable> MakeCrAogTable() { return Pending(u"AOG"); }
std::shared_ptr<CRTable> MakeCrPilotTable() { return Pending(u"Pilots"); }
std::shared_ptr<CRTable> MakeCrPilotListTable() { return Pending(u"Pilot List"); }
std::shared_ptr<CRTable> MakeCrStorageTable() { return Pending(u"Storage"); }
std::shared_ptr<CRTable> MakeCrIndustryTable() { return Pending(u"Industry"); }
std::shared_ptr<CRTable> MakeCrDepotTable() { return Pending(u"Depot"); }

// The arrivals screen keeps its own stand-in window, so its tabs are never asked for.
void BuildCrArrivalsTabs() {}
void DrawCrArrivalsFrame() {}

}  // namespace qv
