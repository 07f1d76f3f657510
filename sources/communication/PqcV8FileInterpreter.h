#pragma once

#include "IPqcFileInterpreter.h"

namespace OqtCommunication {

// Reads and writes recording-configuration frames of revision 8 (2012 bytes).
class PqcV8FileInterpreter final : public IPqcFileInterpreter
{
public:
    std::vector<std::uint8_t> serialize(const IOqtRecordingConfigurationData& data) const override;
    std::unique_ptr<IOqtRecordingConfigurationData>
    deserialize(const std::vector<std::uint8_t>& frame) const override;
    std::unique_ptr<IOqtRecordingConfigurationData> createConfigurationData() const override;
};

} // namespace OqtCommunication
