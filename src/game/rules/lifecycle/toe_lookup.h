// Finding the organisation template that fits a name and the date. Each search gives 0 when none does.
#pragma once

#include <optional>
#include <string_view>

#include "game/data/ids.h"

namespace qv {

// The first city fort template of the side that is valid today.
ToeId FindAvailableToeForSide(Side side);
// The nation's newest valid template whose full name contains the text and whose suffix begins like it.
ToeId FindToeByName(NationId nation, std::string_view text);
// The nation's newest valid template with exactly that suffix.
ToeId FindToeBySuffix(NationId nation, std::string_view suffix, bool allowGuards);
// The nation's newest valid template whose full name contains the text.
ToeId FindToeByNameNoGuards(NationId nation, std::string_view text, bool allowGuards);
// The one with exactly that suffix and no Guards template, else what FindToeByName finds.
ToeId FindToeForNewUnit(NationId nation, std::string_view text);
// The newest template of the reference's nation and class (0: any Soviet one) whose full name contains the text.
ToeId FindToeLikeToe(ToeId reference, std::string_view text, bool guards);
// True when today lies between the template's first and last month.
bool IsTemplateInDateWindow(ToeId toe);

// The template that governs this one's build limit and cost.
ToeId GetObUpgradeTarget(ToeId toe);
// The template's build limit today; 0 for none.
int CurrentToeUpgrade(ToeId toe);
// Along the upgrade chain that starts with `first`, the template whose upgrade is `shown`; 0 when the chain ends
// first, nullopt when it loops without reaching `shown`.
std::optional<ToeId> ToeUpgradeBefore(ToeId first, ToeId shown);

// What the governing template allows and charges today.
struct BuildQuota {
  int limit = 0;     // 0 for none
  int existing = 0;  // counted only against a limit
  int cost = 0;      // admin points

  bool IsFull() const { return limit > 0 && existing >= limit; }
};

BuildQuota BuildQuotaOf(ToeId toe);
// True when as many units exist as the governing template allows.
bool ObUpgradeLimitReached(ToeId toe);

}  // namespace qv
