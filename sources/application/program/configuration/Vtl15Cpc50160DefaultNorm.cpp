/*
 * Starts with the norm tracker's default name; later the name changes through assignment, which
 * accepts an empty one, or through the setter, which does not.
 */
#include "Vtl15Cpc50160DefaultNorm.h"

#include "NormTracker.h"

#include <QtCore/QtDebug>

namespace Vtl15 {

Vtl15Cpc50160DefaultNorm::Vtl15Cpc50160DefaultNorm(QObject* parent)
    : Vtl15Ipg(parent)
    , m_normName(NormTracker::instance()->defaultNormName())
{
}

Vtl15Cpc50160DefaultNorm& Vtl15Cpc50160DefaultNorm::operator=(const Vtl15Cpc50160DefaultNorm& other)
{
    // Self-assignment leaves before the check below and so logs no warning.
    if (this == &other)
        return *this;
    m_normName = other.m_normName;
    if (m_normName.isEmpty())
        qWarning() << "setting an empty string as default norm name";
    return *this;
}

void Vtl15Cpc50160DefaultNorm::setNormName(const QString& normName)
{
    if (normName.isEmpty() || normName == m_normName)
        return;
    m_normName = normName;
    emit signalConfigChanged();
}

} // namespace Vtl15
