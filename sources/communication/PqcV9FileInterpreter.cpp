#include "PqcV9FileInterpreter.h"

#include "OqtRecordingConfigurationData.h"
#include "PqcFrameLayout.h"
#include "PqcFrames.h"

namespace OqtCommunication {

std::vector<std::uint8_t>
PqcV9FileInterpreter::serialize(const IOqtRecordingConfigurationData& data) const
{
    return writeFrame(frameLayout(kInterpreterIndexV9), data);
}

std::unique_ptr<IOqtRecordingConfigurationData>
PqcV9FileInterpreter::deserialize(const std::vector<std::uint8_t>& frame) const
{
    return readFrame(frameLayout(kInterpreterIndexV9), frame);
}

std::unique_ptr<IOqtRecordingConfigurationData>
PqcV9FileInterpreter::createConfigurationData() const
{
    auto data = std::make_unique<OqtRecordingConfigurationData>();
    data->setRevision(kFrameRevision9);
    return data;
}

} // namespace OqtCommunication
