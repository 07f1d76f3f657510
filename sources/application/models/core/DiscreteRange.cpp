#include "DiscreteRange.h"

#include <QtCore/QDebug>

namespace Vtl15 {

DiscreteRange::DiscreteRange(double minimum, double maximum, double step)
{
    if (minimum > maximum) {
        qWarning() << "invalid parameters";
        return;
    }
    m_maximum = maximum;
    m_minimum = minimum;
    m_step = step;
}

DiscreteRange& DiscreteRange::operator=(const DiscreteRange& other)
{
    if (*this != other) {
        m_maximum = other.m_maximum;
        m_minimum = other.m_minimum;
        m_step = other.m_step;
    }
    return *this;
}

void DiscreteRange::setMaximum(double maximum)
{
    if (!(m_maximum == maximum))
        m_maximum = maximum;
}

void DiscreteRange::setMinimum(double minimum)
{
    if (!(m_minimum == minimum))
        m_minimum = minimum;
}

void DiscreteRange::setStep(double step)
{
    if (!(m_step == step))
        m_step = step;
}

bool DiscreteRange::contains(double value) const
{
    return m_minimum <= value && value <= m_maximum;
}

bool DiscreteRange::operator==(const DiscreteRange& other) const
{
    return m_maximum == other.m_maximum && m_minimum == other.m_minimum && m_step == other.m_step;
}

} // namespace Vtl15
