#pragma once

#include "Vtl15CestWaveformReader.h"

namespace Vtl15 {

// Reads the half-period RMS series of "R/M1", "R/D1" and "R/B1": whether a quantity has values
// around an instant, and those values with their times, gathered from the periods before and
// after the instant across neighbouring records. A record spans from its start to its index key;
// an instant belongs to the record whose span holds it, and to the period of that span it falls
// in. One thread.
class Vtl15CestRMSReader final : public Vtl15CestWaveformReader
{
public:
    // inrushStart: a recording in start mode 4 (measure types 0 and 1 read periods whatever the
    // period mask says).
    Vtl15CestRMSReader(const Vtl15IeaArchiver& archive, const WaveformLayout& layout,
                       const QVector<Vtl15CmgValueType>& valueTypes, bool inrushStart = false);
    ~Vtl15CestRMSReader() override;

    // The positions around t: periods before and after as the layout says; empty when t has
    // none or the quantity has no RMS series.
    QVector<Position> positions(const Vtl15CmgValueType& valueType, Vtl15CmtDateTime t) override;
    // The values of the positions as points strictly increasing in time; empty when a record's
    // scale is no number or a read fails. useDescriptorCount reads the record's value count in
    // place of its period mask.
    Vtl15SmgrDots samples(const Vtl15CmgValueType& valueType, const QVector<Position>& positions,
                          bool useDescriptorCount) override;
    float scaleFactor(quint64 record, const Vtl15CmgValueType& valueType) const override;
    // The record's value count.
    quint16 recordWord(quint64 record) const override;

protected:
    // Walks while the periods' (record key, period) keys keep increasing in the walk's
    // direction; always Status_Ok (the walk ends where the records end).
    Status collectPositions(QVector<Position>& list, quint64 record, int period, int count,
                            int direction) override;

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
};

} // namespace Vtl15
