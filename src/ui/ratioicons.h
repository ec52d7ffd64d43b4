#pragma once

#include <QString>

#include <optional>

// Sizes and icon variants by screen ratio. The ratio is compared with the steps of
// STEPPPIRATIO in order; the first step it does not exceed picks the 32, 48 or 64
// pixel variant of an icon family.

// 0, 1 or 2 for the first step with ratio <= step; nothing above the last step.
std::optional<int> ratioStep(double ratio);

// What a window shows above the last step: dialogs show no icon (their actions show
// texts), the main window keeps the largest variant.
enum class AboveLastStep { NoIcon, LargestIcon };

// The resource path ":<family>-32.png", "-48" or "-64" for the ratio, or an empty text.
QString iconPathForRatio(const QString &family, double ratio, AboveLastStep above = AboveLastStep::NoIcon);

// base x ratio in whole pixels, the fraction dropped (30 x 1.5 = 45, 75 x 0.9 = 67).
int scaledPixels(double base, double ratio);
