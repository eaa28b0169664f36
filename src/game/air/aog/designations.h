#pragma once

#include <span>
#include <string_view>

namespace qv {

// How formations that fly one air profile are named. Soviet designations follow the formation's number and begin
// with a blank; German ones precede it and end with one.
struct AirGroupDesignations {
  std::string_view profile;
  std::span<const std::u16string_view> designations;
};

// It also tells, from an operational group's name, which profiles the group accepts.
extern const std::span<const AirGroupDesignations> gAirGroupDesignations;

}  // namespace qv
