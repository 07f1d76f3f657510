#pragma once

#include "EventBuffer.h"
#include "EventRecordFields.h"
#include "Vtl15CmstEventId.h"

#include <QtCore/QTemporaryFile>

namespace Vtl15 {

// The event records of an import in the order they were added, each at a fixed place: the most
// recent ones in memory, the rest in a temporary file, so that a recording of millions of events
// does not hold them all in memory. Records may be read and rewritten at any place. Removed with
// the object. One thread.
class EventRecordSpill
{
public:
    // tailRecords: how many of the most recent records are kept in memory.
    explicit EventRecordSpill(int tailRecords = kTailRecords);

    bool open();
    // False when the record could not be kept; place is the record's place from then on.
    bool append(const Vtl15CmstEventId& record, quint64& place);
    bool read(quint64 place, Vtl15CmstEventId& record);
    bool write(quint64 place, const Vtl15CmstEventId& record);
    // Copies count records from place on into out (20 bytes each).
    bool copyOut(quint64 place, quint64 count, uchar* out);
    quint64 count() const { return m_tailStart + m_tailCount; }

    // 24 MiB of records: a recording of a million events stays in memory whole.
    static constexpr int kTailRecords = (24 << 20) / kEventRecordBytes;

private:
    bool flushTail();
    uchar* tailAt(std::size_t index) const { return m_tail.data() + index * kEventRecordBytes; }

    QTemporaryFile m_file;
    // m_tailLimit records' room, m_tailCount of them used.
    EventBuffer m_tail;
    std::size_t m_tailCount = 0;
    std::size_t m_tailLimit = 0;
    // Places before this one are in the file.
    quint64 m_tailStart = 0;
};

} // namespace Vtl15
