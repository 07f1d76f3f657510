#pragma once

#include "IedDataStorage.h"
#include "Vtl15CestWaveformMetaDataReader.h"
#include "Vtl15IestWaveformReader.h"
#include "WaveformLayout.h"

#include <QtCore/QString>
#include <QtCore/QVector>

#include <memory>

namespace Vtl15 {

class Vtl15CestBirchDateTimeReader;
class Vtl15IeaArchiver;

// What every reader of a period-divided waveform kind (oscillograms, RMS series) shares: the
// kind's end-time index ("…/B1"), descriptors ("…/M1") and samples ("…/D1"), the layout of a
// record's periods, and the check of the positions found around an instant before their samples
// are read. A kind says where the positions lie and how their samples decode. One thread.
class Vtl15CestWaveformReader : public Vtl15IestWaveformReader
{
public:
    static constexpr quint64 kNoRecord = ~quint64(0);
    static constexpr quint8 kNoPeriod = 255;

    // A record number and a period index within the record (0 = its first period).
    struct Position
    {
        quint64 record = kNoRecord;
        quint8 period = kNoPeriod;
        bool isValid() const { return record != kNoRecord && period != kNoPeriod; }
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

    // The kind's entries, in the order descriptors, samples, index.
    struct EntryNames
    {
        QString metaData;
        QString data;
        QString index;
    };

    ~Vtl15CestWaveformReader() override;

    // The index entry's status (Status_NoResources when it is empty), the index's, then the
    // descriptors'; Status_Ok when already open.
    Status open() final;
    // Status_Ok also when not open.
    Status close() final;
    // True when positions() finds periods around t and every one of them holds the quantity.
    bool isAvailable(const Vtl15CmgValueType& valueType, Vtl15CmtDateTime t) final;
    // samples() of the positions around t; empty when isAvailable would be false.
    Vtl15SmgrDots read(const Vtl15CmgValueType& valueType, Vtl15CmtDateTime t,
                       bool useDescriptorCount) final;
    const QVector<Vtl15CmgValueType>& auxiliaryValueTypes() const final
    {
        return m_waveformValueTypes;
    }
    const QVector<Vtl15CmgValueType>& valueTypes() const final { return m_rmsValueTypes; }

    // The positions of the periods around t in time order; empty when t has none.
    virtual QVector<Position> positions(const Vtl15CmgValueType& valueType, Vtl15CmtDateTime t) = 0;
    // The values of the positions as points strictly increasing in time; empty when a scale or a
    // period cannot be read.
    virtual Vtl15SmgrDots samples(const Vtl15CmgValueType& valueType,
                                  const QVector<Position>& positions, bool useDescriptorCount) = 0;
    // The record's first-sample time resolved against its end; 0 when it cannot be.
    virtual quint64 recordBegin(quint64 record, quint64 endNs) const;
    // The record's scale of the value type; NaN when it has none.
    virtual float scaleFactor(quint64 record, const Vtl15CmgValueType& valueType) const = 0;
    // A 16-bit word of the record the kind keeps there (0 when it keeps none).
    virtual quint16 recordWord(quint64 record) const;

    // The record whose index key is the first at or after t, and the period of t in it: the last
    // period at the key itself, period 0 at the record's first sample, the period whose span
    // holds t shifted by the layout's fraction of a period; none before the record's first
    // sample or after the last key.
    Position locate(Vtl15CmtDateTime t);
    // The range of the record and the end of its period; invalid for an unknown record or one
    // whose first sample cannot be placed.
    PeriodRange periodRange(quint64 record, int period);
    // Recorded waveforms (value 252, 254 or 128 to 131 without the event exceptions).
    static bool isWaveformValueType(const Vtl15CmgValueType& valueType);

protected:
    // inrushStart: a recording in start mode 4 (voltages and currents pass the period check
    // whatever the period mask says).
    Vtl15CestWaveformReader(const Vtl15IeaArchiver& archive, const WaveformLayout& layout,
                            const EntryNames& names,
                            std::unique_ptr<Vtl15CestWaveformMetaDataReader> metaData,
                            const QVector<Vtl15CmgValueType>& waveformValueTypes,
                            const QVector<Vtl15CmgValueType>& rmsValueTypes, bool inrushStart);

    // Appends (direction +1) or prepends (-1) the positions of count periods from the period of
    // the record on, across neighbouring records; the status of the walk.
    virtual Status collectPositions(QVector<Position>& list, quint64 record, int period, int count,
                                    int direction) = 0;
    // The status a walk over periods gives when it runs past the stored records.
    virtual Status checkRecord(quint64 record, int period) const;

    // The record's index key in nanoseconds; 0 for an unknown record.
    quint64 recordEnd(quint64 record);

    const Vtl15IeaArchiver& archive() const { return m_archive; }
    const WaveformLayout& layout() const { return m_layout; }
    const Vtl15CestWaveformMetaDataReader& metaData() const { return *m_metaData; }
    // Null while closed.
    Vtl15CestBirchDateTimeReader* index() const { return m_index.get(); }
    // The samples entry; null while closed or when the archive has none.
    const IedDataStoragePtr& data() const { return m_data; }

private:
    bool passesChecks(const Vtl15CmgValueType& valueType, const Position& position) const;

    const Vtl15IeaArchiver& m_archive;
    WaveformLayout m_layout;
    EntryNames m_names;
    std::unique_ptr<Vtl15CestWaveformMetaDataReader> m_metaData;
    QVector<Vtl15CmgValueType> m_waveformValueTypes;
    QVector<Vtl15CmgValueType> m_rmsValueTypes;
    bool m_inrushStart = false;
    IedDataStoragePtr m_indexEntry;
    std::unique_ptr<Vtl15CestBirchDateTimeReader> m_index;
    IedDataStoragePtr m_data;
};

} // namespace Vtl15
