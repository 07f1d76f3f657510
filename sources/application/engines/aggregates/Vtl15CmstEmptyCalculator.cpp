/*
 * Ignores samples and holds no state, so the result is NaN at any point of a period.
 */
#include "Vtl15CmstEmptyCalculator.h"

#include <QtCore/QtNumeric>

namespace Vtl15 {

void Vtl15CmstEmptyCalculator::reset() { }

void Vtl15CmstEmptyCalculator::add() { }

double Vtl15CmstEmptyCalculator::result() const
{
    return qQNaN();
}

} // namespace Vtl15
