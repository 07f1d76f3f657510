/*
 * Computes tick positions and their texts for an axis: ticks() derives a round step from the range
 * and lets valuesFrom() count up from a multiple of it, and tickLabels() formats such values.
 */
#include "AxisTicks.h"

#include <cmath>
#include <locale>
#include <sstream>

double niceStep(double x)
{
    const double a = std::fabs(x);
    // The power of ten at or below |x|, so a / b runs from 1 to 10. For 0.034, b is 0.01 and the
    // ratio 3.4, which gives the step 0.02.
    const double b = std::pow(10.0, std::floor(std::log10(a)));
    if (1.5 * b > a) {
        return b;
    }
    if (a < 3.5 * b) {
        return 2.0 * b;
    }
    if (a < 7.5 * b) {
        return 5.0 * b;
    }
    return 10.0 * b;
}

double floorToStep(double step, double v)
{
    return step * std::floor(v / step);
}

std::vector<double> valuesFrom(double start, double end, double step)
{
    std::vector<double> values;
    for (double value = start; value <= end; value += step) {
        values.push_back(value);
        // A zero, negative or vanishing step would never reach the end.
        if (!(value + step > value)) {
            break;
        }
    }
    return values;
}

std::vector<double> ticks(double min, double max)
{
    // For 3 … 50, 47 / 6 is about 7.8, so the step is 10 and the ticks are 0, 10 … 50.
    const double step = niceStep((max - min) / 6.0);
    return valuesFrom(std::floor(min / step) * step, max, step);
}

std::map<double, std::string> tickLabels(const std::vector<double>& values, int decimals)
{
    std::map<double, std::string> labels;
    for (const double value : values) {
        std::ostringstream text;
        // Keeps the point as separator whatever the global locale is.
        text.imbue(std::locale::classic());
        text.setf(std::ios::fixed);
        text.precision(decimals < 0 ? 0 : decimals);
        text << value;
        labels.emplace(value, text.str());
    }
    return labels;
}
