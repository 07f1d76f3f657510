/*
 * Turns a list of marked events into one flat byte array and back again. Both directions work from
 * the same offsets and the same record length, so changing one of these changes what is written
 * and what can be read. The writer stores the full begin and end, while the reader passes them to
 * the event's constructor, which takes only their days and builds the times from the identifier
 * again.
 */
#include "EventMarkRecords.h"

#include <QtCore/QtEndian>

#include <cstring>

namespace Vtl15 {

namespace {

constexpr int kIdBytes = int(sizeof(Vtl15CmstEventId));
constexpr int kBeginOffset = kIdBytes;
constexpr int kEndOffset = kBeginOffset + int(sizeof(quint64));
constexpr int kStatusOffset = kEndOffset + int(sizeof(quint64));
constexpr uchar kStatusStored = 0;

// 20 + 8 + 8 puts the status byte at offset 36, the last of the 37.
static_assert(kStatusOffset + 1 == kEventMarkRecordBytes, "a mark record is 37 bytes");

} // namespace

QByteArray eventMarkRecords(const QVector<Vtl15CmstSingleEvent>& events)
{
    QByteArray bytes(events.size() * kEventMarkRecordBytes, '\0');
    uchar* record = reinterpret_cast<uchar*>(bytes.data());
    for (const Vtl15CmstSingleEvent& event : events) {
        const Vtl15CmstEventId id = event.eventId();
        std::memcpy(record, &id, kIdBytes);
        qToLittleEndian<quint64>(event.begin().nanoseconds(), record + kBeginOffset);
        qToLittleEndian<quint64>(event.end().nanoseconds(), record + kEndOffset);
        record[kStatusOffset] = kStatusStored;
        record += kEventMarkRecordBytes;
    }
    return bytes;
}

QVector<Vtl15CmstSingleEvent> eventMarksFromRecords(const QByteArray& bytes)
{
    // The division drops a partial record: 80 bytes give 2 records and 6 unused bytes.
    const int count = bytes.size() / kEventMarkRecordBytes;
    QVector<Vtl15CmstSingleEvent> events;
    events.reserve(count);
    const uchar* record = reinterpret_cast<const uchar*>(bytes.constData());
    for (int i = 0; i < count; ++i, record += kEventMarkRecordBytes) {
        Vtl15CmstEventId id;
        std::memcpy(&id, record, kIdBytes);
        // The identifier's times of day are added to the days of the stored instants, which
        // gives back the stored instants of every event the lists produce.
        events.append(Vtl15CmstSingleEvent(
            id, Vtl15CmtDateTime(qFromLittleEndian<quint64>(record + kBeginOffset)),
            Vtl15CmtDateTime(qFromLittleEndian<quint64>(record + kEndOffset))));
    }
    return events;
}

} // namespace Vtl15
