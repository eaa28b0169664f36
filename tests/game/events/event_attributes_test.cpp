/*
 * Checks the table of event attributes: its size, that a lookup by code returns the table's own
 * row, and the contents of one nation row.
 */
#include "game/events/event_attributes.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(EventAttributes, EveryRowIsFoundByItsOwnCode) {
  ASSERT_EQ(EventAttributes().size(), 130u);
  // Addresses are compared, so two rows sharing a code would fail here even with equal contents.
  for (const eventAttribute_s& row : EventAttributes()) EXPECT_EQ(FindEventAttribute(row.attribute), &row);
  EXPECT_EQ(FindEventAttribute(10), nullptr);
}

TEST(EventAttributes, FactoryDamageRowsNameTheirCategoryAndPlace) {
  const eventAttribute_s* pens = FindEventAttribute(20020);
  ASSERT_NE(pens, nullptr);
  EXPECT_EQ(pens->objectType, kObjectNation);
  EXPECT_EQ(pens->name, u"SUB PEN Dmg");
  EXPECT_EQ(pens->description, u"Submarine pen factories damage in the nation");
  EXPECT_EQ(pens->usage, 390);
}

}  // namespace
}  // namespace qv
