#include "OqtRecordingConfigurationData.h"

namespace OqtCommunication {

OqtRecordingConfigurationData&
OqtRecordingConfigurationData::operator=(const OqtRecordingConfigurationData& other)
{
    if (this != &other) {
#define OQT_COPY_MEMBER(Type, getter, setter, defaultValue) m_##getter = other.m_##getter;
        OQT_RECORDING_CONFIGURATION_PROPERTIES(OQT_COPY_MEMBER)
#undef OQT_COPY_MEMBER
    }
    return *this;
}

bool OqtRecordingConfigurationData::operator==(const IOqtRecordingConfigurationData& other) const
{
    // Through the other's getters, so that any implementation of the interface compares.
#define OQT_COMPARE_PROPERTY(Type, getter, setter, defaultValue)                                   \
    if (!(m_##getter == other.getter()))                                                           \
        return false;
    OQT_RECORDING_CONFIGURATION_PROPERTIES(OQT_COMPARE_PROPERTY)
#undef OQT_COMPARE_PROPERTY
    return true;
}

IOqtRecordingConfigurationData&
OqtRecordingConfigurationData::operator=(const IOqtRecordingConfigurationData& other)
{
    if (const auto* same = dynamic_cast<const OqtRecordingConfigurationData*>(&other))
        return *this = *same;
#define OQT_COPY_PROPERTY(Type, getter, setter, defaultValue) m_##getter = other.getter();
    OQT_RECORDING_CONFIGURATION_PROPERTIES(OQT_COPY_PROPERTY)
#undef OQT_COPY_PROPERTY
    return *this;
}

} // namespace OqtCommunication
