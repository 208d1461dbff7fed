#pragma once

namespace Chainkeep {

/// The music fades out over that many seconds, and nothing follows.
void FadeOutMusic(float seconds);
/// The music fades out over half a second, and the floor map's follows.
void FadeToDungeonMusic();
/// The music fades out, and the home screen's follows from `startSeconds`: at 0 it opens with the sad phrase
/// of a lost run.
void FadeToHomeMusic(float seconds, float startSeconds);

}  // namespace Chainkeep
