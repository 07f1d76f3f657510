/*
 * Shows the connection, model and serial number of the present analyzer, together with a
 * recording-time estimate and the time zone of the active analysis. While the widget is visible, a
 * timer queues a status task; its completion returns through slotTaskCompleted(), which refreshes
 * the labels and has reactToAnalyzerState() judge the recording state, where a disconnect may
 * follow. Connection changes, showing and retranslation refresh the labels directly through
 * updateView(). Estimates take a separate path: they wait for the first paint and then run from a
 * zero-interval timer that merges repeated requests.
 */
#include "Vtl15CwgStatusBar.h"

#include "EstimatedRecordingTimeWidget.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15CmgMap.h"
#include "Vtl15CmotAnalyzerStatus.h"
#include "Vtl15CmotGsmStatusRead.h"
#include "Vtl15CmotUnitDisconnect.h"
#include "Vtl15Cpl.h"
#include "Vtl15CplStatusData.h"
#include "Vtl15Cps.h"
#include "Vtl15CwgProgress.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15IclUsage.h"
#include "Vtl15IdgMessages.h"
#include "Vtl15Imd.h"
#include "Vtl15ImgAnalyzerFeatures.h"
#include "Vtl15ImgModuleDescription.h"
#include "Vtl15Imo.h"
#include "Vtl15ImtcCapabilities.h"
#include "Vtl15Status.h"
#include "WindowsLogging.h"

#include <QtCore/QDebug>
#include <QtCore/QTimer>
#include <QtGui/QPalette>
#include <QtGui/QPixmap>
#include <QtGui/QShowEvent>
#include <QtWidgets/QLabel>

#include <cmath>

namespace Vtl15 {

namespace {

constexpr int kUnknownTimeZone = 2;
constexpr int kUtcTimeZone = 0;
constexpr double kNanosecondsPerHour = 3600000000000.0;

// What an analyzer state asks of the status line: nothing, a disconnect, or a disconnect and the
// missing-card message.
enum StateReaction {
    Reaction_None,
    Reaction_Disconnect,
    Reaction_DisconnectNoCard
};

// States that need no reaction are listed too, so a failed lookup means a state this table does
// not know. The map is built at the first call and shared afterwards.
const Vtl15CmgMap<quint32, StateReaction>& stateReactions()
{
    using S = Vtl15CplStatusData;
    static const Vtl15CmgMap<quint32, StateReaction> kReactions =
        Vtl15CmgMap<quint32, StateReaction>()
        << qMakePair(quint32(S::AnalyzerState_Unknown), Reaction_None)
        << qMakePair(quint32(S::AnalyzerState_Stopped), Reaction_None)
        << qMakePair(quint32(S::AnalyzerState_InProgress), Reaction_None)
        << qMakePair(quint32(S::AnalyzerState_Format), Reaction_Disconnect)
        << qMakePair(quint32(S::AnalyzerState_NoCard), Reaction_DisconnectNoCard)
        << qMakePair(quint32(S::AnalyzerState_CardFailure), Reaction_Disconnect)
        << qMakePair(quint32(S::AnalyzerState_EnterPin), Reaction_Disconnect)
        << qMakePair(quint32(S::AnalyzerState_Update), Reaction_Disconnect);
    return kReactions;
}

// The result can be invalid when no analyzer is present, so callers check isValid() before using
// its medium or queueing a task.
Vtl15CmgAnalyzerUnit presentUnit()
{
    return Vtl15CagUnitsTransfer::instance()->presentUnit();
}

// The connection state keeps at least this width, so that the line does not jump between
// its shorter texts.
constexpr int kStatusMinimumWidth = 95;

QString mediumText(const Vtl15Imd& descriptor)
{
    // The GSM text is built from the status held in the local settings, where any nonzero state
    // counts as 1; the read from the analyzer is queued separately by requestGsmStatus().
    if (descriptor.medium() != Vtl15Imd::Medium_GSM)
        return Vtl15Imd::mediumDisplayText(descriptor.medium());
    const GsmStatus& status = Vtl15CagPresenterSettings::instance()
                                  ->settings(Vtl15CagPresenterSettings::SettingsSource_Local)
                                  .gsmStatus();
    return Vtl15Imd::gsmMediumText(true, quint8(status.state() != 0),
                                   QString::fromStdString(status.networkOperator()),
                                   status.level());
}

// Gives a null pixmap when the module, its description or its picture path is missing, which
// leaves the picture label empty.
QPixmap modelPicture(const Vtl15Imd& descriptor)
{
    Vtl15IcgMainModule* module = Vtl15CcgMainModuleUtilities::mainModule(descriptor.module());
    const Vtl15ImgModuleDescription* description = module ? module->moduleDescription() : nullptr;
    return description && !description->picture().isEmpty() ? QPixmap(description->picture())
                                                            : QPixmap();
}

} // namespace

Vtl15CwgStatusBar::Vtl15CwgStatusBar(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    m_ui.setupUi(this);
    // A settings document read from the analyzer changes part after part: one estimate follows
    // the last change of an event-loop turn, not one per part.
    m_estimateTimer = new QTimer(this);
    m_estimateTimer->setSingleShot(true);
    m_estimateTimer->setInterval(0);
    connect(m_estimateTimer, &QTimer::timeout, m_ui.estimatedTime,
            &Vtl::EstimatedRecordingTimeWidget::refresh);

    Vtl15CagTaskAdmiral* admiral = Vtl15CagTaskAdmiral::instance();
    connect(admiral, &Vtl15CagTaskAdmiral::signalTaskCompleted, this,
            &Vtl15CwgStatusBar::slotTaskCompleted);
    if (auto* transfer = qobject_cast<Vtl15CagTaskCommanderTransfer*>(admiral->transferCommander()))
        connect(transfer, &Vtl15CagTaskCommanderTransfer::signalConnectionChanged, this,
                &Vtl15CwgStatusBar::slotConnectionChanged);
    // Runs for the widget's whole life; its work is skipped while the widget is hidden.
    startTimer(kStatusIntervalMs, Qt::CoarseTimer);
}

QLabel* Vtl15CwgStatusBar::label(const QString& objectName) const
{
    // A label nested inside a child widget is not found, and the result is then null.
    return findChild<QLabel*>(objectName, Qt::FindDirectChildrenOnly);
}

void Vtl15CwgStatusBar::retranslate()
{
    // updateView() sets the titles through tr() again, so it covers the language change of the
    // labels.
    updateView();
    updateEstimatedTime();
}

// Catches up at once, since timer ticks and task results are ignored while the widget is hidden.
void Vtl15CwgStatusBar::showEvent(QShowEvent* event)
{
    Q_UNUSED(event)
    updateView();
    updateEstimatedTime();
}

void Vtl15CwgStatusBar::setEstimatedTimeVisible(bool visible)
{
    m_ui.estimatedTime->setVisible(visible);
}

void Vtl15CwgStatusBar::setEstimatedTimeSource(int source)
{
    m_ui.estimatedTime->setSource(source);
}

// Before the first paint the request is merely noted, and paintEvent() starts the timer.
// Afterwards an already running timer is left alone: three calls in one event-loop turn lead to
// one estimate.
void Vtl15CwgStatusBar::updateEstimatedTime()
{
    if (!m_painted)
        m_estimatePending = true;
    else if (!m_estimateTimer->isActive())
        m_estimateTimer->start();
}

void Vtl15CwgStatusBar::paintEvent(QPaintEvent* event)
{
    Vtl15CwgWidget::paintEvent(event);
    if (m_painted)
        return;
    // Set once and never cleared, so later paints return early and updateEstimatedTime() starts
    // the timer itself.
    m_painted = true;
    if (m_estimatePending) {
        m_estimatePending = false;
        m_estimateTimer->start();
    }
}

void Vtl15CwgStatusBar::updateView()
{
    m_ui.label_1->setText(tr("Status:"));
    m_ui.label_3->setText(tr("Analyzer:"));
    m_ui.label_6->setText(tr("S/N:"));
    QPalette palette = m_ui.label_2->palette();
    const Vtl15CmgAnalyzerUnit unit = presentUnit();
    if (unit.isValid()) {
        const Vtl15Imd& descriptor = unit.medium();
        const QString medium = mediumText(descriptor);
        requestGsmStatus(unit);
        m_ui.label_2->setText(QStringLiteral("%1 (%2)").arg(tr("Connected"), medium));
        palette.setColor(QPalette::WindowText, Qt::darkGreen);
        m_ui.label_4->setPixmap(modelPicture(descriptor));
        m_ui.label_5->setText(descriptor.name() + QStringLiteral(" (") + descriptor.board()
                              + QLatin1Char(')'));
        m_ui.label_7->setText(descriptor.serial());
    } else {
        m_ui.label_2->setText(tr("Disconnected"));
        palette.setColor(QPalette::WindowText, Qt::red);
        m_ui.label_4->setPixmap(QPixmap());
        m_ui.label_5->setText(QStringLiteral("---"));
        m_ui.label_7->setText(QStringLiteral("---"));
    }
    // The widths below are taken from the texts just set, so they must follow the setText() calls.
    // For the connection state a hint of 80 gives 95 and one of 140 gives 140.
    m_ui.label_2->setPalette(palette);
    // The connection state and the titles of the items are never cut, in any language: the
    // progress and the estimate give way first.
    m_ui.label_2->setMinimumWidth(qMax(kStatusMinimumWidth, m_ui.label_2->sizeHint().width()));
    for (QLabel* title : {m_ui.label_1, m_ui.label_3, m_ui.label_6})
        title->setMinimumWidth(title->sizeHint().width());
}

void Vtl15CwgStatusBar::requestGsmStatus(const Vtl15CmgAnalyzerUnit& unit)
{
    // Counts refreshes with a valid unit, whatever caused them. The check lets number 0 through,
    // then every kGsmStatusEvery-th one. The count moves on even when a later check returns, so an
    // attempt that ends there is repeated a full interval later.
    const unsigned refresh = m_refreshes++;
    if (refresh % kGsmStatusEvery != 0)
        return;
    Vtl15IcgMainModule* module =
        Vtl15CagModuleFactory::instance()->moduleForAnalyzer(unit.medium());
    const Vtl15ImgModuleDescription* description = module ? module->moduleDescription() : nullptr;
    const Vtl15ImgAnalyzerFeatures* features = description ? description->analyzerSpecs() : nullptr;
    if (!features)
        return;
    // Versions compare as numbers: "10.00" reaches "1.42".
    if (!Vtl15ImgAnalyzerFeatures::isFirmwareReached(
            unit.medium().firmware(),
            features->minimumFirmware(Vtl15ImgAnalyzerFeatures::Firmware_GsmStatus)))
        return;
    Vtl15CagTaskAdmiral::instance()->queueTask(Vtl15CmgTask(unit, Vtl15CmotGsmStatusRead()));
}

void Vtl15CwgStatusBar::timerEvent(QTimerEvent* event)
{
    Q_UNUSED(event)
    if (!isVisible())
        return;
    const Vtl15CmgAnalyzerUnit unit = presentUnit();
    // Without a unit there is nothing to ask, but the labels must still change to the disconnected
    // state.
    if (!unit.isValid()) {
        updateView();
        return;
    }
    const Vtl15ImtcCapabilities* capabilities =
        Vtl15CagTaskCommanderTransfer::capabilities(unit.medium());
    if (!capabilities) {
        qWarning() << "capabilites for present unit not available";
        return;
    }
    if (capabilities->allowsOnlineWork())
        Vtl15CagTaskAdmiral::instance()->queueTask(Vtl15CmgTask(unit, Vtl15CmotAnalyzerStatus()));
}

void Vtl15CwgStatusBar::slotTaskCompleted(Vtl15::Vtl15CmgTask task)
{
    const Vtl15Imo* operation = task.operation();
    // Completions of other tasks arrive here as well; a result that comes after the widget was
    // hidden is dropped too, including any disconnect it would have led to.
    if (!operation || operation->type() != Vtl15Imo::Operation_AnalyzerStatus || !isVisible())
        return;
    const Status status = operation->status();
    // A task taken off the queue is no failure, so it ends without a log line.
    if (status == Status_Dequeued)
        return;
    if (status != Status_Ok) {
        // The transfer commander has told the failure, with its operation; the line polls on.
        qCDebug(lcWidgetsWindows).noquote()
            << "Unable to process task. Status: " << statusToString(status);
        return;
    }
    Vtl15IclUsage* controller = Vtl15CagTaskCommanderTransfer::presentLiveController();
    if (!controller) {
        qWarning() << "Not resources";
        return;
    }
    // Comes before reactToAnalyzerState(), which judges the recording state held in the live-mode
    // data.
    controller->requestAnalyzerStatus();
    updateView();
    reactToAnalyzerState();
}

void Vtl15CwgStatusBar::reactToAnalyzerState()
{
    const quint32 state =
        Vtl15CagPresenterLiveMode::instance()->liveMode()->statusData().recordingState();
    const auto found = stateReactions().constFind(state);
    // An unlisted state is logged and the connection is kept.
    if (found == stateReactions().constEnd()) {
        qWarning() << "Invalid analyzer state: " << state;
        return;
    }
    if (found.value() == Reaction_None)
        return;
    // The unit is fetched afresh and can be gone by now; without one neither the disconnect nor
    // the message follows.
    const Vtl15CmgAnalyzerUnit unit = presentUnit();
    if (!unit.isValid())
        return;
    Vtl15CagTaskAdmiral::instance()->queueTask(Vtl15CmgTask(unit, Vtl15CmotUnitDisconnect(false)));
    // The disconnect is already queued at this point, so it does not depend on when the message
    // call returns.
    if (found.value() == Reaction_DisconnectNoCard)
        Vtl15IdgMessages::exec(Message_CardMissing);
}

void Vtl15CwgStatusBar::slotConnectionChanged(bool bConnected)
{
    Q_UNUSED(bConnected)
    updateView();
}

QString Vtl15CwgStatusBar::utcText(qint64 timeShiftNs, int timeZone)
{
    if (timeZone == kUtcTimeZone)
        return QStringLiteral("UTC");
    // A shift of 7200000000000 ns gives "UTC+2 (local)", and -19800000000000 ns gives "UTC-5.5
    // (local)". The sign is written separately, so the number is formatted from its absolute
    // value.
    const double hours = double(timeShiftNs) / kNanosecondsPerHour;
    return QStringLiteral("UTC") + (hours > 0.0 ? QLatin1Char('+') : QLatin1Char('-'))
        + QStringLiteral("%1").arg(std::fabs(hours), 0, 'g') + QStringLiteral(" (") + tr("local")
        + QLatin1Char(')');
}

void Vtl15CwgStatusBar::slotUpdateUTCInfo(bool bIsActiveAnalysisWindow, qint64 timeShift,
                                          int timeZone)
{
    // An earlier text is cleared, so the line does not keep the zone of an analysis that is no
    // longer active.
    if (!bIsActiveAnalysisWindow || timeZone == kUnknownTimeZone) {
        m_ui.label_8->setText(QString());
        return;
    }
    m_ui.label_8->setText(tr("Time data: ") + utcText(timeShift, timeZone));
}

} // namespace Vtl15
