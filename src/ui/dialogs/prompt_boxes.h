#pragma once

// The game's look for the engine's input boxes. The prompts themselves are in engine/dialogs/prompts.h.
namespace qv {

// The prompt box's OK and cancel buttons are squares of this side.
inline constexpr int kPromptButtonSize = 30;

// Gives both input boxes their windows, and the prompt box its look.
void BindInputBoxes();

// Puts the prompt box's look back after a screen has changed it.
void ResetPromptBoxLook();
void CenterPromptBox();

}  // namespace qv
