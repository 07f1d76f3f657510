/*
 * Turns a raw recording into a time line that shows which of its points can be imported. create()
 * identifies the analyzer, checks that its module is installed and chooses the points; project()
 * then takes the periods from the log and the name, number and support state from each point's
 * configuration file. Two card layouts are in play: the identification module's only names the
 * identity file, the identified model's locates the log and the configurations. An unreadable log
 * ends the whole build with null, while an unreadable configuration only disables its point.
 */
#include "Vtl15CestTimeLineProjectionFactory.h"

#include "AnalyzerIdentification.h"
#include "LogFileImport.h"
#include "LogFileParser.h"
#include "RecordingFolderModels.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CestAnalyzerIdAdapter.h"
#include "Vtl15CestAnalyzerIdProvider.h"
#include "Vtl15CmaHistoryProjectionTimeLine.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15CpaTimelineSelector.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15IaaSettings.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15IeimRawArchive.h"
#include "Vtl15ImgDirTreeLayout.h"
#include "Vtl15ImgModuleDescription.h"

#include <QtCore/QDebug>
#include <QtCore/QSharedPointer>

#include <memory>

namespace Vtl15 {

namespace {

// The legacy identity's firmware text carries the short version at characters 2 to 5.
constexpr int kLegacyVersionOffset = 2;
constexpr int kLegacyVersionLength = 4;

// Follows module, description and layout, and gives null as soon as one of them is missing, so
// callers test only the result.
const Vtl15ImgDirTreeLayout* layoutOf(const Vtl15IcgMainModule* module)
{
    const Vtl15ImgModuleDescription* description = module ? module->moduleDescription() : nullptr;
    return description ? description->dirTreeSpecs() : nullptr;
}

} // namespace

Vtl15CestTimeLineProjectionFactory::Vtl15CestTimeLineProjectionFactory(
    const Vtl15IeimRawArchive& raw, const Vtl15IcgMainModule* defaultModule)
    : m_raw(raw)
    , m_defaultModule(defaultModule)
{
}

// The model is not known yet at this stage, so some installed module has to supply the name of the
// identity file. Null when no default was given and no module is installed.
const Vtl15IcgMainModule* Vtl15CestTimeLineProjectionFactory::identificationModule() const
{
    if (m_defaultModule)
        return m_defaultModule;
    const QList<Vtl15IcgMainModule*> modules = Vtl15CagModuleFactory::instance()->modules();
    return modules.isEmpty() ? nullptr : modules.first();
}

Vtl15CestTimeLineProjectionFactory::RawIdentity
Vtl15CestTimeLineProjectionFactory::rawIdentity() const
{
    // Both fields start empty, and the early returns hand them back that way; create() takes an
    // empty model name as the sign of failure.
    RawIdentity identity;
    const Vtl15ImgDirTreeLayout* layout = layoutOf(identificationModule());
    if (!layout)
        return identity;
    const QByteArray bytes = m_raw.readEntry(layout->identityFileName());
    if (bytes.isEmpty())
        return identity;
    QString firmware;
    QString serial;
    // The current format is tried first; the legacy decoder runs only on bytes that it refuses.
    if (readAnalyzerIdentity(identity.modelName, firmware, serial, bytes)) {
        identity.version = identityFirmwareVersion(bytes);
    } else {
        Vtl15CestAnalyzerIdAdapter::decodeLegacyAnalyzerId(
            identity.modelName, firmware, serial, bytes, &Vtl15CmgModelCatalogue::instance());
    }
    // Also covers a current-format identity that yields no version. With a firmware text of
    // "AB1234CD", mid(2, 4) gives "1234"; a text of two characters or fewer gives an empty
    // version.
    if (identity.version.isEmpty())
        identity.version = firmware.mid(kLegacyVersionOffset, kLegacyVersionLength);
    return identity;
}

Vtl15CmgMeasurementPointNumber Vtl15CestTimeLineProjectionFactory::recordingNumber() const
{
    return recordingPoint(recordingNumberOf(m_raw.entryNames()));
}

Vtl15CmaHistoryProjectionTimeLine* Vtl15CestTimeLineProjectionFactory::create() const
{
    const RawIdentity identity = rawIdentity();
    // This test comes before the module lookup so that an unreadable identity and a model that is
    // not installed get different warnings.
    if (identity.modelName.isEmpty()) {
        // Missing, or coded with another key than the program's: the one reason the user needs.
        const Vtl15ImgDirTreeLayout* layout = layoutOf(identificationModule());
        qWarning().noquote() << "the recording's analyzer identification file cannot be read:"
                             << (layout ? layout->identityFileName() : QString());
        return nullptr;
    }
    if (!Vtl15CagModuleFactory::instance()->moduleByName(identity.modelName)) {
        qWarning() << "no main module";
        return nullptr;
    }
    // A model with recording folders has a single point, numbered from the entry names; other
    // models get every point number, present on the card or not.
    if (hasRecordingFolders(identity.modelName))
        return project({recordingNumber()});
    return project(Vtl15CmgMeasurementPointNumber::all());
}

Vtl15CmaHistoryProjectionTimeLine* Vtl15CestTimeLineProjectionFactory::project(
    const QList<Vtl15CmgMeasurementPointNumber>& points) const
{
    // Decoded afresh, because the identity is not passed in and the factory keeps no copy.
    const RawIdentity identity = rawIdentity();
    Vtl15IcgMainModule* module =
        Vtl15CagModuleFactory::instance()->moduleByName(identity.modelName);
    // From here on the layout is the identified model's own, which may differ from the one that
    // named the identity file.
    const Vtl15ImgDirTreeLayout* layout = layoutOf(module);
    // A layout exists only if the module does, so this one test also covers the module pointer
    // dereferenced below.
    if (!layout) {
        qWarning() << "no main module";
        return nullptr;
    }

    // The recording's own log: the recording folder's for the models that keep them.
    const Vtl15CmgMeasurementPointNumber logPoint = hasRecordingFolders(identity.modelName)
        ? recordingNumber()
        : Vtl15CmgMeasurementPointNumber(0);
    const QString logPath = layout->pointLogFilePath(logPoint);
    Vtl::LogFileParser parser;
    const QByteArray log = m_raw.readEntry(logPath);
    // An empty result and a log that does not parse are handled alike: both lead to the copy whose
    // name is the log path plus the recovered suffix.
    if (log.isEmpty() || parser.parse(log) != Status_Ok) {
        const QString recoveredPath = logPath + Vtl15ImgDirTreeLayout::recoveredFileSuffix();
        const QByteArray recovered = m_raw.readEntry(recoveredPath);
        if (recovered.isEmpty()) {
            qWarning() << "Recovered log file by name" << recoveredPath << "is empty";
            return nullptr;
        }
        // A parser that refused the log may hold part of it: the copy is read afresh.
        parser = Vtl::LogFileParser();
        if (parser.parse(recovered) != Status_Ok) {
            qWarning() << "Log file is damaged";
            return nullptr;
        }
    }

    // May be null; each point present on the card then ends with Status_NoResources and is shown
    // disabled.
    const Vtl15IaaSettings* settings = module->settings();
    // Depends on the model and version alone, so one answer serves all points of the loop.
    const bool versionSupported = Vtl15CestAnalyzerIdProvider::isAnalyzerVersionSupported(
        identity.modelName, identity.version, Vtl15CmgModelCatalogue::instance());
    const QStringList entries = m_raw.entryNames();
    auto selector = QSharedPointer<Vtl15CpaTimelineSelector>::create();
    for (const Vtl15CmgMeasurementPointNumber& point : points) {
        // Set before the configuration is looked at, so a point that ends up disabled still has
        // its recording periods.
        selector->setPeriods(point, Vtl::LogFileImport::recordingPeriods(parser.periods(point)));
        const QString configPath =
            layout->pointFolder(point) + QLatin1Char('/') + layout->pointDataFileName(point);
        // The entry list tells a missing file from an empty one, which the bytes alone cannot: a
        // missing file disables the point silently, an empty one with a warning.
        bool available = entries.contains(configPath);
        const QByteArray bytes = available ? m_raw.readEntry(configPath) : QByteArray();
        if (available && bytes.isEmpty()) {
            // An empty file holds no settings to import: the point is shown disabled, as one
            // whose settings cannot be read, and the recording's other points stay.
            qWarning() << "cant get config file data" << configPath;
            available = false;
        }
        if (available) {
            Vtl15CpsMeasurementPoint settingsPoint;
            const Status adapted = settings
                ? settings->readMeasurementPoint(
                    settingsPoint, bytes, QString(),
                    Vtl15CmgModelCatalogue::instance().analyzerByName(identity.modelName))
                : Status_NoResources;
            // Name, configuration number and support state are set only from settings that were
            // read; otherwise they stay as the selector created them.
            if (adapted == Status_Ok) {
                selector->setPointName(point, settingsPoint.additional().pointName());
                // The number the analysis shows for the opened recording: the one the settings
                // carry, else the point's own (never the 0 of a point that was not read).
                const int recorded = settingsPoint.additional().pointNumber();
                selector->point(point.index())
                    .setConfigurationNumber(Vtl15CmgMeasurementPointNumber::isValidNumber(recorded)
                                                ? recorded
                                                : point.number());
                selector->setSupportState(
                    point,
                    Vtl15CpaTimelineSelector::supportState(identity.modelName, versionSupported,
                                                           settingsPoint.general().isEn50160()));
            } else {
                // Settings that cannot be read cannot be imported either.
                qWarning() << "cant adapt config file" << configPath << adapted;
                available = false;
            }
        }
        // Runs for each point after all checks, since available may have been cleared twice on the
        // way here: by an empty file or by settings that were not adapted.
        selector->setEnabled(point, available);
        selector->setPointNumber(point);
    }

    // Held by a unique_ptr until it is bound, so an exception in between does not leak it;
    // release() then passes ownership to the caller.
    auto projection = std::make_unique<Vtl15CmaHistoryProjectionTimeLine>();
    projection->bind(selector);
    return projection.release();
}

} // namespace Vtl15
