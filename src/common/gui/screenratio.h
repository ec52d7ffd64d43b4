#pragma once

#include <array>
#include <optional>

// Steps of the screen ratio: callers take the 32, 48 or 64 pixel variant of an icon
// for the first step the ratio does not exceed (ratio <= step).
inline constexpr std::array<double, 3> STEPPPIRATIO{1.0, 2.0, 3.0};

// The reference screen density at which the ratio is 1.0.
inline constexpr double ReferenceDotsPerInch = 100.45;

// The primary screen's physical dots per inch divided by 100.45, measured anew on
// every call; prints the screen's shorter and longer side, the dpi and the ratio to
// standard output. Needs the Qt application object. With a ratio override set (by
// tests), returns the override and neither reads the screen nor prints. Without a
// primary screen it returns 1.0.
double computeRatio();

// The ratio of a screen with the given sides (pixels, either order) and density,
// with the two diagnostic lines printed as computeRatio prints them.
double computeRatioFor(int side1, int side2, double dpi);

// Makes computeRatio return a fixed value (std::nullopt restores measuring).
void setRatioOverride(std::optional<double> ratio);
