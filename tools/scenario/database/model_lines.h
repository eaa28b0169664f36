#pragma once

#include <vector>

#include "game/data/ids.h"
#include "scenario/database/cells.h"
#include "scenario/national_index.h"

namespace qv {

// What ground elements and aircraft have in common: a row gives one model to each of its nations, which is made
// from a date until its upgrade takes over, and which the first nation may supply to the others.
struct Model {
  const Row* row = nullptr;
  int id = 0;
  NationId nation = 0;
  Month first;
  Month last;
  int upgrade = 0;
  int importFrom = 0;
};

// A week's deliveries of an exported model.
inline constexpr int kExportsPerWeek = 2;

// Numbers and names the models of a table, and links them. They point into `rows`.
std::vector<Model> ListModels(const std::vector<Row>& rows, IdDealer& ids, NationalIndex& names);

// Stores the fields that both kinds of record name alike.
template <class Record>
void StoreModel(const Model& model, Record& record) {
  const Row& row = *model.row;
  row.Store("name", record.name);
  record.nat = model.nation;
  record.year = model.first.year;
  record.month = model.first.month;
  record.lastMonth = model.last.month;
  record.upgrade = model.upgrade;
  row.Store("cost", record.buildCost);
  row.Store("limit", record.buildLimit);
  if (model.importFrom > 0) {
    record.importFrom = model.importFrom;
    record.buildLimit = kExportsPerWeek;
    row.Store("exports", record.maxImport);
  }
}

}  // namespace qv
