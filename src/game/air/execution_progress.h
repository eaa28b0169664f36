#pragma once

namespace qv {

// How far the running air phase has come, as the top bar shows it.
struct AirExecutionProgress {
  int day = 0;  // 0 to 6
  bool night = false;
  int stepsDone = 0;
  int stepsPlanned = 0;
};

inline AirExecutionProgress gAirExecutionProgress;

}  // namespace qv
