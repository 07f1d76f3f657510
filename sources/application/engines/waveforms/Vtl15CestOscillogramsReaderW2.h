#pragma once

#include "Vtl15CestWaveformReader.h"

namespace Vtl15 {

// Reads the oscillograms of "O/M1", "O/D1" and "O/B1": finds the periods that belong to an
// instant (an event time, or a record's end for the recorded waveforms), and decodes their 8-bit
// samples into times and physical values. A record runs from its first-sample time (its start
// tick) to its index key, its periods shared out by the layout's sample counts. One thread.
class Vtl15CestOscillogramsReaderW2 : public Vtl15CestWaveformReader
{
public:
    // waveformValueTypes: the recorded waveforms; rmsValueTypes: the quantities shown around an
    // event. inrushStart: a recording in start mode 4 (voltages and currents pass the period
    // check whatever the period mask says).
    Vtl15CestOscillogramsReaderW2(const Vtl15IeaArchiver& archive, const WaveformLayout& layout,
                                  const QVector<Vtl15CmgValueType>& waveformValueTypes,
                                  const QVector<Vtl15CmgValueType>& rmsValueTypes,
                                  bool inrushStart = false);
    ~Vtl15CestOscillogramsReaderW2() override;

    // The positions of the periods around t in time order; empty when t has none, a recorded
    // waveform is asked at an instant that is no record end, or neighbouring records do not meet.
    QVector<Position> positions(const Vtl15CmgValueType& valueType, Vtl15CmtDateTime t) override;
    Vtl15SmgrDots samples(const Vtl15CmgValueType& valueType, const QVector<Position>& positions,
                          bool useDescriptorCount) override;
    float scaleFactor(quint64 record, const Vtl15CmgValueType& valueType) const override;

protected:
    Status collectPositions(QVector<Position>& list, quint64 record, int period, int count,
                            int direction) override;
    // Whether oscillograms are kept of the value type's measure type.
    static bool hasOscillograms(const Vtl15CmgValueType& valueType);
};

} // namespace Vtl15
