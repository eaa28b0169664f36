#pragma once

#include <string_view>

#include "engine/dialogs/prompts.h"
#include "engine/gui/builders.h"
#include "ui/editor/asked_record.h"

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

// `List` and `Index` name the record shown: the list and the place in it of the current record.
template <auto& List, auto& Index, auto Refresh, class Record, class Field>
void AddTypedNumberRow(const TypedNumberRow& row, Field Record::*field) {
  AddText(row.labelX, row.y, row.label);
  AddTextButton(
      row.id,
      [question = row.question, field] {
        // The record whose row was clicked, though the list may have shifted by the time the answer comes.
        const auto asked = AskAbout(List, Index);
        const auto value = static_cast<Field>(PromptInteger(question));
        if (Record* record = asked.Get()) record->*field = value;
        Refresh();
      },
      row.valueX, row.y, u"%d", static_cast<int>(List[Index].*field));
}

}  // namespace qv
