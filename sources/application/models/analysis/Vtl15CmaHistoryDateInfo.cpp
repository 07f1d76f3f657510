/*
 * Supplies the begin and end of the analysed data, either from the outer rows of a table reader or
 * from a private selection. bind() has to run first, since it sets up both sources. The mode is
 * looked at on each call of begin() and end(), so changing it needs no new bind(), but both modes
 * need the reader to exist.
 */
#include "Vtl15CmaHistoryDateInfo.h"

#include "Vtl15CmaAnalysisContex.h"
#include "Vtl15CpaSelection.h"
#include "Vtl15IestTableReader.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

constexpr quint64 kSecondNs = 1000000000ull;

} // namespace

Vtl15CmaHistoryDateInfo::Vtl15CmaHistoryDateInfo(TableReaderSource source)
    : m_source(std::move(source))
{
}

Vtl15CmaHistoryDateInfo::~Vtl15CmaHistoryDateInfo() = default;

void Vtl15CmaHistoryDateInfo::bind(const Vtl15CmaAnalysisContex& context, int variant, int option)
{
    m_archive = context.archiver();
    const Vtl15CpaSelection& shared = *context.selection();
    // A separate selection object, so setting the range here leaves the context's selection as it
    // was.
    m_selection.reset(new Vtl15CpaSelection(shared.timeShift(), shared.timeShiftMode()));
    m_selection->setRange(shared.availableRange());
    // Dropped before the early returns, so that a failed rebinding cannot leave the reader of the
    // previous archive in use.
    m_tableReader.reset();
    if (!m_archive) {
        qWarning() << "History date information without an archive";
        return;
    }
    if (!m_source) {
        qWarning() << "History date information without a table reader source";
        return;
    }
    m_tableReader = m_source(*m_archive, variant, m_selection->selectedRange(), option);
}

Vtl15CmtDateTime Vtl15CmaHistoryDateInfo::begin() const
{
    if (!m_tableReader) {
        qWarning() << "It should contains data";
        return {};
    }
    if (m_mode != kTableMode)
        return m_selection->selectedFrom();
    // The integer division cuts off the fraction: a first row at 12.7 s gives 12 s.
    const quint64 first = m_tableReader->seekToIndex(0).nanoseconds();
    return Vtl15CmtDateTime(first / kSecondNs * kSecondNs);
}

Vtl15CmtDateTime Vtl15CmaHistoryDateInfo::end() const
{
    if (!m_tableReader) {
        qWarning() << "It should contains data";
        return {};
    }
    if (m_mode != kTableMode)
        return m_selection->selectedTo();
    // Adding one nanosecond less than a second before dividing rounds up: 12.3 s gives 13 s, while
    // exactly 13 s stays 13 s.
    const quint64 last = m_tableReader->seekToIndex(m_tableReader->rowCount() - 1).nanoseconds();
    return Vtl15CmtDateTime((last + (kSecondNs - 1)) / kSecondNs * kSecondNs);
}

} // namespace Vtl15
