#pragma once

#include "journeys/journey_test.h"

namespace Chainkeep {

/// The real start-up with only the scenes that every screen shares, so that no screen has a say.
class SharedScenesTest : public JourneyTest {
 protected:
  SharedScenesTest() {
    options.prepare = [this](Scenes&) {
      BootPlan& plan = Service<BootPlan>();
      plan.loadScens = {"Dialogs", "PopUps", "LoadingScene", "TutorialScene", "RelicListScene", "HelpScene"};
      plan.enterHome = [this] { ++homeEntries; };
    };
  }

  int homeEntries = 0;
};

}  // namespace Chainkeep
