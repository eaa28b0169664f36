#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

namespace qv {

// What a button, key or menu row does: nullptr, or any callable that takes nothing or the id (a row's value).
// A result is ignored.
class ClickHandler {
 public:
  ClickHandler() = default;
  ClickHandler(std::nullptr_t) {}

  template <typename Action>
  requires(!std::is_same_v<Action, ClickHandler> && std::is_invocable_v<Action&, int>) ClickHandler(Action action)
      : action_(std::move(action)) {}

  template <typename Action>
  requires(!std::is_invocable_v<Action&, int> && std::is_invocable_v<Action&>) ClickHandler(Action action)
      : action_([run = std::move(action)](int) mutable { run(); }) {}

  explicit operator bool() const { return static_cast<bool>(action_); }

  // Runs a copy, because most actions rebuild the panel that owns this handler.
  void operator()(int id) const {
    if (const auto action = action_) action(id);
  }

 private:
  std::function<void(int)> action_;
};

}  // namespace qv
