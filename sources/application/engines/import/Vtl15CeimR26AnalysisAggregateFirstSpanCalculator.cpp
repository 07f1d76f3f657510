/*
 * Collects row times through add() and scales the gap between the first two by the rows per
 * record; nothing clears them, so a third add() makes span() return zero for good.
 */
#include "Vtl15CeimR26AnalysisAggregateFirstSpanCalculator.h"

#include <QtCore/QtDebug>

#include <cmath>
#include <limits>

namespace Vtl15 {

Vtl15CeimR26AnalysisAggregateFirstSpanCalculator::Vtl15CeimR26AnalysisAggregateFirstSpanCalculator(
    qint32 rowsPerRecord)
    : m_rowsPerRecord(rowsPerRecord)
{
}

Vtl15CeimR26AnalysisAggregateFirstSpanCalculator::
    ~Vtl15CeimR26AnalysisAggregateFirstSpanCalculator() = default;

void Vtl15CeimR26AnalysisAggregateFirstSpanCalculator::add(Vtl15CmtDateTime time)
{
    m_times.append(time);
}

Vtl15CmtDateTimeSpan Vtl15CeimR26AnalysisAggregateFirstSpanCalculator::span() const
{
    if (m_times.size() != 2) {
        qWarning() << "Invalid times count" << m_times.size();
        return Vtl15CmtDateTimeSpan();
    }
    const quint64 first = m_times.at(0).nanoseconds();
    const quint64 second = m_times.at(1).nanoseconds();
    // Rejected before subtracting, since the unsigned difference of a reversed pair would wrap to
    // a huge length.
    if (second <= first) {
        qWarning() << "Invalid times appended" << first << second;
        return Vtl15CmtDateTimeSpan();
    }
    // A negative product has no defined conversion to quint64; zero rows pass and give a zero
    // span.
    if (m_rowsPerRecord < 0)
        return Vtl15CmtDateTimeSpan();
    // Saturates rather than wrapping for a far-apart pair of a corrupt file.
    const double span = std::trunc(double(second - first) * double(m_rowsPerRecord));
    // As a double this limit rounds up to 2^64, so >= catches every product too large to convert.
    const double limit = double(std::numeric_limits<quint64>::max());
    return Vtl15CmtDateTimeSpan(span >= limit ? std::numeric_limits<quint64>::max()
                                              : quint64(span));
}

} // namespace Vtl15
