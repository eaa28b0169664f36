#pragma once

#include <string_view>

#include "engine/dialogs/prompts.h"
#include "engine/gui/builders.h"

// A row of a record screen: a label and, beside it, the field's number as a button that asks for a new value and
// stores what is typed, cut to the field's width, then rebuilds the screen.

namespace qv {

struct TypedNumberRow {
  int id;
  int labelX;
  int valueX;
  int y;
  std::u16string_view label;
  std::u16string_view question;
};

template <auto Current, auto Refresh, class Record, class Field>
void AddTypedNumberRow(const TypedNumberRow& row, Field Record::*field) {
  AddText(row.labelX, row.y, row.label);
  AddTextButton(
      row.id,
      [question = row.question, field] {
        // The record whose row was clicked, though another may be current by the time the answer comes.
        Record& record = Current();
        record.*field = static_cast<Field>(PromptInteger(question));
        Refresh();
      },
      row.valueX, row.y, u"%d", static_cast<int>(Current().*field));
}

}  // namespace qv
