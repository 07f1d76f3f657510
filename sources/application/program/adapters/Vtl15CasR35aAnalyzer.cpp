/*
 * Passes each kind of analyzer setting on to a member converter made for it. The read methods take
 * values from analyzer structures and the write methods fill such structures; disk quota and GPS
 * settings are also fetched from, or stored in, the analyzer object as a whole.
 */
#include "Vtl15CasR35aAnalyzer.h"

#include "AutomaticAccessoriesInfoDataContainer.h"
#include "Vtl15CmsR35Analyzer.h"
#include "Vtl15CmsR35ClampsOrientation.h"
#include "Vtl15CmsR35GpsConfiguration.h"
#include "Vtl15CmsR35RealTimeClock.h"
#include "Vtl15CmsR35RegistrationControl.h"
#include "Vtl15Cps.h"

namespace Vtl15 {

// The base class and all six converters get the same index and document collection, so they work
// on the same document.
Vtl15CasR35aAnalyzer::Vtl15CasR35aAnalyzer(int documentIndex, Vtl15IasSettingsDocuments* documents)
    : Vtl15IasR35aAnalyzer(documentIndex, documents)
    , m_memory(documentIndex, documents)
    , m_security(documentIndex, documents)
    , m_time(documentIndex, documents)
    , m_control(documentIndex, documents)
    , m_clampsOrientation(documentIndex, documents)
    , m_gpsConfiguration(documentIndex, documents)
{
}

void Vtl15CasR35aAnalyzer::readAnalyzer(const Vtl15CmsR35Analyzer& analyzer) const
{
    memory().readDiskQuota(analyzer.diskQuota());
    memory().readDiskInfo(analyzer.diskInfo());
}

// Only the quota goes back to the analyzer; the disk information taken by readAnalyzer has no
// counterpart here, and the GPS settings go through writeAnalyzerGps.
void Vtl15CasR35aAnalyzer::writeAnalyzer(Vtl15CmsR35Analyzer& analyzer) const
{
    // Starts from a default quota, not from the analyzer's current one, so a field that
    // writeDiskQuota leaves alone replaces the analyzer's value with the default.
    Vtl15CmsR35DiskQuota quota;
    memory().writeDiskQuota(quota);
    analyzer.setDiskQuota(quota);
}

void Vtl15CasR35aAnalyzer::readTime(const Vtl15CmsR35RealTimeClock& clock) const
{
    time().read(clock);
}

void Vtl15CasR35aAnalyzer::writeTime(Vtl15CmsR35RealTimeClock& clock) const
{
    time().write(clock);
}

void Vtl15CasR35aAnalyzer::readControl(const Vtl15CmsR35RegistrationControl& control) const
{
    // The parameter hides the method of the same name, so this-> is needed to reach the converter.
    this->control().read(control);
}

void Vtl15CasR35aAnalyzer::writeControl(Vtl15CmsR35RegistrationControl& control) const
{
    this->control().write(control);
}

void Vtl15CasR35aAnalyzer::readClampsOrientation(
    const Vtl15CmsR35ClampsOrientation& orientation) const
{
    clampsOrientation().read(orientation);
}

void Vtl15CasR35aAnalyzer::writeClampsOrientation(Vtl15CmsR35ClampsOrientation& orientation) const
{
    clampsOrientation().write(orientation);
}

void Vtl15CasR35aAnalyzer::readGps(const Vtl15CmsR35GpsConfiguration& configuration) const
{
    gpsConfiguration().read(configuration);
}

void Vtl15CasR35aAnalyzer::writeGps(Vtl15CmsR35GpsConfiguration& configuration) const
{
    gpsConfiguration().write(configuration);
}

// Separate from readAnalyzer, which does not touch the GPS settings; a caller that wants both has
// to call both.
void Vtl15CasR35aAnalyzer::readAnalyzerGps(const Vtl15CmsR35Analyzer& analyzer) const
{
    readGps(analyzer.gpsConfiguration());
}

void Vtl15CasR35aAnalyzer::writeAnalyzerGps(Vtl15CmsR35Analyzer& analyzer) const
{
    // Built from defaults and then stored whole, so nothing of the analyzer's former GPS
    // configuration is merged in.
    Vtl15CmsR35GpsConfiguration configuration;
    writeGps(configuration);
    analyzer.setGpsConfiguration(configuration);
}

void Vtl15CasR35aAnalyzer::setAutomaticAccessories(
    const Vtl::AutomaticAccessoriesInfoDataContainer& accessories) const
{
    // The accessories are what the connected analyzer reports, so they belong to its document
    // whichever section receives them.
    Vtl15Cps* analyzerDocument = document(kAnalyzerDocumentIndex);
    // Without an analyzer document the accessories are dropped silently.
    if (analyzerDocument)
        analyzerDocument->setAutomaticAccessories(accessories);
}

} // namespace Vtl15
