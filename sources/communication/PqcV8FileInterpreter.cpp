#include "PqcV8FileInterpreter.h"

#include "OqtRecordingConfigurationData.h"
#include "PqcFrameLayout.h"
#include "PqcFrames.h"

namespace OqtCommunication {

std::vector<std::uint8_t>
PqcV8FileInterpreter::serialize(const IOqtRecordingConfigurationData& data) const
{
    return writeFrame(frameLayout(kInterpreterIndexV8), data);
}

std::unique_ptr<IOqtRecordingConfigurationData>
PqcV8FileInterpreter::deserialize(const std::vector<std::uint8_t>& frame) const
{
    return readFrame(frameLayout(kInterpreterIndexV8), frame);
}

std::unique_ptr<IOqtRecordingConfigurationData>
PqcV8FileInterpreter::createConfigurationData() const
{
    auto data = std::make_unique<OqtRecordingConfigurationData>();
    data->setRevision(kFrameRevision8);
    return data;
}

} // namespace OqtCommunication
