#pragma once

// The four resources that cities store and factories use.

namespace qv {

enum class ResourceKind { Supply = 0, Oil = 1, Resource = 2, Fuel = 3 };

}  // namespace qv
