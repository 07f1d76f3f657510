#pragma once

#include "Vtl15CasR18aControl.h"
#include "Vtl15CasR18aGpsConfiguration.h"
#include "Vtl15CasR18aMemory.h"
#include "Vtl15CasR18aTime.h"
#include "Vtl15CasR35aAnalyzer.h"

namespace Vtl15 {

// The analyzer section of the R18: the R35 section with the R18's memory, clock, control and GPS
// converters; security and clamps orientation stay the R35 ones. Holds no settings of its own.
class Vtl15CasR18aAnalyzer : public Vtl15CasR35aAnalyzer
{
public:
    // documents and specs are not owned and must outlive the section; either may be null.
    Vtl15CasR18aAnalyzer(int documentIndex, Vtl15IasSettingsDocuments* documents,
                         const Vtl15IasPointFolders* specs);
    ~Vtl15CasR18aAnalyzer() override = default;

    const Vtl15CasR35aMemory& memory() const override { return m_r18Memory; }
    const Vtl15CasR35aTime& time() const override { return m_r18Time; }
    const Vtl15CasR35aControl& control() const override { return m_r18Control; }
    const Vtl15CasR35aGpsConfiguration& gpsConfiguration() const override
    {
        return m_r18GpsConfiguration;
    }

private:
    Vtl15CasR18aMemory m_r18Memory;
    Vtl15CasR18aTime m_r18Time;
    Vtl15CasR18aControl m_r18Control;
    Vtl15CasR18aGpsConfiguration m_r18GpsConfiguration;
};

} // namespace Vtl15
