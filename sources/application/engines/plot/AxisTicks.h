#pragma once

#include <map>
#include <string>
#include <vector>

// Tick positions and label texts of the axis painters.

// A round step near |x|: 1, 2, 5 or 10 times its power of ten. Undefined for 0.
double niceStep(double x);

// The largest multiple of step not above v.
double floorToStep(double step, double v);

// start, start + step, start + 2 step … by repeated addition while the value is not above end;
// empty when start > end. A step that does not move the value forward gives start alone.
std::vector<double> valuesFrom(double start, double end, double step);

// About six round ticks covering min … max (the first may lie below min); min and max must
// differ.
std::vector<double> ticks(double min, double max);

// Each value with its fixed-point text of the given decimals (a point as separator); of equal
// values the first wins.
std::map<double, std::string> tickLabels(const std::vector<double>& values, int decimals);
