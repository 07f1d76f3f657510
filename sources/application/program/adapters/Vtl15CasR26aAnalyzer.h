#pragma once

#include "Vtl15CasR26aClampsOrientation.h"
#include "Vtl15CasR26aControl.h"
#include "Vtl15CasR26aMemory.h"
#include "Vtl15CasR26aSecurity.h"
#include "Vtl15CasR26aTime.h"
#include "Vtl15IasR26.h"

#include "Vtl15Status.h"

namespace Vtl15 {

class Vtl15CmsDateTime;
class Vtl15CmsR26Analyzer;
class Vtl15CmsR26ClampsOrientation;
class Vtl15CmsR26RegistrationEnable;

// Moves the analyzer-wide settings of an R26 analyzer (memory split and usage, protection,
// clock, recording command, clamps orientation) between its records and one settings document,
// through one group converter per part, all bound to the same document index.
class Vtl15CasR26aAnalyzer : public Vtl15IasR26
{
public:
    // documents as for the group converters (not owned).
    Vtl15CasR26aAnalyzer(int documentIndex, Vtl15IasSettingsDocuments* documents);
    ~Vtl15CasR26aAnalyzer() override = default;

    void readMemory(const Vtl15CmsR26Analyzer& analyzer) const;
    void readSecurity(const Vtl15CmsR26Analyzer& analyzer) const;
    void readTime(const Vtl15CmsDateTime& dateTime) const;
    void readControl(const Vtl15CmsR26RegistrationEnable& enable) const;
    void readClampsOrientation(const Vtl15CmsR26ClampsOrientation& orientation) const;

    void writeTime(Vtl15CmsDateTime& dateTime) const;
    void writeControl(Vtl15CmsR26RegistrationEnable& enable) const;
    void writeClampsOrientation(Vtl15CmsR26ClampsOrientation& orientation) const;
    // The card shares of the four points replace the analyzer record's.
    void writeMemory(Vtl15CmsR26Analyzer& analyzer) const;
    // The protection flags and codes replace the analyzer record's; a code that is not 0 to 999
    // keeps the record's value and gives Status_ArgumentInvalid, the flags are written anyway.
    Status writeSecurity(Vtl15CmsR26Analyzer& analyzer) const;

private:
    Vtl15CasR26aMemory m_memory;
    Vtl15CasR26aSecurity m_security;
    Vtl15CasR26aTime m_time;
    Vtl15CasR26aControl m_control;
    Vtl15CasR26aClampsOrientation m_clampsOrientation;
};

} // namespace Vtl15
