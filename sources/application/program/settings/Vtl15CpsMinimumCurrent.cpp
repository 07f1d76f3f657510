#include "Vtl15CpsMinimumCurrent.h"

#include "Vtl15CpsGeneral.h"
#include "Vtl15IpsAnalyzerCapabilities.h"

#include "Vtl15NumericUtilities.h"

#include <QtCore/QDebug>

#include <cmath>

namespace Vtl15 {

Vtl15CpsMinimumCurrent::Vtl15CpsMinimumCurrent(const Vtl15CpsGeneral* general, QObject* parent)
    : Vtl15Ipg(parent)
    , m_general(general)
{
}

Vtl15CpsMinimumCurrent& Vtl15CpsMinimumCurrent::operator=(const Vtl15CpsMinimumCurrent& other)
{
    m_used = other.m_used;
    m_values = other.m_values;
    return *this;
}

bool Vtl15CpsMinimumCurrent::isAvailable() const
{
    if (m_general == nullptr) {
        qWarning() << "m_pGeneral not set";
        return false;
    }
    const Vtl15IpsAnalyzerCapabilities* analyzer = m_general->analyzer();
    return m_general->isClampsTypeAllowed() && analyzer != nullptr
        && analyzer->isMinimumCurrentSupported();
}

bool Vtl15CpsMinimumCurrent::isChecked() const
{
    return isAvailable() && m_used;
}

void Vtl15CpsMinimumCurrent::setChecked(bool checked)
{
    if (!isAvailable() || m_used == checked)
        return;
    m_used = checked;
    emit signalDataChanged();
}

double Vtl15CpsMinimumCurrent::value(quint8 clampsType) const
{
    return m_values.value(clampsType, invalidDouble());
}

void Vtl15CpsMinimumCurrent::setValue(quint8 clampsType, double amperes)
{
    const double stored = value(clampsType);
    // NaN over a missing entry (or over a stored NaN) is no change.
    if (stored == amperes || (std::isnan(stored) && std::isnan(amperes)))
        return;
    m_values.insert(clampsType, amperes);
    emit signalDataChanged();
}

} // namespace Vtl15
