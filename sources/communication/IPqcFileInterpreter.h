#pragma once

#include "IOqtRecordingConfigurationData.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace OqtCommunication {

// A reader and writer of recording-configuration frames of one revision. Stateless; failures are
// reported by standard exceptions (std::out_of_range, std::invalid_argument), see PqcFrames.h.
class IPqcFileInterpreter
{
public:
    virtual ~IPqcFileInterpreter() = default;

    // The frame of the interpreter's revision (its first byte is that revision, whatever the
    // data's revision holds), exactly the revision's frame size, without CRC.
    virtual std::vector<std::uint8_t>
    serialize(const IOqtRecordingConfigurationData& data) const = 0;
    // A new data object read from the frame with the interpreter's layout; its revision is the
    // frame's first byte. A frame shorter than the layout throws std::out_of_range; bytes behind
    // the layout are ignored. Nothing is returned when reading fails.
    virtual std::unique_ptr<IOqtRecordingConfigurationData>
    deserialize(const std::vector<std::uint8_t>& frame) const = 0;
    // A new default data object whose revision is the interpreter's revision.
    virtual std::unique_ptr<IOqtRecordingConfigurationData> createConfigurationData() const = 0;

protected:
    IPqcFileInterpreter() = default;
};

} // namespace OqtCommunication
