#pragma once

#include "Vtl15CmtsSettings.h"
#include "Vtl15Imd.h"

namespace Vtl15 {

// Descriptor of an analyzer on an RS-232 serial port, with the port's settings; the path is the
// port's device path.
class Vtl15ImdSerial : public Vtl15Imd
{
    Q_OBJECT

public:
    // Null texts, Medium_Undefined and default port settings.
    Vtl15ImdSerial() = default;
    // Medium_Serial; a copy of the settings, whose device path becomes the path.
    Vtl15ImdSerial(const QString& name, const QString& serial, const QString& board,
                   const QString& firmware, const QString& module,
                   const Vtl15CmtsSettings& settings);
    Vtl15ImdSerial(const Vtl15ImdSerial& other);
    Vtl15ImdSerial& operator=(const Vtl15ImdSerial& other);
    ~Vtl15ImdSerial() override = default;

    bool isValid() const override { return Vtl15Imd::isValid(); }
    // The base's fields and default port settings.
    virtual void clear();

    const Vtl15CmtsSettings& settings() const { return m_settings; }
    Vtl15CmtsSettings& settings() { return m_settings; }

private:
    Vtl15CmtsSettings m_settings;
};

} // namespace Vtl15
