#pragma once

#include <string>

namespace qv::platform {

// A file name in the form in which names are compared and ordered.
inline std::string FoldedName(std::string name) {
  for (char& c : name) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return name;
}

}  // namespace qv::platform
