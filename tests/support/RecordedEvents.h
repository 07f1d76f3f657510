#pragma once

#include "EventArchiveFixture.h"
#include "EventRecordFields.h"
#include "Vtl15CestEventsStorageReader.h"
#include "Vtl15CestEventsStorageWriter.h"
#include "Vtl15IestWaveformReader.h"

#include <QtCore/QSet>
#include <QtCore/QSharedPointer>

#include <memory>

namespace VtlTest {

// One event to record: its day of the fixture's recording, measure (type, channel, value), the
// begin and end ticks of the day and the flag byte.
struct RecordedEvent
{
    int day = 0;
    quint8 type = 0;
    quint8 channel = 1;
    quint8 value = 1;
    quint32 begin = 0;
    quint32 end = 0;
    quint8 flags = 0;
    float extreme = 230.5f;
    float average = 220.25f;
};

// An archive of the fixture's five days whose event entries main's event writer wrote from whole
// events, and the archive's events reader over them. Empty when a write failed (see ok).
struct RecordedEvents
{
    EventArchiveFixture fixture;
    QSharedPointer<Vtl15::Vtl15CestEventsStorageReader> reader;
    bool ok = false;

    RecordedEvents(const QVector<Vtl15::Vtl15CmgValueMacroType>& measures,
                   const QVector<RecordedEvent>& events)
    {
        Vtl15::Vtl15CestEventsStorageWriter writer(*fixture.archive, measures,
                                                   quint64(events.size()) + 16,
                                                   EventArchiveFixture::recording());
        if (writer.open() != Vtl15::Status_Ok)
            return;
        for (const RecordedEvent& event : events) {
            const Vtl15::Vtl15CmstEventId record(
                event.flags, event.type, event.channel, Vtl15::EventStatus_WholeEvent, false, false,
                event.value, event.begin, event.end, event.extreme, event.average);
            if (!writer.addEvent(EventArchiveFixture::day(event.day), record).ok)
                return;
        }
        if (writer.finish() != Vtl15::Status_Ok)
            return;
        reader.reset(new Vtl15::Vtl15CestEventsStorageReader(*fixture.archive, measures,
                                                             EventArchiveFixture::recording()));
        ok = reader->attach() == Vtl15::Status_Ok;
    }
};

// A waveform reader that answers isAvailable from a set of instants (any value type) and counts
// the questions.
class InstantWaveforms final : public Vtl15::Vtl15IestWaveformReader
{
public:
    QSet<quint64> instants;
    int questions = 0;

    Vtl15::Status open() override { return Vtl15::Status_Ok; }
    Vtl15::Status close() override { return Vtl15::Status_Ok; }
    bool isAvailable(const Vtl15::Vtl15CmgValueType&, Vtl15::Vtl15CmtDateTime t) override
    {
        ++questions;
        return instants.contains(t.nanoseconds());
    }
    Vtl15::Vtl15SmgrDots read(const Vtl15::Vtl15CmgValueType&, Vtl15::Vtl15CmtDateTime,
                              bool) override
    {
        return {};
    }
    const QVector<Vtl15::Vtl15CmgValueType>& auxiliaryValueTypes() const override { return m_none; }
    const QVector<Vtl15::Vtl15CmgValueType>& valueTypes() const override { return m_none; }

private:
    QVector<Vtl15::Vtl15CmgValueType> m_none;
};

} // namespace VtlTest
