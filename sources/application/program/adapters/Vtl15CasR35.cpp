/*
 * Runs the conversion of a whole settings document in a fixed sequence: the analyzer-wide parts,
 * then the process-wide period offset, then the points one by one. The public read() and write()
 * only wrap readAll() and writeAll() in guardedConversion(), telling it whether there is a
 * document source. The document index picks both the section and the document whose points are
 * converted, so the two must be addressed with the same number.
 */
#include "Vtl15CasR35.h"

#include "ConversionGuard.h"
#include "RecordGuard.h"
#include "Vtl15CasR35MeasurementPoint.h"
#include "Vtl15IasSettingsDocuments.h"

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15CmsR35Analyzer.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsPeriods.h"
#include "Vtl15CpsTimeDateTime.h"

#include <QtCore/QDebug>

namespace Vtl15 {

// The sections are declared before m_documents and are therefore built first, so they must be
// given the documents parameter and not the member, which has no value yet at that point.
Vtl15CasR35::Vtl15CasR35(const QString& modelName, Vtl15IasSettingsDocuments* documents,
                         const Vtl15IasAnalyzerLookup* lookup)
    : m_localSection(kLocalDocumentIndex, documents)
    , m_remoteSection(kRemoteDocumentIndex, documents)
    , m_modelName(modelName)
    , m_documents(documents)
    , m_lookup(lookup)
{
}

Vtl15IasR35aAnalyzer& Vtl15CasR35::section(int documentIndex)
{
    // The choice by index is written once, in the const overload. Casting the const away is valid
    // because this overload runs only on an adapter that is not const itself.
    return const_cast<Vtl15IasR35aAnalyzer&>(
        static_cast<const Vtl15CasR35*>(this)->section(documentIndex));
}

const Vtl15IasR35aAnalyzer& Vtl15CasR35::section(int documentIndex) const
{
    switch (documentIndex) {
    case kLocalDocumentIndex: return localSection();
    case kRemoteDocumentIndex: return remoteSection();
    default: qWarning() << "Value not handled in switch:" << documentIndex; return localSection();
    }
}

void Vtl15CasR35::storePeriodTimeOffset() const
{
    // Without a source the offset stored last stays in force.
    if (!m_documents)
        return;
    Vtl15CpsPeriods::setPeriodTimeOffset(int(m_documents->timeDateTime().utcOffsetSeconds()));
}

Status Vtl15CasR35::read(int documentIndex, const Vtl15CmsR35Analyzer& analyzer,
                         const QString& firmwareVersion) const
{
    // Nothing below throws on purpose; an allocation failure must still not leave the link
    // object's thread through this status-returning call.
    return guardedConversion(m_documents != nullptr,
                             [&] { return readAll(documentIndex, analyzer, firmwareVersion); });
}

Status Vtl15CasR35::write(int documentIndex, Vtl15CmsR35Analyzer& analyzer) const
{
    return guardedConversion(m_documents != nullptr,
                             [&] { return writeAll(documentIndex, analyzer); });
}

Status Vtl15CasR35::readAll(int documentIndex, const Vtl15CmsR35Analyzer& analyzer,
                            const QString& firmwareVersion) const
{
    section(documentIndex).readAnalyzer(analyzer);
    section(documentIndex).readAnalyzerGps(analyzer);
    // Has to come before the points: the offset reaches the recording-periods converter through
    // process-wide state and not as an argument, so a later call would leave the points with the
    // value of an earlier conversion.
    storePeriodTimeOffset();
    // The status returned is that of the points alone.
    return readMeasurementPoints(documentIndex, analyzer, firmwareVersion);
}

Status Vtl15CasR35::writeAll(int documentIndex, Vtl15CmsR35Analyzer& analyzer) const
{
    section(documentIndex).writeAnalyzer(analyzer);
    section(documentIndex).writeAnalyzerGps(analyzer);
    storePeriodTimeOffset();
    return writeMeasurementPoints(documentIndex, analyzer);
}

Status Vtl15CasR35::readMeasurementPoints(int documentIndex, const Vtl15CmsR35Analyzer& analyzer,
                                          const QString& firmwareVersion) const
{
    // Checked here as well because this method can be called directly, without the guard in
    // read().
    if (missingRecord(m_documents))
        return Status_NotSet;
    Status result = Status_Ok;
    Vtl15Cps& settings = m_documents->settings(documentIndex);
    const Vtl15CasR35MeasurementPoint converter(m_modelName, m_lookup);
    for (const Vtl15CmgMeasurementPointNumber& point : Vtl15CmgMeasurementPointNumber::all()) {
        // The converter takes a record it may touch; the analyzer record stays as given.
        OqtMeterRecordingConfiguration configuration = analyzer.pointConfiguration(point);
        // If points 2 and 4 fail, the result is the failure of point 2, and points 3 and 4 have
        // still been converted.
        keepFirstFailure(
            result,
            converter.read(settings.measurementPoint(point), configuration, firmwareVersion));
    }
    return result;
}

Status Vtl15CasR35::writeMeasurementPoints(int documentIndex, Vtl15CmsR35Analyzer& analyzer) const
{
    if (missingRecord(m_documents))
        return Status_NotSet;
    Status result = Status_Ok;
    const Vtl15Cps& settings = m_documents->settings(documentIndex);
    const Vtl15CasR35MeasurementPoint converter(m_modelName, m_lookup);
    for (const Vtl15CmgMeasurementPointNumber& point : Vtl15CmgMeasurementPointNumber::all()) {
        // Starting from the record's own configuration lets whatever the converter does not set
        // survive the replacement below.
        OqtMeterRecordingConfiguration configuration = analyzer.pointConfiguration(point);
        // A failure is only noted: the configuration is stored back all the same, with what the
        // converter put into it.
        keepFirstFailure(result, converter.write(configuration, settings.measurementPoint(point)));
        // Replaces the point's configuration: a record that already holds one must receive the
        // document's values, not keep the old ones.
        analyzer.setPointConfiguration(point, configuration);
    }
    return result;
}

} // namespace Vtl15
