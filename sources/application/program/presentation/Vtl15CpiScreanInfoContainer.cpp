#include "Vtl15CpiScreanInfoContainer.h"

#include "Vtl15CpiMerge.h"

namespace Vtl15 {

Vtl15CpiScreanInfoContainer::Vtl15CpiScreanInfoContainer(QObject* parent) : Vtl15Ipg(parent)
{
}

Vtl15CpiScreanInfoContainer::Vtl15CpiScreanInfoContainer(const Vtl15CpiScreanInfoContainer& other)
    : Vtl15Ipg(other)
    , m_records(other.m_records)
    , m_cursor(other.m_cursor)
{
}

Vtl15CpiScreanInfoContainer& Vtl15CpiScreanInfoContainer::operator=(
    const Vtl15CpiScreanInfoContainer& other)
{
    m_records = other.m_records;
    m_cursor = other.m_cursor;
    return *this;
}

Vtl15CpiScreanRecord Vtl15CpiScreanInfoContainer::at(int index) const
{
    if (index < 0 || index >= m_records.size())
        return Vtl15CpiScreanRecord();
    return m_records.at(index);
}

void Vtl15CpiScreanInfoContainer::append(const Vtl15CpiScreanRecord& record)
{
    m_records.append(record);
    m_cursor = m_records.size();
    emit signalDataChanged();
}

void Vtl15CpiScreanInfoContainer::beginMerge()
{
    m_cursor = 0;
}

void Vtl15CpiScreanInfoContainer::merge(const Vtl15CpiScreanRecord& record)
{
    switch (mergeAtCursor(m_records, m_cursor, record)) {
    case Vtl15CpiMergeResult::Structural:
        emit signalScreansProgressStart();
        break;
    case Vtl15CpiMergeResult::Replaced:
        emit signalDataChanged();
        break;
    case Vtl15CpiMergeResult::Unchanged:
        break;
    }
}

void Vtl15CpiScreanInfoContainer::endMerge()
{
    cutAfterCursor(m_records, m_cursor);
    m_cursor = m_records.size();
    emit signalScreansProgressStop();
}

void Vtl15CpiScreanInfoContainer::slotClearScreans()
{
    m_records.clear();
    m_cursor = 0;
    emit signalScreansProgressStart();
}

} // namespace Vtl15
