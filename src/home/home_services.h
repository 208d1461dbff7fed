#pragma once

namespace Chainkeep {

/// Lets the collection's and the run's screens reach the mode bar, the home screen and the store, by
/// providing ICollectionHome and IRunHome.
void ProvideHomeServices();

/// Shows the mode bar and the home screen, once every scene is loaded.
void EnterHome();

}  // namespace Chainkeep
