#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/gfx/geometry.h"

namespace qv {

// Drives the game at about 15 ticks a second, and redraws in between when something has asked for it.
class MainLoop {
 public:
  MainLoop();

  // Runs a tick if one is due, redraws if need be and sleeps a moment. True if it ran a tick.
  bool RunPass();

 private:
  // Raises a flag once the pointer has rested for a delay, and lowers it when the pointer moves or what it rests on
  // changes under it (a window that closes or is rebuilt).
  class RestTimer {
   public:
    void Update(Point pointer, std::u16string_view subject, int delayMs, std::uint32_t nextTick, bool& due);

   private:
    Point position_;
    std::u16string subject_;
    std::uint32_t deadline_ = 0;
    bool armed_ = false;
  };

  void Tick();
  void AnimateMap();
  void UpdateRestTimers();

  std::uint32_t nextTick_;
  std::uint32_t lastBlink_;
  RestTimer hexPopupTimer_;
  RestTimer tooltipTimer_;
};

// Runs passes until the player quits.
void RunMainLoop();

}  // namespace qv
