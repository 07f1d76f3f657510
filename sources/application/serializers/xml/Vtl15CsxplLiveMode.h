#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15Cpl;

// Codec of "LiveMode" in the program configuration file: the display settings of the six live
// tabs (waveforms, time plot, measurements, phasor, harmonics, interharmonics).
class Vtl15CsxplLiveMode final : public Vtl15IsxElementSerializer
{
public:
    Vtl15CsxplLiveMode(Vtl15Cpl* liveMode, QDomElement* parent);

    QString tagName() const override;
    // A group that is missing or repeated keeps its settings. The groups are read into a copy and
    // taken over together, each emitting its change once; a refused value leaves all unchanged.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15Cpl* m_liveMode = nullptr;
};

} // namespace Vtl15
