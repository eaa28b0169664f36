#pragma once

// The books that must balance around single operations of the rules, checked as the game plays them.

#include <cstdint>
#include <string>
#include <vector>

#include "game/operation_audit.h"

namespace qv::soak {

// How many operations of each kind were checked.
struct CheckedOperations {
  int fireRounds = 0;
  int breakDowns = 0;  // tried, some of them refused
  int unitsBrokenDown = 0;
  int slotReorganizations = 0;
  int poolReturns = 0;
};

// Watches the rules for as long as it lives.
class OperationChecks final : public OperationAudit {
 public:
  OperationChecks();
  ~OperationChecks() override;
  OperationChecks(const OperationChecks&) = delete;
  OperationChecks& operator=(const OperationChecks&) = delete;

  void Before(AuditedOperation operation, UnitId unit) override;
  void After(AuditedOperation operation, UnitId unit) override;

  // A line for each imbalance found since the last call.
  std::vector<std::string> TakeBreaches() { return std::move(breaches_); }
  const CheckedOperations& Checked() const { return checked_; }

  // Element counts taken before an operation, to be compared with those after it.
  struct Books {
    std::vector<std::int64_t> slots;  // num + dam by side and kind, or of one unit by kind
    std::vector<std::int32_t> lossTable;
    std::vector<std::int32_t> pools;
    std::vector<std::int32_t> returns;
    int units = 0;
  };

 private:
  void Report(std::string line);

  std::vector<Books> open_;  // one for each operation under way, the innermost last
  std::vector<std::string> breaches_;
  CheckedOperations checked_;
};

}  // namespace qv::soak
