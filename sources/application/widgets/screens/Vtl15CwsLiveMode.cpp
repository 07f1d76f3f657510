#include "Vtl15CwsLiveMode.h"

#include "FirmwareCapabilities.h"
#include "SaveFileCommit.h"
#include "UnitAnalyzerQueries.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CdcConnection.h"
#include "Vtl15CesStyler.h"
#include "Vtl15CmotHarmonics.h"
#include "Vtl15CmotInterharmonics.h"
#include "Vtl15CmotMeasurements.h"
#include "Vtl15CmotPhasor.h"
#include "Vtl15CmotTimePlot.h"
#include "Vtl15CmotWaveforms.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CwwHarmonics.h"
#include "Vtl15CwwInterharmonics.h"
#include "Vtl15CwwMeasurements.h"
#include "Vtl15CwwPhasor.h"
#include "Vtl15CwwTimePlot.h"
#include "Vtl15CwwWaveforms.h"
#include "Vtl15FileDialogType.h"
#include "Vtl15IclUsage.h"
#include "Vtl15IctTaskSpooler.h"
#include "Vtl15IdgMessages.h"
#include "Vtl15ImtcCapabilities.h"
#include "Vtl15IpsAnalyzerCapabilities.h"
#include "Vtl15IwsScreens.h"
#include "Vtl15WireIndex.h"

#include <QtCore/QDebug>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QTimer>
#include <QtCore/QTimerEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTabWidget>

#include <mutex>

// The tab icons live in this static library; they are registered once, before the first screen
// loads them.
static void initLiveTabResources()
{
    Q_INIT_RESOURCE(livetabs);
}

namespace Vtl15 {

namespace {

constexpr int kMeasureType36 = 36;
// The capability variant after the harmonics whose wires can show the harmonics powers.
constexpr LiveModeVariant kHarmonicsPowerVariant = LiveModeVariant(5);
constexpr int kTabCount = 6;

// The help pages of the tabs' widgets, in tab order.
const char* const kHelpPages[kTabCount] = {
    "qthelp://oqt/doc/html/live_mode_Chapter1.html",
    "qthelp://oqt/doc/html/live_mode_Chapter2.html#time_plot",
    "qthelp://oqt/doc/html/live_mode_Chapter3.html#measurements",
    "qthelp://oqt/doc/html/live_mode_Chapter4.html#phasor",
    "qthelp://oqt/doc/html/live_mode_Chapter5.html#harmonics",
    "qthelp://oqt/doc/html/live_mode_Chapter6.html",
};

Vtl15Cps& analyzerSettings()
{
    return Vtl15CagPresenterSettings::instance()->settings(
        Vtl15CagPresenterSettings::SettingsSource_Remote);
}

Vtl15Cpl& liveMode()
{
    return *Vtl15CagPresenterLiveMode::instance()->liveMode();
}

const Vtl15CpsMeasurementPoint& currentPoint()
{
    return analyzerSettings().measurementPoint(liveMode().statusData().currentPoint());
}

bool hasAccess(const Vtl15CmgAnalyzerUnit& unit)
{
    return unit.medium().isValid() && !unit.code().isNull() && !unit.code().toString().isEmpty();
}

} // namespace

Vtl15CwsLiveMode::Vtl15CwsLiveMode(QWidget* parent)
    : Vtl15Iws(parent)
{
    // The tabs' icons are read while the form is built.
    static std::once_flag registered;
    std::call_once(registered, initLiveTabResources);
    m_ui.setupUi(this);
    m_widgets = {m_ui.Waveforms, m_ui.TimePlot,  m_ui.Measurements,
                 m_ui.Phasor,    m_ui.Harmonics, m_ui.Interharmonics};
    for (int tab = 0; tab < kTabCount; ++tab)
        m_widgets[size_t(tab)]->setHelpPage(QString::fromLatin1(kHelpPages[tab]));
    retranslate();

    Vtl15CagTaskAdmiral* admiral = Vtl15CagTaskAdmiral::instance();
    connect(admiral, &Vtl15CagTaskAdmiral::signalTaskCompleted, this,
            &Vtl15CwsLiveMode::slotDataCollected);
    if (auto* transfer = qobject_cast<Vtl15CagTaskCommanderTransfer*>(admiral->transferCommander()))
        connect(transfer, &Vtl15CagTaskCommanderTransfer::signalConnectionChanged, this,
                &Vtl15CwsLiveMode::slotUpdateTabsVisibility);
    startTimer(kPollIntervalMs, Qt::CoarseTimer);
    Vtl15CesStyler::instance()->markChangedForPrint(m_ui.tabWidget);

    Vtl15Cpl& live = liveMode();
    connect(&live.statusData(), &Vtl15CplStatusData::signalCurrentPointChanged, this,
            &Vtl15CwsLiveMode::signalUpdatePointChanged);
    for (Vtl15Ipl* model :
         QList<Vtl15Ipl*>{&live.waveforms(), &live.timePlot(), &live.measurements(), &live.phasor(),
                          &live.harmonics(), &live.interharmonics()})
        connect(this, &Vtl15CwsLiveMode::signalUpdatePointChanged, model,
                &Vtl15Ipl::signalUpdatePointChanged);
    QTimer::singleShot(0, this, &Vtl15CwsLiveMode::slotUpdateTabsVisibility);
    updateWindowTitle();
}

void Vtl15CwsLiveMode::retranslate()
{
    m_ui.retranslateUi(this);
    updateWindowTitle();
}

Vtl15IclUsage* Vtl15CwsLiveMode::liveController()
{
    // The live adapters are the program's, installed once at start-up.
    return Vtl15CagTaskCommanderTransfer::presentLiveController();
}

bool Vtl15CwsLiveMode::isLiveModeUsable() const
{
    // The firmware the model needs for its full functionality, a connected unit with its access
    // code and the model's minimum firmware, and the firmware of the time plot.
    return !presentAnalyzerNeedsUpdate() && Vtl15CdcConnection::isPresentAnalyzerSupported()
        && Vtl15CdcConnection::isTimeplotSupported();
}

void Vtl15CwsLiveMode::timerEvent(QTimerEvent*)
{
    if (!analyzerSettings().isLoaded())
        return;
    if (!m_statusReceived) {
        requestLiveData();
        return;
    }
    Vtl15IclUsage* controller = liveController();
    if (!controller) {
        qWarning() << "Failure to obtain controller";
        return;
    }
    if (!isLiveModeUsable()) {
        if (!m_updateNoticeShown) {
            m_updateNoticeShown = true;
            Vtl15IdgMessages::exec(Message_AnalyzerNeedsUpdate);
            resetView();
        }
        return;
    }
    m_updateNoticeShown = false;
    const Status status = controller->requestTimeplot();
    if (status != Status_Ok) {
        qWarning().noquote() << "Failure to adapt timeplot data. Status: "
                             << statusToString(status);
        return;
    }
    if (m_widgets[Tab_Timeplots])
        m_widgets[Tab_Timeplots]->updateView();
    requestLiveData();
}

// The flags every live request of the current point carries.
Vtl15CwsLiveMode::RequestFlags Vtl15CwsLiveMode::requestFlags()
{
    const Vtl15CmgAnalyzerUnit unit = Vtl15CagUnitsTransfer::instance()->presentUnit();
    const Vtl15CpsGeneral& general = currentPoint().general();
    RequestFlags flags;
    flags.withCurrents = general.isClampsTypeAllowed();
    flags.withMeasureType36 =
        general.analyzer() && general.analyzer()->supportedMeasures().contains(kMeasureType36);
    flags.withQuadrantValues = analyzerSupportsCapability(unit.medium().module());
    return flags;
}

void Vtl15CwsLiveMode::requestLiveData()
{
    const Vtl15CmgAnalyzerUnit unit = Vtl15CagUnitsTransfer::instance()->presentUnit();
    // A lost link leaves no present unit to ask: polling rests until one is connected again.
    if (!hasAccess(unit))
        return;
    const RequestFlags flags = requestFlags();
    const Vtl15ImtcCapabilities* capabilities =
        Vtl15CagTaskCommanderTransfer::capabilities(unit.medium());
    if (!capabilities) {
        qWarning() << "Failure to obtain transer capabilities";
        return;
    }
    Vtl15CagTaskAdmiral* admiral = Vtl15CagTaskAdmiral::instance();
    const int tab = m_ui.tabWidget->currentIndex();
    switch (tab) {
    case Tab_Waveforms:
        admiral->queueTask(Vtl15CmgTask(
            unit,
            Vtl15CmotWaveforms(capabilities->liveWires(LiveModeVariant_Waveforms),
                               flags.withCurrents, capabilities->liveWaveformPeriods())));
        break;
    case Tab_Timeplots:
    case Tab_Measurements:
        admiral->queueTask(
            Vtl15CmgTask(unit,
                         Vtl15CmotTimePlot(capabilities->liveWires(LiveModeVariant_Timeplot),
                                           flags.withCurrents)));
        admiral->queueTask(Vtl15CmgTask(unit, measurementsOperation(*capabilities, flags)));
        break;
    case Tab_Phasors:
        admiral->queueTask(Vtl15CmgTask(
            unit,
            Vtl15CmotPhasor(capabilities->liveWires(LiveModeVariant_Phasor), flags.withCurrents)));
        break;
    case Tab_Harmonics: {
        const Vtl15CplHarmonics& harmonics = liveMode().harmonics();
        const Wire wire = selectedWire(
            harmonics.harmonicsWires() | harmonics.powerWires(),
            [&harmonics](Wire candidate) { return harmonics.user(candidate).activity(); });
        if (wire == Wire_None)
            break;
        const int kind = harmonics.user(wire).tableMode();
        if (kind != 0 && kind != 1) {
            qWarning().nospace() << "Invalid measurement identifier: " << kind;
            break;
        }
        admiral->queueTask(Vtl15CmgTask(unit, Vtl15CmotHarmonics(wire, quint32(kind))));
        break;
    }
    case Tab_Interharmonics: {
        const Vtl15CplInterharmonics& interharmonics = liveMode().interharmonics();
        const Wire wire = selectedWire(interharmonics.wires(), [&interharmonics](Wire candidate) {
            return interharmonics.user(candidate).activity();
        });
        if (wire != Wire_None)
            admiral->queueTask(Vtl15CmgTask(unit, Vtl15CmotInterharmonics(wire)));
        break;
    }
    default: qWarning().nospace() << "Invalid tab index: " << tab; break;
    }
}

Vtl15CmotMeasurements
Vtl15CwsLiveMode::measurementsOperation(const Vtl15ImtcCapabilities& capabilities,
                                        const RequestFlags& flags)
{
    return Vtl15CmotMeasurements(capabilities.liveWires(LiveModeVariant_Measurements),
                                 flags.withCurrents, flags.withMeasureType36,
                                 flags.withQuadrantValues);
}

Wire Vtl15CwsLiveMode::selectedWire(Wires available, const std::function<bool(Wire)>& isActive)
{
    const QList<Wire> wires = wiresInMask(available);
    if (wires.isEmpty()) {
        qWarning() << "No wire selected";
        return Wire_None;
    }
    // The first wire marked active; without one the walk ends on the last wire.
    for (const Wire wire : wires) {
        if (isActive(wire))
            return wire;
    }
    return wires.last();
}

void Vtl15CwsLiveMode::slotCollectTariffData()
{
    if (m_ui.tabWidget->currentIndex() == Tab_Measurements && isVisible())
        return;
    const Vtl15CmgAnalyzerUnit unit = Vtl15CagUnitsTransfer::instance()->presentUnit();
    const Vtl15ImtcCapabilities* capabilities =
        Vtl15CagTaskCommanderTransfer::capabilities(unit.medium());
    if (!capabilities) {
        qWarning() << "Failure to obtain transer capabilities";
        return;
    }
    Vtl15CagTaskAdmiral::instance()->queueTask(
        Vtl15CmgTask(unit, measurementsOperation(*capabilities, requestFlags())));
}

void Vtl15CwsLiveMode::slotDataCollected(Vtl15::Vtl15CmgTask task)
{
    const Vtl15Imo* operation = task.operation();
    if (!operation)
        return;
    const int type = operation->type();
    if (type >= Vtl15Imo::Operation_Waveforms && type <= Vtl15Imo::Operation_Interharmonics)
        adaptAnswer(type);
    else if (type == Vtl15Imo::Operation_AnalyzerStatus)
        m_statusReceived = true;
}

void Vtl15CwsLiveMode::adaptAnswer(int type)
{
    if (!isVisible() || !hasAccess(Vtl15CagUnitsTransfer::instance()->presentUnit()))
        return;
    Vtl15IclUsage* controller = liveController();
    if (!controller) {
        qWarning() << "Failure to obtain controller";
        return;
    }
    updateWindowTitle();
    if (!m_statusReceived)
        return;
    Status status = Status_Ok;
    const char* failure = nullptr;
    int redrawn = -1;
    switch (type) {
    case Vtl15Imo::Operation_Timeplot:
        // Adapted by the tick.
        return;
    case Vtl15Imo::Operation_Measurements:
        status = controller->requestMeasurements();
        failure = "Failure to adapt measurements data. Status: ";
        if (status == Status_Ok) {
            m_ui.Measurements->updateView();
            emit signalTariffDataCollected();
        }
        break;
    case Vtl15Imo::Operation_Waveforms:
        status = controller->requestWaveforms();
        failure = "Failure to adapt waveforms data. Status: ";
        redrawn = Tab_Waveforms;
        break;
    case Vtl15Imo::Operation_Phasor:
        status = controller->requestPhasor();
        failure = "Failure to adapt phasor data. Status: ";
        redrawn = Tab_Phasors;
        break;
    case Vtl15Imo::Operation_Harmonics:
        status = controller->requestHarmonics();
        failure = "Failure to adapt harmonics data. Status: ";
        redrawn = Tab_Harmonics;
        break;
    case Vtl15Imo::Operation_Interharmonics:
        status = controller->requestInterharmonics();
        failure = "Failure to adapt interharmonics data. Status: ";
        redrawn = Tab_Interharmonics;
        break;
    default:
        qWarning().noquote() << "unsupported operation: " << Vtl15Imo::operationName(type);
        return;
    }
    if (status != Status_Ok)
        qWarning().noquote() << failure << statusToString(status);
    else if (redrawn >= 0 && m_widgets[size_t(redrawn)])
        m_widgets[size_t(redrawn)]->updateView();
}

void Vtl15CwsLiveMode::resetView()
{
    liveMode().clearData();
    if (!isVisible())
        return;
    for (Vtl15Iww* widget : m_widgets) {
        if (widget)
            widget->updateView();
    }
}

void Vtl15CwsLiveMode::setLiveModeActive(bool active)
{
    if (!active) {
        resetView();
        return;
    }
    const Vtl15CmgAnalyzerUnit unit = Vtl15CagUnitsTransfer::instance()->presentUnit();
    const Vtl15ImtcCapabilities* capabilities =
        Vtl15CagTaskCommanderTransfer::capabilities(unit.medium());
    if (!capabilities) {
        qWarning() << "capabilites for present unit not available";
        return;
    }
    if (capabilities->allowsOnlineWork()) {
        Vtl15IclUsage* controller = liveController();
        if (!controller) {
            qWarning() << "unable to obtain liveMode usage";
            resetView();
            return;
        }
        controller->resetLiveMode();
    }
    liveMode().clearData();
    if (isVisible() && m_widgets[Tab_Timeplots])
        m_widgets[Tab_Timeplots]->updateView();
}

void Vtl15CwsLiveMode::slotUpdateTabsVisibility()
{
    const Vtl15CmgAnalyzerUnit unit = Vtl15CagUnitsTransfer::instance()->presentUnit();
    const Vtl15ImtcCapabilities* capabilities = unit.medium().isValid()
        ? Vtl15CagTaskCommanderTransfer::capabilities(unit.medium())
        : nullptr;
    const Wires threePhases = Wire_L1 | Wire_L2 | Wire_L3;
    auto wires = [&](LiveModeVariant variant) {
        return capabilities ? capabilities->liveWires(variant) : threePhases;
    };
    // The tab needs a link that shows interharmonics and a live handler that serves them (the
    // Linux-based meters' GSM and radio links have the R35 family's capabilities).
    const auto servesInterharmonics = [&unit] {
        const Vtl15IctTaskSpooler* spooler = Vtl15CagTaskCommanderTransfer::taskSpooler(unit);
        return spooler == nullptr
            || spooler->supportedOperations().contains(Vtl15Imo::Operation_Interharmonics);
    };
    const bool interharmonicsUsable = !capabilities
        || (capabilities->allowsOnlineWork()
            && capabilities->liveWires(Vtl15ImtcCapabilities::LiveModeVariant_InterharmonicsTab)
                != Wires()
            && servesInterharmonics());
    Vtl15Cpl& live = liveMode();
    live.waveforms().setWires(wires(LiveModeVariant_Waveforms), true);
    live.timePlot().setWires(wires(LiveModeVariant_Timeplot), true);
    live.harmonics().setHarmonicsWires(wires(LiveModeVariant_Harmonics), true);
    live.harmonics().setPowerWires(wires(kHarmonicsPowerVariant), true);
    live.interharmonics().setWires(wires(Vtl15ImtcCapabilities::LiveModeVariant_InterharmonicsTab),
                                   true);
    // A point on a DC system has no waveforms, phasors or harmonics to show.
    const bool dc = currentPoint().general().isDc();
    const bool usable[kTabCount] = {!dc, true, true, !dc, !dc, interharmonicsUsable};
    for (int tab = 0; tab < kTabCount; ++tab)
        m_ui.tabWidget->setTabEnabled(tab, usable[tab] && m_widgets[size_t(tab)] != nullptr);
}

void Vtl15CwsLiveMode::slotUpdatePointChanged()
{
    emit signalUpdatePointChanged();
}

void Vtl15CwsLiveMode::updateWindowTitle()
{
    // A Linux meter holds one configuration: its title carries no point number.
    const QString configuration = presentUnitAnalyzerSpecsQuery()
        ? tr("Configuration No.")
        : tr("Configuration No. %1").arg(liveMode().statusData().currentPoint().index() + 1);
    QString title = tr("Live mode: %1").arg(configuration);
    // Settings not read (yet) name no point: the title ends at its number, not at a dash.
    const QString name = currentPoint().additional().pointName();
    if (!name.isEmpty())
        title += QStringLiteral(" - ") + name;
    setWindowTitle(title);
}

bool Vtl15CwsLiveMode::isPlotTabCurrent() const
{
    const int tab = m_ui.tabWidget ? m_ui.tabWidget->currentIndex() : -1;
    return tab == Tab_Waveforms || tab == Tab_Timeplots;
}

int Vtl15CwsLiveMode::screenshotDialogType() const
{
    return isPlotTabCurrent() ? FileDialogType_SavePlotImage : FileDialogType_SaveScreenshot;
}

void Vtl15CwsLiveMode::saveScreenshot()
{
    Vtl15IwsScreens* screens = Vtl15IwsScreens::installed();
    const QString path = screens ? screens->chooseFile(screenshotDialogType()) : QString();
    if (path.isEmpty())
        return;
    saveScreenshotTo(path);
}

void Vtl15CwsLiveMode::setPrintLook(bool on)
{
    QList<QWidget*> widgets = findChildren<QWidget*>();
    widgets.prepend(this);
    for (QWidget* widget : widgets) {
        Vtl15CesStyler::instance()->setPrintProperty(widget, on);
        widget->style()->unpolish(widget);
        widget->style()->polish(widget);
    }
}

bool Vtl15CwsLiveMode::saveScreenshotTo(const QString& path)
{
    const bool plot = isPlotTabCurrent();
    if (plot)
        setPrintLook(true);
    QPixmap picture(size());
    render(&picture, QPoint(), QRegion(), DrawWindowBackground | DrawChildren);
    if (plot)
        setPrintLook(false);

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning().noquote() << "unable to write screenshot:" << path << file.errorString();
        return false;
    }
    // An unknown suffix leaves nothing written; the picture then goes out as PNG.
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    bool saved = !format.isEmpty() && picture.save(&file, format.constData());
    if (!saved) {
        file.seek(0);
        file.resize(0);
        saved = picture.save(&file, "png");
    }
    if (!saved || !commitWhole(file)) {
        qWarning().noquote() << "unable to write screenshot:" << path;
        return false;
    }
    return true;
}

} // namespace Vtl15
