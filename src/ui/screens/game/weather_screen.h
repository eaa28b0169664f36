/*
 * Declares the callbacks that the window table registers for building and drawing kWindowWeather.
 */
#pragma once

namespace qv {

void BuildWeatherWindow(int window);
void DrawWeatherWindow(int window);

}  // namespace qv
