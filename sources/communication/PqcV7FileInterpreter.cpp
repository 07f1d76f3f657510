#include "PqcV7FileInterpreter.h"

#include "OqtRecordingConfigurationData.h"
#include "PqcFrameLayout.h"
#include "PqcFrames.h"

namespace OqtCommunication {

std::vector<std::uint8_t>
PqcV7FileInterpreter::serialize(const IOqtRecordingConfigurationData& data) const
{
    return writeFrame(frameLayout(kInterpreterIndexV7), data);
}

std::unique_ptr<IOqtRecordingConfigurationData>
PqcV7FileInterpreter::deserialize(const std::vector<std::uint8_t>& frame) const
{
    return readFrame(frameLayout(kInterpreterIndexV7), frame);
}

std::unique_ptr<IOqtRecordingConfigurationData>
PqcV7FileInterpreter::createConfigurationData() const
{
    auto data = std::make_unique<OqtRecordingConfigurationData>();
    data->setRevision(kFrameRevision7);
    return data;
}

} // namespace OqtCommunication
