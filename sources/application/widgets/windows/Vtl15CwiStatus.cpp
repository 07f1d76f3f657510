/*
 * Keeps the status form current and turns the user's clicks into analyzer commands. A timer queues
 * date, disk-size and status tasks, and the admiral's completion signal brings the finished ones
 * back to three slots. Disk results are stored in the edited document; a status result updates the
 * active point in both documents and ends in refreshStatus, which redraws the form. Start, Stop
 * and a new point are written into the edited document before their control task is queued. Three
 * flags shared by these paths decide when the point selector is refilled or locked, and showEvent
 * resets them.
 */
#include "Vtl15CwiStatus.h"

#include "GetDateTimeTelegram.h"
#include "ModelFacts.h"
#include "NormFilesMessage.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15CegByteSizeFormatter.h"
#include "Vtl15CenNormStreamer.h"
#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15CmotAnalyzerControl.h"
#include "Vtl15CmotAnalyzerStatus.h"
#include "Vtl15CmotDiskSize.h"
#include "Vtl15Cpc.h"
#include "Vtl15Cpl.h"
#include "Vtl15CplStatusData.h"
#include "Vtl15Cps.h"
#include "Vtl15CwgComboBox.h"
#include "Vtl15IclUsage.h"
#include "Vtl15IdgMessages.h"
#include "Vtl15ImgDirTreeLayout.h"
#include "Vtl15ImtcCapabilities.h"

#include <QtCore/QDebug>
#include <QtCore/QSignalBlocker>
#include <QtCore/QStringList>
#include <QtCore/QTimerEvent>
#include <QtGui/QKeySequence>
#include <QtGui/QPixmap>
#include <QtGui/QShowEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QToolButton>

#include <array>

namespace Vtl15 {

namespace {

using Field = Vtl15CplStatusData::Field;

// The one state treated as a running recording; any other value is shown as stopped.
constexpr int kRecordingState = Vtl15CplStatusData::AnalyzerState_InProgress;
// Sizes below this count as no allocation when a full analyzer refuses a command: 0.05 leads to
// the no-allocation message, 0.5 to the no-space-left one.
constexpr double kNoAllocationShare = 0.1;
constexpr int kUsedBytesDecimals = 2;

// The norm check's mode for the start of a recording.
constexpr quint8 kNormCheckRecordingStart = 0;

// The text is only marked for translation here and translated in showState, so the table need not
// change with the language. A null pixmap stands for an empty icon cell.
struct StateRow
{
    const char* text;
    const char* pixmap;
};

// The state cell by code: 0 disconnected, 1 recording, 2 stopped, 3 a reduced model.
const std::array<StateRow, 4> kStates = {
    {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CwiStatus", "Disconnected"),
      ":/pixmaps/qssimages/general/icon_disconnect.png"},
     {QT_TRANSLATE_NOOP("Vtl15::Vtl15CwiStatus", "Recording running"),
      ":/pixmaps/qssimages/general/icon_registration_status_inprogres.png"},
     {QT_TRANSLATE_NOOP("Vtl15::Vtl15CwiStatus", "Recording stopped"),
      ":/pixmaps/qssimages/general/icon_registration_status_stopped.png"},
     {QT_TRANSLATE_NOOP("Vtl15::Vtl15CwiStatus", "---"), nullptr}}};

bool isReducedModel(const QString& meterName)
{
    // The Linux meters report no live status: the window shows them without values.
    return isLinuxMeterModel(meterName);
}

// Asked anew on each call and not kept, so a change of unit takes effect with the next caller.
Vtl15CmgAnalyzerUnit presentUnit()
{
    return Vtl15CagUnitsTransfer::instance()->presentUnit();
}

Vtl15Cps& document(int source)
{
    return Vtl15CagPresenterSettings::instance()->settings(source);
}

// Receives the commands and the chosen point, and also holds the memory usage taken from disk-size
// results.
Vtl15Cps& editedDocument()
{
    return document(Vtl15CagPresenterSettings::SettingsSource_Local);
}

// Supplies the point names for the selector and the point and norm settings checked before a
// start.
Vtl15Cps& analyzerDocument()
{
    return document(Vtl15CagPresenterSettings::SettingsSource_Remote);
}

// Can be null, and both callers test for it: limitPointSelector logs and returns, while slotStart
// skips the norm check and still sends the command.
const Vtl15ImgDirTreeLayout* presentDirTree()
{
    return Vtl15CcgMainModuleUtilities::dirTreeSpecs(presentUnit().medium().module());
}

// Without a valid unit the operation is dropped with no log entry, so no completion signal follows
// for it.
void queueForPresentUnit(const Vtl15Imo& operation)
{
    if (!presentUnit().isValid())
        return;
    Vtl15CagTaskAdmiral::instance()->queueTask(Vtl15CmgTask(presentUnit(), operation));
}

} // namespace

Vtl15CwiStatus::Vtl15CwiStatus(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    // Creates the widgets, so it has to come before the connections below, which use them.
    m_form.setupUi(this);
    // The form's pictures of the two icon cells only stand in for the designer: an empty text
    // does not clear them, so they are cleared here. The state icon comes with the first refresh;
    // the point number has none.
    m_form.label_17->clear();
    m_form.label_19->clear();
    connect(m_form.toolButton_start, &QToolButton::clicked, this, &Vtl15CwiStatus::slotStart);
    connect(m_form.toolButton_stop, &QToolButton::clicked, this, &Vtl15CwiStatus::slotStop);
    connect(m_form.toolButton_close, &QToolButton::clicked, this, &Vtl15CwiStatus::slotClose);
    // activated is emitted only when the user picks an entry. Refilling the selector or setting
    // its index from code therefore does not send a point change to the analyzer.
    connect(m_form.comboBox, qOverload<int>(&QComboBox::activated), this,
            &Vtl15CwiStatus::slotPointChanged);

    Vtl15CagTaskAdmiral* admiral = Vtl15CagTaskAdmiral::instance();
    // The connection signals belong to the transfer commander class. If the cast gives null, these
    // two connections are skipped and the rest of the setup goes on. slotConnectionChanged has two
    // overloads, so each connection names the one it wants.
    if (auto* commander =
            qobject_cast<Vtl15CagTaskCommanderTransfer*>(admiral->transferCommander())) {
        connect(commander, &Vtl15CagTaskCommanderTransfer::signalConnectionLost, this,
                qOverload<Vtl15::Status>(&Vtl15CwiStatus::slotConnectionChanged));
        connect(commander, &Vtl15CagTaskCommanderTransfer::signalConnectionChanged, this,
                qOverload<bool>(&Vtl15CwiStatus::slotConnectionChanged));
    }
    // Every finished task reaches the three slots in this order.
    connect(admiral, &Vtl15CagTaskAdmiral::signalTaskCompleted, this,
            &Vtl15CwiStatus::slotTaskCompleted);
    connect(admiral, &Vtl15CagTaskAdmiral::signalTaskCompleted, this,
            &Vtl15CwiStatus::slotDataCollected);
    connect(admiral, &Vtl15CagTaskAdmiral::signalTaskCompleted, this,
            &Vtl15CwiStatus::slotControlCompleted);

    // Runs for the whole life of the window, hidden or not; timerEvent decides whether a tick does
    // anything. A coarse timer may be off by about 5 percent, so a tick comes after roughly 950 to
    // 1050 ms.
    startTimer(kPollIntervalMs, Qt::CoarseTimer);
    m_form.toolButton_close->setShortcut(QKeySequence(Qt::Key_Escape));
    setHelpPage(QStringLiteral("qthelp://oqt/doc/html/analyzer_status.html"));
}

void Vtl15CwiStatus::timerEvent(QTimerEvent* event)
{
    Q_UNUSED(event)
    if (presentUnit().medium().isValid() && isVisible())
        queueStatusRequests();
}

// Called by the timer, by showEvent and after each start or stop command, so the form need not
// wait for the next tick in the last two cases.
void Vtl15CwiStatus::queueStatusRequests()
{
    // The admiral refuses tasks of a unit that is not connected; they are not built at all.
    if (!presentUnit().isValid())
        return;
    queueForPresentUnit(GetDateTimeTelegram());
    queueForPresentUnit(Vtl15CmotDiskSize(true));
    // Queued after the disk query because only its result makes slotDataCollected redraw the form;
    // the disk result merely updates the memory figures that the redraw reads.
    queueForPresentUnit(Vtl15CmotAnalyzerStatus());
}

// Redraws the form from values already held by the status presenter and the edited document; it
// queues no task. The branch for a connected full model fills in values, the other one resets the
// form to dashes. The enabled state of the selector is settled last, after both branches.
void Vtl15CwiStatus::refreshStatus()
{
    const bool connected = presentUnit().isValid();
    bool selectorEnabled = connected && !m_awaitingStatus;

    // The captions are put back to their plain text on each pass because a suffix is appended to
    // them further down. Without this a suffix "x" would give "STARTx" on the first refresh and
    // "STARTxx" on the second.
    m_form.label_24->setText(tr("START"));
    m_form.label_26->setText(tr("STOP"));
    m_form.label_28->setText(tr("TIME"));
    m_form.label_20->setText(tr("Memory available for\nConfiguration No."));

    const QString meterName = m_analyzerStatus.statusText(Vtl15CplStatusData::Field_MeterName);
    const bool full = connected && !isReducedModel(meterName);
    if (full) {
        enableRecordingButtons(true);
        // The point can't be changed during a recording, so the selector is locked here and its
        // list is left as it is.
        if (m_analyzerStatus.presentRecordingState() == kRecordingState) {
            showState(1);
            selectorEnabled = false;
        } else {
            showState(2);
            // Refilling also moves the selection back to the analyzer's current point, so it is
            // skipped while a choice of the user is still pending.
            fillPointSelector(m_pointChangePending);
        }

        const auto text = [this](Field key) { return m_analyzerStatus.statusText(key); };
        m_form.label_9->setText(meterName);
        m_form.label_10->setText(text(Vtl15CplStatusData::Field_SerialNumber));
        m_form.label_11->setText(text(Vtl15CplStatusData::Field_Latitude));
        m_form.label_12->setText(text(Vtl15CplStatusData::Field_Longitude));
        m_form.label_14->setText(text(Vtl15CplStatusData::Field_Temperature));
        m_form.label_chargingState->setText(text(Vtl15CplStatusData::Field_Battery));
        m_form.label_16->setText(text(Vtl15CplStatusData::Field_PowerSource));
        m_form.label_softwareVersion->setText(text(Vtl15CplStatusData::Field_FirmwareVersion));
        m_form.label_36->setText(text(Vtl15CplStatusData::Field_HardwareVersion));

        // Point indexes start at zero while the display counts from one: index 0 is shown as
        // configuration 1.
        const Vtl15CmgMeasurementPointNumber point = m_analyzerStatus.currentPoint();
        m_form.label_30->setText(QStringLiteral("%1").arg(point.index() + 1));
        // The caption names the configuration whose memory the value gives.
        m_form.label_20->setText(
            tr("Memory available for\nConfiguration No. %1").arg(point.index() + 1));

        // The free memory comes from the analyzer status, but the used bytes come from the last
        // disk-size result stored by slotDataCollected, so the two halves of this text can be of
        // different age.
        const quint64 used = quint64(editedDocument().memory().usedBytes(point));
        m_form.label_memoryAvailableForMeasurementPoint->setText(
            text(Vtl15CplStatusData::Field_FreeMemory)
            + tr(" (%1 used)")
                  .arg(QStringLiteral("%1%2").arg(
                      Vtl15CegByteSizeFormatter::number(used, kUsedBytesDecimals),
                      Vtl15CegByteSizeFormatter::unit(used))));
        m_form.label_23->setText(text(Vtl15CplStatusData::Field_EventCount));

        // Appended to the current caption text, which is why the captions were reset at the top.
        const QString suffix = text(Vtl15CplStatusData::Field_Reserved15);
        for (QLabel* caption : {m_form.label_24, m_form.label_26, m_form.label_28})
            caption->setText(caption->text() + suffix);

        // A field the adapter stored without a value shows "---"; an absent one "Not available".
        const std::array<std::pair<QLabel*, Field>, 4> recording = {
            {{m_form.label_25, Vtl15CplStatusData::Field_RecordingBegin},
             {m_form.label_27, Vtl15CplStatusData::Field_RecordingEnd},
             {m_form.label_29, Vtl15CplStatusData::Field_RecordingTime},
             {m_form.label_32, Vtl15CplStatusData::Field_RecordingTimeLeft}}};
        for (const auto& row : recording) {
            const QString value = text(row.second);
            row.first->setText(value.isEmpty() ? QStringLiteral("---") : value);
        }
    } else {
        // Both flags return to their starting values, so after a reconnection the list is filled
        // again and the selector stays locked until a status result arrives.
        m_pointListFilled = false;
        m_awaitingStatus = true;
        showState(isReducedModel(meterName) ? 3 : 0);
        enableRecordingButtons(false);
        m_form.comboBox->clear();
        for (QLabel* value : {m_form.label_9, m_form.label_10, m_form.label_11, m_form.label_12,
                              m_form.label_14, m_form.label_chargingState, m_form.label_16,
                              m_form.label_32, m_form.label_softwareVersion, m_form.label_36,
                              m_form.label_30, m_form.label_memoryAvailableForMeasurementPoint,
                              m_form.label_23, m_form.label_25, m_form.label_27, m_form.label_29})
            value->setText(QStringLiteral("---"));
    }

    // From here on the steps may only take rights away, so their order matters: this line can
    // enable the selector, and the two rules after it can disable it again.
    m_form.comboBox->setEnabled(selectorEnabled);
    // fillPointSelector has applied this limit already, but the line above may have enabled the
    // selector again.
    limitPointSelector();
    // Comes last so that it overrides enableRecordingButtons as well: no start, stop or second
    // point change can be clicked until the pending one has completed.
    if (m_pointChangePending) {
        m_form.comboBox->setEnabled(false);
        m_form.toolButton_start->setEnabled(false);
        m_form.toolButton_stop->setEnabled(false);
    }
}

// Lets through at most one button. With allowed true, a running recording enables Stop and any
// other state enables Start; with allowed false both are off.
void Vtl15CwiStatus::enableRecordingButtons(bool allowed)
{
    const bool recording = m_analyzerStatus.presentRecordingState() == kRecordingState;
    m_form.toolButton_start->setEnabled(allowed && !recording);
    m_form.toolButton_stop->setEnabled(allowed && recording);
}

// Rebuilds the list from the names in the analyzer's document and selects the point reported by
// the status. Callers pass their reason for leaving the list alone as skip.
void Vtl15CwiStatus::fillPointSelector(bool skip)
{
    if (skip)
        return;
    const Vtl15Cps& analyzer = analyzerDocument();
    Vtl15CwgComboBox* selector = m_form.comboBox;
    // Painting is held back while the list is empty or half filled, which avoids flicker; it must
    // be switched on again at the end or the selector would stay frozen.
    selector->setUpdatesEnabled(false);
    {
        const QSignalBlocker blocker(selector);
        selector->clear();
        int i = 1;
        for (const Vtl15CmgMeasurementPointNumber& point : Vtl15CmgMeasurementPointNumber::all()) {
            selector->addItem(QStringLiteral("%1. %2").arg(i).arg(
                analyzer.measurementPoint(point).additional().pointName()));
            ++i;
        }
        // An entry's position is used as the point index, here and in slotPointChanged, so the
        // entries must be added in index order.
        selector->setCurrentIndex(m_analyzerStatus.currentPoint().index());
    }
    selector->setUpdatesEnabled(true);
    limitPointSelector();
}

// Only ever disables the selector, so it has to run after any code that enables it. Without a
// valid unit or a layout the selector keeps its state.
void Vtl15CwiStatus::limitPointSelector()
{
    if (!presentUnit().isValid())
        return;
    const Vtl15ImgDirTreeLayout* layout = presentDirTree();
    if (!layout) {
        qWarning() << "unable to obtain dir tree specs";
        return;
    }
    // With one point or none there is nothing to choose; two points leave the selector as it was.
    if (layout->measurementPoints().size() <= 1)
        m_form.comboBox->setEnabled(false);
}

// A code outside the table is ignored and the previous state stays on display.
void Vtl15CwiStatus::showState(int code)
{
    if (code < 0 || code >= int(kStates.size()))
        return;
    const StateRow& row = kStates[std::size_t(code)];
    m_form.label_18->setText(tr(row.text));
    // An empty pixmap clears the cell, so the icon of the previous state does not remain beside
    // the new text.
    m_form.label_17->setPixmap(row.pixmap ? QPixmap(QLatin1String(row.pixmap)) : QPixmap());
}

void Vtl15CwiStatus::slotStart(bool bChecked)
{
    Q_UNUSED(bChecked)
    m_form.toolButton_start->setEnabled(false);
    // The norm check applies only to models whose layout has a norm configuration file; the others
    // go straight to the command.
    const Vtl15ImgDirTreeLayout* layout = presentDirTree();
    if (layout && layout->hasNormConfigFile()) {
        Vtl15CagPresenterSettings& documents = *Vtl15CagPresenterSettings::instance();
        const Vtl15CmgMeasurementPointNumber point =
            analyzerDocument().control().measurementPoint();
        // Both conditions must hold for the start to be held back: EN 50160 is enabled at the
        // point in the analyzer's document, and normFileFlag returns true for it. If either is
        // false, control goes on to sendControl.
        if (Vtl15CenNormStreamer::isEn50160EnabledAt(
                point, Vtl15CagPresenterSettings::SettingsSource_Remote, documents)
            && Vtl15CenNormStreamer::normFileFlag(point, true, documents)) {
            // Start stays disabled until the next refresh; nothing is sent.
            showMissingNormFilesMessage({point}, kNormCheckRecordingStart, documents);
            return;
        }
    }
    sendControl(kCommandStart);
}

// The button is disabled at once so that a second click can't queue another stop. A later refresh
// enables whichever button fits the reported state.
void Vtl15CwiStatus::slotStop(bool bChecked)
{
    Q_UNUSED(bChecked)
    m_form.toolButton_stop->setEnabled(false);
    sendControl(kCommandStop);
}

// Serves both buttons. Any command other than stop (1) or start (3) is logged and dropped before
// the document is changed or a task is queued.
void Vtl15CwiStatus::sendControl(int command)
{
    Vtl15CpsControl& control = editedDocument().control();
    if (command != kCommandStop && command != kCommandStart) {
        qWarning() << "invalid value";
        return;
    }
    // The driver reads the command from the edited document, so it is written first.
    control.setAction(command);
    // The first argument is false here and true in slotPointChanged, the only place that passes a
    // chosen point. The second is true for a start and false for a stop.
    queueForPresentUnit(Vtl15CmotAnalyzerControl(false, command == kCommandStart,
                                                 Vtl15CmgMeasurementPointNumber()));
    // Queued behind the command, so its outcome can be shown without waiting for the next tick.
    queueStatusRequests();
}

// Takes the selector position as the point index and, as in sendControl, writes the document
// before queueing the operation.
void Vtl15CwiStatus::slotPointChanged(int iIndex)
{
    const Vtl15CmgMeasurementPointNumber point(iIndex);
    // Has to be set before refreshStatus at the end, which then leaves the user's choice in the
    // selector and locks the controls.
    m_pointChangePending = true;
    editedDocument().control().setMeasurementPoint(point);
    queueForPresentUnit(Vtl15CmotAnalyzerControl(true, false, point));
    refreshStatus();
}

// Sorts finished tasks by operation type. Types not listed here are ignored, since the signal
// reports the tasks of other windows too.
void Vtl15CwiStatus::slotDataCollected(Vtl15CmgTask task)
{
    const Vtl15Imo* operation = task.operation();
    if (!operation)
        return;
    switch (operation->type()) {
    case Vtl15Imo::Operation_AnalyzerControl:
        // slotControlCompleted handles every control result, this one too.
        if (operation->status() == Status_OperationError)
            Vtl15IdgMessages::exec(Message_OperationError);
        return;
    case Vtl15Imo::Operation_DiskSize: {
        const auto* disk = dynamic_cast<const Vtl15CmotDiskSize*>(operation);
        // After a failed query the figures of the last good one stay in the document.
        if (!disk || disk->status() != Status_Ok)
            return;
        Vtl15CpsMemory& memory = editedDocument().memory();
        // Stores a percentage and a byte count for each point. With a block size of 4096, used
        // 4096 is stored as 0 bytes and 0 percent, while used 8192 of size 32768 is stored as 8192
        // bytes and 25 percent.
        for (const Vtl15CmgMeasurementPointNumber& point : disk->points()) {
            const Vtl15CmgPointUsage& usage = disk->pointUsage(point);
            // A single allocated block counts as empty.
            const quint64 used =
                quint64(usage.used()) == disk->blockSize() ? 0 : quint64(usage.used());
            const quint64 size = quint64(usage.size());
            // An empty allocation gives no share rather than a division by zero.
            memory.setUsage(point, size > 0 ? double(used) / double(size) * 100.0 : 0.0);
            memory.setUsedBytes(point, qint64(used));
        }
        return;
    }
    case Vtl15Imo::Operation_AnalyzerStatus: {
        // Results that arrive while the window is hidden are dropped; showEvent asks for fresh
        // ones.
        if (!isVisible())
            return;
        const Status status = operation->status();
        // A dequeued task ends quietly, whereas other failures are logged.
        if (status == Status_Dequeued)
            return;
        if (status != Status_Ok) {
            qWarning().noquote().nospace()
                << "Unable to process task. Status: " << statusToString(status);
            return;
        }
        Vtl15IclUsage* live = Vtl15CagTaskCommanderTransfer::presentLiveController();
        if (!live) {
            qWarning() << "Failure to obtain controller";
            return;
        }
        // The finished operation's own data is not read here. The live controller is asked for the
        // status, and the values are then taken from m_analyzerStatus.
        live->requestAnalyzerStatus();
        const Vtl15CmgMeasurementPointNumber point = m_analyzerStatus.currentPoint();
        // Both documents take over the reported point; slotStart later reads it from the
        // analyzer's document for its norm check.
        analyzerDocument().control().setMeasurementPoint(point);
        editedDocument().control().setMeasurementPoint(point);
        fillPointSelector(m_pointListFilled || m_pointChangePending);
        // Must be cleared before refreshStatus, which reads it; otherwise the selector would stay
        // locked until the next result.
        m_awaitingStatus = false;
        refreshStatus();
        return;
    }
    default: return;
    }
}

// Receives the results of start, stop and point change alike, and turns known refusals into
// messages for the user.
void Vtl15CwiStatus::slotControlCompleted(Vtl15CmgTask task)
{
    const Vtl15Imo* operation = task.operation();
    if (!operation || operation->type() != Vtl15Imo::Operation_AnalyzerControl)
        return;
    const auto* control = dynamic_cast<const Vtl15CmotAnalyzerControl*>(operation);
    if (!control) {
        qWarning() << "Invalid argument type.";
        return;
    }
    // Cleared before the status is looked at, so a failed point change releases the controls too.
    // The release becomes visible with the next refreshStatus.
    m_pointChangePending = false;
    switch (control->status()) {
    case Status_Ok:
        // The status poll queued with the command shows the new state.
        return;
    case Status_Analyzer_AutoProbesDetectionError:
        Vtl15IdgMessages::exec(Message_AutoProbesFailed);
        return;
    case Status_Analyzer_SchedulerTimePassed:
        Vtl15IdgMessages::exec(Message_SchedulerTimeStale);
        return;
    case Status_Analyzer_ResourceFull: {
        // Tells a point that never had room from one that has used its room up, using the size the
        // analyzer's document gives for the current point.
        const double share = analyzerDocument().memory().size(m_analyzerStatus.currentPoint());
        Vtl15IdgMessages::exec(share < kNoAllocationShare ? Message_NoDiskSpaceAllocated
                                                          : Message_NoDiskSpaceLeft);
        return;
    }
    // Status_OperationError also ends up here and is only logged, because slotDataCollected runs
    // earlier for the same task and has already shown its message.
    default:
        qWarning().noquote().nospace()
            << "Error occured. Status: " << statusToString(control->status());
        return;
    }
}

// Reacts only to a successful settings read, as that is when the point names may have changed. If
// the capabilities or a needed live controller are missing, it returns before the list is touched.
void Vtl15CwiStatus::slotTaskCompleted(Vtl15CmgTask task)
{
    const Vtl15Imo* operation = task.operation();
    if (!operation || operation->type() != Vtl15Imo::Operation_SettingsRead
        || operation->status() != Status_Ok)
        return;
    const Vtl15ImtcCapabilities* capabilities =
        Vtl15CagTaskCommanderTransfer::capabilities(task.unit().medium());
    Vtl15IclUsage* live = Vtl15CagTaskCommanderTransfer::presentLiveController();
    if (!capabilities) {
        qWarning() << "capabilites for present unit not available";
        return;
    }
    // A device that does not allow online work needs no live controller: it skips the status
    // request but still gets its point list filled.
    if (capabilities->allowsOnlineWork()) {
        if (!live) {
            qWarning() << "unable to obtain liveMode usage";
            return;
        }
        live->requestAnalyzerStatus();
    }
    m_pointListFilled = true;
    fillPointSelector(false);
}

// The argument is not used in either overload; refreshStatus asks the present unit itself whether
// it is connected.
void Vtl15CwiStatus::slotConnectionChanged(Status eStatus)
{
    Q_UNUSED(eStatus)
    refreshStatus();
}

void Vtl15CwiStatus::slotConnectionChanged(bool bConnected)
{
    Q_UNUSED(bConnected)
    refreshStatus();
}

// Starts each showing as if no status had been received, because results that came in while the
// window was hidden were dropped. The flags are reset before refreshStatus reads them.
void Vtl15CwiStatus::showEvent(QShowEvent* event)
{
    Q_UNUSED(event)
    m_pointChangePending = false;
    m_pointListFilled = false;
    m_awaitingStatus = true;
    // Asks at once, so the first values need not wait up to a second for the timer.
    queueStatusRequests();
    enableRecordingButtons(false);
    setFocus(Qt::OtherFocusReason);
    refreshStatus();
}

void Vtl15CwiStatus::slotClose(bool bChecked)
{
    Q_UNUSED(bChecked)
    closeWindow();
}

// Closes the nearest MDI sub-window above this widget and does nothing when there is none.
void Vtl15CwiStatus::closeWindow()
{
    // The status screen's parent is its MDI sub-window; closing it closes the screen.
    for (QWidget* widget = parentWidget(); widget; widget = widget->parentWidget()) {
        if (auto* subWindow = qobject_cast<QMdiSubWindow*>(widget)) {
            subWindow->close();
            return;
        }
    }
}

void Vtl15CwiStatus::retranslate()
{
    // The form structure starts zeroed, so this pointer is null until setupUi has run; a call
    // before that must not touch the widgets.
    if (!m_form.gridLayout)
        return;
    m_form.retranslateUi(this);
    for (QWidget* widget = parentWidget(); widget; widget = widget->parentWidget()) {
        // Stops at the nearest sub-window. The title is set on the frame and, if there is one, on
        // the widget inside it, so that both carry the new language.
        if (widget->windowType() == Qt::SubWindow) {
            widget->setWindowTitle(tr("Control"));
            if (auto* subWindow = qobject_cast<QMdiSubWindow*>(widget)) {
                if (subWindow->widget())
                    subWindow->widget()->setWindowTitle(tr("Control"));
            }
            return;
        }
    }
}

} // namespace Vtl15
