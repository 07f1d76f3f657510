/*
 * Bundles the recording settings of one quantity into a plain value that can be copied, compared
 * and stored in a QVariant. The setters accept what they are given without a check, and no field
 * depends on another. Larger records hold such a group and hand it out as a copy, so a change
 * takes three steps: read the group, alter it, and set it back.
 */
#pragma once

#include "RecordingConfigurationEnums.h"
#include "Vtl15CmsR26Averages.h"
#include "Vtl15Ims.h"

#include <QtCore/QMetaType>

namespace Vtl15 {

// What an R26 analyzer records of one measured quantity: the aggregated values, whether limits
// are relative, the oscillograms, logging and the harmonics base.
class Vtl15CmsR26Group : public Vtl15Ims
{
public:
    Vtl15CmsR26Group() = default;
    Vtl15CmsR26Group(const Vtl15CmsR26Group&) = default;
    Vtl15CmsR26Group& operator=(const Vtl15CmsR26Group&) = default;
    ~Vtl15CmsR26Group() override;

    // Returns a copy; changing it has no effect on the group until it is passed to setAverages().
    Vtl15CmsR26Averages averages() const { return m_averages; }
    void setAverages(const Vtl15CmsR26Averages& averages) { m_averages = averages; }
    // False: the limits are absolute values; true: percentages of the nominal value.
    bool valueType() const { return m_valueType; }
    void setValueType(bool relative) { m_valueType = relative; }
    bool averageOscillogramEnabled() const { return m_averageOscillogramEnabled; }
    void setAverageOscillogramEnabled(bool enabled) { m_averageOscillogramEnabled = enabled; }
    bool eventOscillogramEnabled() const { return m_eventOscillogramEnabled; }
    void setEventOscillogramEnabled(bool enabled) { m_eventOscillogramEnabled = enabled; }
    bool loggingEnabled() const { return m_loggingEnabled; }
    void setLoggingEnabled(bool enabled) { m_loggingEnabled = enabled; }
    OqtCommunication::HarmonicsBase harmonicsBase() const { return m_harmonicsBase; }
    void setHarmonicsBase(OqtCommunication::HarmonicsBase base) { m_harmonicsBase = base; }

    // Two groups are equal only if all six settings match, so a new field has to be added here or
    // changes to it will go unnoticed.
    friend bool operator==(const Vtl15CmsR26Group& a, const Vtl15CmsR26Group& b)
    {
        return a.m_averages == b.m_averages && a.m_valueType == b.m_valueType
            && a.m_averageOscillogramEnabled == b.m_averageOscillogramEnabled
            && a.m_eventOscillogramEnabled == b.m_eventOscillogramEnabled
            && a.m_loggingEnabled == b.m_loggingEnabled && a.m_harmonicsBase == b.m_harmonicsBase;
    }
    friend bool operator!=(const Vtl15CmsR26Group& a, const Vtl15CmsR26Group& b)
    {
        return !(a == b);
    }

private:
    Vtl15CmsR26Averages m_averages;
    bool m_valueType = false;
    // Both oscillograms and logging start switched on, so a default-constructed group records them
    // until a setter turns them off.
    bool m_averageOscillogramEnabled = true;
    bool m_eventOscillogramEnabled = true;
    bool m_loggingEnabled = true;
    OqtCommunication::HarmonicsBase m_harmonicsBase = OqtCommunication::HarmonicsBase_Rms;
};

} // namespace Vtl15

// Lets QVariant carry the type. The macro must stand outside the namespace and needs the public
// default constructor, copy constructor and destructor.
Q_DECLARE_METATYPE(Vtl15::Vtl15CmsR26Group)
