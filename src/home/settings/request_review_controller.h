#pragma once

/// Asks for a review after each completed run, until the player has answered once, either way.
namespace Chainkeep::RequestReviewController {

/// False, with nothing shown, if the player has answered before on this device.
bool AskToReview();

}  // namespace Chainkeep::RequestReviewController
