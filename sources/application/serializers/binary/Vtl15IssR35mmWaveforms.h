#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmmR35Waveforms;

// Base of the request and answer codecs of the live waveforms telegram, bound to its record.
class Vtl15IssR35mmWaveforms : public Vtl15IssR35Serializer
{
public:
    ~Vtl15IssR35mmWaveforms() override;

protected:
    // record must outlive the codec.
    explicit Vtl15IssR35mmWaveforms(Vtl15CmmR35Waveforms* record);

    Vtl15CmmR35Waveforms* record() const { return m_record; }

private:
    Vtl15CmmR35Waveforms* m_record = nullptr;
};

} // namespace Vtl15
