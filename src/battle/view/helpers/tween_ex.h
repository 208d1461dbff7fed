#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include <fmt/format.h>

#include "platform/tween/tween.h"

namespace Chainkeep::TweenEx {

/// Counts a number of any type in an interface label or a text of the field, which owns the tween. Whole
/// types show only whole numbers. Without a formatter the number is written as it is.
template <class Target, class Number>
Tween TweenText(Target& label, Number from, std::type_identity_t<Number> to, float seconds,
                std::type_identity_t<std::function<std::string(Number)>> format = {}) {
  // Only the progress is tweened, because a float cannot hold every long or double.
  return TweenValue(label, 0.0f, 1.0f, seconds, [=, &label](float progress) {
    const auto between = std::lerp(static_cast<double>(from), static_cast<double>(to), progress);
    const Number value = progress == 1 ? to : static_cast<Number>(between);
    std::string text = format ? format(value) : fmt::to_string(value);
    if constexpr (requires { label.SetText(text); }) {
      label.SetText(std::move(text));
    } else {
      label.text.SetString(std::move(text));
    }
  });
}

}  // namespace Chainkeep::TweenEx
