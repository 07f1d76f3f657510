#pragma once

#include "IOqtRecordingConfigurationData.h"

namespace OqtCommunication {

// The recording configuration of one measurement point held in memory: the plain implementation
// of IOqtRecordingConfigurationData. A freshly constructed object holds the defaults of every
// property and revision 0 (no revision); its creator sets the revision next.
class OqtRecordingConfigurationData final : public IOqtRecordingConfigurationData
{
public:
    OqtRecordingConfigurationData() = default;
    OqtRecordingConfigurationData(const OqtRecordingConfigurationData& other) = default;
    OqtRecordingConfigurationData& operator=(const OqtRecordingConfigurationData& other);
    ~OqtRecordingConfigurationData() override = default;

#define OQT_DECLARE_ACCESSORS(Type, getter, setter, defaultValue)                                  \
    void setter(const Type& value) override                                                        \
    {                                                                                              \
        m_##getter = value;                                                                        \
    }                                                                                              \
    Type getter() const override                                                                   \
    {                                                                                              \
        return m_##getter;                                                                         \
    }
    OQT_RECORDING_CONFIGURATION_PROPERTIES(OQT_DECLARE_ACCESSORS)
#undef OQT_DECLARE_ACCESSORS

    bool operator==(const IOqtRecordingConfigurationData& other) const override;
    IOqtRecordingConfigurationData& operator=(const IOqtRecordingConfigurationData& other) override;

private:
#define OQT_DECLARE_MEMBER(Type, getter, setter, defaultValue) Type m_##getter = defaultValue;
    OQT_RECORDING_CONFIGURATION_PROPERTIES(OQT_DECLARE_MEMBER)
#undef OQT_DECLARE_MEMBER
};

} // namespace OqtCommunication
