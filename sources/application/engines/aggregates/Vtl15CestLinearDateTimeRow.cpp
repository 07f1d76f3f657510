/*
 * Walks records of k rows each as if every row stood alone: a key cursor in the time index picks
 * the record, m_subIndex the row inside it. Seeks look up a key and then choose the sub-row; steps
 * need a new key only when they leave the record. On an attached reader both end in pointAt(),
 * which sets the row data and keeps the record's duration for subRowTime(). The kept key time
 * belongs to the record at the cursor, so code that moves the cursor must renew it or move back.
 */
#include "Vtl15CestLinearDateTimeRow.h"

#include "MergedRunCursor.h"
#include "RowFields.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

constexpr quint64 kSpanFieldBytes = 4;

// ceil(d * (i + 1) / k) without overflow for every d below 2^64 / k.
quint64 partEnd(quint64 d, quint64 i, quint64 k)
{
    // Quotient and remainder are scaled apart, so d is never multiplied as a whole. With d = 10
    // and k = 4 the parts end at 3, 5, 8 and 10; the last end is d itself.
    return d / k * (i + 1) + ((d % k) * (i + 1) + k - 1) / k;
}

// Opens the index and gives the record size: the entry's size over the number of keys.
quint64 openedRecordSize(Vtl15CestBirchDateTimeReader& keys, const IedDataStoragePtr& data)
{
    // Size 0 stands for each failure here, and open() refuses it because a record needs at least
    // its span field.
    if (keys.open() != Status_Ok || data.isNull() || keys.count() == 0)
        return 0;
    return data->size() / keys.count();
}

} // namespace

// The initialisers rely on the declaration order of the members: m_keys is opened to compute
// m_recordSize, which m_window then takes. A failure just warns here; open() reports it.
Vtl15CestLinearDateTimeRow::Vtl15CestLinearDateTimeRow(IedDataStoragePtr index,
                                                       IedDataStoragePtr data, int rowsPerRecord,
                                                       int elementStride,
                                                       Vtl15CmtDateTimeSpan nominalSpan,
                                                       quint8 flag)
    : Vtl15IestRowReader(nominalSpan, flag)
    , m_index(index)
    , m_data(data)
    , m_rowsPerRecord(rowsPerRecord)
    , m_elementStride(elementStride)
    , m_keys(index)
    , m_recordSize(openedRecordSize(m_keys, data))
    , m_window(data, m_recordSize)
{
    if (!m_keys.isOpen())
        qWarning() << "Invalid attach BirchDateTimeReader";
}

Vtl15CestLinearDateTimeRow::~Vtl15CestLinearDateTimeRow() = default;

qint64 Vtl15CestLinearDateTimeRow::storedSize() const
{
    return m_attached ? qint64(m_index->size()) : 0;
}

Status Vtl15CestLinearDateTimeRow::open()
{
    // k is tested first so that k - 1 cannot wrap. The last element needs 4 bytes from its start:
    // k = 10 with a stride of 2 asks for 4 + 9 * 2 = 22 bytes.
    const bool shaped = m_rowsPerRecord >= 1 && m_elementStride >= 0
        && m_recordSize
            >= kSpanFieldBytes + quint64(m_rowsPerRecord - 1) * quint64(m_elementStride);
    const bool usable = !m_index.isNull() && !m_data.isNull() && m_index->size() > 0
        && m_data->size() > 0 && m_keys.isOpen() && shaped;
    if (!usable || m_attached || !holdsRequiredRecord(m_recordSize)) {
        m_attached = false;
        return Status_OperationError;
    }
    m_attached = true;
    m_subIndex = -1;
    return Status_Ok;
}

Status Vtl15CestLinearDateTimeRow::close()
{
    if (!m_attached)
        return Status_OperationError;
    // The key reader stays open, so a later open() can succeed on the same object.
    m_attached = false;
    m_subIndex = -1;
    m_keyTime = Vtl15CmtDateTime();
    m_durationPosition = ~quint64(0);
    // Cleared before the window lets its bytes go, so that no row pointer outlives them.
    clearRow();
    m_window.release();
    return Status_Ok;
}

void Vtl15CestLinearDateTimeRow::keepRowBytes(bool keeping)
{
    m_window.keep(keeping);
}

int Vtl15CestLinearDateTimeRow::rowDataSize() const
{
    return m_attached ? int((m_recordSize - kSpanFieldBytes) / quint64(m_rowsPerRecord)) : 0;
}

const uchar* Vtl15CestLinearDateTimeRow::record() const
{
    const uchar* bytes = m_window.record(m_keys.position());
    if (!bytes)
        qWarning() << "Nie zamapowano danych";
    return bytes;
}

quint64 Vtl15CestLinearDateTimeRow::recordDurationNs() const
{
    // Read apart from the window when it does not hold the record, so that counting never moves
    // the row data.
    const quint64 position = m_keys.position();
    // The kept duration counts only for its own position, so a cursor moved by countInRange()
    // cannot pick up another record's value. The failures below give 0, which puts all sub-rows at
    // the key time.
    if (position == m_durationPosition)
        return m_durationNs;
    if (m_recordSize < kSpanFieldBytes || position >= m_window.recordCount())
        return 0;
    if (const uchar* held = m_window.held(position))
        return quint64(rowWord(held, 0)) * kNanosecondsPerTick;
    const uchar* bytes = m_data->mapRead(position * m_recordSize, kSpanFieldBytes);
    if (!bytes)
        return 0;
    const quint64 duration = quint64(rowWord(bytes, 0)) * kNanosecondsPerTick;
    m_data->unmapRead(bytes);
    return duration;
}

Vtl15CmtDateTime Vtl15CestLinearDateTimeRow::keyTimeAtCursor() const
{
    return m_keyTime.isValid() ? m_keyTime : m_keys.current();
}

Vtl15CmtDateTime Vtl15CestLinearDateTimeRow::subRowTime(Vtl15CmtDateTime keyTime,
                                                        int subIndex) const
{
    const quint64 d = recordDurationNs();
    const quint64 k = quint64(m_rowsPerRecord);
    // With a duration of 10, k = 4 and key time 100, the rows lie at 93, 95, 98 and 100.
    const quint64 end = partEnd(d, quint64(subIndex), k);
    const quint64 offset = d > end ? d - end : 0;
    return keyTime - Vtl15CmtDateTimeSpan(offset);
}

Vtl15CmtDateTime Vtl15CestLinearDateTimeRow::pointAt(Vtl15CmtDateTime keyTime, int subIndex)
{
    const uchar* bytes = record();
    // Set before the bytes are tested: the place is kept at an unreadable record, and next() can
    // still step on.
    m_subIndex = subIndex;
    if (!bytes) {
        clearRow();
        return Vtl15CmtDateTime();
    }
    setRow(bytes + qint64(subIndex) * m_elementStride, bytes);
    // The record's bytes are in hand: its duration is read from them once for all its rows.
    m_durationPosition = m_keys.position();
    m_durationNs = quint64(rowWord(bytes, 0)) * kNanosecondsPerTick;
    return subRowTime(keyTime, subIndex);
}

Vtl15CmtDateTime Vtl15CestLinearDateTimeRow::firstSubRowFrom(Vtl15CmtDateTime keyTime,
                                                             Vtl15CmtDateTime t, bool after)
{
    // The last sub-row is taken untested, since its time is the key time that the caller's look-up
    // has already matched against t. With rows at 93, 95, 98 and 100, t = 95 gives 95, or 98 when
    // after is set.
    int i = 0;
    while (i < m_rowsPerRecord - 1) {
        const Vtl15CmtDateTime at = subRowTime(keyTime, i);
        if (after ? at > t : at >= t)
            break;
        ++i;
    }
    return pointAt(keyTime, i);
}

Vtl15CmtDateTime Vtl15CestLinearDateTimeRow::seekFromKey(Vtl15CmtDateTime keyTime,
                                                         Vtl15CmtDateTime t, bool after)
{
    m_keyTime = keyTime;
    if (!keyTime.isValid()) {
        // 0 rather than -1, because previous() and next() refuse a negative sub-index.
        m_subIndex = 0;
        clearRow();
        return keyTime;
    }
    return firstSubRowFrom(keyTime, t, after);
}

Vtl15CmtDateTime Vtl15CestLinearDateTimeRow::seekAtOrAfter(Vtl15CmtDateTime t)
{
    if (!m_attached)
        return Vtl15CmtDateTime();
    return seekFromKey(m_keys.lowerBound(t), t, false);
}

Vtl15CmtDateTime Vtl15CestLinearDateTimeRow::seekAfter(Vtl15CmtDateTime t)
{
    if (!m_attached)
        return Vtl15CmtDateTime();
    return seekFromKey(m_keys.upperBound(t), t, true);
}

Vtl15CmtDateTime Vtl15CestLinearDateTimeRow::seekExact(Vtl15CmtDateTime t)
{
    if (!m_attached)
        return Vtl15CmtDateTime();
    const Vtl15CmtDateTime keyTime = m_keys.lowerBound(t);
    m_keyTime = keyTime;
    if (keyTime.isValid() && firstSubRowFrom(keyTime, t, false) == t && rowData())
        return t;
    // When a key was found, the cursor stays at the row reached; only the row data is dropped.
    clearRow();
    return Vtl15CmtDateTime();
}

Vtl15CmtDateTime Vtl15CestLinearDateTimeRow::seekIndex(quint32 index)
{
    if (!m_attached)
        return Vtl15CmtDateTime();
    const quint32 k = quint32(m_rowsPerRecord);
    // With k = 4, index 13 is sub-row 1 of record 3.
    const Vtl15CmtDateTime keyTime = m_keys.seek(index / k);
    m_keyTime = keyTime;
    if (!keyTime.isValid()) {
        m_subIndex = -1;
        clearRow();
        return keyTime;
    }
    return pointAt(keyTime, int(index % k));
}

Vtl15CmtDateTime Vtl15CestLinearDateTimeRow::previous()
{
    if (!m_attached || m_subIndex < 0)
        return Vtl15CmtDateTime();
    int i = m_subIndex - 1;
    Vtl15CmtDateTime keyTime;
    // Going back out of a record enters the one before at its last sub-row. At the first record
    // keyTime stays invalid, which leaves no current row.
    if (i < 0) {
        // At the first record the cursor stays, and so does its key time.
        if (m_keys.position() > 0) {
            keyTime = m_keys.previous();
            m_keyTime = keyTime;
        }
        i = m_rowsPerRecord - 1;
    } else {
        keyTime = keyTimeAtCursor();
    }
    if (!keyTime.isValid()) {
        m_subIndex = -1;
        clearRow();
        return keyTime;
    }
    return pointAt(keyTime, i);
}

Vtl15CmtDateTime Vtl15CestLinearDateTimeRow::next()
{
    if (!m_attached || m_subIndex < 0)
        return Vtl15CmtDateTime();
    int i = m_subIndex + 1;
    Vtl15CmtDateTime keyTime;
    if (i >= m_rowsPerRecord) {
        keyTime = m_keys.next();
        m_keyTime = keyTime;
        i = 0;
    } else {
        keyTime = keyTimeAtCursor();
    }
    if (!keyTime.isValid()) {
        m_subIndex = -1;
        clearRow();
        return keyTime;
    }
    return pointAt(keyTime, i);
}

Vtl15CmtDateTime Vtl15CestLinearDateTimeRow::advance()
{
    int i = m_subIndex + 1;
    Vtl15CmtDateTime keyTime;
    // Unlike in next(), a missing current row does not end the walk: sub-index -1 makes i 0, and
    // the cursor moves to the next key.
    if (i >= m_rowsPerRecord || i <= 0) {
        keyTime = m_keys.next();
        m_keyTime = keyTime;
        i = 0;
    } else {
        keyTime = keyTimeAtCursor();
    }
    if (!keyTime.isValid()) {
        m_subIndex = -1;
        clearRow();
        return keyTime;
    }
    // A detached reader gives times alone and points at no bytes.
    if (!m_attached) {
        m_subIndex = i;
        return subRowTime(keyTime, i);
    }
    // The row data follows: a moved window must not leave it pointing at released bytes.
    return pointAt(keyTime, i);
}

qint64 Vtl15CestLinearDateTimeRow::currentIndex() const
{
    return qint64(m_keys.position()) * m_rowsPerRecord + m_subIndex;
}

Vtl15CmtDateTime Vtl15CestLinearDateTimeRow::current() const
{
    if (!m_attached || m_subIndex < 0)
        return Vtl15CmtDateTime();
    const Vtl15CmtDateTime keyTime = keyTimeAtCursor();
    return keyTime.isValid() ? subRowTime(keyTime, m_subIndex) : keyTime;
}

Vtl15CmtDateTimeSpan Vtl15CestLinearDateTimeRow::currentSpan() const
{
    if (!m_attached || m_subIndex < 0)
        return Vtl15CmtDateTimeSpan();
    const quint64 d = recordDurationNs();
    const quint64 k = quint64(m_rowsPerRecord);
    const quint64 i = quint64(m_subIndex);
    // The span is the distance between neighbouring part ends, so the spans of a record add up to
    // its duration: 3, 2, 3 and 2 for a duration of 10 and k = 4.
    const quint64 end = partEnd(d, i, k);
    const quint64 begin = i == 0 ? 0 : partEnd(d, i - 1, k);
    return Vtl15CmtDateTimeSpan(end > begin ? end - begin : 0);
}

qint64 Vtl15CestLinearDateTimeRow::countInRange(const Vtl15CmtDateTimeRange& range) const
{
    if (!m_attached)
        return 0;
    if (range.end() < range.begin()) {
        qWarning() << "Invalid Vtl15CmtDateTimeRange type";
        return 0;
    }
    const qint64 k = m_rowsPerRecord;
    // The look-ups below move the shared key cursor. It is put back at the end, as m_keyTime and
    // m_subIndex still describe the record it stood on.
    const quint64 position = m_keys.position();
    // Index of the first sub-row not before t, and whether it lies exactly at t.
    auto firstFrom = [this, k](Vtl15CmtDateTime t, bool* exact) {
        *exact = false;
        const Vtl15CmtDateTime keyTime = m_keys.lowerBound(t);
        if (!keyTime.isValid())
            return qint64(m_keys.count()) * k;
        int i = 0;
        Vtl15CmtDateTime at = subRowTime(keyTime, 0);
        while (at < t && i < m_rowsPerRecord - 1)
            at = subRowTime(keyTime, ++i);
        *exact = at == t;
        return qint64(m_keys.position()) * k + i;
    };
    bool exact = false;
    const qint64 first = firstFrom(range.begin(), &exact);
    const qint64 last = firstFrom(range.end(), &exact) + (exact ? 1 : 0);
    m_keys.seek(position);
    return last > first ? last - first : 0;
}

// Hands out the rows after the current one in bulk, without leaving the record. times and rows
// need room for count entries. With rows at 93, 95, 98 and 100, the first one current, until 98
// and count 8, it returns 2 and makes the row at 98 current. At the last sub-row it returns 0, and
// next() has to enter the next record.
int Vtl15CestLinearDateTimeRow::nextInRecord(Vtl15CmtDateTime until, int count, quint64* times,
                                             const uchar** rows)
{
    const uchar* bytes = recordStart();
    if (!m_attached || m_subIndex < 0 || !bytes || !m_keyTime.isValid())
        return 0;
    // The sub-row times as subRowTime gives them, the record's duration split once.
    const quint64 d = recordDurationNs();
    const quint64 k = quint64(m_rowsPerRecord);
    const quint64 part = d / k;
    const quint64 rest = d % k;
    const quint64 key = m_keyTime.nanoseconds();
    int stepped = 0;
    int i = m_subIndex + 1;
    while (stepped < count && i < m_rowsPerRecord) {
        // Must stay equal to partEnd(), or a row's time would depend on how it was reached.
        const quint64 end = part * quint64(i + 1) + (rest * quint64(i + 1) + k - 1) / k;
        const Vtl15CmtDateTime t =
            Vtl15CmtDateTime(key) - Vtl15CmtDateTimeSpan(d > end ? d - end : 0);
        if (!t.isValid() || until < t)
            break;
        times[stepped] = t.nanoseconds();
        rows[stepped] = bytes + qint64(i) * m_elementStride;
        ++stepped;
        ++i;
    }
    if (stepped > 0) {
        m_subIndex = i - 1;
        setRow(bytes + qint64(m_subIndex) * m_elementStride, bytes);
    }
    return stepped;
}

QString Vtl15CestLinearDateTimeRow::className() const
{
    return QStringLiteral("Vtl15CestLinearDateTimeRow");
}

} // namespace Vtl15
