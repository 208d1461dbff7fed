#pragma once

#include <string>

#include "platform/core/device.h"
#include "platform/core/node.h"
#include "platform/core/world.h"

namespace Chainkeep::Tova {

/// Opens the game's store page. Bind OnClick to a button.
class AppStoreLinkController final : public Component {
 public:
  explicit AppStoreLinkController(std::string androidAppId) : androidAppId(std::move(androidAppId)) {}

  void OnClick() const { Service<Device>().OpenUrl("market://details?id=" + androidAppId); }

 private:
  std::string androidAppId;
};

}  // namespace Chainkeep::Tova
