#pragma once

#include "Vtl15IestWaveformReader.h"

namespace Vtl15 {

// Stands in for a waveform kind the archive holds no data of: never available, reads nothing.
class Vtl15CestEmptyOscillogramsReader final : public Vtl15IestWaveformReader
{
public:
    Status open() override { return Status_Ok; }
    Status close() override { return Status_Ok; }
    bool isAvailable(const Vtl15CmgValueType&, Vtl15CmtDateTime) override { return false; }
    Vtl15SmgrDots read(const Vtl15CmgValueType&, Vtl15CmtDateTime, bool) override
    {
        return Vtl15SmgrDots();
    }
    const QVector<Vtl15CmgValueType>& auxiliaryValueTypes() const override { return m_empty; }
    const QVector<Vtl15CmgValueType>& valueTypes() const override { return m_empty; }

private:
    QVector<Vtl15CmgValueType> m_empty;
};

} // namespace Vtl15
