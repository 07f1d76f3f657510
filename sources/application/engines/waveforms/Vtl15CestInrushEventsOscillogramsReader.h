#pragma once

#include "Vtl15CestOscillogramsReaderW2.h"

namespace Vtl15 {

// The oscillogram reader of recordings made in the inrush start mode (4): every period of a
// record passes for voltages and currents, the periods around an instant are exactly the
// layout's before and after counts, and a walk that runs past the stored records keeps what it
// found instead of failing. One thread.
class Vtl15CestInrushEventsOscillogramsReader final : public Vtl15CestOscillogramsReaderW2
{
public:
    Vtl15CestInrushEventsOscillogramsReader(const Vtl15IeaArchiver& archive,
                                            const WaveformLayout& layout,
                                            const QVector<Vtl15CmgValueType>& waveformValueTypes,
                                            const QVector<Vtl15CmgValueType>& rmsValueTypes);

    // The located period and the periods before it (periodsBefore in all), then periodsAfter
    // periods after it; t is moved 1 ms on first for the quantities that are no recorded
    // waveform when the layout has a locating fraction.
    QVector<Position> positions(const Vtl15CmgValueType& valueType, Vtl15CmtDateTime t) override;

protected:
    Status checkRecord(quint64 record, int period) const override;
};

} // namespace Vtl15
