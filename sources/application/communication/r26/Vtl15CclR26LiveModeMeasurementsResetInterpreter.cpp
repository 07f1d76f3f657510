/*
 * Forwards each call to an owned interpreter of the R35 family and keeps no state of its own.
 * State number and primed flag can be read out and passed to the second constructor, which is how
 * a data cluster duplicates an interpreter although copying is deleted.
 */
#include "Vtl15CclR26LiveModeMeasurementsResetInterpreter.h"

#include "Vtl15CmlR35LiveModeMeasurementsResetInterpreter.h"

namespace Vtl15 {

Vtl15CclR26LiveModeMeasurementsResetInterpreter::Vtl15CclR26LiveModeMeasurementsResetInterpreter()
    : m_interpreter(std::make_unique<Vtl15CmlR35LiveModeMeasurementsResetInterpreter>())
{
}

Vtl15CclR26LiveModeMeasurementsResetInterpreter::Vtl15CclR26LiveModeMeasurementsResetInterpreter(
    int state, bool primed)
    : m_interpreter(
        std::make_unique<Vtl15CmlR35LiveModeMeasurementsResetInterpreter>(state, primed))
{
}

// Defaulted here rather than in the header, since deleting the owned interpreter needs its
// complete type, which only this source file includes.
Vtl15CclR26LiveModeMeasurementsResetInterpreter::
    ~Vtl15CclR26LiveModeMeasurementsResetInterpreter() = default;

bool Vtl15CclR26LiveModeMeasurementsResetInterpreter::acceptsCurrentValues() const
{
    return m_interpreter->acceptsCurrentValues();
}

bool Vtl15CclR26LiveModeMeasurementsResetInterpreter::acceptsReferenceValues() const
{
    return m_interpreter->acceptsReferenceValues();
}

int Vtl15CclR26LiveModeMeasurementsResetInterpreter::state() const
{
    return m_interpreter->state();
}

bool Vtl15CclR26LiveModeMeasurementsResetInterpreter::isPrimed() const
{
    return m_interpreter->isPrimed();
}

void Vtl15CclR26LiveModeMeasurementsResetInterpreter::step()
{
    m_interpreter->step();
}

void Vtl15CclR26LiveModeMeasurementsResetInterpreter::reset()
{
    m_interpreter->reset();
}

} // namespace Vtl15
