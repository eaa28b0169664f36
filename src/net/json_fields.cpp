/*
 * Reads single members out of a JSON object and makes text values to send. The readers share one
 * lookup, which yields null for a missing member or a value that is no object; each then checks
 * the type itself before converting.
 */
#include "net/json_fields.h"

#include <algorithm>

#include "engine/text/unicode.h"
#include "net/payload.h"

namespace qv {
namespace {

// The pointer leads into the object, so it holds no longer than the object stays alive and
// unchanged.
const web::json::value* Member(const web::json::value& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  const web::json::object& members = object.as_object();
  const auto found = members.find(std::string(key));
  return found == members.end() ? nullptr : &found->second;
}

}  // namespace

int JsonGetInt(const web::json::value& object, std::string_view key) {
  const web::json::value* member = Member(object, key);
  return member != nullptr && member->is_integer() ? member->as_integer() : 0;
}

bool JsonGetBool(const web::json::value& object, std::string_view key) {
  const web::json::value* member = Member(object, key);
  return member != nullptr && member->is_boolean() && member->as_bool();
}

std::u16string JsonGetString(const web::json::value& object, std::string_view key) {
  const web::json::value* member = Member(object, key);
  return member != nullptr && member->is_string() ? FromUtf8(member->as_string()) : std::u16string();
}

std::u16string JsonGetDateTime(const web::json::value& object, std::string_view key) {
  std::u16string text = JsonGetString(object, key);
  // Without a "+" find gives npos, and substr then keeps the whole text.
  text = text.substr(0, text.find(u'+'));
  std::ranges::replace(text, u'T', u' ');
  return text;
}

std::u16string JsonGetB64Data(const web::json::value& object, std::string_view key) {
  std::u16string data;
  const web::json::value* member = Member(object, key);
  // Anything but a string skips the decoding and leaves the result empty.
  if (member != nullptr && member->is_string()) DecodeB64Payload(FromUtf8(member->as_string()), data);
  return data;
}

web::json::value JsonText(std::u16string_view text) { return web::json::value::string(ToUtf8(text)); }

}  // namespace qv
