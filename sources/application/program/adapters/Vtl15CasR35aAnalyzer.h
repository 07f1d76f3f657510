#pragma once

#include "Vtl15CasR35aClampsOrientation.h"
#include "Vtl15CasR35aControl.h"
#include "Vtl15CasR35aGpsConfiguration.h"
#include "Vtl15CasR35aMemory.h"
#include "Vtl15CasR35aSecurity.h"
#include "Vtl15CasR35aTime.h"
#include "Vtl15IasR35aAnalyzer.h"

namespace Vtl15 {

// The analyzer section of the R35 family: one converter per analyzer-wide part, all bound to the
// same document index and document source. Works on the caller's thread on whatever document the
// source hands out; it holds no settings of its own.
class Vtl15CasR35aAnalyzer : public Vtl15IasR35aAnalyzer
{
public:
    // documents as for the converters (not owned).
    Vtl15CasR35aAnalyzer(int documentIndex, Vtl15IasSettingsDocuments* documents);
    ~Vtl15CasR35aAnalyzer() override = default;

    void readAnalyzer(const Vtl15CmsR35Analyzer& analyzer) const override;
    void writeAnalyzer(Vtl15CmsR35Analyzer& analyzer) const override;
    void readTime(const Vtl15CmsR35RealTimeClock& clock) const override;
    void writeTime(Vtl15CmsR35RealTimeClock& clock) const override;
    void readControl(const Vtl15CmsR35RegistrationControl& control) const override;
    void writeControl(Vtl15CmsR35RegistrationControl& control) const override;
    void readClampsOrientation(const Vtl15CmsR35ClampsOrientation& orientation) const override;
    void writeClampsOrientation(Vtl15CmsR35ClampsOrientation& orientation) const override;
    void readGps(const Vtl15CmsR35GpsConfiguration& configuration) const override;
    void writeGps(Vtl15CmsR35GpsConfiguration& configuration) const override;
    void readAnalyzerGps(const Vtl15CmsR35Analyzer& analyzer) const override;
    void writeAnalyzerGps(Vtl15CmsR35Analyzer& analyzer) const override;
    void setAutomaticAccessories(
        const Vtl::AutomaticAccessoriesInfoDataContainer& accessories) const override;

    const Vtl15CasR35aMemory& memory() const override { return m_memory; }
    const Vtl15CasR35aSecurity& security() const override { return m_security; }
    const Vtl15CasR35aTime& time() const override { return m_time; }
    const Vtl15CasR35aControl& control() const override { return m_control; }
    const Vtl15CasR35aClampsOrientation& clampsOrientation() const override
    {
        return m_clampsOrientation;
    }
    const Vtl15CasR35aGpsConfiguration& gpsConfiguration() const override
    {
        return m_gpsConfiguration;
    }

private:
    Vtl15CasR35aMemory m_memory;
    Vtl15CasR35aSecurity m_security;
    Vtl15CasR35aTime m_time;
    Vtl15CasR35aControl m_control;
    Vtl15CasR35aClampsOrientation m_clampsOrientation;
    Vtl15CasR35aGpsConfiguration m_gpsConfiguration;
};

} // namespace Vtl15
