/*
 * Adds port settings to the base descriptor; copying, assignment and reset each handle the base
 * part first, then the settings.
 */
#include "Vtl15ImdSerial.h"

namespace Vtl15 {

// The path is derived from the settings only here; changing them later through settings() does not
// update it.
Vtl15ImdSerial::Vtl15ImdSerial(const QString& name, const QString& serial, const QString& board,
                               const QString& firmware, const QString& module,
                               const Vtl15CmtsSettings& settings)
    : Vtl15Imd(name, serial, board, firmware, module, settings.devicePath(), Medium_Serial)
    , m_settings(settings)
{
}

Vtl15ImdSerial::Vtl15ImdSerial(const Vtl15ImdSerial& other)
    : Vtl15Imd(other)
    , m_settings(other.m_settings)
{
}

Vtl15ImdSerial& Vtl15ImdSerial::operator=(const Vtl15ImdSerial& other)
{
    Vtl15Imd::operator=(other);
    m_settings = other.m_settings;
    return *this;
}

void Vtl15ImdSerial::clear()
{
    Vtl15Imd::clear();
    m_settings = Vtl15CmtsSettings();
}

} // namespace Vtl15
