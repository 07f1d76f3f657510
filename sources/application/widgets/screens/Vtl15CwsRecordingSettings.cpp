/*
 * Runs a settings screen over two shared documents, the local one and the one read from the
 * analyzer, and keeps the trees, the editing windows, the title and the time estimate in step with
 * them. Selecting a tree item sets the document's current point, aims the windows at that document
 * and switches the page; a document's change signal comes back through slotUpdate. Exchanges go
 * through an optional synchronizer: once one starts, beginOperation locks the screen, and
 * operationCompleted updates the marks and unlocks it. The points' save marks and serialised
 * images of the documents decide whether askSave must question the user before settings are
 * replaced or the screen closes.
 */
#include "Vtl15CwsRecordingSettings.h"

#include "ModelRoles.h"
#include "RemoteSettingsSynchronizer.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CagPresenterAppState.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15Ccs.h"
#include "Vtl15CdqSettings.h"
#include "Vtl15CesStyler.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15CmgModelDescription.h"
#include "Vtl15CpgApplicationState.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15Csxps.h"
#include "Vtl15CwgConfigurationMenu.h"
#include "Vtl15CwgStatusBar.h"
#include "Vtl15CwgTwix.h"
#include "Vtl15CwiAnalyzerSettings.h"
#include "Vtl15CwiCurrentSettings.h"
#include "Vtl15CwiHarmonicsSettings.h"
#include "Vtl15CwiInterharmonicsSettings.h"
#include "Vtl15CwiPointSettings.h"
#include "Vtl15CwiPowerSettings.h"
#include "Vtl15CwiStandardSettings.h"
#include "Vtl15CwiVoltageSettings.h"
#include "Vtl15FileDialogType.h"
#include "Vtl15IcgCommunicator.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15IcsUsage.h"
#include "Vtl15IctStorage.h"
#include "Vtl15IdgMessages.h"
#include "Vtl15ImgDirTreeLayout.h"
#include "Vtl15ImtcCapabilities.h"
#include "Vtl15IsxpsAnalyzerModels.h"
#include "Vtl15IwiRecordingSettingsWindow.h"
#include "WaitingLayouts.h"

#include <QtCore/QDebug>
#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStackedWidget>

namespace Vtl15 {

namespace {

// The two sides also serve as menu indexes: slotUpdateTwix passes them to the tree widget where
// other calls pass kLocalMenu or kRemoteMenu, so the numbering of both must agree.
constexpr int kLocal = Vtl15CagPresenterSettings::SettingsSource_Local;
constexpr int kRemote = Vtl15CagPresenterSettings::SettingsSource_Remote;
// Lies just past the 0 to 3 that pointState can return, so the two meanings cannot collide.
constexpr int kNoUnitState = 4;
constexpr int kAnalyzerItem = 0;
// Entries 0 to 5 of a point correspond to stack pages 1 to 6; showEntry adds the one. A new entry
// therefore needs its page in the same position.
constexpr int kEntryCount = 6;
// Analyzer types of the R18 and R26 families, which take no single point's settings.
constexpr int kLastWholeSettingsType = 3;

// A function-local static is built on first use, so a chooser can be installed at start-up
// whatever the order of static initialisation. Until then it is an empty function, which
// saveSettings treats like a cancelled choice.
Vtl15CwsRecordingSettings::FileChooser& fileChooser()
{
    static Vtl15CwsRecordingSettings::FileChooser chooser;
    return chooser;
}

// Returns a reference to the pointer so that setServices can assign through it.
Vtl::RemoteSettingsServices*& installedServices()
{
    static Vtl::RemoteSettingsServices* services = nullptr;
    return services;
}

Vtl15CwsRecordingSettings::QuestionRunner& questionRunner()
{
    static Vtl15CwsRecordingSettings::QuestionRunner runner;
    return runner;
}

// Hands out the shared document itself, not a copy: changes made through it are seen by everyone
// who uses the same presenter settings.
Vtl15Cps& document(int side)
{
    return Vtl15CagPresenterSettings::instance()->settings(side);
}

// The model named by the document's current point; null when it names none.
const Vtl15CmgModelDescription* documentModel(int side)
{
    return Vtl15CmgModelCatalogue::instance().descriptionOf(
        document(side).currentMeasurementPoint().general().analyzer());
}

// An empty optional leaves that mark as it is, so a caller can change one mark without knowing the
// other. For example, (true, nullopt) after a save marks the points saved and keeps their
// agreement with the analyzer.
void markPoints(Vtl15Cps& settings, std::optional<bool> saved, std::optional<bool> synchronized)
{
    for (const Vtl15CmgMeasurementPointNumber& number : Vtl15CmgMeasurementPointNumber::all()) {
        Vtl15CpsMeasurementPoint& point = settings.measurementPoint(number);
        if (saved.has_value())
            point.setLocalMark(*saved);
        if (synchronized.has_value())
            point.setRemoteMark(*synchronized);
    }
}

} // namespace

// Treats the two missing marks as binary digits: unsaved adds 2, unsynchronized adds 1. Saved but
// not synchronized gives 0 + 1 = 1; neither gives 2 + 1 = 3.
int Vtl15CwsRecordingSettings::pointState(bool saved, bool synchronized)
{
    return (saved ? 0 : 2) + (synchronized ? 0 : 1);
}

void Vtl15CwsRecordingSettings::setFileChooser(const FileChooser& chooser)
{
    fileChooser() = chooser;
}

void Vtl15CwsRecordingSettings::setServices(Vtl::RemoteSettingsServices* services)
{
    installedServices() = services;
}

void Vtl15CwsRecordingSettings::setQuestionRunner(const QuestionRunner& runner)
{
    questionRunner() = runner;
}

Vtl15CwsRecordingSettings::Vtl15CwsRecordingSettings(QWidget* parent)
    : Vtl15Iws(parent)
{
    // Without services the pointer stays null, which is why each use of the synchronizer below
    // tests it first.
    if (installedServices())
        m_synchronizer =
            Vtl::RemoteSettingsSynchronizer::createForProgram(installedServices(), this);
    m_ui.setupUi(this);
    // A stacked widget is as wide as its widest page; the pages' scroll area would scroll every
    // page sideways by the width of the widest one. Only the page shown counts.
    connect(m_ui.stackedWidget, &QStackedWidget::currentChanged, this,
            &Vtl15CwsRecordingSettings::fitPagesToShownPage);
    // Room the screen gains goes to the pages, not to the menus.
    m_ui.splitter->setStretchFactor(1, 1);

    connect(m_ui.twix, &Vtl15CwgTwix::signalLocalSelected, this,
            &Vtl15CwsRecordingSettings::slotLocalSelected);
    connect(m_ui.twix, &Vtl15CwgTwix::signalRemoteSelected, this,
            &Vtl15CwsRecordingSettings::slotRemoteSelected);
    connect(m_ui.twix, &Vtl15CwgTwix::signalSendAll, this, &Vtl15CwsRecordingSettings::slotSendAll);
    connect(m_ui.twix, &Vtl15CwgTwix::signalSendSelected, this,
            &Vtl15CwsRecordingSettings::slotSendSelected);
    connect(m_ui.twix, &Vtl15CwgTwix::signalReceive, this, &Vtl15CwsRecordingSettings::slotReceive);
    // The commander is reached as a plain QObject, so its signal is looked up by name first. A
    // commander without that signal is left unconnected instead of producing Qt's run-time
    // connection warning.
    QObject* transfer = Vtl15CagTaskAdmiral::instance()->transferCommander();
    if (transfer && transfer->metaObject()->indexOfSignal("signalConnectionChanged(bool)") >= 0)
        connect(transfer, SIGNAL(signalConnectionChanged(bool)), this,
                SLOT(slotConnectionChanged(bool)));
    // Both documents report to the same slot, as the trees show the two side by side. Code that
    // changes a document step by step marks it busy so that the windows are not refreshed at each
    // step.
    connect(&document(kLocal), &Vtl15Ipg::signalDataChanged, this,
            &Vtl15CwsRecordingSettings::slotUpdate);
    connect(&document(kRemote), &Vtl15Ipg::signalDataChanged, this,
            &Vtl15CwsRecordingSettings::slotUpdate);
    // The operation is passed on as an int because operationCompleted is declared in the header,
    // where the synchronizer is only a forward declaration and its enum is unknown.
    if (m_synchronizer)
        connect(m_synchronizer, &Vtl::RemoteSettingsSynchronizer::operationCompleted, this,
                [this](Vtl::RemoteSettingsSynchronizer::Operation operation, bool success) {
                    operationCompleted(int(operation), success);
                });

    m_ui.twix->setHelpPage(
        QStringLiteral("qthelp://oqt/doc/html/analyzer_configuration_main.html"));
    markNew();
    Vtl15CesStyler::instance()->applyStyleSheet(this);
    m_ui.twix->selectLocalGeneral();
    m_ui.stackedWidget->setCurrentIndex(Page_Analyzer);
    // Called directly because currentChanged is emitted only when the index really changes; if the
    // form already starts on the analyzer page, the connection above would not fire.
    fitPagesToShownPage();
    Vtl15IwiAnalyzerModelSwitch::setInstalled(this);

    // The program's status line shows the estimated recording time of the edited settings
    // while this screen exists.
    m_statusLine = window()->findChild<Vtl15CwgStatusBar*>();
    // Null when the screen's top-level window holds no status line, for instance when the screen
    // is a window of its own.
    if (m_statusLine) {
        m_statusLine->setEstimatedTimeSource(kLocal);
        m_statusLine->setEstimatedTimeVisible(true);
        m_statusLine->updateEstimatedTime();
    }
}

Vtl15CwsRecordingSettings::~Vtl15CwsRecordingSettings()
{
    // Another screen may have installed itself since; only this screen's own registration is
    // withdrawn, so the newer one stays in force.
    if (Vtl15IwiAnalyzerModelSwitch::installed() == this)
        Vtl15IwiAnalyzerModelSwitch::setInstalled(nullptr);
    // The guarded pointer turns null if the status line was destroyed first, as can happen while
    // the main window is being taken down.
    if (m_statusLine)
        m_statusLine->setEstimatedTimeVisible(false);
}

QList<Vtl15IwiRecordingSettingsWindow*> Vtl15CwsRecordingSettings::windows() const
{
    return {m_ui.windowAnalyzer, m_ui.windowPoint, m_ui.window50160,     m_ui.windowVoltage,
            m_ui.windowCurrent,  m_ui.windowPower, m_ui.windowHarmonics, m_ui.windowInterharmonics};
}

// Looks at the save marks only, not at the values; one unmarked point is enough.
bool Vtl15CwsRecordingSettings::hasUnsavedPoints() const
{
    for (const Vtl15CmgMeasurementPointNumber& number : Vtl15CmgMeasurementPointNumber::all()) {
        if (!document(kLocal).measurementPoint(number).localMark())
            return true;
    }
    return false;
}

// Must be called again after a change to the save marks or to the settings path, since it reads
// both afresh and nothing here watches them. A path with unsaved points gives "[path]*" after the
// screen's name.
void Vtl15CwsRecordingSettings::updateTitle()
{
    const QString path =
        Vtl15CagPresenterAppState::instance()->applicationState()->settingsFilePath();
    const QString unsaved = hasUnsavedPoints() ? QStringLiteral("*") : QString();
    // Settings not read from or saved to a file name none: the title shows no empty brackets.
    setWindowTitle(path.isEmpty() ? tr("Advanced recording settings%1").arg(unsaved)
                                  : tr("Advanced recording settings [%1]%2").arg(path, unsaved));
}

void Vtl15CwsRecordingSettings::retranslate()
{
    if (m_ui.twix)
        updateTitle();
}

// Gives fresh defaults and freshly loaded files the same start: saved, but not known to agree with
// the analyzer. With the save marks set, askSave lets the settings go without a question. The
// received image is dropped because it describes settings that have just been replaced.
void Vtl15CwsRecordingSettings::markNew()
{
    m_receivedImage.clear();
    markPoints(document(kLocal), true, false);
    m_ui.twix->collapseAll(Vtl15CwgTwix::kLocalMenu);
    updateTitle();
}

// While the local document is busy nothing is refreshed and nothing is queued for later, so
// whoever ends the busy state has to call for a refresh, as loadDefaults does through slotUpdate.
void Vtl15CwsRecordingSettings::refreshWindows()
{
    // A document being exchanged with the analyzer is shown once the exchange is over.
    if (document(kLocal).isBusy())
        return;
    for (Vtl15IwiRecordingSettingsWindow* window : windows())
        window->onConfigChanged();
    slotUpdateTwix();
    // After the windows have shown the values, on the page shown.
    QTimer::singleShot(0, this, [this] {
        // The page is looked up when the timer fires, since the selection may have moved on in the
        // meantime. With the screen as the timer's context, the call is dropped if the screen is
        // destroyed first.
        if (QWidget* page = m_ui.stackedWidget->currentWidget())
            layOutWaitingWidgets(page);
        m_ui.stackedWidget->updateGeometry();
        givePagesTheirWidth();
    });
}

void Vtl15CwsRecordingSettings::slotUpdate()
{
    updateTitle();
    refreshWindows();
    if (m_statusLine)
        m_statusLine->updateEstimatedTime();
}

namespace {

// The width the pages' scroll area needs to show the shown page without a horizontal scroll
// bar, with room for its vertical one.
int pagesWidth(const QScrollArea* area, const QWidget* pages)
{
    // The size hint of the stack stands for the shown page alone only after fitPagesToShownPage
    // has set the hidden pages to Ignored.
    return pages->sizeHint().width() + area->verticalScrollBar()->sizeHint().width()
        + 2 * area->frameWidth();
}

} // namespace

void Vtl15CwsRecordingSettings::fitPagesToShownPage()
{
    const int shown = m_ui.stackedWidget->currentIndex();
    for (int index = 0; index < m_ui.stackedWidget->count(); ++index) {
        // A stacked layout leaves the hint of a page with the Ignored policy out of its own. The
        // policies have to be set anew at each page change, or the page left behind would still
        // count and the new one would not.
        const QSizePolicy::Policy policy =
            index == shown ? QSizePolicy::Preferred : QSizePolicy::Ignored;
        m_ui.stackedWidget->widget(index)->setSizePolicy(policy, policy);
    }
    m_ui.stackedWidget->updateGeometry();
    givePagesTheirWidth();
}

void Vtl15CwsRecordingSettings::givePagesTheirWidth()
{
    // The splitter shares out by the scroll area's hint, which Qt caps well below a page's
    // width: a page that does not fit takes room from the menus, which keep their least width.
    if (!isVisible() || m_ui.splitter->count() != 2)
        return;
    // The handle takes part of the splitter's width, so only the rest can be shared between menus
    // and pages.
    const int total = m_ui.splitter->width() - m_ui.splitter->handleWidth();
    const int needed = pagesWidth(m_ui.pagesArea, m_ui.stackedWidget);
    const QList<int> sizes = m_ui.splitter->sizes();
    // Pages that already have enough room are left alone, so a wider division chosen by the user
    // is kept; this method only ever widens the pages.
    if (sizes.size() != 2 || sizes.at(1) >= needed)
        return;
    // With a total of 1000, sizes of 400 and 600, 750 needed and menus of at least 300, the pages
    // get min(750, 700) = 700 and the menus 300. If the menus are already at their least width,
    // the result is no gain and the sizes stay.
    const int pages = qMin(needed, total - m_ui.twix->minimumSizeHint().width());
    if (pages > sizes.at(1))
        m_ui.splitter->setSizes({total - pages, pages});
}

QSize Vtl15CwsRecordingSettings::sizeHint() const
{
    QSize hint = Vtl15Iws::sizeHint();
    // The form's pointers are null until setupUi has run; until then the base class's hint has to
    // do.
    if (!m_ui.splitter || !m_ui.twix || !m_ui.pagesArea || !m_ui.stackedWidget)
        return hint;
    const QMargins margins = layout() ? layout()->contentsMargins() : QMargins();
    const int wanted = m_ui.twix->sizeHint().width() + m_ui.splitter->handleWidth()
        + pagesWidth(m_ui.pagesArea, m_ui.stackedWidget) + margins.left() + margins.right();
    // The base hint is a lower bound: the width is raised when menus and page need more, never
    // reduced.
    hint.setWidth(qMax(hint.width(), wanted));
    return hint;
}

void Vtl15CwsRecordingSettings::showEvent(QShowEvent* event)
{
    Vtl15Iws::showEvent(event);
    // After the sub-window around the screen has taken its size.
    QTimer::singleShot(0, this, &Vtl15CwsRecordingSettings::givePagesTheirWidth);
    updateTitle();
    refreshWindows();
}

void Vtl15CwsRecordingSettings::slotLocalSelected(int iPoint, int iEntry)
{
    // Item 0, the analyzer, leaves the current point as it was. For a real point the number must
    // be set before showEntry runs, because the windows are refreshed there and the model is
    // looked up through the document's current point.
    if (iPoint >= 1 && iPoint <= Vtl15Cps::kPointCount) {
        document(kLocal).setCurrentMeasurementPointNumber(
            Vtl15CmgMeasurementPointNumber::fromNumber(iPoint));
        // The point is a plain value of the document: the estimate is told of it here.
        if (m_statusLine)
            m_statusLine->updateEstimatedTime();
    }
    showEntry(iPoint, iEntry, kLocal);
}

void Vtl15CwsRecordingSettings::slotRemoteSelected(int iPoint, int iEntry)
{
    if (iPoint >= 1 && iPoint <= Vtl15Cps::kPointCount)
        document(kRemote).setCurrentMeasurementPointNumber(
            Vtl15CmgMeasurementPointNumber::fromNumber(iPoint));
    showEntry(iPoint, iEntry, kRemote);
    // The screen is locked only if the read really started. Unlocking waits for operationCompleted
    // or for a lost connection, so locking after a refused start could leave the screen disabled.
    if (m_synchronizer && m_synchronizer->readRemoteSettings())
        beginOperation();
}

void Vtl15CwsRecordingSettings::showEntry(int iPoint, int iEntry, int side)
{
    // The windows are aimed at the chosen document before the refresh, otherwise they would show
    // the values of the side selected before.
    for (Vtl15IwiRecordingSettingsWindow* window : windows())
        window->setSourceType(side);
    refreshWindows();
    if (iPoint == kAnalyzerItem) {
        m_ui.stackedWidget->setCurrentIndex(Page_Analyzer);
        m_ui.twix->setSendSelectedEnabled(false);
    } else if (iPoint >= 1 && iPoint <= Vtl15Cps::kPointCount) {
        // Entry 0 opens Page_Standard (1) and entry 5 Page_Interharmonics (6); an entry of -1
        // gives Page_Point (0).
        m_ui.stackedWidget->setCurrentIndex(iEntry + 1);
        const Vtl15CmgModelDescription* model = documentModel(kLocal);
        // Types 0 to 3 count as whole-settings models: type 3 blocks sending a single point, type
        // 4 allows it. A negative type is not counted among them, and a missing model blocks
        // sending through the test below.
        const bool wholeSettingsOnly =
            model && model->analyzerType() >= 0 && model->analyzerType() <= kLastWholeSettingsType;
        m_ui.twix->setSendSelectedEnabled(side == kLocal && model && !wholeSettingsOnly);
    } else {
        qWarning() << "invalid point index:" << iPoint;
    }
}

void Vtl15CwsRecordingSettings::slotSendAll()
{
    if (m_synchronizer && m_synchronizer->send())
        beginOperation();
}

void Vtl15CwsRecordingSettings::slotSendSelected()
{
    if (m_synchronizer && m_synchronizer->sendSelected(m_ui.twix->currentLocalPoint()))
        beginOperation();
}

void Vtl15CwsRecordingSettings::slotReceive()
{
    if (m_synchronizer && m_synchronizer->receive())
        beginOperation();
}

void Vtl15CwsRecordingSettings::beginOperation()
{
    // The signal reaches actions outside this screen, which setEnabled cannot disable.
    emit enableAnalyzerActions(false);
    m_ui.twix->setRemoteEnabled(false);
    setEnabled(false);
}

void Vtl15CwsRecordingSettings::finishOperation()
{
    // Switched on first and then corrected: updateRemoteAvailability has the last word and turns
    // the remote side off again for an analyzer without recording settings. In the opposite order
    // its answer would be overwritten.
    m_ui.twix->setRemoteEnabled(true);
    emit enableAnalyzerActions(true);
    updateRemoteAvailability();
    if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void Vtl15CwsRecordingSettings::operationCompleted(int operation, bool success)
{
    Q_UNUSED(success)
    if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    if (operation == Vtl::RemoteSettingsSynchronizer::Operation_SettingsReceived) {
        markPoints(document(kRemote), false, true);
        markPoints(document(kLocal), false, true);
        // Kept for askSave, which later compares the local document with this image to tell
        // whether the user has changed anything since the receive.
        m_receivedImage = localImage();
        m_ui.twix->collapseAll(Vtl15CwgTwix::kLocalMenu);
        updateTitle();
    } else if (operation == Vtl::RemoteSettingsSynchronizer::Operation_SettingsSent) {
        // Sending writes no settings file, so the save marks are left alone and unsaved points
        // still lead to the question.
        markPoints(document(kLocal), std::nullopt, true);
        m_ui.twix->collapseAll(Vtl15CwgTwix::kRemoteMenu);
    }
    // Runs after the marks have been set, because the point icons are worked out from them.
    slotUpdateTwix();
    finishOperation();
    setEnabled(true);
}

void Vtl15CwsRecordingSettings::slotUpdateTwix()
{
    // One unit serves both trees; without a valid one, the points on both sides get the neutral
    // icon whatever their marks say.
    const Vtl15CmgAnalyzerUnit unit = Vtl15CagUnitsTransfer::instance()->presentUnit();
    for (int side : {kLocal, kRemote}) {
        const Vtl15Cps& settings = document(side);
        const Vtl15CmgModelDescription* model = documentModel(side);
        // Without a model or its layout no point counts as listed, so that side's points are all
        // hidden.
        const Vtl15ImgDirTreeLayout* layout = model ? model->dirTreeSpecs() : nullptr;
        for (const Vtl15CmgMeasurementPointNumber& number : Vtl15CmgMeasurementPointNumber::all()) {
            const Vtl15CpsMeasurementPoint& point = settings.measurementPoint(number);
            for (int entry = 0; entry < kEntryCount; ++entry)
                m_ui.twix->setEntryEnabled(side, number, entry, point.menu().isItemEnabled(entry));
            const bool listed = layout && layout->measurementPoints().contains(number);
            // A point is shown only if the model lists it and the document is loaded; before the
            // first read the remote tree therefore has no visible points.
            m_ui.twix->setPointHidden(side, number, !listed || !settings.isLoaded());
            m_ui.twix->setPointIcon(
                side, number,
                unit.isValid() ? pointState(point.localMark(), point.remoteMark()) : kNoUnitState);
        }
    }
    updateRemoteAvailability();
}

void Vtl15CwsRecordingSettings::updateRemoteAvailability()
{
    const Vtl15CmgAnalyzerUnit unit = Vtl15CagUnitsTransfer::instance()->presentUnit();
    const Vtl15ImtcCapabilities* capabilities =
        unit.isValid() ? Vtl15CagTaskCommanderTransfer::capabilities(unit.medium()) : nullptr;
    // Only an analyzer known to lack recording settings makes the remote side unavailable. No
    // unit, or a unit without known capabilities, leaves it available.
    const bool available =
        !unit.isValid() || !capabilities || capabilities->supportsRecordingSettings();
    m_ui.twix->setPointDisabled(Vtl15CwgTwix::kRemoteMenu, Vtl15CmgMeasurementPointNumber(0),
                                !available);
    m_ui.twix->setRemoteEnabled(available);
}

void Vtl15CwsRecordingSettings::slotConnectionChanged(bool bConnected)
{
    // Ends the lock of an exchange cut off by the lost connection, without waiting for
    // operationCompleted.
    if (!bConnected)
        setEnabled(true);
    slotUpdateTwix();
}

QByteArray Vtl15CwsRecordingSettings::localImage()
{
    // Compared as the settings file would hold them: the points' save and synchronisation
    // marks are not part of the settings.
    return Vtl15Csxps(&document(kLocal), Vtl15IsxpsAnalyzerModels::installed(), nullptr)
        .serialize();
}

bool Vtl15CwsRecordingSettings::holdsReadDocument() const
{
    // A document that was never read must not count as a match, so its contents are compared only
    // once it is loaded.
    const Vtl15Cps& remote = document(kRemote);
    if (!remote.isLoaded())
        return false;
    return localImage()
        == Vtl15Csxps(&document(kRemote), Vtl15IsxpsAnalyzerModels::installed(), nullptr)
               .serialize();
}

// The tests run from cheap to costly: the marks are checked first, and the documents are
// serialised only if a point is unsaved. True means that the caller may replace or drop the
// settings, either because nothing needed saving or because the user saved or discarded them.
bool Vtl15CwsRecordingSettings::askSave()
{
    // Settings just read from the analyzer and left as they are would be lost to nobody: the
    // analyzer still holds them. Sending them back unchanged keeps that so.
    if (!hasUnsavedPoints() || holdsReadDocument()
        || (!m_receivedImage.isEmpty() && localImage() == m_receivedImage))
        return true;
    Vtl15CdqSettings question(this);
    const int answer = questionRunner() ? questionRunner()(question) : question.exec();
    switch (answer) {
    // A save that did not happen (no path chosen, a failed write) must not let the settings go.
    case Vtl15CdqSettings::kAnswerSave: return saveSettings(false);
    case Vtl15CdqSettings::kAnswerCancel: return false;
    case Vtl15CdqSettings::kAnswerDiscard: return true;
    default: qWarning() << "invalid action"; return false;
    }
}

bool Vtl15CwsRecordingSettings::saveSettings(bool saveAs)
{
    // The application state holds the path shared with the title; it is changed only after the
    // write has succeeded, so a failed "save as" keeps the old file name.
    Vtl15CpgApplicationState* state = Vtl15CagPresenterAppState::instance()->applicationState();
    QString path = state->settingsFilePath();
    if (saveAs || path.isEmpty())
        path = fileChooser() ? fileChooser()(FileDialogType_SaveSettings) : QString();
    // A cancelled choice or a failed write keeps the points unsaved and the file as it was, so
    // the question comes again before the settings are lost.
    if (path.isEmpty())
        return false;
    Vtl15Ccs controller(*Vtl15CagPresenterSettings::instance(),
                        Vtl15IsxpsAnalyzerModels::installed());
    const Status status = controller.saveSettingsFile(path);
    if (status != Status_Ok) {
        qWarning().noquote() << "unable to save settings file:" << path << statusToString(status);
        Vtl15IdgMessages::exec(Message_OperationError);
        return false;
    }
    state->setSettingsFilePath(path);
    // Only the save marks change, since writing a file says nothing about agreement with the
    // analyzer.
    markPoints(document(kLocal), true, std::nullopt);
    updateTitle();
    slotUpdateTwix();
    slotUpdate();
    return true;
}

bool Vtl15CwsRecordingSettings::newSettings(Vtl15IcgMainModule* module)
{
    if (!askSave())
        return false;
    // The module passed in is only a suggestion: a module that accepts the connected analyzer
    // takes its place, so that the defaults suit the device present.
    Vtl15IcgMainModule* chosen = module;
    const Vtl15CmgAnalyzerUnit unit = Vtl15CagUnitsTransfer::instance()->presentUnit();
    if (unit.medium().isValid()) {
        if (Vtl15IcgMainModule* accepting =
                Vtl15CagModuleFactory::instance()->moduleAcceptingAnalyzer(unit.medium()))
            chosen = accepting;
    }
    // Modules of this family are not taken over from the connected analyzer; the choice falls back
    // to the module passed in, which may be null and is then refused by loadDefaults.
    if (chosen && chosen->moduleDescription()
        && modelRoles(chosen->moduleDescription()->moduleId()).r57Family)
        chosen = module;
    return loadDefaults(chosen);
}

bool Vtl15CwsRecordingSettings::switchToModel(Vtl15IcgMainModule* module)
{
    // Unlike newSettings it ignores the connected analyzer. The question comes first, so a user
    // who stays keeps the settings untouched.
    return askSave() && loadDefaults(module);
}

void Vtl15CwsRecordingSettings::clearCopiedSettings()
{
    m_ui.twix->localMenu()->clearCopyBuffer();
}

bool Vtl15CwsRecordingSettings::loadDefaults(Vtl15IcgMainModule* chosen)
{
    // The chain down to the settings controller is checked link by link before anything is
    // changed; a gap returns false with the document, the path and the marks as they were.
    if (!chosen) {
        qWarning() << "no module";
        return false;
    }
    Vtl15IcgCommunicator* communicator = chosen->communicator();
    if (!communicator) {
        qWarning() << "no communicatior";
        return false;
    }
    Vtl15IctStorage* storage = communicator->storage();
    if (!storage) {
        qWarning() << "no storage";
        return false;
    }
    Vtl15IcsUsage* settings = storage->settingsController();
    if (!settings) {
        qWarning() << "no settings";
        return false;
    }
    Vtl15Cps& local = document(kLocal);
    // The busy state holds back window refreshes while the defaults are written value by value. It
    // must end before slotUpdate below, which would otherwise show nothing new in the windows.
    local.setBusy(true);
    settings->loadDefaultSettings();
    local.setBusy(false);
    // Defaults belong to no file: with the path empty, the next save asks for one instead of
    // overwriting the file used before.
    Vtl15CagPresenterAppState::instance()->applicationState()->setSettingsFilePath(QString());
    markNew();
    slotUpdateTwix();
    slotUpdate();
    return true;
}

// Asks nothing, as the document has already been replaced by now. The title takes its path from
// the application state, so the caller should have set it there beforehand.
void Vtl15CwsRecordingSettings::settingsLoaded()
{
    m_ui.twix->selectLocalGeneral();
    m_ui.stackedWidget->setCurrentIndex(Page_Analyzer);
    markNew();
    slotUpdate();
}

void Vtl15CwsRecordingSettings::resetSelection()
{
    m_ui.twix->selectLocalFirstPoint();
    m_ui.stackedWidget->setCurrentIndex(Page_Point);
    m_ui.twix->collapseAll(Vtl15CwgTwix::kLocalMenu);
}

// Returns to the analyzer item, whereas resetSelection goes to the first point and its page.
void Vtl15CwsRecordingSettings::resetLocalTree()
{
    m_ui.twix->collapseAll(Vtl15CwgTwix::kLocalMenu);
    m_ui.twix->selectLocalGeneral();
}

void Vtl15CwsRecordingSettings::closeEvent(QCloseEvent* event)
{
    // The running exchange is tested first, so no save question appears in the middle of one; the
    // close is simply refused. Otherwise askSave decides, and a cancelled or failed save keeps the
    // screen open.
    if ((m_synchronizer && m_synchronizer->isBusy()) || !askSave()) {
        event->ignore();
        return;
    }
    event->accept();
}

} // namespace Vtl15
