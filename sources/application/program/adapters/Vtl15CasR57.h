#pragma once

#include "Vtl15CasR35.h"

#include <memory>

namespace Vtl15 {

class Vtl15CasR57MeasurementPoint;

// The settings adapter of the R57: the R35-family adapter whose points go through the R57
// measurement-point converter, which adds the transients settings. The R43 and HQZ-R57 adapters
// derive from it with their own point converters. Threads and documents as Vtl15CasR35.
class Vtl15CasR57 : public Vtl15CasR35
{
public:
    // As Vtl15CasR35: documents not owned and must outlive the adapter, lookup may be null.
    Vtl15CasR57(const QString& modelName, Vtl15IasSettingsDocuments* documents,
                const Vtl15IasAnalyzerLookup* lookup = nullptr);
    ~Vtl15CasR57() override;

    // Points 1 to 4, each from the record's configuration of its number or the default one.
    // Status_NotSet without a document source, else the first point failure (the other points
    // are still read).
    Status readMeasurementPoints(int documentIndex, const Vtl15CmsR35Analyzer& analyzer,
                                 const QString& firmwareVersion) const override;
    // Points 1 to 4, each written into a copy of the record's configuration, which then replaces
    // it. Status as readMeasurementPoints().
    Status writeMeasurementPoints(int documentIndex, Vtl15CmsR35Analyzer& analyzer) const override;

protected:
    // For the models whose points differ from the R57's; pointConverter must not be null.
    Vtl15CasR57(const QString& modelName, Vtl15IasSettingsDocuments* documents,
                const Vtl15IasAnalyzerLookup* lookup,
                std::unique_ptr<const Vtl15CasR57MeasurementPoint> pointConverter);

private:
    Status readPoints(int documentIndex, const Vtl15CmsR35Analyzer& analyzer,
                      const QString& firmwareVersion) const;
    Status writePoints(int documentIndex, Vtl15CmsR35Analyzer& analyzer) const;

    std::unique_ptr<const Vtl15CasR57MeasurementPoint> m_pointConverter;
};

} // namespace Vtl15
