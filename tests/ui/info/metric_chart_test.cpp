#include "ui/info/metric_chart.h"

#include <gmock/gmock.h>

namespace qv {
namespace {

using testing::ElementsAre;

struct RangeCase {
  int smallest;
  int largest;
  int yMin;
  int yMax;
};

TEST(MetricChartTest, TheValueGridStartsBelowAndEndsAboveTheValues) {
  constexpr RangeCase kCases[] = {
      {0, 5, 0, 10},                                          // raised to ten steps of 1, then moved up to start at 0
      {-30, 40, -35, 49},                                     // steps of 7
      {0, 0, 0, 10},                                          // nothing to show
      {100, 356, 80, 380},                                    // a tenth of the range, 25, cut to steps of 20
      {1000, 2000, 900, 2200}, {0, 1'234'567, 0, 1'500'000},  // steps of 100,000, moved up to start at 0
  };
  for (const RangeCase& each : kCases) {
    const ChartRange range = ChartValueRange(each.smallest, each.largest);
    EXPECT_EQ(range.yMin, each.yMin) << each.smallest << " to " << each.largest;
    EXPECT_EQ(range.yMax, each.yMax) << each.smallest << " to " << each.largest;
  }
}

TEST(MetricChartTest, ATurnDeltaIsTheChangeToTheNextTurn) {
  EXPECT_THAT(TurnDeltas({5, 8, 8}), ElementsAre(3, 0, 0));
  EXPECT_THAT(TurnDeltas({7}), ElementsAre(0));
  EXPECT_THAT(TurnDeltas({}), ElementsAre());
}

TEST(MetricChartTest, MillionsAreShownInThousands) {
  EXPECT_EQ(FormatChartValue(1'234'567), u"1,234K");
  EXPECT_EQ(FormatChartValue(-999'999), u"-999,999");
  EXPECT_EQ(FormatChartValue(42), u"42");
}

TEST(MetricChartTest, CoveringLabelsOfATurnMoveApartAndRepeatsDisappear) {
  std::vector<chartLabel_s> labels = {
      {{100, 50, 130, 62}, u"1,200", 0, 4},
      {{100, 55, 130, 67}, u"900", 0, 4},    // below the first: moves down
      {{100, 50, 130, 62}, u"1,200", 0, 4},  // the same as the first: goes
      {{100, 52, 130, 64}, u"700", 0, 5},    // another turn: stays
  };
  SeparateLabels(labels);
  EXPECT_EQ(labels[0].box, (Rect{100, 50, 130, 62}));
  EXPECT_EQ(labels[1].box, (Rect{100, 64, 130, 76}));
  EXPECT_TRUE(labels[2].text.empty());
  EXPECT_EQ(labels[3].box, (Rect{100, 52, 130, 64}));
}

}  // namespace
}  // namespace qv
