/*
 * Carries eight independent on/off switches as one value: a caller sets them one by one, copies or
 * compares the whole record, and can print it through the stream operator. No setter looks at
 * another switch, so any combination can be stored, such as sleep mode on with the heater on.
 */
#pragma once

#include "Vtl15ImsR35.h"

#include <QtCore/QMetaType>

// QDebug appears here only in function declarations, so its header is not needed.
class QDebug;

namespace Vtl15 {

// The switches of an R35-family analyzer: sleep mode, keyboard lock, automatic switch-off,
// heater, the GSM, radio (XR-9) and Wi-Fi modules and the anti-theft function. All off by default.
class Vtl15CmsR35AnalyzerConfiguration : public Vtl15ImsR35
{
public:
    Vtl15CmsR35AnalyzerConfiguration() = default;
    Vtl15CmsR35AnalyzerConfiguration(const Vtl15CmsR35AnalyzerConfiguration&) = default;
    Vtl15CmsR35AnalyzerConfiguration& operator=(const Vtl15CmsR35AnalyzerConfiguration&) = default;
    ~Vtl15CmsR35AnalyzerConfiguration() override;

    bool sleepMode() const { return m_sleepMode; }
    void setSleepMode(bool on) { m_sleepMode = on; }
    bool keyLock() const { return m_keyLock; }
    void setKeyLock(bool on) { m_keyLock = on; }
    bool autoOff() const { return m_autoOff; }
    void setAutoOff(bool on) { m_autoOff = on; }
    bool heater() const { return m_heater; }
    void setHeater(bool on) { m_heater = on; }
    bool moduleGsm() const { return m_moduleGsm; }
    void setModuleGsm(bool on) { m_moduleGsm = on; }
    bool moduleXr9() const { return m_moduleXr9; }
    void setModuleXr9(bool on) { m_moduleXr9 = on; }
    bool antiTheft() const { return m_antiTheft; }
    void setAntiTheft(bool on) { m_antiTheft = on; }
    bool moduleWifi() const { return m_moduleWifi; }
    void setModuleWifi(bool on) { m_moduleWifi = on; }

    friend bool operator==(const Vtl15CmsR35AnalyzerConfiguration& a,
                           const Vtl15CmsR35AnalyzerConfiguration& b)
    {
        // Every switch takes part; a switch added to the class must be added here too, or records
        // that differ only in it compare equal.
        return a.m_sleepMode == b.m_sleepMode && a.m_keyLock == b.m_keyLock
            && a.m_autoOff == b.m_autoOff && a.m_heater == b.m_heater
            && a.m_moduleGsm == b.m_moduleGsm && a.m_moduleXr9 == b.m_moduleXr9
            && a.m_antiTheft == b.m_antiTheft && a.m_moduleWifi == b.m_moduleWifi;
    }
    friend bool operator!=(const Vtl15CmsR35AnalyzerConfiguration& a,
                           const Vtl15CmsR35AnalyzerConfiguration& b)
    {
        return !(a == b);
    }

private:
    // The initialisers matter: without them a record made as a plain local variable would hold
    // indeterminate values.
    bool m_sleepMode = false;
    bool m_keyLock = false;
    bool m_autoOff = false;
    bool m_heater = false;
    bool m_moduleGsm = false;
    bool m_moduleXr9 = false;
    bool m_antiTheft = false;
    bool m_moduleWifi = false;
};

// One line per switch, "true" or "false".
QDebug operator<<(QDebug debug, const Vtl15CmsR35AnalyzerConfiguration& record);

} // namespace Vtl15

// Must stand outside the namespace with the full name; it lets QVariant hold the record, which
// needs the public default and copy constructors.
Q_DECLARE_METATYPE(Vtl15::Vtl15CmsR35AnalyzerConfiguration)
