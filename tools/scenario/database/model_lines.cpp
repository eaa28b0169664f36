/*
 * Expands table rows into one model for each nation, then links the upgrades in a second pass,
 * when all names and ids are known and an upgrade may stand on any row.
 */
#include "scenario/database/model_lines.h"

#include <algorithm>

namespace qv {
namespace {

void LinkUpgrade(Model& model, const std::vector<Model>& models, const NationalIndex& names) {
  const Row& row = *model.row;
  if (!row.Has("upgrade")) return;
  // Only the row's first nation must have the upgrade; the others may never have received it.
  const bool isMaker = model.nation == NationsAt(row).front();
  if (!isMaker && !names.Has(model.nation, row.Text("upgrade"))) return;

  model.upgrade = names.IdOf(model.nation, row.Text("upgrade"), row.place());
  const auto successor = std::ranges::find(models, model.upgrade, &Model::id);
  // Starting strictly later keeps upgrades from running in a circle, and leaves the model at least
  // one month.
  if (successor == models.end() || successor->first <= model.first) {
    row.Fail("the upgrade must be a later model of this table");
  }
  // A successor from 1943-03 ends this model in 1943-02; a written "until" is kept.
  if (!row.Has("until")) model.last = successor->first.Previous();
}

}  // namespace

std::vector<Model> ListModels(const std::vector<Row>& rows, IdDealer& ids, NationalIndex& names) {
  std::vector<Model> models;
  for (const Row& row : rows) {
    int original = 0;
    for (NationId nation : NationsAt(row)) {
      Model model{&row, original > 0 ? ids.Next(row.place()) : ids.For(row), nation, MonthOr(row, "from", kFirstMonth),
                  MonthOr(row, "until", kLastMonth)};
      if (model.last < model.first) row.Fail("it ends before it begins");
      // The row's first model still finds 0 here and so imports from nobody; the others import
      // from the first.
      if (row.Has("exports")) model.importFrom = original;
      if (original == 0) original = model.id;
      names.Add(nation, row.Text("name"), model.id, row.place());
      models.push_back(model);
    }
  }
  for (Model& model : models) LinkUpgrade(model, models, names);
  return models;
}

}  // namespace qv
