#pragma once

// The nations editor: a nation's road system, and its morale by quarter, its colour or its production multipliers.

namespace qv {

struct NationsEditorState {
  bool colorView = false;
  bool productionView = false;  // choosing it leaves the colour view
  bool showWeather = false;     // the window edits the weather tables in place of the nations
  int weatherTab = 0;           // 0 weather effects, 1 river costs, 2 weather fronts, 3 movement costs
  int selectedAirMass = 0;      // whose shift table is shown; 0 none
};
inline NationsEditorState gNationsEditor;

void RegisterNationsEditorWindows();
void BuildNationsWeatherEditor(int window);
void DrawNationsWeatherBackground(int window);

// One morale graph, by kind: 0 ground, 1 air, 2 naval.
void DrawNationMoraleGraph(int kind, int nation, int x, int y);

// The lowest and highest line of a morale graph's scale, in steps of ten around its values.
struct MoraleScale {
  int bottom = 0;
  int top = 0;
};
MoraleScale MoraleGraphScale(int kind, int nation);

// The weather mode of the same window.
void BuildWeatherTables(int step);
void DrawWeatherTables(int window);
// The climate table in colour; outside the editor every third but the present one is faded.
void DrawClimateWeatherGrid(int x, int y);
// The third of the year, 0 to 35, of the present date: a week earlier while the Axis moves outside the editor.
int CurrentWeatherThird();

}  // namespace qv
