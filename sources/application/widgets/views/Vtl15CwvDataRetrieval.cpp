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

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QMutexLocker>
#include <QtCore/QStandardPaths>
#include <QtGui/QFont>
#include <QtGui/QIcon>
#include <QtGui/QPalette>
#include <QtGui/QShowEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QSpacerItem>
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

const char* const kPointIcons[Vtl15CwvDataRetrieval::kPointCount] = {
    ":/pixmaps/modules/configuration/defaults/memory_config_point_1.png",
    ":/pixmaps/modules/configuration/defaults/memory_config_point_2.png",
    ":/pixmaps/modules/configuration/defaults/memory_config_point_3.png",
    ":/pixmaps/modules/configuration/defaults/memory_config_point_4.png"};

Vtl15CmgMeasurementPointNumber pointOf(int index)
{
    return Vtl15CmgMeasurementPointNumber::all().value(index);
}

Vtl15CpiMemory& memory()
{
    return Vtl15CagPresenterImport::instance()->importModel()->memory();
}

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
    setupForm();
    Vtl15CesStyler::instance()->applyStyleSheet(this);
    setHelpPage(QStringLiteral("qthelp://oqt/doc/html/analysis_Chapter1.html"));
}

Vtl15CwvDataRetrieval::~Vtl15CwvDataRetrieval() = default;

void Vtl15CwvDataRetrieval::setupForm()
{
    QGridLayout* inner = setupPageFrame(QStringLiteral("Vtl15CwvDataRetrieval"));
    auto* outer = static_cast<QGridLayout*>(layout());

    const Qt::Alignment headAlignment = Qt::AlignLeading | Qt::AlignHCenter | Qt::AlignVCenter;
    auto head = [&](const char* name, int column) {
        auto* label = new QLabel(this);
        label->setObjectName(QLatin1String(name));
        label->setAlignment(headAlignment);
        inner->addWidget(label, 1, column);
        return label;
    };
    m_label1 = head("label_1", 0);
    m_label2 = head("label_2", 1);
    m_label3 = head("label_3", 2);

    QFont pointFont(QStringLiteral("Tahoma"));
    pointFont.setBold(false);
    const char* const lineNames[kPointCount] = {"line_2", "line_3", "line_4", "line_5"};
    for (int i = 0; i < kPointCount; ++i) {
        const int row = 2 + 2 * i;
        auto* box = new QCheckBox(this);
        box->setObjectName(QStringLiteral("checkBox_%1").arg(i + 1));
        box->setIcon(QIcon(QLatin1String(kPointIcons[i])));
        box->setIconSize(QSize(24, 24));
        box->setFont(pointFont);
        box->setTristate(false);
        box->setEnabled(false);
        inner->addWidget(box, row, 0);
        auto* bar = new QProgressBar(this);
        bar->setObjectName(QStringLiteral("progressBar_%1").arg(i + 1));
        bar->setValue(0);
        bar->setEnabled(false);
        inner->addWidget(bar, row, 1);
        auto* usage = new QLabel(QStringLiteral("##TEXT##"), this);
        usage->setObjectName(QStringLiteral("usage_%1").arg(i + 1));
        inner->addWidget(usage, row, 2);
        inner->addWidget(separator(this, lineNames[i]), row + 1, 0, 1, 3);
        m_pointBoxes[i] = box;
        m_progressBars[i] = bar;
        m_usages[i] = usage;
    }

    m_all = new QCheckBox(this);
    m_all->setObjectName(QStringLiteral("checkBox_all"));
    m_all->setTristate(false);
    inner->addWidget(m_all, 10, 0);
    auto* deleteRow = new QHBoxLayout;
    deleteRow->setObjectName(QStringLiteral("horizontalLayout_1"));
    deleteRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_delete = new QCheckBox(this);
    m_delete->setObjectName(QStringLiteral("checkBox_delete"));
    deleteRow->addWidget(m_delete);
    inner->addLayout(deleteRow, 10, 1, 1, 2);

    outer->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);
    auto* noteRow = new QHBoxLayout;
    noteRow->setObjectName(QStringLiteral("horizontalLayout"));
    noteRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_label4 = new QLabel(this);
    m_label4->setObjectName(QStringLiteral("label_4"));
    QFont noteFont = m_label4->font();
    noteFont.setBold(true);
    m_label4->setFont(noteFont);
    QPalette notePalette = m_label4->palette();
    notePalette.setColor(QPalette::Active, QPalette::WindowText, QColor(255, 0, 0));
    notePalette.setColor(QPalette::Inactive, QPalette::WindowText, QColor(255, 0, 0));
    notePalette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(127, 127, 126));
    m_label4->setPalette(notePalette);
    noteRow->addWidget(m_label4);
    noteRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    outer->addLayout(noteRow, 3, 0, 2, 1);
    outer->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 6, 0);
    outer->addWidget(separator(this, "line"), 7, 0);
    QHBoxLayout* readRow = buttonRow("horizontalLayout_2");
    readRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_readData = readDataButton(this);
    readRow->addWidget(m_readData);
    outer->addLayout(readRow, 8, 0, 2, 1);

    retranslateForm();

    m_label4->setVisible(isSimulated(presentUnit()));
    connect(m_all, &QCheckBox::clicked, this, [this] { slotAllClicked(); });
    connect(m_readData, &QToolButton::clicked, this,
            &Vtl15CwvDataRetrieval::slotValidateDiskFreeSpaceAvailabilityAndReadData);
    for (QCheckBox* box : m_pointBoxes)
        connect(box, &QCheckBox::clicked, this, [this] { slotUpdate(); });
    connectSharedUpdates();
}

void Vtl15CwvDataRetrieval::retranslateForm()
{
    m_label1->setText(tr("Configuration No."));
    m_label2->setText(tr("Memory space utilization"));
    m_all->setText(tr("Select all"));
    m_delete->setText(tr("Delete data after reading"));
    m_readData->setText(tr("Read data"));
    m_label4->setText(
        tr("Note: \nSome functions in simulators are presented in considerable simplifications. "
           "\nCheckbox above are fully configurable only if you are connected to real power "
           "quality analyzer. \nIn simulator mode measurement points will be downloaded all "
           "together."));
}

void Vtl15CwvDataRetrieval::retranslate()
{
    retranslateForm();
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
        m_usages[i]->setText(QStringLiteral("%1%2").arg(Vtl15CegByteSizeFormatter::number(bytes, 2),
                                                        Vtl15CegByteSizeFormatter::unit(bytes)));
    }
}

void Vtl15CwvDataRetrieval::updateView()
{
    const Vtl15CpiMemory& data = memory();
    updateUsageLabels();
    for (int i = 0; i < kPointCount; ++i) {
        const Vtl15CmgMeasurementPointNumber point = pointOf(i);
        QCheckBox* box = m_pointBoxes[i];
        m_progressBars[i]->setValue(int(data.spaceUtilization(point)));
        m_progressBars[i]->setEnabled(box->isEnabled());
        m_usages[i]->setEnabled(box->isEnabled());
        box->setEnabled(data.dataSize(point) != 0);
        if (!box->isEnabled())
            box->setChecked(false);
    }

    bool allChecked = true;
    bool anyChecked = false;
    bool anyEnabled = false;
    for (const QCheckBox* box : m_pointBoxes) {
        allChecked = allChecked && (box->isChecked() || !box->isEnabled());
        anyChecked = anyChecked || box->isChecked();
        anyEnabled = anyEnabled || box->isEnabled();
    }
    m_all->setChecked(allChecked);

    const Vtl15CmgAnalyzerUnit unit = presentUnit();
    const bool simulated = isSimulated(unit);
    const bool reading = waitingTaskCount() > 0;
    if (simulated) {
        // The simulator's data are read over its link: without it there is nothing to read.
        m_readData->setEnabled(unit.isValid());
        for (QCheckBox* box : m_pointBoxes)
            box->setChecked(true);
        m_all->setChecked(true);
        m_delete->setChecked(false);
    }
    if (reading)
        m_readData->setEnabled(false);
    if (reading || simulated) {
        for (QCheckBox* box : m_pointBoxes)
            box->setEnabled(false);
        m_all->setEnabled(false);
        m_delete->setEnabled(false);
    } else if (!anyChecked) {
        m_readData->setEnabled(false);
        m_all->setEnabled(anyEnabled);
        m_delete->setEnabled(false);
        m_all->setChecked(false);
        m_delete->setChecked(false);
    } else {
        m_delete->setEnabled(!isRecording());
        if (unit.isValid()) {
            m_readData->setEnabled(true);
            m_all->setEnabled(true);
        } else {
            m_readData->setEnabled(false);
        }
    }
    m_label4->setVisible(isSimulated(unit));
}

void Vtl15CwvDataRetrieval::slotAllClicked()
{
    for (QCheckBox* box : m_pointBoxes) {
        if (box->isEnabled())
            box->setChecked(m_all->isChecked());
    }
    updateView();
}

void Vtl15CwvDataRetrieval::slotReadData() { }

void Vtl15CwvDataRetrieval::slotValidateDiskFreeSpaceAvailabilityAndReadData()
{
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
    const bool removeAfter = m_delete->isChecked() && m_delete->isEnabled();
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
    setEnabled(false);

    Vtl15CmdDownloadConfig download;
    Vtl15CmdRemoveConfig removal;
    quint64 selectedBytes = 0;
    Vtl15CagPresenterSettings* settings = Vtl15CagPresenterSettings::instance();
    for (const Vtl15CmgMeasurementPointNumber& point : Vtl15CmgMeasurementPointNumber::all()) {
        if (!data.isPointSelected(point))
            continue;
        const bool norm = settings->isEn50160Enabled(kAnalyzerSettings, point);
        download.setPoint(point, norm);
        removal.setPoint(point, norm);
        selectedBytes += data.dataSize(point);
    }
    Vtl15CmtDateTimeRangeSet everything;
    everything.add(Vtl15CmtDateTimeRange(Vtl15CmtDateTime(0), Vtl15CmtDateTime::maximum()));
    download.setDateTimeRangeSet(everything);
    download.setDestinationPath(Vtl15CefTemporaryFilename::dumpFilePath());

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
    if (capabilities->supportsMassStorageSwitch() && selectedBytes > kMassStorageThreshold) {
        const Vtl15IwvAnalysisWindows* windows = Vtl15IwvAnalysisWindows::installed();
        // Without the controller the online screens cannot be asked: read without the switch.
        massStorage = windows && !windows->isOnlineScreenOpen();
    }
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
    disconnect(&massStorage, SIGNAL(signalDataChanged()), this, SLOT(slotMassStorageDataChanged()));
    showImportProgress(massStorage.isActive(), kProgressPriority);
}

void Vtl15CwvDataRetrieval::finish()
{
    resetAfterReading();
    for (QCheckBox* box : m_pointBoxes)
        box->setChecked(false);
    m_all->setChecked(false);
    m_delete->setChecked(false);
    emit signalAccepted(TypeData_Points);
}

void Vtl15CwvDataRetrieval::slotTaskCompleted(Vtl15::Vtl15CmgTask task)
{
    switch (handleCompletion(task)) {
    case Completion::Foreign:
    case Completion::Handled: return;
    case Completion::Finish: finish(); return;
    case Completion::Proceed: break;
    }
    const Vtl15Imo* operation = task.operation();
    if (operation->type() == Vtl15Imo::Operation_DirectoryList) {
        QString joined;
        const auto& entries = static_cast<const Vtl15CmotDirectoryList*>(operation)->entries();
        for (const Vtl15CmgFileInfo& entry : entries)
            joined += entry.path().mid(1);
        Vtl15CagMimeDispatcher::instance()->dispatchFile(joined.trimmed());
        return;
    }
    if (sendNextTask())
        return;
    finish();
}

void Vtl15CwvDataRetrieval::slotRecoveryProcessAborted()
{
    clearTasks();
    updateView();
}

} // namespace Vtl15
