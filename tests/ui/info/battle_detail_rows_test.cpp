/*
 * Checks how battle statistics become the rows and cell texts of the loss and combat lists. Each
 * test claims entries in the fixture's statistics, fills in counts, then builds rows under the
 * current options and compares order, filtering and derived figures. Entries must be filled one at
 * a time, since claiming another can move those already claimed.
 */
#include "ui/info/battle_detail/ground_rows.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/data/ground_element.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

class BattleDetailRows : public GameTest {
 protected:
  BattleDetailRows() {
    rifle = AddElement("Rifle Squad", kRifleSquadClass);
    gun = AddElement("Field Gun", kFieldGunClass);
    tank = AddElement("Panzer III", kMediumTankClass);
    truck = AddElement("Truck", kClassTruck);
    ResetBattleStats(stats);
  }

  battleGroundStat_s& GroundEntry(Side side, ElementId element) {
    return Claim(stats.groundStats[side], side, element);
  }
  battleWeaponStat_s& WeaponEntry(Side side, ElementId element) {
    return Claim(stats.weaponStats[side], side, element);
  }

  // The element and side of each row, in order.
  static std::vector<std::pair<int, int>> Kinds(const std::vector<SortList::Row>& rows, int sideColumn) {
    // Column 1 holds the element in loss rows, whereas the side's column is passed in by the
    // caller.
    std::vector<std::pair<int, int>> kinds;
    for (const SortList::Row& row : rows) kinds.emplace_back(row[sideColumn], row[1]);
    return kinds;
  }

  battleStats_s stats;
  BattleDetailOptions options;
  ElementId rifle = 0;
  ElementId gun = 0;
  ElementId tank = 0;
  ElementId truck = 0;

 private:
  // The first free row of the list, after a free row has been added to every list, as a new element in a battle
  // does.
  template <class Entry>
  Entry& Claim(std::vector<Entry>& entries, Side side, ElementId element) {
    // Growing first guarantees a free row, so the search result can be dereferenced without an end
    // check. The resize may reallocate the lists, so a reference returned by an earlier claim must
    // not be used after this.
    Grow();
    Entry& entry = *std::ranges::find(entries, 0, &Entry::elementType);
    // Element id 0 marks a free row; storing a nonzero id is what keeps the next claim from
    // finding this one again.
    entry.elementType = element;
    entry.side = side;
    return entry;
  }

  // Both sides' ground and weapon lists keep the same length, equal to groundEntryCount, even
  // though a claim fills a row in just one of them.
  void Grow() {
    ++stats.groundEntryCount;
    for (Side side : {kSideAxis, kSideSoviet}) {
      stats.groundStats[side].resize(stats.groundEntryCount);
      stats.weaponStats[side].resize(stats.groundEntryCount);
    }
  }
};

TEST_F(BattleDetailRows, LossRowsRunBySideThenArmourFirstAndLeaveOutTheUnscathed) {
  GroundEntry(kSideAxis, rifle).losses.disrupted[1] = 4;
  GroundEntry(kSideAxis, gun).losses.damaged[2] = 1;
  GroundEntry(kSideAxis, truck).losses.destroyed[3] = 2;  // trucks are losses too
  GroundEntry(kSideAxis, tank).losses.destroyed[1] = 1;
  GroundEntry(kSideSoviet, tank).readyCount = 12;                  // took part, and suffered nothing
  GroundEntry(kSideSoviet, rifle).losses.destroyedDamaged[1] = 3;  // not a loss of its own

  using Kinds = std::vector<std::pair<int, int>>;
  const Kinds kinds = this->Kinds(GroundLossRows(stats, options), kLossSide);
  // Entries were claimed as rifle, gun, truck, tank, so this order comes from the sort. Both
  // Soviet entries are missing: ready elements alone are no loss, nor is a destroyedDamaged count.
  EXPECT_EQ(kinds, (Kinds{{kSideAxis, tank}, {kSideAxis, rifle}, {kSideAxis, truck}, {kSideAxis, gun}}));

  options.showAllRows = true;
  const Kinds all = this->Kinds(GroundLossRows(stats, options), kLossSide);
  EXPECT_EQ(all, (Kinds{{kSideAxis, tank},
                        {kSideAxis, rifle},
                        {kSideAxis, truck},
                        {kSideAxis, gun},
                        {kSideSoviet, tank},
                        {kSideSoviet, rifle}}));
}

TEST_F(BattleDetailRows, HiddenGroupsLeaveOutTheirCategories) {
  for (ElementId element : {rifle, gun, tank}) GroundEntry(kSideAxis, element).losses.destroyed[1] = 1;
  struct Case {
    CategoryGroup hidden;
    std::vector<int> shown;
  };
  const Case cases[] = {
      {CategoryGroup::Armour, {rifle, gun}},
      {CategoryGroup::Guns, {tank, rifle}},
      {CategoryGroup::Others, {tank, gun}},
  };
  for (const Case& test : cases) {
    // Clearing the flags first means each case hides a single group; otherwise the groups hidden
    // by earlier cases would stay hidden too.
    options.hiddenGroups = {};
    options.hiddenGroups[static_cast<int>(test.hidden)] = true;
    std::vector<int> shown;
    for (const SortList::Row& row : GroundLossRows(stats, options)) shown.push_back(row[kLossName]);
    EXPECT_EQ(shown, test.shown) << static_cast<int>(test.hidden);
  }
}

TEST_F(BattleDetailRows, LossCellsCountTheStagesAndTheDamagedDestroyedWhenAsked) {
  battleGroundStat_s& entry = GroundEntry(kSideSoviet, rifle);
  entry.readyCount = 30;
  entry.damagedCount = 5;
  entry.losses.destroyed = {1, 2, 3, 4, 0, 0, 5};
  entry.losses.destroyedDamaged = {0, 10, 20, 0, 0, 0, 0};
  entry.losses.damaged = {0, 1, 1, 1, 1, 0, 0};
  entry.losses.disrupted = {2, 6, 7, 8, 0, 0, 0};
  gGroundElements[rifle].nat = 0;  // shown as the side's first nation

  const SortList::Row plain = GroundLossRows(stats, options).at(0);
  // The 35 is 30 ready plus 5 damaged, and 12 is the Soviet nation standing in for the element's
  // nation 0. Destroyed shows stages 1 to 3 as 2, 3 and 4, but its total of 15 also takes in the 1
  // and 5 of the outer stages. Disrupted has columns for 6 and 7 alone, with 2 and 8 entering just
  // the total of 23.
  EXPECT_EQ(plain, (SortList::Row{35, rifle, 12, 2, 3, 4, 15, 1, 1, 1, 4, 6, 7, 23, kSideSoviet}));

  options.addDamagedToDestroyed = true;
  const SortList::Row added = GroundLossRows(stats, options).at(0);
  // Each stage gains its own destroyedDamaged count: 2 + 10, 3 + 20 and 4 + 0. The total rises by
  // all 30, from 15 to 45.
  EXPECT_EQ(added[kLossDestroyedGround], 12);
  EXPECT_EQ(added[kLossDestroyedAir], 23);
  EXPECT_EQ(added[kLossDestroyedRetreat], 4);
  EXPECT_EQ(added[kLossDestroyedTotal], 45);
}

TEST_F(BattleDetailRows, CombatRowsGiveRatesPerReadyElementAndMeanRanges) {
  battleWeaponStat_s& guns = WeaponEntry(kSideAxis, gun);
  guns.readyCount = 2;
  guns.shots = {1, 2, 0};  // AP, HE
  guns.hits.destroyed = {0, 1, 0};
  guns.hits.destroyedDamaged = {0, 1, 0};
  guns.hits.disrupted = {0, 2, 0};
  guns.rangeSum = {0, 45, 0};  // tenths of the ranges of the four HE hits
  battleWeaponStat_s& tanks = WeaponEntry(kSideAxis, tank);
  tanks.readyCount = 0;
  tanks.hits.damaged = {1, 0, 0};
  tanks.rangeSum = {3, 0, 0};
  WeaponEntry(kSideAxis, truck).hits.destroyed = {1, 0, 0};  // never listed

  const std::vector<SortList::Row> rows = GroundCombatRows(stats, options);
  ASSERT_EQ(rows.size(), 2u);
  const SortList::Row& tankRow = rows[0];
  // With no ready elements there is nothing to divide by, so both rates are kNoValue, yet the hits
  // and their mean range are still given.
  EXPECT_EQ(tankRow[kCombatFiresPerElement], kNoValue);
  EXPECT_EQ(tankRow[kCombatHitsPerElement], kNoValue);
  EXPECT_EQ(tankRow[kCombatApHits], 1);
  EXPECT_EQ(tankRow[kCombatApRange], 30);
  EXPECT_EQ(tankRow[kCombatHeRange], kNoValue);
  // The row keeps its entry's index in the weapon list, which sorting does not change: the tank is
  // listed first but was claimed second.
  EXPECT_EQ(tankRow[kCombatEntry], 1);

  const SortList::Row& gunRow = rows[1];
  // Rates are in hundredths: 3 shots by 2 ready guns give 150, and 4 hits give 200. The hits are 1
  // destroyed, 1 destroyedDamaged and 2 disrupted.
  EXPECT_EQ(gunRow[kCombatFiresPerElement], 150);
  EXPECT_EQ(gunRow[kCombatHitsPerElement], 200);
  EXPECT_EQ(gunRow[kCombatHeHits], 4);
  EXPECT_EQ(gunRow[kCombatHeDestroyed], 1);
  EXPECT_EQ(gunRow[kCombatHeDisrupted], 2);
  // The mean is also in hundredths and drops the remainder: 45 tenths are 450 hundredths, and over
  // 4 hits that gives 112.
  EXPECT_EQ(gunRow[kCombatHeRange], 112);
  EXPECT_EQ(gunRow[kCombatSide], kSideAxis);
  EXPECT_EQ(gunRow[kCombatEntry], 0);
}

TEST_F(BattleDetailRows, CellTexts) {
  EXPECT_EQ(FixedPointText(150), u"1.50");
  EXPECT_EQ(FixedPointText(105), u"1.05");
  // Hundredths are padded to two digits, so 7 does not read as 0.7.
  EXPECT_EQ(FixedPointText(7), u"0.07");
  EXPECT_EQ(FixedPointText(kNoValue), u"-");
  EXPECT_EQ(IntOrDashText(kNoValue), u"-");
  EXPECT_EQ(IntOrDashText(112), u"112");
  EXPECT_EQ(ElementNameText(0), u"-");
  EXPECT_EQ(ElementNameText(tank), u"Panzer III");
  EXPECT_EQ(NationCodeText(1), u"GE");
  EXPECT_EQ(NationCodeText(12), u"SU");
  EXPECT_EQ(NationCodeText(0), u"-");
}

}  // namespace
}  // namespace qv
