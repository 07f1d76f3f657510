#include "Vtl15CestExplicitDateTimeRow.h"

#include "MergedRunCursor.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

// Bytes of the span field that begins every record.
constexpr quint64 kSpanFieldBytes = 4;

quint64 recordSizeOf(const IedDataStoragePtr& data, const Vtl15CestBirchDateTimeReader& keys)
{
    if (data.isNull() || keys.count() == 0)
        return 0;
    return data->size() / keys.count();
}

} // namespace

Vtl15CestExplicitDateTimeRow::Vtl15CestExplicitDateTimeRow(IedDataStoragePtr index,
                                                           IedDataStoragePtr data,
                                                           Vtl15CmtDateTimeSpan nominalSpan,
                                                           quint8 flag)
    : Vtl15IestRowReader(nominalSpan, flag)
    , m_index(index)
    , m_data(data)
    , m_keys(index)
    , m_recordSize((m_keys.open() == Status_Ok) ? recordSizeOf(data, m_keys) : 0)
    , m_window(data, m_recordSize)
{
    if (!m_keys.isOpen())
        qWarning() << "Invalid attach BirchDateTimeReader";
}

Vtl15CestExplicitDateTimeRow::~Vtl15CestExplicitDateTimeRow() = default;

qint64 Vtl15CestExplicitDateTimeRow::storedSize() const
{
    return m_attached ? qint64(m_index->size()) : 0;
}

Status Vtl15CestExplicitDateTimeRow::open()
{
    const bool usable = !m_index.isNull() && !m_data.isNull() && m_index->size() > 0
        && m_data->size() > 0 && m_keys.isOpen() && m_recordSize >= kSpanFieldBytes;
    if (!usable || m_attached || !holdsRequiredRecord(m_recordSize)) {
        m_attached = false;
        return Status_OperationError;
    }
    m_attached = true;
    return Status_Ok;
}

Status Vtl15CestExplicitDateTimeRow::close()
{
    if (!m_attached)
        return Status_OperationError;
    m_attached = false;
    clearRow();
    m_at = Vtl15CmtDateTime();
    m_beforeKnown = false;
    m_window.release();
    return Status_Ok;
}

void Vtl15CestExplicitDateTimeRow::keepRowBytes(bool keeping)
{
    m_window.keep(keeping);
}

int Vtl15CestExplicitDateTimeRow::rowDataSize() const
{
    return m_attached ? int(m_recordSize - kSpanFieldBytes) : 0;
}

Vtl15CmtDateTime Vtl15CestExplicitDateTimeRow::reached(Vtl15CmtDateTime t, bool stepped)
{
    // The row before is the one the cursor stood on, when a valid time was reached there.
    const bool before = stepped && rowData() && m_at.isValid();
    m_before = before ? m_at : Vtl15CmtDateTime();
    m_beforeKnown = before;
    m_at = t;
    if (!t.isValid()) {
        clearRow();
        return t;
    }
    const uchar* record = m_window.record(m_keys.position());
    if (!record) {
        qWarning() << "Data not mapped";
        clearRow();
    } else {
        setRow(record, record);
    }
    return t;
}

Vtl15CmtDateTime Vtl15CestExplicitDateTimeRow::seekAtOrAfter(Vtl15CmtDateTime t)
{
    return m_attached ? reached(m_keys.lowerBound(t)) : Vtl15CmtDateTime();
}

Vtl15CmtDateTime Vtl15CestExplicitDateTimeRow::seekAfter(Vtl15CmtDateTime t)
{
    return m_attached ? reached(m_keys.upperBound(t)) : Vtl15CmtDateTime();
}

Vtl15CmtDateTime Vtl15CestExplicitDateTimeRow::seekExact(Vtl15CmtDateTime t)
{
    if (!m_attached)
        return Vtl15CmtDateTime();
    const Vtl15CmtDateTime truncated(t.nanoseconds() / kNanosecondsPerTick * kNanosecondsPerTick);
    // A time after the row in hand is looked for in the next row first: the keys ascend, so
    // when that row's key is not below the time, it is the one the search would find.
    if (truncated.isValid() && m_at.isValid() && m_at < truncated) {
        const Vtl15CmtDateTime after = m_keys.next();
        if (!after.isValid() || !(after < truncated)) {
            if (after != truncated) {
                clearRow();
                m_at = Vtl15CmtDateTime();
                m_beforeKnown = false;
                return Vtl15CmtDateTime();
            }
            reached(truncated, true);
            return rowData() ? t : Vtl15CmtDateTime();
        }
    }
    if (m_keys.lowerBound(truncated) != truncated || !truncated.isValid()) {
        clearRow();
        m_at = Vtl15CmtDateTime();
        m_beforeKnown = false;
        return Vtl15CmtDateTime();
    }
    reached(truncated);
    return rowData() ? t : Vtl15CmtDateTime();
}

Vtl15CmtDateTime Vtl15CestExplicitDateTimeRow::seekIndex(quint32 index)
{
    return m_attached ? reached(m_keys.seek(index)) : Vtl15CmtDateTime();
}

Vtl15CmtDateTime Vtl15CestExplicitDateTimeRow::previous()
{
    return m_attached ? reached(m_keys.previous()) : Vtl15CmtDateTime();
}

Vtl15CmtDateTime Vtl15CestExplicitDateTimeRow::next()
{
    return m_attached ? reached(m_keys.next(), true) : Vtl15CmtDateTime();
}

Vtl15CmtDateTime Vtl15CestExplicitDateTimeRow::advance()
{
    // The row data stays where it was: the times kept no longer belong to it.
    m_at = Vtl15CmtDateTime();
    m_beforeKnown = false;
    return m_keys.next();
}

qint64 Vtl15CestExplicitDateTimeRow::currentIndex() const
{
    return qint64(m_keys.position());
}

Vtl15CmtDateTime Vtl15CestExplicitDateTimeRow::current() const
{
    if (!m_attached)
        return Vtl15CmtDateTime();
    return m_at.isValid() ? m_at : m_keys.current();
}

Vtl15CmtDateTimeSpan Vtl15CestExplicitDateTimeRow::currentSpan() const
{
    if (!m_attached || !rowData())
        return Vtl15CmtDateTimeSpan();
    const quint64 position = m_keys.position();
    Vtl15CmtDateTime before;
    Vtl15CmtDateTime at;
    if (m_at.isValid() && (position == 0 || m_beforeKnown)) {
        at = m_at;
        before = m_beforeKnown ? m_before : Vtl15CmtDateTime();
    } else {
        before = position > 0 ? m_keys.seek(position - 1) : Vtl15CmtDateTime();
        at = m_keys.seek(position);
    }
    if (!at.isValid())
        return Vtl15CmtDateTimeSpan();
    if (!before.isValid())
        return span();
    const Vtl15CmtDateTimeSpan distance = at - before;
    const quint64 limit = quint64(double(span().nanoseconds()) * 1.5);
    return distance.nanoseconds() < limit ? distance : span();
}

qint64 Vtl15CestExplicitDateTimeRow::countInRange(const Vtl15CmtDateTimeRange& range) const
{
    if (!m_attached)
        return 0;
    if (range.end() < range.begin()) {
        qWarning() << "Invalid Vtl15CmtDateTimeRange type";
        return 0;
    }
    const quint64 position = m_keys.position();
    m_keys.lowerBound(range.begin());
    const quint64 first = m_keys.position();
    m_keys.upperBound(range.end());
    const quint64 last = m_keys.position();
    m_keys.seek(position);
    return last > first ? qint64(last - first) : 0;
}

qint64 Vtl15CestExplicitDateTimeRow::indexAtOrAfter(Vtl15CmtDateTime t)
{
    if (!m_attached)
        return -1;
    const quint64 position = m_keys.position();
    const bool found = m_keys.lowerBound(t).isValid();
    const quint64 index = m_keys.position();
    m_keys.seek(position);
    return found ? qint64(index) : -1;
}

QString Vtl15CestExplicitDateTimeRow::className() const
{
    return QStringLiteral("Vtl15CestExplicitDateTimeRow");
}

} // namespace Vtl15
