/*
 * Holds one process-wide pointer, null until set, that callers must check before using it.
 */
#include "OptionFileChoice.h"

namespace Vtl15 {

namespace {

OptionFileChoice* g_choice = nullptr;

} // namespace

OptionFileChoice* OptionFileChoice::installed()
{
    return g_choice;
}

void OptionFileChoice::setInstalled(OptionFileChoice* choice)
{
    g_choice = choice;
}

} // namespace Vtl15
