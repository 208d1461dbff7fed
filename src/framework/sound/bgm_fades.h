#pragma once

#include <string>

namespace Chainkeep::Tova {

/// The music fades out over that many seconds, and nothing follows.
void FadeOutBgm(float seconds);
/// The music fades out over that many seconds, and that track follows from `startSeconds`.
void FadeToBgm(std::string name, float seconds, float startSeconds = 0);

}  // namespace Chainkeep::Tova
