/*
 * Tells the watcher when an operation begins and ends, comparing counts of exceptions in flight,
 * so that a scope opened during unwinding still reports its end.
 */
#include "game/operation_audit.h"

#include <exception>

namespace qv {

AuditedScope::AuditedScope(AuditedOperation operation, UnitId unit)
    : operation_(operation), unit_(unit), exceptions_(std::uncaught_exceptions()) {
  if (gOperationAudit != nullptr) gOperationAudit->Before(operation_, unit_);
}

AuditedScope::~AuditedScope() {
  if (gOperationAudit != nullptr && std::uncaught_exceptions() == exceptions_)
    gOperationAudit->After(operation_, unit_);
}

}  // namespace qv
