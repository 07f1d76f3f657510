/*
 * Counts the progress of one import run and decides when a redraw is worthwhile: start() resets
 * the counters, later amounts add up, and processed amounts signal only on reaching another whole
 * percentage.
 */
#include "Vtl15CagHistoryProjectionDataImport.h"

namespace Vtl15 {

namespace {

// The whole percentage, exact also where amount × 100 would not fit into 64 bits.
quint64 percentOf(quint64 amount, quint64 total)
{
    return quint64((static_cast<unsigned __int128>(amount) * 100u) / total);
}

} // namespace

void Vtl15CagHistoryProjectionDataImport::start(quint64 total)
{
    m_processed = 0;
    m_skipped = 0;
    m_finished = 0;
    m_total = total;
    emit signalDataChanged();
}

void Vtl15CagHistoryProjectionDataImport::addProcessed(quint64 amount)
{
    const quint64 old = m_processed;
    m_processed = old + amount;
    // With a total of 0 the percentage would divide by zero; the amount is still counted.
    if (m_total == 0)
        return;
    // With a total of 1000, going from 14 to 19 stays at 1 percent and is silent; going on to 20
    // signals.
    if (percentOf(old, m_total) != percentOf(m_processed, m_total))
        emit signalDataChanged();
}

void Vtl15CagHistoryProjectionDataImport::addSkipped(quint64 amount)
{
    m_skipped += amount;
    emit signalDataChanged();
}

void Vtl15CagHistoryProjectionDataImport::setFinished()
{
    m_finished = 1;
    emit signalDataChanged();
}

} // namespace Vtl15
