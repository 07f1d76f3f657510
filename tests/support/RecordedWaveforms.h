#pragma once

#include "Vtl15IestWaveformReader.h"

#include <QtCore/QMap>
#include <QtCore/QPair>

namespace VtlTest {

// A waveform reader over records given per channel and instant: a channel has a record at an
// instant when one was added for it (an added empty record counts as present). The channels are
// listed in the order they were first given. Header-only.
class RecordedWaveforms final : public Vtl15::Vtl15IestWaveformReader
{
public:
    void add(const Vtl15::Vtl15CmgValueType& channel, Vtl15::Vtl15CmtDateTime t,
             const Vtl15::Vtl15SmgrDots& dots)
    {
        if (!m_channels.contains(channel))
            m_channels.append(channel);
        m_records.insert(qMakePair(key(channel), t.nanoseconds()), dots);
    }
    // Samples x0, x0 + step, ... of the given count, each with its index as value.
    static Vtl15::Vtl15SmgrDots samples(qint64 x0, qint64 step, int count)
    {
        Vtl15::Vtl15SmgrDots dots;
        for (int i = 0; i < count; ++i)
            dots.append(Vtl15::Vtl15SmgrDot{x0 + i * step, double(i)});
        return dots;
    }

    Vtl15::Status open() override { return Vtl15::Status_Ok; }
    Vtl15::Status close() override { return Vtl15::Status_Ok; }
    bool isAvailable(const Vtl15::Vtl15CmgValueType& valueType, Vtl15::Vtl15CmtDateTime t) override
    {
        return m_records.contains(qMakePair(key(valueType), t.nanoseconds()));
    }
    Vtl15::Vtl15SmgrDots read(const Vtl15::Vtl15CmgValueType& valueType, Vtl15::Vtl15CmtDateTime t,
                              bool) override
    {
        return m_records.value(qMakePair(key(valueType), t.nanoseconds()));
    }
    const QVector<Vtl15::Vtl15CmgValueType>& auxiliaryValueTypes() const override { return m_none; }
    const QVector<Vtl15::Vtl15CmgValueType>& valueTypes() const override { return m_channels; }

private:
    // Measure type and channel: the value of an event's type does not name another record.
    static int key(const Vtl15::Vtl15CmgValueType& type)
    {
        return int(quint8(type.measureType())) << 8 | int(quint8(type.channel()));
    }

    QMap<QPair<int, quint64>, Vtl15::Vtl15SmgrDots> m_records;
    QVector<Vtl15::Vtl15CmgValueType> m_channels;
    QVector<Vtl15::Vtl15CmgValueType> m_none;
};

} // namespace VtlTest
