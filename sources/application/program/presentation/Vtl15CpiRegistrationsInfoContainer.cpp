#include "Vtl15CpiRegistrationsInfoContainer.h"

#include "Vtl15CpiMerge.h"

namespace Vtl15 {

Vtl15CpiRegistrationsInfoContainer::Vtl15CpiRegistrationsInfoContainer(QObject* parent)
    : Vtl15Ipg(parent)
{
}

Vtl15CpiRegistrationsInfoContainer::Vtl15CpiRegistrationsInfoContainer(
    const Vtl15CpiRegistrationsInfoContainer& other)
    : Vtl15Ipg(other)
    , m_records(other.m_records)
    , m_cursor(other.m_cursor)
{
}

Vtl15CpiRegistrationsInfoContainer& Vtl15CpiRegistrationsInfoContainer::operator=(
    const Vtl15CpiRegistrationsInfoContainer& other)
{
    m_records = other.m_records;
    m_cursor = other.m_cursor;
    return *this;
}

Vtl15CpiRegistrationRecord Vtl15CpiRegistrationsInfoContainer::at(int index) const
{
    if (index < 0 || index >= m_records.size())
        return Vtl15CpiRegistrationRecord();
    return m_records.at(index);
}

void Vtl15CpiRegistrationsInfoContainer::append(const Vtl15CpiRegistrationRecord& record)
{
    m_records.append(record);
    m_cursor = m_records.size();
    emit signalDataChanged();
}

void Vtl15CpiRegistrationsInfoContainer::beginMerge()
{
    m_cursor = 0;
}

void Vtl15CpiRegistrationsInfoContainer::merge(const Vtl15CpiRegistrationRecord& record)
{
    switch (mergeAtCursor(m_records, m_cursor, record)) {
    case Vtl15CpiMergeResult::Structural:
        emit signalRegistrationsProgressStart();
        break;
    case Vtl15CpiMergeResult::Replaced:
        emit signalDataChanged();
        break;
    case Vtl15CpiMergeResult::Unchanged:
        break;
    }
}

void Vtl15CpiRegistrationsInfoContainer::endMerge()
{
    cutAfterCursor(m_records, m_cursor);
    m_cursor = m_records.size();
    emit signalRegistrationsProgressStop();
}

void Vtl15CpiRegistrationsInfoContainer::slotClearRegistrations()
{
    m_records.clear();
    m_cursor = 0;
    emit signalRegistrationsProgressStart();
}

} // namespace Vtl15
