#include "Vtl15CestBirchDateTimeReader.h"

#include "BirchKeys.h"
#include "MergedRunCursor.h"

namespace Vtl15 {

Vtl15CestBirchDateTimeReader::Vtl15CestBirchDateTimeReader(IedDataStoragePtr storage,
                                                           quint64 nodeCells)
    : m_storage(storage)
    , m_reader(storage, nodeCells)
{
}

Vtl15CestBirchDateTimeReader::~Vtl15CestBirchDateTimeReader()
{
    if (m_reader.isAttached())
        m_reader.detach();
}

Status Vtl15CestBirchDateTimeReader::open()
{
    if (m_storage.isNull())
        return Status_OperationError;
    return m_reader.attach();
}

bool Vtl15CestBirchDateTimeReader::isOpen() const
{
    return m_reader.isAttached();
}

quint64 Vtl15CestBirchDateTimeReader::count() const
{
    return m_reader.count();
}

quint64 Vtl15CestBirchDateTimeReader::position() const
{
    return m_reader.cursor();
}

Vtl15CmtDateTime Vtl15CestBirchDateTimeReader::current()
{
    return dateTimeOfKey(m_reader.current());
}

Vtl15CmtDateTime Vtl15CestBirchDateTimeReader::next()
{
    return dateTimeOfKey(m_reader.next());
}

Vtl15CmtDateTime Vtl15CestBirchDateTimeReader::previous()
{
    return dateTimeOfKey(m_reader.previous());
}

Vtl15CmtDateTime Vtl15CestBirchDateTimeReader::seek(quint64 position)
{
    return dateTimeOfKey(m_reader.seek(position));
}

Vtl15CmtDateTime Vtl15CestBirchDateTimeReader::lowerBound(Vtl15CmtDateTime t)
{
    return dateTimeOfKey(m_reader.lowerBound(quint64(tickAtOrAfter(t))));
}

Vtl15CmtDateTime Vtl15CestBirchDateTimeReader::upperBound(Vtl15CmtDateTime t)
{
    return dateTimeOfKey(m_reader.upperBound(quint64(tickAtOrBefore(t))));
}

Vtl15CmtDateTime Vtl15CestBirchDateTimeReader::dateTimeOfKey(quint64 key)
{
    // A key so large that its time passes the 64-bit nanoseconds is damage, not a row.
    if (key == kBirchInvalidKey || key > ~quint64(0) / kNanosecondsPerTick)
        return Vtl15CmtDateTime();
    return Vtl15CmtDateTime(key * kNanosecondsPerTick);
}

} // namespace Vtl15
