#pragma once

#include <string>
#include <string_view>

// What travels as base64 inside the server's JSON bodies: short texts, compressed first, and whole game files as they
// are.

namespace qv {

// The most bytes that a compressed text unpacks to: 2,048 characters.
inline constexpr std::size_t kLongestPayloadBytes = 4096;

// The text's UTF-16 units, low byte first, packed with zlib and written as base64. An empty text leaves the target
// as it was.
void EncodeB64Payload(std::u16string_view text, std::u16string& target);
// The reverse. An empty source leaves the target as it was. Base64 that is not valid throws; data that does not
// unpack, or unpacks to more than the limit, gives the characters that were unpacked before it stopped.
void DecodeB64Payload(std::u16string_view source, std::u16string& target);

// The base64 text of a whole file; a file of no bytes leaves it as it was. Throws when the file cannot be read.
void ReadFileBytes(const std::string& path, std::u16string& fileText);
// Writes the decoded bytes as the whole file. A file that cannot be written is left for its reader to find out.
void WriteFileBytes(const std::string& path, std::u16string_view base64);

}  // namespace qv
