/*
 * Adds up bytes read as fractional steps and displays whole ones. beginSource() has to come before
 * a source's addRead() calls, as it sets the base and the divisor they use.
 */
#include "LogRecoveryProgress.h"

#include <QtCore/QtMath>

namespace Vtl {

LogRecoveryProgress::LogRecoveryProgress(int sourceCount)
    : m_progress(Vtl15::Vtl15IegProgress::ProgressType_Processing, 0,
                 kStepsPerSource * uint(qMax(sourceCount, 0)))
{
}

void LogRecoveryProgress::beginSource(quint64 totalBytes)
{
    m_sourceStart = m_percentage;
    m_totalBytes = qMax<quint64>(totalBytes, 1);
}

void LogRecoveryProgress::addRead(quint64 bytes)
{
    // Reading 50 of 200 bytes adds 25 steps, up to 100 beyond the source's start.
    const double share = double(bytes) / double(m_totalBytes) * kStepsPerSource;
    m_percentage = qMin(m_percentage + share, m_sourceStart + kStepsPerSource);
    publish();
}

void LogRecoveryProgress::publish()
{
    // The display never goes beyond its maximum (which would be refused with a warning).
    const uint value = qMin(uint(qRound64(m_percentage)), m_progress.maximum());
    if (value != m_progress.value())
        m_progress.slotSetValue(value);
}

} // namespace Vtl
