#pragma once

#include "Vtl15IestWaveformReader.h"
#include "WaveformLayout.h"

#include <memory>

namespace Vtl15 {

// RMS values around an event for archives without stored RMS series: the wrapped oscillogram
// reader's samples of the periods around the instant turned into one RMS value per period-long
// window, a window every half period. Only recordings sampled 256 times per period give values;
// everything but read is the wrapped reader's answer. The thread of the wrapped reader.
class Vtl15CestRMSfromOscillogramsReader final : public Vtl15IestWaveformReader
{
public:
    // oscillograms must not be null; layout is the oscillogram layout of the recording.
    Vtl15CestRMSfromOscillogramsReader(std::shared_ptr<Vtl15IestWaveformReader> oscillograms,
                                       const WaveformLayout& layout);

    Status open() override { return m_oscillograms->open(); }
    Status close() override { return m_oscillograms->close(); }
    bool isAvailable(const Vtl15CmgValueType& valueType, Vtl15CmtDateTime t) override
    {
        return m_oscillograms->isAvailable(valueType, t);
    }
    // Empty unless the wrapped reader gives exactly (periods before + after) × 256 samples.
    Vtl15SmgrDots read(const Vtl15CmgValueType& valueType, Vtl15CmtDateTime t,
                       bool useDescriptorCount) override;
    const QVector<Vtl15CmgValueType>& auxiliaryValueTypes() const override
    {
        return m_oscillograms->auxiliaryValueTypes();
    }
    const QVector<Vtl15CmgValueType>& valueTypes() const override
    {
        return m_oscillograms->valueTypes();
    }

private:
    std::shared_ptr<Vtl15IestWaveformReader> m_oscillograms;
    WaveformLayout m_layout;
};

} // namespace Vtl15
