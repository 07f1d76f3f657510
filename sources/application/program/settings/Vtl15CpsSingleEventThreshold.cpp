/*
 * Stores the values without gaps in a vector whose index 0 belongs to the first number, so reads
 * and writes use the same bounds check and offset. The vector holds last - first + 1 entries;
 * assignment and setNumbers replace numbers and values together to keep it so.
 */
#include "Vtl15CpsSingleEventThreshold.h"

#include "SettingsLogging.h"

#include <QtCore/QDebug>

#include <limits>

namespace Vtl15 {

Vtl15CpsSingleEventThreshold::Vtl15CpsSingleEventThreshold(QObject* parent)
    : Vtl15Ipg(parent)
{
}

Vtl15CpsSingleEventThreshold&
Vtl15CpsSingleEventThreshold::operator=(const Vtl15CpsSingleEventThreshold& other)
{
    m_firstNumber = other.m_firstNumber;
    m_lastNumber = other.m_lastNumber;
    m_limits = other.m_limits;
    m_values = other.m_values;
    return *this;
}

void Vtl15CpsSingleEventThreshold::setLimits(double minimum, double maximum, double step)
{
    m_limits.setMinimum(minimum);
    m_limits.setMaximum(maximum);
    m_limits.setStep(step);
}

double Vtl15CpsSingleEventThreshold::value(int number) const
{
    if (number < m_firstNumber || number > m_lastNumber) {
        qCDebug(lcProgramSettings) << "invalid threshold number";
        return std::numeric_limits<double>::quiet_NaN();
    }
    return m_values.at(number - m_firstNumber);
}

void Vtl15CpsSingleEventThreshold::setValue(int number, double value)
{
    if (number < m_firstNumber || number > m_lastNumber) {
        qCDebug(lcProgramSettings) << "invalid threshold number";
        return;
    }
    // With numbers 2 to 50, number 5 is found at index 3.
    double& stored = m_values[number - m_firstNumber];
    if (stored == value)
        return;
    stored = value;
    emit signalDataChanged();
}

void Vtl15CpsSingleEventThreshold::setNumbers(int first, int last)
{
    if (last < first) {
        qWarning() << "Invalid number of thresholds";
        return;
    }
    m_firstNumber = first;
    m_lastNumber = last;
    // Numbers 2 to 50 give 49 entries. Earlier values are dropped, and no signal tells listeners.
    m_values = QVector<double>(last - first + 1, 0.0);
}

} // namespace Vtl15
