/*
 * Moves recording settings between the application and the connected analyzer as chains of queued
 * tasks, where the completion of one step starts the next. The public calls make their checks,
 * hand the first tasks to queue and return; slotTaskCompleted then picks the next step by the type
 * of the finished operation. A full send runs through date-time read, card format, settings write
 * and reference read; a single-point send begins with the removal of the point in place of the
 * first two. m_sendRequested, m_selectedPoint and the pending tasks carry the state between steps,
 * and operationCompleted reports the outcome.
 */
#include "RemoteSettingsSynchronizer.h"

#include "RemoteSettingsServices.h"

#include "AnalyzerUnitChecks.h"
#include "FirmwareCapabilities.h"
#include "Vtl15MeasureType.h"

#include "GetDateTimeTelegram.h"
#include "ReadRemoteSettingsTelegram.h"
#include "ReadSettingsTelegram.h"
#include "UnitAnalyzerQueries.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CmdRemoveConfig.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15CmoiPointRemove.h"
#include "Vtl15CmotDiskFormat.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CpsMemory.h"
#include "Vtl15IagTaskCommander.h"
#include "Vtl15IagTaskRecipient.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15ImgAnalyzerFeatures.h"
#include "Vtl15ImgModuleDescription.h"
#include "Vtl15IpsAnalyzerCapabilities.h"
#include "WriteSelectedSettingsTelegram.h"
#include "WriteSettingsTelegram.h"

#include <QtCore/QDebug>

#include <cmath>

namespace Vtl {

using namespace Vtl15;

namespace {

using Features = Vtl15ImgAnalyzerFeatures;

constexpr int kRecording = 2;
constexpr int kAverageSource = 130;
constexpr int kThresholdType = 2;
constexpr int kThresholdUnit = 254;
constexpr quint8 kStartAtTime = 3;

// Analyzer types whose firmware must reach the signed active power before a send.
bool needsSignedActivePower(int type)
{
    // The middle test takes in every enumerator valued from AnalyzerType_R35 to AnalyzerType_R82,
    // so the result depends on the numeric order of that enumeration.
    return type == AnalyzerType_R18 || type == AnalyzerType_R18p
        || (type >= AnalyzerType_R35 && type <= AnalyzerType_R82) || type == AnalyzerType_HqzR57;
}

// Analyzer types that keep only a split of their whole memory card between the points: a
// split with a free part is refused by the analyzer.
bool needsWholeCardSplit(int type)
{
    return type == AnalyzerType_R26;
}

// Whether the shares give out the whole card, in the tenths of a percent the analyzer keeps.
bool isWholeCardSplit(const Vtl15CpsMemory& memory)
{
    constexpr long kWholeCardTenths = 1000;
    long tenths = 0;
    // Each share is rounded to a tenth of a percent before it is added, which keeps floating-point
    // residue out of the comparison. Shares of 33.3, 33.3 and 33.4 with the rest at 0 give 333 +
    // 333 + 334 = 1000 and pass; three shares of 33.3 give 999 and fail.
    for (const Vtl15CmgMeasurementPointNumber& point : Vtl15CmgMeasurementPointNumber::all())
        tenths += std::lround(memory.size(point) * 10.0);
    return tenths == kWholeCardTenths;
}

// Null when no module accepts the unit's medium, so callers test the result before they use it.
const Vtl15ImgModuleDescription* acceptingDescription(const Vtl15CmgAnalyzerUnit& unit)
{
    const Vtl15IcgMainModule* module =
        Vtl15CagModuleFactory::instance()->moduleAcceptingAnalyzer(unit.medium());
    return module ? module->moduleDescription() : nullptr;
}

// Passes on the null of a missing module; receive then leaves out its Linux meter test.
const Features* featuresOf(const Vtl15CmgAnalyzerUnit& unit)
{
    const Vtl15ImgModuleDescription* description = acceptingDescription(unit);
    return description ? description->analyzerSpecs() : nullptr;
}

// Leads from the analyzer the settings were made for to its catalogue name, the form that
// checkBeforeSend compares with the module name of the connected unit.
QString moduleNameOf(const Vtl15CpsGeneral& general)
{
    return Vtl15CmgModelCatalogue::instance().moduleName(general.analyzer());
}

} // namespace

RemoteSettingsSynchronizer::RemoteSettingsSynchronizer(RemoteSettingsServices* services,
                                                       Vtl15IagTaskRecipient* admiral,
                                                       QObject* connectionSource, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_admiral(admiral)
{
    // The cast looks for the QObject side of the recipient; without one no connection is made, and
    // a chain advances only if slotTaskCompleted is called directly. The signal is looked up by
    // its text at run time, so the namespace-qualified spelling has to match its declaration.
    if (auto* source = dynamic_cast<QObject*>(admiral))
        connect(source, SIGNAL(signalTaskCompleted(Vtl15::Vtl15CmgTask)), this,
                SLOT(slotTaskCompleted(Vtl15::Vtl15CmgTask)));
    if (connectionSource)
        connect(connectionSource, SIGNAL(signalConnectionChanged(bool)), this,
                SLOT(slotConnectionChanged(bool)));
}

RemoteSettingsSynchronizer*
RemoteSettingsSynchronizer::createForProgram(RemoteSettingsServices* services, QObject* parent)
{
    Vtl15CagTaskAdmiral* admiral = Vtl15CagTaskAdmiral::instance();
    QObject* transfer = admiral->transferCommander();
    // A commander without this signal counts as no source, because the text-based connect in the
    // constructor would fail at run time. The source is looked up once: if no transfer commander
    // is installed yet, this synchronizer does not follow connection changes later either.
    if (transfer != nullptr
        && transfer->metaObject()->indexOfSignal("signalConnectionChanged(bool)") < 0)
        transfer = nullptr;
    return new RemoteSettingsSynchronizer(services, admiral, transfer, parent);
}

bool RemoteSettingsSynchronizer::connectionTest()
{
    if (m_services->presentUnit().isValid())
        return true;
    m_services->showConnectionWizard();
    // The wizard is modal, so the unit is asked for anew once it closes; leaving it without a
    // connection gives false.
    return m_services->presentUnit().isValid();
}

void RemoteSettingsSynchronizer::clearPending()
{
    // A forgotten task may still complete, but slotTaskCompleted then no longer recognizes it and
    // starts no further step.
    m_pendingTasks.clear();
}

void RemoteSettingsSynchronizer::queue(const QList<const Vtl15Imo*>& operations)
{
    // Fetched once, so that all tasks of this call address the same unit.
    const Vtl15CmgAnalyzerUnit unit = m_services->presentUnit();
    QList<Vtl15CmgTask> tasks;
    for (const Vtl15Imo* operation : operations)
        tasks.append(Vtl15CmgTask(unit, *operation));
    // Every task is remembered before the first is queued: its completion cannot come first.
    m_pendingTasks.clear();
    for (const Vtl15CmgTask& task : tasks)
        m_pendingTasks.remember(task);
    for (const Vtl15CmgTask& task : tasks)
        m_admiral->queueTask(task);
}

bool RemoteSettingsSynchronizer::readRemoteSettings()
{
    // False means here that the reference copy is already loaded, not that something failed;
    // nothing is queued.
    if (m_services->settings(1).isLoaded())
        return false;
    if (!connectionTest())
        return false;
    m_services->setReadingFromAnalyzer(true);
    const ReadRemoteSettingsTelegram read;
    queue({&read});
    return true;
}

bool RemoteSettingsSynchronizer::receive()
{
    if (!connectionTest())
        return false;
    const Vtl15CmgAnalyzerUnit unit = m_services->presentUnit();
    const Features* features = featuresOf(unit);
    // This refusal shows no message, unlike the update check that follows.
    if (features && features->isLinuxMeter())
        return false;
    if (unitNeedsUpdate(unit) || !AnalyzerUnitChecks::isPresentAnalyzerSupported(unit)) {
        m_services->showMessage(Message_AnalyzerNeedsUpdate);
        return false;
    }
    // The question is put only when there are unsaved edits that the received settings would
    // overwrite.
    if (m_services->hasUnsavedChanges()
        && m_services->showMessage(Message_ConfirmSettingsOverwrite)
            != RemoteSettingsServices::kConfirmed)
        return false;
    m_services->setReadingFromAnalyzer(true);
    clearPending();
    // There are three answers: true reads the clock and then the settings, false reads the
    // settings alone, and no value means that the capabilities are unknown, so nothing is queued.
    const std::optional<bool> online = m_services->allowsOnlineWork();
    if (!online.has_value()) {
        qWarning() << "capabilites for present unit not available";
        return false;
    }
    const GetDateTimeTelegram dateTime;
    const ReadSettingsTelegram read;
    if (*online)
        queue({&dateTime, &read});
    else
        queue({&read});
    return true;
}

bool RemoteSettingsSynchronizer::send()
{
    if (!connectionTest())
        return false;
    if (!checkBeforeSend(Vtl15CmgMeasurementPointNumber::all()))
        return false;
    // Refused before the card is formatted or a point written: the analyzer stays as it is.
    const Vtl15ImgModuleDescription* description = acceptingDescription(m_services->presentUnit());
    // Only the types named by needsWholeCardSplit are held to this. For them, shares of 60 and 30
    // percent add up to 900 tenths and end the send before the user is asked to confirm it.
    if (description && needsWholeCardSplit(description->analyzerType())
        && !isWholeCardSplit(m_services->settings(0).memory())) {
        m_services->showMessage(Message_MemoryNotWhollyAllocated);
        return false;
    }
    if (m_services->showMessage(Message_ConfirmSettingsWrite) != RemoteSettingsServices::kConfirmed)
        return false;
    m_services->setReadingFromAnalyzer(true);
    // Set before the read is queued: a receive reads the date-time too, and slotTaskCompleted
    // tells the two apart by this flag alone.
    m_sendRequested = true;
    m_busy = true;
    const GetDateTimeTelegram dateTime;
    queue({&dateTime});
    return true;
}

bool RemoteSettingsSynchronizer::sendSelected(const Vtl15CmgMeasurementPointNumber& point)
{
    if (!connectionTest())
        return false;
    if (!checkBeforeSend({point}))
        return false;
    if (m_services->showMessage(Message_ConfirmSelectedSettingsWrite)
        != RemoteSettingsServices::kConfirmed)
        return false;
    // Kept for the second step: slotTaskCompleted builds the write once the removal has completed
    // and takes the point from here.
    m_selectedPoint = point;
    m_services->setReadingFromAnalyzer(true);
    Vtl15CmdRemoveConfig config;
    // The removal carries the EN 50160 flag of the locally edited point, not one read from the
    // analyzer.
    config.setPoint(point, m_services->settings(0).measurementPoint(point).general().isEn50160());
    const Vtl15CmoiPointRemove remove(config);
    queue({&remove});
    return true;
}

// Runs its steps in a fixed order and leaves at the first that fails, so the user sees at most one
// message. It touches neither the pending tasks nor the send flags, so a refused send leaves a
// running chain as it was.
bool RemoteSettingsSynchronizer::checkBeforeSend(
    const QList<Vtl15CmgMeasurementPointNumber>& points)
{
    const Vtl15CmgAnalyzerUnit unit = m_services->presentUnit();
    const bool valid = unit.isValid();
    const Vtl15Imd& descriptor = unit.medium();
    const QString firmware = descriptor.firmwareVersion();
    const Vtl15ImgModuleDescription* description = acceptingDescription(unit);
    const Features* features = description ? description->analyzerSpecs() : nullptr;
    // The model, probe, transient and firmware feature steps read the current measurement point;
    // the list of points matters only to the start time step.
    const Vtl15CpsMeasurementPoint& current = m_services->settings(0).currentMeasurementPoint();
    const Vtl15CpsGeneral& general = current.general();
    const quint8 clamps = general.clampsType();
    const quint8 averaging = general.averagingTime(0);
    // Also false when the model has no transient settings, so that an event ticked for it has no
    // influence on the steps below.
    const bool transients = features && features->hasTransientSettings()
        && current.event().isEventChecked(Vtl15::MTVoltageTransient);
    const double threshold =
        current.event().eventThreshold(Vtl15::MTVoltageTransient, kThresholdType, kThresholdUnit);

    // 1. A link that works offline (a card) takes no settings.
    const std::optional<bool> online = m_services->allowsOnlineWork();
    // Refuses without a message. Only a definite false stops the send here; an unknown answer
    // passes on to the next steps.
    if (valid && online.has_value() && !*online)
        return false;
    // 2. The settings are meant for the connected model.
    if (moduleNameOf(general) != descriptor.module()) {
        m_services->showMessage(Message_SettingsInvalidAnalyzer);
        return false;
    }
    // Returns false so that a firmware step can show the message and leave in one statement.
    const auto needsUpdateMessage = [this] {
        m_services->showMessage(Message_AnalyzerNeedsUpdate);
        return false;
    };
    // 3. The firmware supports the model fully and, where the model needs it, the signed power.
    if (valid) {
        const int type =
            description ? description->analyzerType() : Vtl15ImgModuleDescription::kNoAnalyzerType;
        if (unitNeedsUpdate(unit) || type > Vtl15ImgModuleDescription::kNoAnalyzerType)
            return needsUpdateMessage();
        if (features && needsSignedActivePower(type)
            && !Features::isFirmwareReached(firmware, features->minFirmwareSignedActivePower()))
            return needsUpdateMessage();
    }
    // 4. The model's minimum firmware, with the access code.
    if (!AnalyzerUnitChecks::isPresentAnalyzerSupported(unit))
        return needsUpdateMessage();
    // 5. A scheduled start lies not before the analyzer's clock.
    const qint64 now =
        qint64(Vtl15CmtDateTime::fromQDateTime(m_services->analyzerDateTime()).nanoseconds());
    for (const Vtl15CmgMeasurementPointNumber& number : points) {
        const Vtl15CpsMeasurementPoint& point = m_services->settings(0).measurementPoint(number);
        // Only the first period of points that start at a set time is examined. The comparison is
        // strict: with the analyzer's clock at 12:00:00, a start at 11:59:59 is refused and one at
        // 12:00:00 passes.
        if (point.additional().startMode() != kStartAtTime)
            continue;
        const Vtl15CpsSinglePeriod& first = point.periods().period(1);
        if (first.isStartEnabled()
            && qint64(Vtl15CmtDateTime::fromQDateTime(first.startDateTime().value()).nanoseconds())
                < now) {
            m_services->showMessage(Message_InvalidSchedulerTime);
            return false;
        }
    }
    // 6. and 7. Hardware: automatic probes, low transient thresholds.
    const bool lowThresholdOk = AnalyzerUnitChecks::isTransientThresholdSupported(unit, threshold);
    // When the probe type and a transient threshold in use are both unsupported, one combined
    // message names both. If transients are not in use or the threshold is accepted, only the
    // probes are named.
    if (!AnalyzerUnitChecks::isClampsTypeSupportedByHardware(unit, clamps)) {
        m_services->showMessage(!transients || lowThresholdOk
                                    ? Message_NoAutomaticProbes
                                    : Message_NoAutomaticProbesNoLowTransients);
        return false;
    }
    if (transients && !lowThresholdOk) {
        m_services->showMessage(Message_NoLowTransients);
        return false;
    }
    // 8. Firmware features of the settings.
    if (features) {
        const bool waveShape = current.event().isEventChecked(Vtl15::MTWaveShape);
        const bool phaseJump = current.event().isEventChecked(Vtl15::MTPhaseJump);
        const bool tdd =
            current.aggregate().isCheckedForSource(MeasureType(Vtl15::MTTDD), kAverageSource);
        // The terms in inner parentheses tie a firmware demand to the setting that needs it: with
        // TDD unticked, for instance, extended aggregation is not required. The remaining terms
        // are tested whatever the settings, and a single failing term is enough for the message.
        if (!AnalyzerUnitChecks::isFirmwareUpToDate(unit)
            || (general.isNormFrequencyInterval()
                && !AnalyzerUnitChecks::isExtendedNormSupported(unit))
            || (general.isNormIeee519() && !AnalyzerUnitChecks::isIeee519Supported(unit))
            || (tdd && !AnalyzerUnitChecks::isExtendedAggregationSupported(unit))
            || !AnalyzerUnitChecks::isClampsTypeSupportedByFirmware(unit, clamps)
            || !AnalyzerUnitChecks::isTimeplotSupported(unit)
            || !AnalyzerUnitChecks::isSettingsRevisionSupported(unit)
            || !AnalyzerUnitChecks::isAveragingEventsSupported(unit, averaging, waveShape,
                                                               phaseJump))
            return needsUpdateMessage();
    }
    // 9. Not while the analyzer records.
    if (valid && m_services->recordingState() == kRecording) {
        m_services->showMessage(Message_SettingsWhileRecording);
        return false;
    }
    return true;
}

void RemoteSettingsSynchronizer::slotConnectionChanged(bool isConnected)
{
    // After a lost link the completion that would clear the flag may not come. A new connection
    // leaves the flag alone.
    if (!isConnected)
        m_busy = false;
}

void RemoteSettingsSynchronizer::fail(const Vtl15CmgTask& task, Status status)
{
    Q_UNUSED(task)
    // A failed exchange leaves nothing waiting: a later receive's date-time read must not start
    // the format-and-write chain of this send.
    m_sendRequested = false;
    m_busy = false;
    // Other failures get no dialog here; they are reported through operationCompleted alone.
    if (status == Status_OperationError)
        m_services->showMessage(Message_SettingsWriteFailed);
    emit operationCompleted(Operation_Failed, false);
}

void RemoteSettingsSynchronizer::slotTaskCompleted(Vtl15CmgTask task)
{
    const Vtl15Imo* operation = task.operation();
    if (operation == nullptr)
        return;
    // The admiral relays the completions of tasks queued by others too, so only remembered tasks
    // may advance a chain.
    if (!m_pendingTasks.take(task))
        return;

    const Status status = operation->status();
    const Vtl15Imo::Operation type = operation->type();
    // A read that fails on norm files alone still counts as received: it goes on to the switch,
    // reports success and shows the missing norm settings. The same status on a write is an
    // ordinary failure.
    const bool normFileRead = status == Status_Analyzer_NormFileError
        && (type == Vtl15Imo::Operation_SettingsRead
            || type == Vtl15Imo::Operation_SettingsReadRemote);
    if (status != Status_Ok) {
        qWarning() << "Failure to processTask. Status: " << statusToString(status);
        m_services->setReadingFromAnalyzer(false);
        if (!normFileRead) {
            fail(task, status);
            return;
        }
    }

    switch (type) {
    case Vtl15Imo::Operation_SettingsRead:
        m_services->setReadingFromAnalyzer(false);
        m_services->restoreOverrideCursor();
        // Listeners hear of the new settings before a dialog opens, so they do not wait for the
        // user to close it.
        emit operationCompleted(Operation_SettingsReceived, true);
        if (normFileRead)
            m_services->showMissingNormSettings(task.unit());
        else
            m_services->showMessage(Message_SettingsReadCompleted);
        break;
    case Vtl15Imo::Operation_SettingsReadRemote:
        m_services->setReadingFromAnalyzer(false);
        emit operationCompleted(Operation_RemoteSettingsReceived, true);
        if (normFileRead)
            m_services->showMissingNormSettings(task.unit());
        // The tabs follow the reference copy, so they are chosen again only after it has arrived,
        // whether it was requested alone or as the end of a send.
        m_services->updateLiveModeTabs();
        break;
    case Vtl15Imo::Operation_SettingsWrite:
    case Vtl15Imo::Operation_SettingsWriteSelected:
        // The send is reported as done already here. The reference read queued together with the
        // write is still to come; it completes as Operation_SettingsReadRemote and clears the
        // reading flag that the send has set.
        m_busy = false;
        m_services->refreshLiveMode();
        m_services->restoreOverrideCursor();
        emit operationCompleted(Operation_SettingsSent, true);
        if (m_services->askStartRecording())
            m_services->showStatusScreen();
        break;
    case Vtl15Imo::Operation_DateTimeGet:
        // Without a waiting send this read belongs to a receive, whose settings read is already
        // queued, so there is nothing to start. Clearing the flag first lets one request start one
        // format only.
        if (m_sendRequested) {
            m_sendRequested = false;
            m_services->setReadingFromAnalyzer(true);
            // The format runs alone: its failure ends the send before anything is written.
            const Vtl15CmotDiskFormat format(false);
            queue({&format});
        }
        break;
    case Vtl15Imo::Operation_DiskFormat: {
        // Reached only after a successful format, since other statuses have returned above. The
        // read behind the write brings the reference copy in line with what the analyzer now
        // holds.
        const WriteSettingsTelegram write;
        const ReadRemoteSettingsTelegram read;
        queue({&write, &read});
        break;
    }
    case Vtl15Imo::Operation_PointRemove: {
        // The write must wait for the completed removal; m_selectedPoint still names the point
        // given to sendSelected.
        const WriteSelectedSettingsTelegram write(m_selectedPoint);
        const ReadRemoteSettingsTelegram read;
        queue({&write, &read});
        m_busy = true;
        break;
    }
    default: break;
    }
}

} // namespace Vtl
