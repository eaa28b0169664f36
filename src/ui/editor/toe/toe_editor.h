#pragma once

// The template (TOE(OB)) editor: one template at a time, the current one gToeDisplayOb, with the list of all
// templates beside it, and in the same window the chain view. What it keeps lasts while the program runs.

namespace qv {

struct ToeEditorState {
  bool showChains = false;  // the window shows the chain view
  int chainSelected = 0;    // the chain head shown in the chain panel; 0 the first listed
  int chainNationFilter = 0;
  bool chainOnlyBuildable = false;
  bool scrollToCurrent = false;  // the next build brings the current template into the list's view
};
inline ToeEditorState gToeEditor;

// Registers the template editor and its two small pickers, of template type and class.
void RegisterToeEditorWindows();

void BuildObEditor(int window);
// The chain view, built in place of the editor view while showChains is set.
void BuildObChainView(int step);

void RefreshToeEditor();
// The scroll area of a list beside the screen; after a request it brings the element `scrollToId` into view.
void SetToeListScrollArea(int left, int top, int scrollToId);

}  // namespace qv
