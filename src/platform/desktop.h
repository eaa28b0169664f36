#pragma once

#include <string>

// Services of the desktop around the window. Texts are UTF-8.
namespace qv::platform {

// Empty when the clipboard holds no text.
std::string ClipboardText();
void SetClipboardText(const std::string& text);

// Writes the text to standard error and, when there is a display, shows it in a box until it is dismissed.
void ShowErrorBox(const std::string& caption, const std::string& text);

// Opens an http or https address in the user's browser; any other address is refused.
bool OpenUrl(const std::string& url);

}  // namespace qv::platform
