/*
 * Runs a week of factory work for one side, kind by kind, and logs the totals. Each factory first
 * finds how much of it works, then gathers its input, and then either reports why it stands still
 * or turns input into output. Goods go to the city's store, the side's resource pool or an element
 * pool, and the built counts are raised with them. City stores and side pools are shared, so the
 * order of the kinds and of the factories decides who gets scarce input.
 */
#include "game/turn/economy/production.h"

#include <algorithm>

#include "engine/random.h"
#include "engine/saturate.h"
#include "game/data/city.h"
#include "game/data/pools.h"
#include "game/data/sides.h"
#include "game/data/unit_codes.h"
#include "game/factory/factory.h"
#include "game/log/game_log.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/supply/supply_trace.h"
#include "game/text/number_text.h"
#include "game/turn/economy/product.h"
#include "game/turn/economy/resource_stocks.h"

namespace qv {
namespace {

// Each kind can use what those before it have just made.
constexpr FactoryKind kProductionOrder[] = {kFactoryManpower,      kFactoryResources, kFactoryOil,
                                            kFactoryHeavyIndustry, kFactoryFuel,      kFactorySyntheticFuel,
                                            kFactoryArmaments,     kFactoryVehicles,  kFactoryGround,
                                            kFactoryChassis,       kFactoryAircraft,  kFactoryAirframe};

// The week of one kind of factory.
struct KindTotals {
  // Points of factory size.
  int available = 0;
  // Includes the points that ran low on input. Isolated points and those without input are counted
  // apart.
  int active = 0;
  int damaged = 0;
  int isolated = 0;
  int withoutInput = 0;
  int lowOnInput = 0;

  // Covers the damaged points as well, so damage lowers the reported use.
  std::int64_t needed = 0;
  std::int64_t consumed = 0;
  std::int64_t produced = 0;
};

bool IsStale(const factory_s& factory) {
  // The earlier tests guard the last one, which uses city and slot as indexes.
  return factory.city < 1 || !factory.HasCitySlot() || !IsProduct(factory.product) ||
         gCities[factory.city].factory[factory.slot] == 0;
}

// One factory's work for the week.
class FactoryShift {
 public:
  FactoryShift(factory_s& factory, KindTotals& totals)
      : factory_(factory),
        totals_(totals),
        row_(BuildFactoryKindTable()[factory.kind]),
        product_(DescribeProduct(factory.product)),
        city_(gCities[factory.city]),
        side_(factory.ownerSide),
        onMap_(IsCityOnMap(factory.city)) {}

  void Work() {
    // Cleared before the first way out, so a factory that stands still does not keep last week's
    // figures.
    factory_.produced = factory_.used = 0;
    if (!MusterCapacity()) return;
    // Comes before the isolation test, so the need of a cut-off factory still enters the totals.
    if (row_.input) OrderInput();
    // What goes into the city's own stores needs no way out.
    if (!row_.output && onMap_ && !IsHexTraced(city_.hex())) {
      ReportIsolation();
    } else if (row_.input && stock_ < needPerUnit_) {
      // Less than the input for one unit yields nothing. From one unit up, the factory runs at a
      // reduced rate.
      ReportNoInput();
    } else {
      totals_.active += working_;
      Deliver(row_.input ? ProcessInput() : Extract());
    }
  }

 private:
  // False when nothing of the factory works.
  bool MusterCapacity() {
    const int percent = factory_.product > 0 ? ProductionModifier(factory_.city, product_.typeCode) : 100;
    // Drawn before the idle test, so idle factories use up a random number too. Moving it would
    // change the results of later draws.
    const bool damageTells = RandomFromOne(100) <= factory_.damage;
    // Size is capped at 255 before the percentage: 300 at 50 % gives 127.
    const int size = Saturate<std::uint8_t>(factory_.size) * percent / 100;
    if (size < 1 || IsIdle()) return false;
    damaged_ = DamagedPart(size, damageTells);
    working_ = size - damaged_;
    totals_.available += size;
    totals_.damaged += damaged_;
    return working_ > 0;
  }

  // Mines and wells yield to whoever holds them.
  bool IsIdle() const {
    return factory_.kind != kFactoryResources && factory_.kind != kFactoryOil &&
           IsFactoryIdleForSide(factory_.product, factory_.city, side_);
  }

  // Damage too slight to stop a whole point now and then stops any number of them.
  int DamagedPart(int size, bool damageTells) const {
    // Size 8 with damage 50 loses 4 points. With damage 10 the share rounds to 0, and in about one
    // week in ten a random number of points stops instead. The clamp keeps the loss within the
    // size.
    const int part = size * std::clamp(factory_.damage, 0, 100) / 100;
    return part < 1 && damageTells ? RandomFromOne(size) : part;
  }

  int NeedPerUnit() const {
    // Relies on the equipment kinds being numbered without a break from ground to airframe.
    const bool makesEquipment = factory_.kind >= kFactoryGround && factory_.kind <= kFactoryAirframe;
    const double need = makesEquipment ? product_.buildCost * row_.inputFactor
                                       : row_.inputFactor / std::max(row_.outputMultiplier, 1.0);
    // Never below 1, since ProcessInput divides by it and an empty store must count as no input.
    return std::max(static_cast<int>(need), 1);
  }

  int OutputOf(std::int64_t size) const {
    return Saturate<int>(static_cast<std::int64_t>(static_cast<double>(size) * row_.outputMultiplier));
  }

  // The multiplier that NeedPerUnit divides out comes back here. With an input factor of 6 and a
  // multiplier of 3, a unit needs 2 loads and 5 points need 5 * 2 * 3 = 30, which make 15 units
  // before usage.
  int NeedOf(int size) const { return OutputOf(std::int64_t{size} * needPerUnit_); }

  // A city off the map makes up what it lacks from the side's pool.
  void OrderInput() {
    needPerUnit_ = NeedPerUnit();
    need_ = NeedOf(working_);
    totals_.needed += NeedOf(working_ + damaged_);
    stock_ = std::max(CityStoreBalance(factory_.city, *row_.input, /*withRequirement=*/false), 0);
    if (onMap_ || stock_ >= need_) return;
    // With a need of 100, 30 in the city and 50 in the pool, all 50 are drawn and the stock
    // becomes 80. The pool shrinks at once for the factories that follow.
    const int drawn = std::min(need_ - stock_, PooledInput());
    AddToSideResourcePool(*row_.input, -drawn, side_);
    // Moved into the city's store, so that ProcessInput can charge the store alone.
    AddToCityStore(factory_.city, *row_.input, drawn);
    stock_ += drawn;
  }

  int PooledInput() const { return SideResourcePool(*row_.input, side_); }

  void ReportIsolation() {
    // The factory's input stays in the city, as nothing is consumed.
    totals_.isolated += working_;
    AddGameEvent(LogCategory::Production, u"%d ISOLATED %s factories in %s", working_, FactoryProductName(factory_),
                 city_.name);
  }

  void ReportNoInput() {
    totals_.withoutInput += working_;
    AddGameEvent(LogCategory::Production, u"NO %s in %s for %d x %s Need: %d, City: %d, Pool %d",
                 ResourceKindName(*row_.input), city_.name, working_, FactoryProductName(factory_),
                 need_ / kLoadsPerTon, stock_ / kLoadsPerTon, PooledInput() / kLoadsPerTon);
  }

  void ReportLowInput() {
    // The factory still works, so these points are active as well.
    totals_.lowOnInput += working_;
    AddGameEvent(LogCategory::Production, u"LOW %s in %s for %d x %s (%d %%) Need: %d, City: %d, Pool %d",
                 ResourceKindName(*row_.input), city_.name, working_, FactoryProductName(factory_),
                 std::int64_t{stock_} * 100 / need_, need_ / kLoadsPerTon, stock_ / kLoadsPerTon,
                 PooledInput() / kLoadsPerTon);
  }

  int ProcessInput() {
    if (stock_ < need_) ReportLowInput();
    // Input beyond the last whole unit is used up too: 50 loads at 15 a unit make 3 units and
    // consume all 50.
    factory_.used = std::min(stock_, need_);
    AddToCityStore(factory_.city, *row_.input, -factory_.used);
    totals_.consumed += factory_.used;
    return ApplyProductionUsage(factory_.used / needPerUnit_, factory_.product);
  }

  int Extract() const {
    const int amount = OutputOf(working_);
    // Usage scales manpower, while other kinds without input deliver in full.
    return factory_.kind == kFactoryManpower ? ApplyProductionUsage(amount, factory_.product) : amount;
  }

  PoolId ReceivingPool() const {
    // Tested first, so manpower from annexed cities goes to Germany even if the city's nation has
    // a pool of its own.
    if (factory_.kind == kFactoryManpower && IsAnnexedByGermany(city_.nat)) return kNationGermany;
    return factory_.kind == kFactoryVehicles || !PoolIds().contains(city_.nat) ? MainNationOf(side_) : city_.nat;
  }

  void Deliver(int amount) {
    if (!row_.output) {
      AddToElementPool(factory_.product, amount, ReceivingPool());
    } else if (onMap_) {
      AddToCityStore(factory_.city, *row_.output, amount);
    } else {
      AddToSideResourcePool(*row_.output, amount, side_);
    }
    // The receiving nation gets the credit even when the goods went to a city store or the side's
    // pool.
    CountBuilt(factory_.product, ReceivingPool(), amount);
    totals_.produced += amount;
    factory_.produced = amount;
  }

  factory_s& factory_;
  KindTotals& totals_;
  const FactoryKindRow& row_;
  const ProductInfo product_;
  const city_s& city_;
  const Side side_;
  const bool onMap_;
  // Set by MusterCapacity, and the input figures below by OrderInput. For a kind without input
  // those stay 0.
  int working_ = 0;  // points of size, like the next
  int damaged_ = 0;
  int needPerUnit_ = 0;  // loads of input, like the next two
  int need_ = 0;
  int stock_ = 0;
};

// How much of its capacity, or of its need for input, a kind used.
int UtilisationPercent(const FactoryKindRow& row, const KindTotals& totals) {
  // Needs an available capacity above zero, which LogFactoriesReport checks before it asks.
  if (!row.input) return static_cast<int>(std::int64_t{totals.active} * 100 / totals.available);
  if (totals.needed <= 0) return 100;
  // Ten points with 2 damaged and a full supply consume 80 of the 100 loads needed, which shows as
  // 80 %.
  return static_cast<int>(static_cast<double>(totals.consumed) / static_cast<double>(totals.needed) * 100.0);
}

void LogKindTotals(const FactoryKindRow& row, const KindTotals& totals) {
  const auto figure = [](std::int64_t value) { return FormatNumberGrouped(Saturate<int>(value)); };
  const auto inputFigure = [&](std::int64_t value) { return row.input ? figure(value) : u"-"; };
  AddGameEvent(LogCategory::Production, u"%14s%3s %11s%s %11s%s %11s %11s %11s %9s %9s %9s", FactoryKindName(row.kind),
               Format(u"[%3d%%]", UtilisationPercent(row, totals)), figure(totals.produced / row.displayDivisor),
               row.displaySuffix, inputFigure(totals.consumed / std::max(row.displayDivisor, kLoadsPerTon)),
               row.input ? row.displaySuffix : u" ", figure(totals.available), figure(totals.active),
               figure(totals.damaged), inputFigure(totals.lowOnInput), inputFigure(totals.withoutInput),
               figure(totals.isolated));
  AddGameEvent(LogCategory::Production, u"");
}

void LogFactoriesReport(const Table<KindTotals, kFactoryKindCount>& totals) {
  AddGameEvent(LogCategory::Production, u"");
  AddGameEvent(LogCategory::Production,
               std::u16string(53, u' ') + u"_______________________FACTORIES___________________________");
  AddGameEvent(LogCategory::Production,
               std::u16string(25, u' ') +
                   u"PRODUCED     CONSUMED       AVAIL      ACTIVE     DAMAGED   LOW RES    NO RES  ISOLATED");
  AddGameEvent(LogCategory::Production, u"");
  for (FactoryKind kind : kProductionOrder) {
    if (totals[kind].available > 0) LogKindTotals(BuildFactoryKindTable()[kind], totals[kind]);
  }
}

}  // namespace

void RunProduction(Side side) {
  // Must come first, because the loops below look up city and slot without checking them. This and
  // the delays cover the factories of both sides.
  std::erase_if(gFactories, IsStale);
  for (factory_s& factory : gFactories) factory.delay = gCities[factory.city].delay[factory.slot];

  Table<KindTotals, kFactoryKindCount> totals{};
  // The kinds form the outer loop, so all factories of one kind finish before the next kind draws
  // on their output.
  for (FactoryKind kind : kProductionOrder) {
    for (factory_s& factory : gFactories) {
      if (factory.kind == kind && factory.ownerSide == side && factory.CanProduce()) {
        FactoryShift(factory, totals[kind]).Work();
      }
    }
  }
  LogFactoriesReport(totals);
}

}  // namespace qv
