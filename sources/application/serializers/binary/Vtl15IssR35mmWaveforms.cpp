#include "Vtl15IssR35mmWaveforms.h"

namespace Vtl15 {

Vtl15IssR35mmWaveforms::Vtl15IssR35mmWaveforms(Vtl15CmmR35Waveforms* record)
    : m_record(record)
{
}

Vtl15IssR35mmWaveforms::~Vtl15IssR35mmWaveforms() = default;

} // namespace Vtl15
