#pragma once

#include <string>
#include <string_view>

#include <cpprest/json.h>

// Readers of the members of the server's JSON objects. A missing or mistyped member reads as 0, false or empty;
// only base64 that is not valid throws.

namespace qv {

int JsonGetInt(const web::json::value& object, std::string_view key);
bool JsonGetBool(const web::json::value& object, std::string_view key);
std::u16string JsonGetString(const web::json::value& object, std::string_view key);
// The text before its first "+", with "T" turned into a blank: "2021-04-02T17:05:00+02:00" reads "2021-04-02 17:05:00".
std::u16string JsonGetDateTime(const web::json::value& object, std::string_view key);
// A compressed text payload, unpacked.
std::u16string JsonGetB64Data(const web::json::value& object, std::string_view key);

// A text member to send.
web::json::value JsonText(std::u16string_view text);

}  // namespace qv
