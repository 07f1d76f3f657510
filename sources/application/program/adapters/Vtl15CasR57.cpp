/*
 * Converts the measurement points of a settings document to and from the analyzer record by
 * running one point converter over each point number. The public read and write calls test for a
 * document source and a converter, then run the private loops inside guardedConversion(). Each
 * loop works on a copy of the point's configuration, and only writing puts that copy back into the
 * analyzer record. A failing point does not end the loop.
 */
#include "Vtl15CasR57.h"

#include "ConversionGuard.h"
#include "Vtl15CasR57MeasurementPoint.h"
#include "Vtl15IasSettingsDocuments.h"

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15CmsR35Analyzer.h"
#include "Vtl15Cps.h"

namespace Vtl15 {

// Delegates to the protected constructor, so the converter is stored in one place for this model
// and for the derived ones.
Vtl15CasR57::Vtl15CasR57(const QString& modelName, Vtl15IasSettingsDocuments* documents,
                         const Vtl15IasAnalyzerLookup* lookup)
    : Vtl15CasR57(modelName, documents, lookup,
                  std::make_unique<Vtl15CasR57MeasurementPoint>(modelName, lookup))
{
}

Vtl15CasR57::Vtl15CasR57(const QString& modelName, Vtl15IasSettingsDocuments* documents,
                         const Vtl15IasAnalyzerLookup* lookup,
                         std::unique_ptr<const Vtl15CasR57MeasurementPoint> pointConverter)
    : Vtl15CasR35(modelName, documents, lookup)
    , m_pointConverter(std::move(pointConverter))
{
}

// Defined here, where the point converter is a complete type: the header only forward-declares it,
// and unique_ptr needs the full type to delete it.
Vtl15CasR57::~Vtl15CasR57() = default;

Status Vtl15CasR57::readMeasurementPoints(int documentIndex, const Vtl15CmsR35Analyzer& analyzer,
                                          const QString& firmwareVersion) const
{
    // Link objects may call this half on its own: nothing may leave their thread as an exception.
    return guardedConversion(documents() != nullptr && m_pointConverter != nullptr,
                             [&] { return readPoints(documentIndex, analyzer, firmwareVersion); });
}

Status Vtl15CasR57::writeMeasurementPoints(int documentIndex, Vtl15CmsR35Analyzer& analyzer) const
{
    // writePoints() uses both pointers without testing them, so this condition must keep covering
    // both.
    return guardedConversion(documents() != nullptr && m_pointConverter != nullptr,
                             [&] { return writePoints(documentIndex, analyzer); });
}

Status Vtl15CasR57::readPoints(int documentIndex, const Vtl15CmsR35Analyzer& analyzer,
                               const QString& firmwareVersion) const
{
    Status result = Status_Ok;
    Vtl15Cps& settings = documents()->settings(documentIndex);
    for (const Vtl15CmgMeasurementPointNumber& point : Vtl15CmgMeasurementPointNumber::all()) {
        // The converter takes a record it may touch; the analyzer record stays as given.
        OqtMeterRecordingConfiguration configuration = analyzer.pointConfiguration(point);
        // If points 2 and 4 fail, the result is the status of point 2, and points 3 and 4 are
        // still converted.
        keepFirstFailure(result,
                         m_pointConverter->read(settings.measurementPoint(point), configuration,
                                                firmwareVersion));
    }
    return result;
}

Status Vtl15CasR57::writePoints(int documentIndex, Vtl15CmsR35Analyzer& analyzer) const
{
    Status result = Status_Ok;
    const Vtl15Cps& settings = documents()->settings(documentIndex);
    for (const Vtl15CmgMeasurementPointNumber& point : Vtl15CmgMeasurementPointNumber::all()) {
        // Starting from the existing configuration keeps the values that the converter does not
        // set.
        OqtMeterRecordingConfiguration configuration = analyzer.pointConfiguration(point);
        keepFirstFailure(result,
                         m_pointConverter->write(configuration, settings.measurementPoint(point)));
        // Every point is written, whether or not the analyzer records on it.
        analyzer.setPointConfiguration(point, configuration);
    }
    return result;
}

} // namespace Vtl15
