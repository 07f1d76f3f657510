/*
 * Plain accessors behind virtual functions, so a derived painter can change how the step mode,
 * step count or pixel distance is read or stored. The setters keep their argument unchecked, zero
 * and negative numbers included.
 */
#include "Vtl15IegrScalePainter.h"

namespace Vtl15 {

Vtl15IegrScalePainter::~Vtl15IegrScalePainter() = default;

bool Vtl15IegrScalePainter::useStepSize() const
{
    return m_useStepSize;
}

void Vtl15IegrScalePainter::setUseStepSize(bool useStepSize)
{
    m_useStepSize = useStepSize;
}

int Vtl15IegrScalePainter::stepCount() const
{
    return m_stepCount;
}

void Vtl15IegrScalePainter::setStepCount(int stepCount)
{
    m_stepCount = stepCount;
}

int Vtl15IegrScalePainter::stepSize() const
{
    return m_stepSize;
}

void Vtl15IegrScalePainter::setStepSize(int stepSize)
{
    m_stepSize = stepSize;
}

} // namespace Vtl15
