#pragma once

#include <QtCore/QtGlobal>

#include <string>

// The small text routines of the plot library. Texts do not follow the user's locale.

// Fixed-point text of the value with the given decimals (none when negative) and a decimal
// comma; "---" for an infinite value or NaN.
std::string numberText(double value, int decimals);

// The value of a text of digits with at most one decimal comma and an optional leading sign;
// NaN for anything else (an empty text, a point, a second comma).
double parseNumberText(const std::string& text);

// The size in "GB" from 2^30 bytes, in "KB" below 2^20 bytes, else in "MB", with the given
// decimals and a decimal point.
std::string byteSizeText(qint64 bytes, int decimals);

// True when both texts have the same length and the same characters after conversion to lower
// case.
bool equalsIgnoringCase(const std::string& a, const std::string& b);
