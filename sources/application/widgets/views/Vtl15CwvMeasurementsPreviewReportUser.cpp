/*
 * Builds a user report of a recording's measurements and delivers it to a report screen or to a
 * CSV file. generate() wraps the same reader in an HTML, a text and a raw table and joins them in
 * one generator, which the caller then hands to show() or saveCsv(). Both create a report window
 * and have m_statuses watch it, which is what isIdle() reports on. Identity and power method come
 * from the archive, but point name and control-signal frequencies come from the shared recording
 * settings, so those must already hold the same recording.
 */
#include "Vtl15CwvMeasurementsPreviewReportUser.h"

#include "ReportsUserGeneratorGui.h"
#include "SaveFailureMessage.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CegControlSignalsFormater.h"
#include "Vtl15CestAnalyzerIdProvider.h"
#include "Vtl15CestGeneralPresentationProvider.h"
#include "Vtl15CmaAggregatedDataHtml.h"
#include "Vtl15CmaAggregatedDataRaw.h"
#include "Vtl15CmaAggregatedDataTxt.h"
#include "Vtl15CmaAnalysisContex.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15CpaSelection.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CwiReportUser.h"
#include "Vtl15IeaArchiver.h"
#include "Vtl15IwvReportScreens.h"

#include <QtCore/QDir>

namespace Vtl15 {

namespace {

// The report exports carry no extra columns, show the time flags and check the recorded
// aggregations of the quantities that depend on them.
constexpr int kNoExtraColumns = 0;
constexpr bool kFlagTimeMode = true;
constexpr bool kAggregationCheck = true;

// The reference leads into the shared settings document, so its content changes with the recording
// loaded there. The callers here use it within one call and do not store it.
const Vtl15CpsMeasurementPoint& recordingPoint()
{
    return Vtl15CagPresenterSettings::instance()
        ->settings(Vtl15CagPresenterSettings::SettingsSource_Recording)
        .currentMeasurementPoint();
}

} // namespace

Vtl15CwvMeasurementsPreviewReportUser::Vtl15CwvMeasurementsPreviewReportUser(QObject* parent)
    : QObject(parent)
{
}

Vtl15CwvMeasurementsPreviewReportUser::~Vtl15CwvMeasurementsPreviewReportUser() = default;

bool Vtl15CwvMeasurementsPreviewReportUser::isIdle() const
{
    // The list covers the windows of show() and the hidden ones of saveCsv() alike, so a running
    // save counts as busy too.
    return m_statuses.isIdle();
}

Reports::ReportsDataUser
Vtl15CwvMeasurementsPreviewReportUser::userRecord(const Vtl15IeaArchiver& archive)
{
    // The provider gets the model catalogue along with the archive, as the analyzer's name is
    // looked up for the header and not just its numbers.
    const Vtl15CestAnalyzerIdProvider identity(archive, &Vtl15CmgModelCatalogue::instance());
    return Reports::ReportsDataUser(recordingPoint().additional().pointName(),
                                    identity.analyzerName(), identity.firmwareVersion(),
                                    identity.serialNumber());
}

int Vtl15CwvMeasurementsPreviewReportUser::passivePowerMethod(const Vtl15IeaArchiver& archive)
{
    // The provider is a temporary that lives to the end of this statement; the method code is
    // copied out as an int before it goes.
    return Vtl15CestGeneralPresentationProvider(archive).general().passivePowerMethod();
}

std::shared_ptr<ReportsUserGeneratorGui> Vtl15CwvMeasurementsPreviewReportUser::generate(
    const std::shared_ptr<Vtl15IestTableReader>& reader,
    const std::shared_ptr<Vtl15IestWaveformReader>& oscillograms,
    const QSharedPointer<Vtl15CmaAnalysisContex>& context,
    const Reports::ReportAdditionalData& header, const QLocale& locale, int powerPrefixCode,
    int energyPrefixCode, bool harmonicsAbsolute, int pointIndex)
{
    // A context without an archive gives null as well, and show() and saveCsv() accept that null
    // by doing nothing. The oscillograms are not checked: a null waveform reader goes on to the
    // three tables as it is.
    if (!reader || !context || !context->archiver())
        return nullptr;
    const Vtl15IeaArchiver& archive = *context->archiver();
    const int method = passivePowerMethod(archive);
    const Vtl15CpaSelection& selection = *context->selection();

    // The three tables must get the same time shift, method and prefixes, or the exported forms of
    // one report would disagree. Only this one takes the aggregation check, placed just before the
    // point index.
    auto html = std::make_shared<Vtl15CmaAggregatedDataHtml>(
        reader, oscillograms, kNoExtraColumns, kFlagTimeMode, selection.timeShift(),
        selection.timeShiftMode(), method, powerPrefixCode, energyPrefixCode, harmonicsAbsolute,
        kAggregationCheck, pointIndex);
    auto text = std::make_shared<Vtl15CmaAggregatedDataTxt>(
        reader, oscillograms, kNoExtraColumns, kFlagTimeMode, selection.timeShift(),
        selection.timeShiftMode(), method, powerPrefixCode, energyPrefixCode, harmonicsAbsolute,
        pointIndex);
    auto raw = std::make_shared<Vtl15CmaAggregatedDataRaw>(
        reader, oscillograms, kNoExtraColumns, kFlagTimeMode, selection.timeShift(),
        selection.timeShiftMode(), method, powerPrefixCode, energyPrefixCode, harmonicsAbsolute,
        pointIndex);

    const Vtl15CpsMeasurementPoint& point = recordingPoint();
    const QString first = Vtl15CegControlSignalsFormater::frequencyText(
        point.additional().controlSignalUR1Frequency());
    const QString second = Vtl15CegControlSignalsFormater::frequencyText(
        point.additional().controlSignalUR2Frequency());
    // The casts give the braces a single element type, the common base; three different pointer
    // types would not compile here. The raw pointers are only borrowed for the loop, ownership
    // stays with the shared pointers.
    for (Vtl15ImaData* table :
         {static_cast<Vtl15ImaData*>(html.get()), static_cast<Vtl15ImaData*>(text.get()),
          static_cast<Vtl15ImaData*>(raw.get())}) {
        table->setControlSignal1Text(first);
        table->setControlSignal2Text(second);
    }
    return std::make_shared<ReportsUserGeneratorGui>(html, text, raw, userRecord(archive), header,
                                                     locale);
}

void Vtl15CwvMeasurementsPreviewReportUser::show(
    QWidget* parent, const std::shared_ptr<ReportsUserGeneratorGui>& generator, bool newWindow)
{
    if (!generator)
        return;
    auto* window = new Vtl15CwiReportUser(parent);
    // Watching starts before the generator is set, so that a status change set off by
    // setGenerator() is not missed.
    m_statuses.watchReport(window);
    window->setGenerator(generator, Vtl15CwiReportUser::ReportKind_Measurements);
    Vtl15IwvReportScreens* screens = Vtl15IwvReportScreens::installed();
    // No installed screens and a refused placement both end as null here. The window is then
    // deleted at once, since nothing would ever show it.
    QWidget* screen = screens ? screens->placeReport(window, newWindow, QSize()) : nullptr;
    if (!screen) {
        delete window;
        return;
    }
    // A report screen tells its closing itself; any other host is followed to its end.
    if (screen->metaObject()->indexOfSignal("windowClosed()") >= 0)
        connect(screen, SIGNAL(windowClosed()), this, SIGNAL(windowClosed()), Qt::UniqueConnection);
    else
        connect(screen, &QObject::destroyed, this,
                &Vtl15CwvMeasurementsPreviewReportUser::windowClosed, Qt::UniqueConnection);
}

void Vtl15CwvMeasurementsPreviewReportUser::saveCsv(
    QWidget* parent, const std::shared_ptr<ReportsUserGeneratorGui>& generator)
{
    if (!generator)
        return;
    auto* window = new Vtl15CwiReportUser(parent);
    m_statuses.watchReport(window);
    window->setGenerator(generator, Vtl15CwiReportUser::ReportKind_Measurements);
    // An empty result brings up no message. Any other result is taken as the path that failed and
    // is shown with the platform's separators: C:/data/a.csv reads C:\data\a.csv on Windows.
    const QString failed = generator->saveReport(FileDialogType_SaveCsv);
    if (!failed.isEmpty())
        showSaveFailureMessage(
            parent, QStringLiteral("reportNotSavedMessage"), tr("Save"),
            tr("The report could not be saved as %1.").arg(QDir::toNativeSeparators(failed)),
            QString());
    // The save has finished; the hidden window is not needed any more.
    window->deleteLater();
}

} // namespace Vtl15
