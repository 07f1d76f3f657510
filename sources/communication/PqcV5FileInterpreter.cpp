#include "PqcV5FileInterpreter.h"

#include "OqtRecordingConfigurationData.h"
#include "PqcFrameLayout.h"
#include "PqcFrames.h"

namespace OqtCommunication {

std::vector<std::uint8_t>
PqcV5FileInterpreter::serialize(const IOqtRecordingConfigurationData& data) const
{
    return writeFrame(frameLayout(kInterpreterIndexV5), data);
}

std::unique_ptr<IOqtRecordingConfigurationData>
PqcV5FileInterpreter::deserialize(const std::vector<std::uint8_t>& frame) const
{
    return readFrame(frameLayout(kInterpreterIndexV5), frame);
}

std::unique_ptr<IOqtRecordingConfigurationData>
PqcV5FileInterpreter::createConfigurationData() const
{
    auto data = std::make_unique<OqtRecordingConfigurationData>();
    data->setRevision(kFrameRevision5);
    return data;
}

} // namespace OqtCommunication
