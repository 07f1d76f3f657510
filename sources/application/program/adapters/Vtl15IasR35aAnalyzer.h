#pragma once

#include "Vtl15IasR35.h"

namespace Vtl {
class AutomaticAccessoriesInfoDataContainer;
}

namespace Vtl15 {

class Vtl15CasR35aClampsOrientation;
class Vtl15CasR35aControl;
class Vtl15CasR35aGpsConfiguration;
class Vtl15CasR35aMemory;
class Vtl15CasR35aSecurity;
class Vtl15CasR35aTime;
class Vtl15CmsR35Analyzer;
class Vtl15CmsR35ClampsOrientation;
class Vtl15CmsR35GpsConfiguration;
class Vtl15CmsR35RealTimeClock;
class Vtl15CmsR35RegistrationControl;

// The analyzer-wide part of the R35-family settings conversion: memory, clock, recording
// control, clamps orientation, GPS and detected accessories, between the family's records and
// one settings document. "read" goes from record to document, "write" from document to record.
// The operations reach their converters through the accessors, so a model that replaces an
// accessor changes the matching operations.
class Vtl15IasR35aAnalyzer : public Vtl15IasR35
{
public:
    using Vtl15IasR35::Vtl15IasR35;
    ~Vtl15IasR35aAnalyzer() override = default;

    // Disk quota, then disk information, into the memory section.
    virtual void readAnalyzer(const Vtl15CmsR35Analyzer& analyzer) const = 0;
    // A new disk quota filled from the memory section replaces the record's.
    virtual void writeAnalyzer(Vtl15CmsR35Analyzer& analyzer) const = 0;
    virtual void readTime(const Vtl15CmsR35RealTimeClock& clock) const = 0;
    virtual void writeTime(Vtl15CmsR35RealTimeClock& clock) const = 0;
    virtual void readControl(const Vtl15CmsR35RegistrationControl& control) const = 0;
    virtual void writeControl(Vtl15CmsR35RegistrationControl& control) const = 0;
    virtual void readClampsOrientation(const Vtl15CmsR35ClampsOrientation& orientation) const = 0;
    virtual void writeClampsOrientation(Vtl15CmsR35ClampsOrientation& orientation) const = 0;
    virtual void readGps(const Vtl15CmsR35GpsConfiguration& configuration) const = 0;
    virtual void writeGps(Vtl15CmsR35GpsConfiguration& configuration) const = 0;
    virtual void readAnalyzerGps(const Vtl15CmsR35Analyzer& analyzer) const = 0;
    // A new GPS record filled from the GPS section replaces the record's.
    virtual void writeAnalyzerGps(Vtl15CmsR35Analyzer& analyzer) const = 0;
    // Stored in the document read from the analyzer (index 1), whatever this section's index.
    virtual void setAutomaticAccessories(
        const Vtl::AutomaticAccessoriesInfoDataContainer& accessories) const = 0;

    virtual const Vtl15CasR35aMemory& memory() const = 0;
    virtual const Vtl15CasR35aSecurity& security() const = 0;
    virtual const Vtl15CasR35aTime& time() const = 0;
    virtual const Vtl15CasR35aControl& control() const = 0;
    virtual const Vtl15CasR35aClampsOrientation& clampsOrientation() const = 0;
    virtual const Vtl15CasR35aGpsConfiguration& gpsConfiguration() const = 0;
};

} // namespace Vtl15
