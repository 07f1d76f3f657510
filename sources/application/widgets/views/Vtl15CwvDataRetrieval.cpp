/*
 * Takes the user from ticked measurement points to imported data. A click on the read button sums
 * the sizes of the ticked points and checks the disk; readData then copies the choice into the
 * shared import model, queues the tasks and sends the first, and slotTaskCompleted sends the next
 * one after each completion until finish resets the page. A simulator unit takes a shorter way:
 * its folder is listed and the path found goes to the MIME dispatcher. updateView works out the
 * widgets' state from the import model, the present unit and the number of waiting tasks, so it
 * has to run after a change to one of them.
 */
#include "Vtl15CwvDataRetrieval.h"

#include "GetDateTimeTelegram.h"
#include "NormPointsMessage.h"
#include "ViewsLogging.h"
#include "Vtl15CagFreeDiskSpaceValidator.h"
#include "Vtl15CagMimeDispatcher.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CagPresenterImport.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagRegisteredDevices.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CdaImportProgress.h"
#include "Vtl15CefTemporaryFilename.h"
#include "Vtl15CegByteSizeFormatter.h"
#include "Vtl15CegProgress.h"
#include "Vtl15CegProgressManager.h"
#include "Vtl15CesStyler.h"
#include "Vtl15CmdDownloadConfig.h"
#include "Vtl15CmdRemoveConfig.h"
#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15CmoiLogImport.h"
#include "Vtl15CmoiLogRecover.h"
#include "Vtl15CmoiPointDownload.h"
#include "Vtl15CmoiPointRemove.h"
#include "Vtl15CmoiPointSize.h"
#include "Vtl15CmotDirectoryChange.h"
#include "Vtl15CmotDirectoryList.h"
#include "Vtl15CmtDateTimeRangeSet.h"
#include "Vtl15Cpc.h"
#include "Vtl15IagTaskCommander.h"
#include "Vtl15IdgMessages.h"
#include "Vtl15ImtcCapabilities.h"
#include "Vtl15IwvAnalysisWindows.h"
#include "WaitingLayouts.h"

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QMutexLocker>
#include <QtCore/QStandardPaths>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QToolButton>

#include <list>
#include <utility>

namespace Vtl15 {

namespace {

// The yes of the catalogue's questions.
constexpr int kAnswerYes = 1;
// The settings read from the connected analyzer.
constexpr int kAnalyzerSettings = 1;
constexpr int kRecordingStateRecording = 2;
// The import progress of the measurement points' reading.
constexpr uint kProgressPriority = 0;

Vtl15CmgMeasurementPointNumber pointOf(int index)
{
    return Vtl15CmgMeasurementPointNumber::all().value(index);
}

// A reference into the presenter's import model: what readData writes through it, such as the
// selected points, is seen by the other users of that model.
Vtl15CpiMemory& memory()
{
    return Vtl15CagPresenterImport::instance()->importModel()->memory();
}

// Asked for anew on each call. updateView and readData take one copy at their start, so a whole
// pass works on the same unit.
Vtl15CmgAnalyzerUnit presentUnit()
{
    return Vtl15CagUnitsTransfer::instance()->presentUnit();
}

bool isSimulated(const Vtl15CmgAnalyzerUnit& unit)
{
    return Vtl15CagRegisteredDevices::isSimulatorUnit(unit);
}

bool isRecording()
{
    return Vtl15CagPresenterLiveMode::instance()->liveMode()->statusData().recordingState()
        == kRecordingStateRecording;
}

} // namespace

Vtl15CwvDataRetrieval::Vtl15CwvDataRetrieval(QWidget* parent)
    : Vtl15IwvDataRetrieval(parent)
{
    usePageBackground();
    m_ui.setupUi(this);
    // Filled after setupUi, which creates the widgets. Index i stands for the form's suffix i + 1
    // and for pointOf(i); the loops below rely on the three arrays having the same order.
    m_pointBoxes = {m_ui.checkBox_1, m_ui.checkBox_2, m_ui.checkBox_3, m_ui.checkBox_4};
    m_progressBars = {m_ui.progressBar_1, m_ui.progressBar_2, m_ui.progressBar_3,
                      m_ui.progressBar_4};
    m_usages = {m_ui.usage_1, m_ui.usage_2, m_ui.usage_3, m_ui.usage_4};

    m_ui.label_4->setVisible(isSimulated(presentUnit()));
    // clicked rather than toggled, here and for the point boxes: updateView calls setChecked on
    // them, which emits toggled but not clicked, so it does not call itself again.
    connect(m_ui.checkBox_all, &QCheckBox::clicked, this, [this] { slotAllClicked(); });
    connect(m_ui.readDataButton, &QToolButton::clicked, this,
            &Vtl15CwvDataRetrieval::slotValidateDiskFreeSpaceAvailabilityAndReadData);
    for (QCheckBox* box : m_pointBoxes)
        connect(box, &QCheckBox::clicked, this, [this] { slotUpdate(); });
    connectSharedUpdates();

    Vtl15CesStyler::instance()->applyStyleSheet(this);
    setHelpPage(QStringLiteral("qthelp://oqt/doc/html/analysis_Chapter1.html"));
}

Vtl15CwvDataRetrieval::~Vtl15CwvDataRetrieval() = default;

void Vtl15CwvDataRetrieval::retranslate()
{
    // The form's texts come first and the sizes after them, so that no text of the form can
    // replace a size.
    m_ui.retranslateUi(this);
    updateUsageLabels();
}

QCheckBox* Vtl15CwvDataRetrieval::pointCheckBox(int index) const
{
    if (index < 0 || index >= kPointCount)
        return nullptr;
    return m_pointBoxes[index];
}

void Vtl15CwvDataRetrieval::updateUsageLabels()
{
    for (int i = 0; i < kPointCount; ++i) {
        const quint64 bytes = memory().dataSize(pointOf(i));
        // Both parts are filled in with one call, so a percent sign in the number would not be
        // taken for a place marker. No blank is put between number and unit here.
        m_usages[i]->setText(QStringLiteral("%1%2").arg(Vtl15CegByteSizeFormatter::number(bytes, 2),
                                                        Vtl15CegByteSizeFormatter::unit(bytes)));
    }
    // The sizes often come while the page is hidden.
    layOutWaitingWidgets(this);
}

// Works in three steps that build on each other: enable the points that hold data, sum the boxes
// up in three flags, then let the state of the unit and of the reading decide about the button and
// the remaining boxes. Later steps overrule earlier ones, so their order matters.
void Vtl15CwvDataRetrieval::updateView()
{
    const Vtl15CpiMemory& data = memory();
    updateUsageLabels();
    for (int i = 0; i < kPointCount; ++i) {
        const Vtl15CmgMeasurementPointNumber point = pointOf(i);
        QCheckBox* box = m_pointBoxes[i];
        m_progressBars[i]->setValue(data.spaceUtilizationBarValue(point));
        m_progressBars[i]->setEnabled(box->isEnabled());
        m_usages[i]->setEnabled(box->isEnabled());
        // A point without data can be neither ticked nor read. Unticking it also keeps it out of
        // the sum for the disk check.
        box->setEnabled(data.dataSize(point) != 0);
        if (!box->isEnabled())
            box->setChecked(false);
    }

    // Disabled boxes do not count against allChecked: with data in points 1 and 2 only, ticking
    // these two is enough to tick the box for all. If no point holds data, allChecked stays true
    // with nothing ticked, and the branch for !anyChecked below clears that box again.
    bool allChecked = true;
    bool anyChecked = false;
    bool anyEnabled = false;
    for (const QCheckBox* box : m_pointBoxes) {
        allChecked = allChecked && (box->isChecked() || !box->isEnabled());
        anyChecked = anyChecked || box->isChecked();
        anyEnabled = anyEnabled || box->isEnabled();
    }
    m_ui.checkBox_all->setChecked(allChecked);

    const Vtl15CmgAnalyzerUnit unit = presentUnit();
    const bool simulated = isSimulated(unit);
    const bool reading = waitingTaskCount() > 0;
    if (simulated) {
        // The simulator's data are read over its link: without it there is nothing to read.
        m_ui.readDataButton->setEnabled(unit.isValid());
        // Ticked whatever their size, since a simulator is read as a whole; the disk check
        // therefore adds up all four points.
        for (QCheckBox* box : m_pointBoxes)
            box->setChecked(true);
        m_ui.checkBox_all->setChecked(true);
        m_ui.checkBox_delete->setChecked(false);
    }
    // Comes after the simulator's branch, which may just have enabled the button.
    if (reading)
        m_ui.readDataButton->setEnabled(false);
    // During a reading and for a simulator the choice is fixed, so the boxes only display it.
    if (reading || simulated) {
        for (QCheckBox* box : m_pointBoxes)
            box->setEnabled(false);
        m_ui.checkBox_all->setEnabled(false);
        m_ui.checkBox_delete->setEnabled(false);
    } else if (!anyChecked) {
        m_ui.readDataButton->setEnabled(false);
        // Must stay usable while some point holds data, as it is one way to tick points again.
        m_ui.checkBox_all->setEnabled(anyEnabled);
        m_ui.checkBox_delete->setEnabled(false);
        m_ui.checkBox_all->setChecked(false);
        // Cleared and not just disabled, so that an earlier wish to erase does not come back
        // unseen with the next choice of points.
        m_ui.checkBox_delete->setChecked(false);
    } else {
        // Erasing is not offered while the analyzer records. A tick set before remains, which is
        // why readData tests isEnabled() too.
        m_ui.checkBox_delete->setEnabled(!isRecording());
        if (unit.isValid()) {
            m_ui.readDataButton->setEnabled(true);
            m_ui.checkBox_all->setEnabled(true);
        } else {
            m_ui.readDataButton->setEnabled(false);
        }
    }
    m_ui.label_4->setVisible(isSimulated(unit));
}

void Vtl15CwvDataRetrieval::slotAllClicked()
{
    // checkBox_all already has its new state when clicked arrives. Points without data are
    // disabled and skipped; updateView then settles the dependent widgets.
    for (QCheckBox* box : m_pointBoxes) {
        if (box->isEnabled())
            box->setChecked(m_ui.checkBox_all->isChecked());
    }
    updateView();
}

// Does nothing: the read button is connected to the slot below, which checks the disk before it
// reads.
void Vtl15CwvDataRetrieval::slotReadData() { }

void Vtl15CwvDataRetrieval::slotValidateDiskFreeSpaceAvailabilityAndReadData()
{
    // Summed in 64 bits from the boxes as they stand now, since the import model gets the
    // selection only later, in readData.
    quint64 required = 0;
    for (int i = 0; i < kPointCount; ++i) {
        if (m_pointBoxes[i]->isChecked())
            required += memory().dataSize(pointOf(i));
    }
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
    // A volume whose free space cannot be read does not stop the download: no lack of room is
    // known to report.
    const Vtl15CagFreeDiskSpaceValidator validator(nullptr);
    if (!validator.hasFreeSpaceFor(folder, required)) {
        Vtl15IdgMessages::exec(Message_NoSpaceOnHardDrive);
        return;
    }
    readData();
}

// For an analyzer the order is fixed: store the choice, ask about erasing, check unit and
// capabilities, and only then disable the page and queue tasks. A return before that point has
// queued nothing, so the user can simply press the button again.
void Vtl15CwvDataRetrieval::readData()
{
    const Vtl15CmgAnalyzerUnit unit = presentUnit();
    if (isSimulated(unit)) {
        // The simulator's data are read all together; the point boxes play no part. The folder is
        // reached from the root: the link stays in it after a reading, where a change relative
        // to it would look for the folder inside itself.
        std::list<Vtl15CmgTask> tasks;
        tasks.emplace_back(unit,
                           Vtl15CmotDirectoryChange(QLatin1Char('/') + unit.medium().module()));
        // Has to follow the change of folder, whose content it lists. slotTaskCompleted recognises
        // the result by its operation type.
        tasks.emplace_back(unit, Vtl15CmotDirectoryList());
        setWaitingTasks(std::move(tasks));
        sendNextTask();
        updateView();
        return;
    }

    Vtl15CpiMemory& data = memory();
    for (int i = 0; i < kPointCount; ++i) {
        data.setPointSelected(pointOf(i), m_pointBoxes[i]->isChecked());
        // The download reads only the points the analyzer holds data of; nothing else marks
        // them, so the sizes it reported do.
        data.setPointPresent(pointOf(i), data.dataSize(pointOf(i)) != 0);
    }
    // Taken now, because disabling the page further down makes isEnabled() false for its children
    // as well.
    const bool removeAfter = m_ui.checkBox_delete->isChecked() && m_ui.checkBox_delete->isEnabled();
    if (removeAfter && Vtl15IdgMessages::exec(Message_EraseAfterImport) != kAnswerYes)
        return;

    // Checked before the page waits for the reading: a reading that cannot start must not leave
    // it disabled without a word.
    if (!unit.isValid()) {
        qWarning() << "Present unit isn't authorized";
        Vtl15IdgMessages::exec(Message_ImportDataFailed);
        updateView();
        return;
    }
    const Vtl15ImtcCapabilities* capabilities = capabilitiesOf(unit.medium());
    if (!capabilities) {
        qWarning() << "capabilites for present unit not available";
        Vtl15IdgMessages::exec(Message_ImportDataFailed);
        updateView();
        return;
    }
    // Children of a disabled widget count as disabled, and updateView unticks disabled boxes. The
    // choice must therefore already be in the import model and in removeAfter; the loop below
    // reads it from there and not from the boxes.
    setEnabled(false);

    Vtl15CmdDownloadConfig download;
    Vtl15CmdRemoveConfig removal;
    quint64 selectedBytes = 0;
    Vtl15CagPresenterSettings* settings = Vtl15CagPresenterSettings::instance();
    for (const Vtl15CmgMeasurementPointNumber& point : Vtl15CmgMeasurementPointNumber::all()) {
        if (!data.isPointSelected(point))
            continue;
        // Download and removal get the same points with the same flag, so the removal names just
        // what the download names.
        const bool norm = settings->isEn50160Enabled(kAnalyzerSettings, point);
        download.setPoint(point, norm);
        removal.setPoint(point, norm);
        selectedBytes += data.dataSize(point);
    }
    // One range from 0 to the maximum, which puts no limit in time on the download.
    Vtl15CmtDateTimeRangeSet everything;
    everything.add(Vtl15CmtDateTimeRange(Vtl15CmtDateTime(0), Vtl15CmtDateTime::maximum()));
    download.setDateTimeRangeSet(everything);
    download.setDestinationPath(Vtl15CefTemporaryFilename::dumpFilePath());

    // Sent in list order, each after the completion of the one before. The removal is last so that
    // nothing is erased until the download and the log import are through.
    std::list<Vtl15CmgTask> tasks;
    // The memory card has no clock to read.
    if (capabilities->medium() != Vtl15Imd::Medium_SDCard)
        tasks.emplace_back(unit, GetDateTimeTelegram());
    tasks.emplace_back(unit, Vtl15CmoiPointDownload(download));
    tasks.emplace_back(unit, Vtl15CmoiLogImport());
    if (removeAfter)
        tasks.emplace_back(unit, Vtl15CmoiPointRemove(removal));
    setWaitingTasks(std::move(tasks));

    bool massStorage = false;
    // The amount has to exceed the threshold: 1048576 selected bytes are still read directly,
    // 1048577 may use the switch. An open online screen rules it out.
    if (capabilities->supportsMassStorageSwitch() && selectedBytes > kMassStorageThreshold) {
        const Vtl15IwvAnalysisWindows* windows = Vtl15IwvAnalysisWindows::installed();
        // Without the controller the online screens cannot be asked: read without the switch.
        massStorage = windows && !windows->isOnlineScreenOpen();
    }
    // With the switch, the progress is shown only when the mass storage reports its state, in
    // slotMassStorageDataChanged. The connection is made before the first task is sent so that no
    // report is missed.
    if (massStorage)
        connect(&Vtl15CagPresenterImport::instance()->importModel()->massStorage(),
                SIGNAL(signalDataChanged()), this, SLOT(slotMassStorageDataChanged()),
                Qt::UniqueConnection);
    // The progress comes first: a task refused at once takes it away again.
    if (!massStorage)
        showImportProgress(false, kProgressPriority);
    sendNextTask();
    updateView();
}

void Vtl15CwvDataRetrieval::slotMassStorageDataChanged()
{
    const Vtl15CpiMassStorage& massStorage =
        Vtl15CagPresenterImport::instance()->importModel()->massStorage();
    // Disconnected at the first report, so one reading shows its progress once; the next reading
    // connects again.
    disconnect(&massStorage, SIGNAL(signalDataChanged()), this, SLOT(slotMassStorageDataChanged()));
    showImportProgress(massStorage.isActive(), kProgressPriority);
}

// Common end of a successful reading. The signal goes out last, when the base state and the boxes
// are already reset for its receivers.
void Vtl15CwvDataRetrieval::finish()
{
    resetAfterReading();
    for (QCheckBox* box : m_pointBoxes)
        box->setChecked(false);
    m_ui.checkBox_all->setChecked(false);
    m_ui.checkBox_delete->setChecked(false);
    emit signalAccepted(TypeData_Points);
}

void Vtl15CwvDataRetrieval::slotTaskCompleted(Vtl15::Vtl15CmgTask task)
{
    // The base class judges the completion first. Only Proceed goes on to the code below; Foreign
    // and Handled need nothing more from this page.
    switch (handleCompletion(task)) {
    case Completion::Foreign:
    case Completion::Handled: return;
    case Completion::Finish: finish(); return;
    case Completion::Proceed: break;
    }
    const Vtl15Imo* operation = task.operation();
    // Only the simulator's branch of readData queues this operation. The type test is what makes
    // the static_cast below valid.
    if (operation->type() == Vtl15Imo::Operation_DirectoryList) {
        QString joined;
        const auto& entries = static_cast<const Vtl15CmotDirectoryList*>(operation)->entries();
        // Drops the first character of each path: a folder with the one file /x.bin gives x.bin.
        for (const Vtl15CmgFileInfo& entry : entries)
            joined += entry.path().mid(1);
        if (joined.trimmed().isEmpty()) {
            // An erased card has no recording to open: said once, and the page offers the
            // reading again instead of waiting for a file that does not come.
            clearTasks();
            updateView();
            Vtl15IdgMessages::exec(Message_PointsHoldNoData);
            return;
        }
        Vtl15CagMimeDispatcher::instance()->dispatchFile(joined.trimmed());
        return;
    }
    // A false return is taken as the end of the task list.
    if (sendNextTask())
        return;
    finish();
}

void Vtl15CwvDataRetrieval::slotRecoveryProcessAborted()
{
    // Before updateView, which would otherwise still count waiting tasks and keep the button
    // disabled.
    clearTasks();
    updateView();
}

} // namespace Vtl15
