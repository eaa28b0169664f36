#pragma once

// Keeps the HQs of the side to move away from the enemy.
namespace qv {

void SecureHQUnits();

}  // namespace qv
