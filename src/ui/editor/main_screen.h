#pragma once

namespace qv {

// The editor's main screen: the load prompt, the table of data files, or a scenario's settings and functions.
void BuildEditorMainScreen(int window);

// The sub-screens that the main screen hosts; they wait for their own parts of the editor.
void RunEventEditor();

}  // namespace qv
