/*
 * Keeps a fixed array of thresholds next to the flags of the base. The array has no count of its
 * own in the frame, so the slot number is part of the format.
 */
#pragma once

#include "GroupSettings.h"

#include <array>
#include <cstddef>

namespace OqtCommunication {

// The group record of voltage or current interharmonics: one threshold per slot, 66 slots.
class InterharmonicsGroupSettings : public GroupSettings
{
public:
    // Changing this changes the frame length, and groupFrameSize has to follow.
    static constexpr std::size_t kValueCount = 66;
    using Values = std::array<float, kValueCount>;

    InterharmonicsGroupSettings() = default;
    InterharmonicsGroupSettings(const ParameterFlags& flags, const Values& values)
        : GroupSettings(flags)
        , m_values(values)
    {
    }

    const Values& values() const { return m_values; }
    // Gives direct write access; the frame reader fills the slots through it.
    Values& values() { return m_values; }
    void setValues(const Values& values) { m_values = values; }

    friend bool operator==(const InterharmonicsGroupSettings& a,
                           const InterharmonicsGroupSettings& b)
    {
        return static_cast<const GroupSettings&>(a) == static_cast<const GroupSettings&>(b)
            && a.m_values == b.m_values;
    }
    friend bool operator!=(const InterharmonicsGroupSettings& a,
                           const InterharmonicsGroupSettings& b)
    {
        return !(a == b);
    }

private:
    // The braces set all slots to 0; without them a default-constructed record would hold
    // indeterminate floats.
    Values m_values{};
};

} // namespace OqtCommunication
