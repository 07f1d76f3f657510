#include "Vtl15CegProgress.h"

#include <QtCore/QDebug>

#include <limits>

namespace Vtl15 {

namespace {

quint32 saturatingAdd(quint32 a, quint32 b)
{
    return b > std::numeric_limits<quint32>::max() - a ? std::numeric_limits<quint32>::max()
                                                       : a + b;
}

} // namespace

Vtl15CegProgress::Vtl15CegProgress(ProgressType type, uint priority, uint maximum)
    : Vtl15IegProgress(type, priority)
    , m_step(maximum / kAnnouncementsPerRun)
    , m_nextUpdate(maximum / kAnnouncementsPerRun)
{
    m_maximum = maximum;
    m_displayMaximum = maximum;
    m_value = 0;
    emit signalRegister(this);
}

Vtl15CegProgress::~Vtl15CegProgress()
{
    emit signalUnregister(this);
}

void Vtl15CegProgress::slotIncrement(uint uiSteps)
{
    // Saturating, so that a huge step cannot wrap round to a small, seemingly valid value; a sum
    // past 32 bits lies beyond even the widest maximum, so it never reads as the finished run.
    const bool beyond32Bits = uiSteps > std::numeric_limits<quint32>::max() - m_value;
    m_value = saturatingAdd(m_value, uiSteps);
    if (beyond32Bits || m_value > m_maximum) {
        qWarning() << "invalid value:" << m_value.load();
        return;
    }
    announceIfDue();
}

void Vtl15CegProgress::slotIncrement()
{
    slotIncrement(1);
}

void Vtl15CegProgress::slotSetValue(uint uiValue)
{
    if (uiValue > m_maximum) {
        qWarning() << "invalid value:" << uiValue;
        return;
    }
    m_value = uiValue;
    announceIfDue();
}

void Vtl15CegProgress::announceIfDue()
{
    if (m_value >= m_nextUpdate || m_value == m_maximum) {
        emit signalUpdate(this);
        m_nextUpdate = saturatingAdd(m_nextUpdate, m_step);
    }
}

} // namespace Vtl15
