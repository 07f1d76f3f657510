#pragma once

#include "IedDataStorage.h"
#include "Vtl15CestOscillogramsMetaDataReader.h"
#include "Vtl15IestWaveformReader.h"
#include "WaveformLayout.h"

#include <QtCore/QVector>

#include <memory>

namespace Vtl15 {

class Vtl15CestBirchDateTimeReader;

// Reads the oscillograms of "O/M1", "O/D1" and "O/B1": finds the periods that belong to an
// instant (an event time, or a record's end for the recorded waveforms), and decodes their 8-bit
// samples into times and physical values. A record runs from its first-sample time (its start
// tick) to its index key, its periods shared out by the layout's sample counts. One thread.
class Vtl15CestOscillogramsReaderW2 final : public Vtl15IestWaveformReader
{
public:
    static constexpr quint64 kNoRecord = ~quint64(0);
    static constexpr quint8 kNoPeriod = 255;

    // A record number and a period index within the record (0 = its first period).
    struct Position
    {
        quint64 record = kNoRecord;
        quint8 period = kNoPeriod;
        bool operator==(const Position& other) const
        {
            return record == other.record && period == other.period;
        }
    };

    // The time range of a record and the end of one of its periods; valid when that end is set.
    struct PeriodRange
    {
        quint64 recordBegin = 0;
        quint64 recordEnd = 0;
        quint64 periodEnd = 0;
        bool isValid() const { return periodEnd != 0; }
    };

    // waveformValueTypes: the recorded waveforms; rmsValueTypes: the quantities shown around an
    // event. inrushStart: a recording in start mode 4 (voltages and currents pass the period
    // check whatever the period mask says).
    Vtl15CestOscillogramsReaderW2(const Vtl15IeaArchiver& archive, const WaveformLayout& layout,
                                  const QVector<Vtl15CmgValueType>& waveformValueTypes,
                                  const QVector<Vtl15CmgValueType>& rmsValueTypes,
                                  bool inrushStart = false);
    ~Vtl15CestOscillogramsReaderW2() override;

    // The index's status (Status_NoResources without "O/B1"), then the descriptors' status.
    Status open() override;
    Status close() override;
    bool isAvailable(const Vtl15CmgValueType& valueType, Vtl15CmtDateTime t) override;
    // Strictly increasing (time, value) points; empty when a scale or a period cannot be read.
    Vtl15SmgrDots read(const Vtl15CmgValueType& valueType, Vtl15CmtDateTime t,
                       bool useDescriptorCount) override;
    const QVector<Vtl15CmgValueType>& auxiliaryValueTypes() const override
    {
        return m_waveformValueTypes;
    }
    const QVector<Vtl15CmgValueType>& valueTypes() const override { return m_rmsValueTypes; }

    // Recorded waveforms: value 252, 254 or 128 to 131.
    static bool isWaveformValueType(const Vtl15CmgValueType& valueType);

    // The record whose index key is the first at or after t, and the period of t in it: the last
    // period at the key itself, period 0 at the record's first sample; none before the record's
    // first sample or after the last key.
    Position locate(Vtl15CmtDateTime t);
    PeriodRange periodRange(quint64 record, int period);
    // The positions of the periods around t in time order; empty when t has none, a recorded
    // waveform is asked at an instant that is no record end, or neighbouring records do not meet.
    QVector<Position> positions(const Vtl15CmgValueType& valueType, Vtl15CmtDateTime t);
    Vtl15SmgrDots samples(const Vtl15CmgValueType& valueType, const QVector<Position>& positions);
    // The record's first-sample time resolved against its end; 0 when it cannot be.
    quint64 recordBegin(quint64 record, quint64 endNs) const;

private:
    Status collectPositions(QVector<Position>& list, quint64 record, int period, int count,
                            int direction);
    float scaleFactor(quint64 record, const Vtl15CmgValueType& valueType) const;
    quint64 recordEnd(quint64 record);
    bool passesChecks(const Vtl15CmgValueType& valueType, const Position& position) const;

    const Vtl15IeaArchiver& m_archive;
    WaveformLayout m_layout;
    QVector<Vtl15CmgValueType> m_waveformValueTypes;
    QVector<Vtl15CmgValueType> m_rmsValueTypes;
    bool m_inrushStart = false;
    Vtl15CestOscillogramsMetaDataReader m_descriptors;
    IedDataStoragePtr m_indexEntry;
    std::unique_ptr<Vtl15CestBirchDateTimeReader> m_index;
    IedDataStoragePtr m_samples;
};

} // namespace Vtl15
