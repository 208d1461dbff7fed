#pragma once

#include <cstdint>

/// The current world's frame clock, in seconds. Even "real" time is counted in frames, so it runs as fast as
/// the world is stepped.
namespace Chainkeep::Time {

inline constexpr int FRAMES_PER_SECOND = 30;
inline constexpr float FIXED_STEP = 1.0f / FRAMES_PER_SECOND;
/// Slack for comparing times, so that a wait of 0.1 s takes three frames and not four.
inline constexpr double TOLERANCE = 1e-4;

/// This frame's length in scaled time.
float Delta();
/// Scaled time since the world began.
double Now();
/// Unscaled time since the world began.
double Real();
int64_t Frame();

float Scale();
/// Takes effect from the next frame.
void SetScale(float scale);

}  // namespace Chainkeep::Time
