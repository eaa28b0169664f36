#pragma once

// The nations editor: a nation's road system, and its morale by quarter, its colour or its production multipliers.

namespace qv {

struct NationsEditorState {
  bool colorView = false;
  bool productionView = false;  // choosing it leaves the colour view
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

}  // namespace qv
