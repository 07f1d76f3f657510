/*
 * Routes each conversion to one of two section converters, one per document index, and adds the
 * per-point work for whole analyzer records. In read and write the memory part goes first, then
 * one point converter, made for the call, handles the points in turn. The section converters and
 * the point loops use the same document source, so they work on the same document. The remaining
 * methods only pick the section and pass the record on.
 */
#include "Vtl15CasR26.h"

#include "ConversionGuard.h"
#include "Vtl15CasR26DefaultNorm.h"
#include "Vtl15CasR26MeasurementPoint.h"
#include "Vtl15IasAnalyzerLookup.h"
#include "Vtl15IasSettingsDocuments.h"

#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15CmsR26Analyzer.h"
#include "Vtl15Cps.h"

#include <QtCore/QDebug>

namespace Vtl15 {

// Each section is bound to its index here for good; choosing a section later is what chooses the
// document.
Vtl15CasR26::Vtl15CasR26(const QString& modelName, Vtl15IasSettingsDocuments* documents,
                         const Vtl15IasAnalyzerLookup* lookup)
    : m_modelName(modelName)
    , m_documents(documents)
    , m_lookup(lookup)
    , m_localSection(kLocalDocumentIndex, documents)
    , m_remoteSection(kRemoteDocumentIndex, documents)
{
}

const Vtl15IasAnalyzerLookup* Vtl15CasR26::lookup() const
{
    // Resolved at each call rather than in the constructor, so an adapter made before a lookup is
    // installed still finds it later.
    return m_lookup ? m_lookup : Vtl15IasAnalyzerLookup::installed();
}

const Vtl15CasR26aAnalyzer& Vtl15CasR26::section(int documentIndex) const
{
    // The remote index is tested first, and whatever is left ends at the local section. Index 2,
    // for example, logs the warning and returns the section whose documentIndex() is 0.
    if (documentIndex == kRemoteDocumentIndex)
        return m_remoteSection;
    if (documentIndex != kLocalDocumentIndex)
        qWarning() << "Value not handled in switch:" << documentIndex;
    return m_localSection;
}

Status Vtl15CasR26::read(int documentIndex, const Vtl15CmsR26Analyzer& analyzer) const
{
    // The condition is the guard's precondition: the lambda dereferences m_documents and must not
    // run without it.
    return guardedConversion(m_documents != nullptr, [&] {
        const Vtl15CasR26aAnalyzer& converter = section(documentIndex);
        converter.readMemory(analyzer);
        // The section's own index: an unknown one has already been turned into document 0.
        Vtl15Cps& settings = m_documents->settings(converter.documentIndex());
        const Vtl15CasR26MeasurementPoint pointConverter(m_modelName, lookup());
        for (const Vtl15CmgMeasurementPointNumber& point : Vtl15CmgMeasurementPointNumber::all()) {
            Vtl15CpsMeasurementPoint& target = settings.measurementPoint(point);
            // The default norm has to follow this call, so that it is the name that stays when the
            // record carries the EN 50160 flag.
            pointConverter.read(target, analyzer.point(point));
            // The records name no norm file: a point recorded to EN 50160 gets the default one.
            Vtl15CasR26DefaultNorm().write(target.general(), analyzer.point(point));
        }
        return Status_Ok;
    });
}

Status Vtl15CasR26::write(int documentIndex, Vtl15CmsR26Analyzer& analyzer) const
{
    return guardedConversion(m_documents != nullptr, [&] {
        const Vtl15CasR26aAnalyzer& converter = section(documentIndex);
        // Must precede nothing in the loop by data, but it changes the same record: analyzer is
        // filled in place, part by part, and a failure on the way would leave the parts already
        // written.
        converter.writeMemory(analyzer);
        const Vtl15Cps& settings = m_documents->settings(converter.documentIndex());
        const Vtl15CasR26MeasurementPoint pointConverter(m_modelName, lookup());
        for (const Vtl15CmgMeasurementPointNumber& point : Vtl15CmgMeasurementPointNumber::all()) {
            // Starting from the record's own point keeps whatever values the converter does not
            // fill in. The changed copy counts only once setPoint has put it back.
            Vtl15CmsR26MeasurementPoint record = analyzer.point(point);
            pointConverter.write(record, settings.measurementPoint(point));
            analyzer.setPoint(point, record);
        }
        return Status_Ok;
    });
}

void Vtl15CasR26::readSecurity(int documentIndex, const Vtl15CmsR26Analyzer& analyzer) const
{
    section(documentIndex).readSecurity(analyzer);
}

Status Vtl15CasR26::writeSecurity(int documentIndex, Vtl15CmsR26Analyzer& analyzer) const
{
    // Checked here and not left to the section, so that a missing source gives the same status as
    // in read and write.
    if (m_documents == nullptr) {
        qWarning() << "null pointer";
        return Status_NotSet;
    }
    return section(documentIndex).writeSecurity(analyzer);
}

void Vtl15CasR26::readTime(int documentIndex, const Vtl15CmsDateTime& dateTime) const
{
    // There is no status to return, so a null source is left to the section, which received the
    // same pointer in the constructor. The same holds for the other methods that return nothing.
    section(documentIndex).readTime(dateTime);
}

void Vtl15CasR26::writeTime(int documentIndex, Vtl15CmsDateTime& dateTime) const
{
    section(documentIndex).writeTime(dateTime);
}

void Vtl15CasR26::readControl(int documentIndex, const Vtl15CmsR26RegistrationEnable& enable) const
{
    section(documentIndex).readControl(enable);
}

void Vtl15CasR26::writeControl(int documentIndex, Vtl15CmsR26RegistrationEnable& enable) const
{
    section(documentIndex).writeControl(enable);
}

void Vtl15CasR26::readClampsOrientation(int documentIndex,
                                        const Vtl15CmsR26ClampsOrientation& orientation) const
{
    section(documentIndex).readClampsOrientation(orientation);
}

void Vtl15CasR26::writeClampsOrientation(int documentIndex,
                                         Vtl15CmsR26ClampsOrientation& orientation) const
{
    section(documentIndex).writeClampsOrientation(orientation);
}

} // namespace Vtl15
