#pragma once

namespace qv::platform {

// A deleter for what a C library hands out.
template <auto Free>
struct FreeWith {
  template <typename T>
  void operator()(T* object) const {
    Free(object);
  }
};

}  // namespace qv::platform
