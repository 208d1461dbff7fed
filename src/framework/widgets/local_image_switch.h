#pragma once

#include "framework/core/config.h"
#include "platform/core/node.h"

namespace Chainkeep::Tova {

/// Shows one of two pictures, by the language.
class LocalImageSwitch final : public Component {
 public:
  LocalImageSwitch(Node& imageJP, Node& imageGlb) : imageJP(imageJP), imageGlb(imageGlb) {}

 private:
  void Start() override {
    imageJP.SetActive(Config::IsJP());
    imageGlb.SetActive(!Config::IsJP());
  }

  Node &imageJP, &imageGlb;
};

}  // namespace Chainkeep::Tova
