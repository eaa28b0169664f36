#pragma once

namespace qv {

// Keeps the window responsive during a long computation. Throws ExitException once the player has quit during the
// computer's turn. Does nothing when reached from a handler that it has itself dispatched.
void KeepAlive();
// The input being handled interrupts a long computation, so it must give no orders.
bool IsKeepAliveRunning();
// KeepAlive, but only while it is throttled.
void KeepAliveIfDue();
// While on, KeepAlive acts at most once in three seconds.
void ThrottleKeepAlive(bool on);

// Redraws all windows if the game or a panel has asked for it, or once the floods are over that kept the map from
// drawing its layers of the supply trace; says whether it did.
bool RedrawIfRequested();

}  // namespace qv
