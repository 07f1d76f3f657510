/*
 * Converts threshold values to or from the unit of an option picked by index; both directions
 * share one bounds test, so they agree on which indexes leave a value unchanged.
 */
#include "Vtl15SettingsValueScaling.h"

namespace Vtl15 {

namespace {

bool isOptionIndex(const QList<Vtl15CpsScaleOption>& options, int index)
{
    return index >= 0 && index < options.size();
}

} // namespace

double scaledToOption(const QList<Vtl15CpsScaleOption>& options, int index, double value)
{
    return isOptionIndex(options, index) ? options.at(index).toDisplay(value) : value;
}

double scaledFromOption(const QList<Vtl15CpsScaleOption>& options, int index, double value)
{
    return isOptionIndex(options, index) ? options.at(index).fromDisplay(value) : value;
}

} // namespace Vtl15
