#pragma once

#include "game/data/ids.h"

// A watcher that tools and tests may set to check the books around single operations. The game sets none, and then
// an audited scope costs one test of a pointer.

namespace qv {

enum class AuditedOperation {
  FireRounds,          // the exchange of fire of one battle
  BreakDown,           // a unit split in three
  SlotReorganization,  // a unit's elements laid out along its TOE lines; the unit is named
  PoolReturns,         // a quarter of the elements on their way back reach the pools
};

class OperationAudit {
 public:
  virtual ~OperationAudit() = default;
  // Operations may nest: each `Before` is matched by one `After` on the same operation, innermost first.
  virtual void Before(AuditedOperation operation, UnitId unit) = 0;
  virtual void After(AuditedOperation operation, UnitId unit) = 0;
};

inline OperationAudit* gOperationAudit = nullptr;

// Tells the watcher that the operation begins, and when the scope ends that it is over. Not when the scope is left by
// an exception, since the operation is then abandoned half done.
class AuditedScope {
 public:
  explicit AuditedScope(AuditedOperation operation, UnitId unit = 0);
  ~AuditedScope();
  AuditedScope(const AuditedScope&) = delete;
  AuditedScope& operator=(const AuditedScope&) = delete;

 private:
  AuditedOperation operation_;
  UnitId unit_;
  int exceptions_;
};

}  // namespace qv
