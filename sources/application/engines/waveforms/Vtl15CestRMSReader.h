#pragma once

#include "IedDataStorage.h"
#include "Vtl15CestRMSMetaDataReader.h"
#include "Vtl15IestWaveformReader.h"
#include "WaveformLayout.h"

#include <QtCore/QVector>

#include <memory>

namespace Vtl15 {

class Vtl15CestBirchDateTimeReader;

// Reads the half-period RMS series of "R/M1", "R/D1" and "R/B1": whether a quantity has values
// around an instant, and those values with their times, gathered from the periods before and
// after the instant across neighbouring records. A record spans from its start to its index key;
// an instant belongs to the record whose span holds it, and to the period of that span it falls
// in. One thread.
class Vtl15CestRMSReader final : public Vtl15IestWaveformReader
{
public:
    // A record number and a period index within the record (0 = its first period).
    struct Position
    {
        qint64 record = -1;
        quint8 period = 255;
        bool operator==(const Position& other) const
        {
            return record == other.record && period == other.period;
        }
    };

    // inrushStart: a recording in start mode 4 (measure types 0 and 1 read periods whatever the
    // period mask says).
    Vtl15CestRMSReader(const Vtl15IeaArchiver& archive, const WaveformLayout& layout,
                       const QVector<Vtl15CmgValueType>& valueTypes, bool inrushStart = false);
    ~Vtl15CestRMSReader() override;

    // Status_NoResources without a filled "R/B1"; the index's and descriptors' statuses.
    Status open() override;
    Status close() override;
    bool isAvailable(const Vtl15CmgValueType& valueType, Vtl15CmtDateTime t) override;
    Vtl15SmgrDots read(const Vtl15CmgValueType& valueType, Vtl15CmtDateTime t,
                       bool useDescriptorCount) override;
    const QVector<Vtl15CmgValueType>& auxiliaryValueTypes() const override { return m_none; }
    const QVector<Vtl15CmgValueType>& valueTypes() const override { return m_valueTypes; }

    // The position of t; invalid (-1, 255) outside every record.
    Position locate(Vtl15CmtDateTime t);
    // The positions around t: periods before and after as the layout says; empty when t has
    // none or the quantity has no RMS series.
    QVector<Position> findPositions(const Vtl15CmgValueType& valueType, Vtl15CmtDateTime t);
    // The values of the positions as points strictly increasing in time; empty when a record's
    // scale is no number or a read fails.
    Vtl15SmgrDots readPositions(const Vtl15CmgValueType& valueType,
                                const QVector<Position>& positions, bool useDescriptorCount);

private:
    struct PeriodKey
    {
        bool valid = false;
        quint64 recordKey = 0;
        quint8 period = 0;
        bool operator<(const PeriodKey& other) const
        {
            return recordKey != other.recordKey ? recordKey < other.recordKey
                                                : period < other.period;
        }
        bool operator==(const PeriodKey& other) const
        {
            return recordKey == other.recordKey && period == other.period;
        }
    };

    PeriodKey periodKey(qint64 record, int period);
    void collectPositions(QVector<Position>& list, qint64 record, int period, int count,
                          int direction);
    float readScale(quint64 record, const Vtl15CmgValueType& valueType) const;
    quint16 readCount(quint64 record) const;
    Vtl15CmtDateTime recordKey(quint64 record);
    bool passesChecks(const Vtl15CmgValueType& valueType, const Position& position) const;

    const Vtl15IeaArchiver& m_archive;
    WaveformLayout m_layout;
    QVector<Vtl15CmgValueType> m_valueTypes;
    QVector<Vtl15CmgValueType> m_none;
    bool m_inrushStart = false;
    Vtl15CestRMSMetaDataReader m_descriptors;
    QByteArray m_descriptorBytes;
    IedDataStoragePtr m_indexEntry;
    std::unique_ptr<Vtl15CestBirchDateTimeReader> m_index;
    IedDataStoragePtr m_samples;
};

} // namespace Vtl15
