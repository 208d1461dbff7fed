#pragma once

#include "platform/core/stream.h"

namespace Chainkeep {

/// Something that holds a T, and that a CardSelector can select when it is tapped.
template <class T>
class ISelectableCard {
 public:
  virtual ~ISelectableCard() = default;

  virtual std::shared_ptr<T> Value() const = 0;
  virtual bool Selecting() const = 0;
  virtual const Stream<>& ObserveClicked() const = 0;
  virtual void Select() = 0;
  virtual void Deselect() = 0;
};

}  // namespace Chainkeep
