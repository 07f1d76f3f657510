#include "Vtl15Ics.h"

#include "LinksLogging.h"
#include "LogFileParser.h"
#include "RecordingMemory.h"
#include "Vtl15CmgMap.h"
#include "Vtl15Cpc.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15Csxps.h"
#include "Vtl15IasAnalyzerLookup.h"
#include "Vtl15IasSettingsDocuments.h"
#include "Vtl15IcsPointSchemas.h"
#include "Vtl15ImimMeasurerSchema.h"
#include "Vtl15IsxpsAnalyzerModels.h"

#include <QtCore/QDateTime>
#include <QtCore/QDebug>
#include <QtCore/QFile>
#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>

#include <mutex>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initialiseDefaultSettingsResources()
{
    Q_INIT_RESOURCE(default_settings);
}

#include <memory>

namespace Vtl15 {

namespace {

using SessionOperation = Status (Vtl15Ics::*)(Vtl15Imo&);
using Dispatch = Vtl15CmgMap<qint32, SessionOperation>;

QPair<qint32, SessionOperation> row(Vtl15Imo::Operation kind, SessionOperation operation)
{
    return qMakePair(qint32(kind), operation);
}

// The session operation of each kind, in the order of the session's virtual operations.
const Dispatch& dispatch()
{
    static const Dispatch kDispatch = Dispatch()
        << row(Vtl15Imo::Operation_SettingsRead, &Vtl15Ics::settingsRead)
        << row(Vtl15Imo::Operation_SettingsReadRemote, &Vtl15Ics::settingsReadRemote)
        << row(Vtl15Imo::Operation_SettingsWrite, &Vtl15Ics::settingsWrite)
        << row(Vtl15Imo::Operation_SettingsWriteSelected, &Vtl15Ics::settingsWriteSelected)
        << row(Vtl15Imo::Operation_DateTimeGet, &Vtl15Ics::dateTimeGet)
        << row(Vtl15Imo::Operation_DateTimeSet, &Vtl15Ics::dateTimeSet)
        << row(Vtl15Imo::Operation_AnalyzerControl, &Vtl15Ics::analyzerControl)
        << row(Vtl15Imo::Operation_ClampsOrientationGet, &Vtl15Ics::clampsOrientationGet)
        << row(Vtl15Imo::Operation_ClampsOrientationSet, &Vtl15Ics::clampsOrientationSet)
        << row(Vtl15Imo::Operation_AnalyzerCodeWrite, &Vtl15Ics::analyzerCodeWrite)
        << row(Vtl15Imo::Operation_KeyboardCodeWrite, &Vtl15Ics::keyboardCodeWrite)
        << row(Vtl15Imo::Operation_AnalyzerSettingsRead, &Vtl15Ics::analyzerSettingsRead)
        << row(Vtl15Imo::Operation_AnalyzerSettingsWrite, &Vtl15Ics::analyzerSettingsWrite)
        << row(Vtl15Imo::Operation_AutomaticAccessoriesGet, &Vtl15Ics::automaticAccessoriesGet);
    return kDispatch;
}

} // namespace

Vtl15Ics::Vtl15Ics(const QString& moduleName, QObject* parent)
    : Vtl15IcgBase(parent)
    , m_moduleName(moduleName)
{
}

QSet<Vtl15Imo::Operation> Vtl15Ics::supportedOperations() const
{
    QSet<Vtl15Imo::Operation> kinds;
    for (auto it = dispatch().constBegin(); it != dispatch().constEnd(); ++it)
        kinds.insert(Vtl15Imo::Operation(it.key()));
    return kinds;
}

Status Vtl15Ics::process(Vtl15Imo& operation)
{
    const auto found = dispatch().constFind(operation.type());
    if (found == dispatch().constEnd()) {
        qWarning() << "Invalid operation" << int(operation.type());
        return Status_ArgumentInvalid;
    }
    return (this->*found.value())(operation);
}

Status Vtl15Ics::checkDateTimeChange(const Vtl15CmtDateTime& newDateTime, const QByteArray& logFile)
{
    Vtl::LogFileParser parser;
    const Status parsed = parser.parse(logFile);
    if (parsed != Status_Ok)
        return parsed;
    // The latest of the points' last ends; an analyzer that never recorded has none.
    Vtl15CmtDateTime latest;
    for (int list = 0; list < Vtl::LogFileParser::kPointCount; ++list) {
        const Vtl::LogFileParser::Periods periods = parser.periods(list);
        if (!periods.isEmpty() && latest < periods.last().end)
            latest = periods.last().end;
    }
    return newDateTime < latest ? Status_Analyzer_TimeChangeForbidden : Status_Ok;
}

namespace {

// The R57's waveform bytes per channel by nominal-frequency code (the family's are
// waveformRecordSizeOf); codes without a row give 0.
const Vtl15CmgMap<int, int>& r57WaveformBytes()
{
    static const Vtl15CmgMap<int, int> table = Vtl15CmgMap<int, int>()
        << qMakePair(0, 614) << qMakePair(1, 512) << qMakePair(2, 614);
    return table;
}

} // namespace

namespace {

struct DefaultSettingsSources
{
    QMutex lock;
    std::function<const Vtl15Cpc*()> configuration;
    std::function<void()> notice;
};

DefaultSettingsSources& sources()
{
    static DefaultSettingsSources kSources;
    return kSources;
}

const Vtl15Cpc* programConfiguration()
{
    DefaultSettingsSources& all = sources();
    QMutexLocker locker(&all.lock);
    return all.configuration ? all.configuration() : nullptr;
}

void showUserDefaultsNotice()
{
    std::function<void()> notice;
    {
        DefaultSettingsSources& all = sources();
        QMutexLocker locker(&all.lock);
        notice = all.notice;
    }
    if (notice)
        notice();
}

// The user's default-settings file of the module; empty when the configuration names none.
QString userDefaultSettingsPath(const QString& moduleName)
{
    const Vtl15Cpc* configuration = programConfiguration();
    if (configuration == nullptr)
        return QString();
    const Vtl15CpcSettingsDefault& paths = configuration->settingsDefault();
    const int index = paths.indexOfType(moduleName);
    if (index < 0)
        return QString();
    const Vtl15CpcSettingsPathItem item = paths.pathItem(index);
    return item.usePath() ? item.path() : QString();
}

struct FileErrorRow
{
    QFileDevice::FileError error;
    Status status;
};

// Reading errors with a status of their own; any other error is Status_IOError.
constexpr FileErrorRow kReadErrors[] = {{QFileDevice::ReadError, Status_ReadError},
                                        {QFileDevice::OpenError, Status_OpenError},
                                        {QFileDevice::PermissionsError, Status_AccessDenied}};

Status readStatusOf(QFileDevice::FileError error)
{
    for (const FileErrorRow& row : kReadErrors) {
        if (row.error == error)
            return row.status;
    }
    return Status_IOError;
}

const char* const kPointNames[] = {QT_TRANSLATE_NOOP("Vtl15::Vtl15Ics", "Voltages"),
                                   QT_TRANSLATE_NOOP("Vtl15::Vtl15Ics", "Voltages and currents"),
                                   QT_TRANSLATE_NOOP("Vtl15::Vtl15Ics", "Powers"),
                                   QT_TRANSLATE_NOOP("Vtl15::Vtl15Ics", "Powers and harmonics")};

} // namespace

void Vtl15Ics::setProgramConfigurationSource(std::function<const Vtl15Cpc*()> source)
{
    DefaultSettingsSources& all = sources();
    QMutexLocker locker(&all.lock);
    all.configuration = std::move(source);
}

void Vtl15Ics::setUserDefaultsNotice(std::function<void()> notice)
{
    DefaultSettingsSources& all = sources();
    QMutexLocker locker(&all.lock);
    all.notice = std::move(notice);
}

Status Vtl15Ics::loadDefaultSettingsInternal(const QString& path)
{
    static std::once_flag registered;
    std::call_once(registered, initialiseDefaultSettingsResources);
    qCDebug(lcCommunicationLinks) << "loadDefaultSettingsInternal" << path;
    Vtl15IasSettingsDocuments* documents = Vtl15IasSettingsDocuments::installed();
    if (documents == nullptr) {
        qWarning() << "no settings documents for the default settings. status:"
                   << statusToString(Status_NotReady);
        return Status_NotReady;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return readStatusOf(file.error());
    const QByteArray text = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return readStatusOf(file.error());
    Vtl15Csxps codec(&documents->settings(0), Vtl15IsxpsAnalyzerModels::installed(), nullptr);
    const Status parsed = codec.deserialize(text);
    // A partly damaged file was taken over as far as it was read.
    return parsed == Status_PartiallyRead ? Status_Ok : parsed;
}

Status Vtl15Ics::loadDefaultSettings(const QString& resource, const QString& moduleName)
{
    const QString userPath = userDefaultSettingsPath(moduleName);
    if (!userPath.isEmpty()) {
        const Status user = loadDefaultSettingsInternal(userPath);
        if (user == Status_Ok)
            return Status_Ok;
        qWarning() << "unable to load user default settings. status:" << statusToString(user);
        showUserDefaultsNotice();
    }
    const Status loaded = loadDefaultSettingsInternal(resource);
    if (loaded != Status_Ok) {
        qWarning() << "unable to load default settings. status:" << statusToString(loaded);
        return loaded;
    }
    Vtl15Cps& document = Vtl15IasSettingsDocuments::installed()->settings(0);
    const Vtl15IasAnalyzerLookup* lookup = Vtl15IasAnalyzerLookup::installed();
    const Vtl15IpsAnalyzerCapabilities* model =
        lookup != nullptr ? lookup->analyzerByName(moduleName) : nullptr;
    const Vtl15Cpc* configuration = programConfiguration();
    const QDateTime now = QDateTime::currentDateTime();
    const QList<Vtl15CmgMeasurementPointNumber> points = Vtl15CmgMeasurementPointNumber::all();
    for (int index = 0; index < points.size(); ++index) {
        Vtl15CpsMeasurementPoint& point = document.measurementPoint(points.at(index));
        if (model != nullptr)
            point.general().setAnalyzer(model);
        if (index < int(sizeof(kPointNames) / sizeof(kPointNames[0])))
            point.additional().setPointName(tr(kPointNames[index]));
        point.periods().period(1).startDateTime() = now;
        if (configuration != nullptr && !configuration->defaultNorm().normName().isEmpty())
            point.general().setNormName(configuration->defaultNorm().normName());
    }
    return Status_Ok;
}

double Vtl15Ics::estimateMemoryUsage(int documentIndex, int pointNumber)
{
    const Vtl15CpsMeasurementPoint* point = estimatedPoint(documentIndex, pointNumber);
    if (point == nullptr)
        return 0.0;
    return estimateOver(*point, Vtl15IcsPointSchemas::Schema_R35,
                        waveformRecordSize(point->general().nominalFrequencyCode()));
}

const Vtl15CpsMeasurementPoint* Vtl15Ics::estimatedPoint(int documentIndex, int pointNumber)
{
    const Vtl15IcsPointSchemas* schemas = Vtl15IcsPointSchemas::installed();
    return schemas != nullptr ? schemas->point(documentIndex, pointNumber) : nullptr;
}

double Vtl15Ics::estimateOver(const Vtl15CpsMeasurementPoint& point,
                              Vtl15IcsPointSchemas::Schema form, int waveformRecordSize)
{
    const Vtl15IcsPointSchemas* schemas = Vtl15IcsPointSchemas::installed();
    if (schemas == nullptr)
        return 0.0;
    const std::shared_ptr<const Vtl15ImimMeasurerSchema> schema = schemas->schema(point, form);
    if (!schema)
        return 0.0;
    return estimateRecordingMemory(*schema, waveformRecordSize, point);
}

int Vtl15Ics::waveformRecordSize(quint8 nominalFrequencyCode) const
{
    return waveformRecordSizeOf(nominalFrequencyCode);
}

int Vtl15Ics::waveformBytesPerChannelR57(int nominalFrequencyCode)
{
    return r57WaveformBytes().value(nominalFrequencyCode, 0);
}

} // namespace Vtl15
