#pragma once

#include "OqtRecordingConfigurationProperties.h"

namespace OqtCommunication {

// One recording configuration of a measurement point, as a frame interpreter fills or writes it:
// one getter and one setter per property of OqtRecordingConfigurationProperties.h, in its order
// (for property x: x() and setX(value)). Setters store the value unchanged, without checks.
// Held through a std::unique_ptr by its creator; not thread-safe, one owner at a time.
class IOqtRecordingConfigurationData
{
public:
    virtual ~IOqtRecordingConfigurationData() = default;

#define OQT_DECLARE_PURE_ACCESSORS(Type, getter, setter, defaultValue)                             \
    virtual void setter(const Type& value) = 0;                                                    \
    virtual Type getter() const = 0;
    OQT_RECORDING_CONFIGURATION_PROPERTIES(OQT_DECLARE_PURE_ACCESSORS)
#undef OQT_DECLARE_PURE_ACCESSORS

    // True when every property equals the other's, in property order. Floats compare by value, so
    // an object holding a NaN is not equal to its own copy.
    virtual bool operator==(const IOqtRecordingConfigurationData& other) const = 0;
    bool operator!=(const IOqtRecordingConfigurationData& other) const
    {
        return !(*this == other);
    }
    // Copies every property of other, revision and point name included.
    virtual IOqtRecordingConfigurationData&
    operator=(const IOqtRecordingConfigurationData& other) = 0;

protected:
    IOqtRecordingConfigurationData() = default;
    IOqtRecordingConfigurationData(const IOqtRecordingConfigurationData&) = default;
};

} // namespace OqtCommunication
