#include "Vtl15CwvTimelineSelector.h"

#include "ImportAbortMessages.h"
#include "SaveFailureMessage.h"
#include "SaveFileCommit.h"
#include "TimeZoneRecord.h"
#include "ViewsLogging.h"
#include "Vtl15CagFreeDiskSpaceValidator.h"
#include "Vtl15CagHistoryProjectionDataImport.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15Cdg.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CefTemporaryFilename.h"
#include "Vtl15CegCursorKeeper.h"
#include "Vtl15CeimAnalyzerLogScanner.h"
#include "Vtl15CeimRawArchive.h"
#include "Vtl15CestTimeLineProjectionFactory.h"
#include "Vtl15CmaHistoryProjectionTimeLine.h"
#include "Vtl15CpaSelection.h"
#include "Vtl15CpaTimelinePoint.h"
#include "Vtl15CpaTimelineSelector.h"
#include "Vtl15Cpc.h"
#include "Vtl15CpsPeriods.h"
#include "Vtl15CwgTimelineSelectorMenu.h"
#include "Vtl15CwhHistory.h"
#include "Vtl15CwvHistoryTimeLineSelector.h"
#include "Vtl15CwvImportDatabaseData.h"
#include "Vtl15IdgMessages.h"
#include "Vtl15ImgDirTreeLayout.h"
#include "Vtl15IwvAnalysisWindows.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QStandardPaths>
#include <QtCore/QTimer>
#include <QtGui/QShowEvent>
#include <QtWidgets/QToolButton>

#include <memory>

namespace Vtl15 {

namespace {

constexpr qint64 kNanosecondsPerMinute = 60LL * 1000 * 1000 * 1000;
constexpr qint64 kNanosecondsPerSecond = 1000LL * 1000 * 1000;
// Summer time adds an hour to the analyzer's zone.
constexpr qint64 kSummerTimeMinutes = 60;
constexpr qint64 kCopyChunkBytes = 1 << 20;

// Writes a copy of the source file through a save file: the copy grows beside the destination
// and takes its place in one rename once it is whole, so an earlier file of that name stays as it
// was until then, whatever befalls the copy. reason gets the system's words for a failure.
bool copyFile(const QString& source, const QString& destination, QString& reason)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        reason = in.errorString();
        return false;
    }
    QSaveFile out(destination);
    if (!out.open(QIODevice::WriteOnly)) {
        reason = out.errorString();
        return false;
    }
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(kCopyChunkBytes);
        if (chunk.isEmpty() || out.write(chunk) != chunk.size()) {
            reason = chunk.isEmpty() ? in.errorString() : out.errorString();
            out.cancelWriting();
            return false;
        }
    }
    if (!commitWhole(out)) {
        reason = out.errorString();
        return false;
    }
    return true;
}

// The bytes of every file below the folder.
quint64 folderBytes(const QString& folder)
{
    quint64 bytes = 0;
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        files.next();
        bytes += quint64(files.fileInfo().size());
    }
    return bytes;
}

// A recording held in a folder (a card, or what an analyzer hands over beside the program) saved
// as a recording file: every file below the folder an entry of an archive, named by its path in
// the folder, as a download leaves a recording in the dump archive. The archive is made among the
// program's temporaries, under the name whose left-over of a killed save the next start removes,
// and then copied into place like any recording file.
bool packFolder(const QString& folder, const QString& destination, QString& reason)
{
    const QString packed = Vtl15CefTemporaryFilename::packScratchPath();
    // Gone on every way out of here, whether the pack or its copy succeeded or not.
    const std::unique_ptr<const QString, void (*)(const QString*)> removal(
        &packed, [](const QString* path) { Vtl15CefTemporaryFilename::removeFile(*path); });
    if (!QDir().mkpath(QFileInfo(packed).absolutePath())
        || !Vtl15CefTemporaryFilename::removeFile(packed)) {
        reason = QCoreApplication::translate("Vtl15CwvTimelineSelector",
                                             "The temporary folder cannot take the recording.");
        return false;
    }
    Vtl15CeaArchiverTRVAR20 archive;
    if (archive.create(packed, 1) != Status_Ok) {
        reason = QCoreApplication::translate("Vtl15CwvTimelineSelector",
                                             "The temporary folder cannot take the recording.");
        return false;
    }
    // Absolute, so that the entries are named from the folder (the analyzer's hand-over is a
    // path relative to the working folder).
    const QString absolute = QFileInfo(folder).absoluteFilePath();
    const QDir root(absolute);
    QDirIterator files(absolute, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile in(files.next());
        if (!in.open(QIODevice::ReadOnly)) {
            reason = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(in.fileName()),
                                                  in.errorString());
            archive.close();
            return false;
        }
        if (archive.addEntryData(root.relativeFilePath(in.fileName()), in.readAll(), true)
            != Status_Ok) {
            reason = QCoreApplication::translate("Vtl15CwvTimelineSelector",
                                                 "The temporary folder cannot take the recording.");
            archive.close();
            return false;
        }
    }
    if (archive.close() != Status_Ok) {
        reason = QCoreApplication::translate("Vtl15CwvTimelineSelector",
                                             "The temporary folder cannot take the recording.");
        return false;
    }
    return copyFile(packed, destination, reason);
}

} // namespace

Vtl15CwvTimelineSelector::Vtl15CwvTimelineSelector(QWidget* parent,
                                                   const Vtl15IesVolumeQuery* volumes)
    : Vtl15Iwv(parent)
    , m_volumes(volumes)
{
    qRegisterMetaType<Vtl15::Status>("Vtl15::Status");
    m_ui.setupUi(this);
    m_menuLeastWidth = m_ui.menu->minimumWidth();
    setHelpPage(QStringLiteral("qthelp://oqt/doc/html/analysis_Chapter2.html#timeline_selector"));

    connect(m_ui.menu, &Vtl15CwgTimelineSelectorMenu::signalBeginSelected, this,
            &Vtl15CwvTimelineSelector::slotBeginSelected);
    connect(m_ui.menu, &Vtl15CwgTimelineSelectorMenu::signalEndSelected, this,
            &Vtl15CwvTimelineSelector::slotEndSelected);
    connect(m_ui.analysisButton, &QToolButton::clicked, this, [this] { slotAccepted(); });
    connect(m_ui.view, &Vtl15CwvHistory::signalDblClicked, this, [this] { slotAccepted(); });
    connect(m_ui.quickViewButton, &QToolButton::clicked, this,
            &Vtl15CwvTimelineSelector::slotSummarize);
    connect(m_ui.goBack, &QToolButton::clicked, this, &Vtl15CwvTimelineSelector::slotActionAnalyze);
    if (Vtl15CwhHistory* band = m_ui.view->band()) {
        connect(band, &Vtl15CwhHistory::signalClicked, this,
                &Vtl15CwvTimelineSelector::slotUpdateSelection);
        connect(band, &Vtl15CwhHistory::signalDblClicked, this,
                &Vtl15CwvTimelineSelector::slotUpdateSelection);
    }
    updateView();
}

Vtl15CwvTimelineSelector::~Vtl15CwvTimelineSelector()
{
    // The view's band holds the projection only weakly; let it go first.
    if (m_ui.view)
        m_ui.view->setProjection(nullptr, QSharedPointer<Vtl15CpaSelection>());
}

void Vtl15CwvTimelineSelector::retranslate()
{
    // The base may ask before the form is built.
    if (!m_ui.analysisButton)
        return;
    m_ui.retranslateUi(this);
    // The menu's entries take their new titles in their own turn.
    QTimer::singleShot(0, this, &Vtl15CwvTimelineSelector::fitMenu);
}

void Vtl15CwvTimelineSelector::showEvent(QShowEvent* event)
{
    Vtl15Iwv::showEvent(event);
    fitMenu();
    setFocus(Qt::OtherFocusReason);
}

void Vtl15CwvTimelineSelector::resizeEvent(QResizeEvent* event)
{
    Vtl15Iwv::resizeEvent(event);
    fitMenu();
}

void Vtl15CwvTimelineSelector::fitMenu()
{
    // A longer configuration title ("Конфигурация № 1 (Стандарт, Пользователь)") widens the
    // menu as far as the time line keeps its least width; beyond that the entries end their
    // texts with an ellipsis and give them whole as their tooltips.
    const QMargins margins = layout()->contentsMargins();
    const int room = width() - margins.left() - margins.right() - m_ui.horizontalLayout->spacing()
        - m_ui.view->minimumSizeHint().width();
    const int width = qMax(m_menuLeastWidth, qMin(m_ui.menu->entriesWidth(), room));
    if (width != m_ui.menu->minimumWidth())
        m_ui.menu->setMinimumWidth(width);
}

QString Vtl15CwvTimelineSelector::modelName() const
{
    if (m_path.isEmpty())
        return QString();
    const Vtl15CeimRawArchive raw(m_path);
    return Vtl15CestTimeLineProjectionFactory(raw).rawIdentity().modelName;
}

QList<qint64> Vtl15CwvTimelineSelector::readTimeShifts() const
{
    QList<qint64> shifts;
    for (int index = 0; index < Vtl15CpaTimelineSelector::kPointCount; ++index)
        shifts.append(0);
    if (Vtl15CagPresenterConfiguration::instance()->configuration()->importConfig().timeZone()
        == Vtl15CpiConfig::kTimeZoneUtc)
        return shifts;
    const Vtl15CeimRawArchive raw(m_path);
    const QString model = Vtl15CestTimeLineProjectionFactory(raw).rawIdentity().modelName;
    const Vtl15ImgDirTreeLayout* layout = Vtl15CcgMainModuleUtilities::dirTreeSpecs(model);
    if (!layout)
        return shifts;
    QByteArray log = raw.readEntry(layout->logFileName());
    if (log.isEmpty())
        return shifts;
    QBuffer device(&log);
    Vtl15CeimAnalyzerLogScanner scanner;
    if (!scanner.scan(device))
        return shifts;
    for (int index = 0; index < shifts.size(); ++index) {
        const QByteArray stored = scanner.timeZoneOf(quint8(index));
        if (stored.size() < TimeZoneRecord::kStoredBytes)
            continue;
        const TimeZoneRecord zone = TimeZoneRecord::fromStored(stored);
        const qint64 minutes =
            zone.offsetMinutes() + (zone.isDaylightSaving() ? kSummerTimeMinutes : 0);
        shifts[index] = minutes * kNanosecondsPerMinute;
    }
    return shifts;
}

bool Vtl15CwvTimelineSelector::open(const QString& path)
{
    if (path.isEmpty())
        return false;
    m_path = path;
    {
        const Vtl15CeimRawArchive raw(m_path);
        m_spProjection.reset(Vtl15CestTimeLineProjectionFactory(raw).create());
    }
    if (!m_spProjection)
        return false;

    m_timeShifts = readTimeShifts();
    const qint64 firstShift = m_timeShifts.value(0);
    Vtl15CpsPeriods::setPeriodTimeOffset(int(-firstShift / kNanosecondsPerSecond));
    m_spSelection = QSharedPointer<Vtl15CpaSelection>::create(
        firstShift,
        Vtl15CagPresenterConfiguration::instance()->configuration()->importConfig().timeZone());

    Vtl15CmtDateTimeRange range = m_spProjection->totalRange();
    if (range.end() < range.begin()) {
        qWarning() << " rFrom:" << range.begin() << ">"
                   << " rTo:" << range.end();
        range = Vtl15CmtDateTimeRange(range.end(), range.end());
    }
    m_spSelection->setRange(range);

    m_ui.view->setProjection(m_spProjection.data(), m_spSelection);
    QByteArray pointIndexes;
    for (int index = 0; index < m_timeShifts.size(); ++index)
        pointIndexes.append(char(index));
    m_ui.menu->setTimeline(m_spProjection, m_timeShifts, pointIndexes);
    connect(m_spProjection.data(), &Vtl15ImaHistoryProjection::signalChanged, this,
            &Vtl15CwvTimelineSelector::slotUpdate);
    updateView();
    emit signalUpdateTitle();
    return true;
}

void Vtl15CwvTimelineSelector::updateView()
{
    m_ui.menu->refresh();
    fitMenu();
    m_ui.view->slotViewPortChanged();
    const bool selected = m_spProjection && m_spProjection->selectedPointIndex() >= 0;
    m_ui.analysisButton->setEnabled(selected);
    m_ui.quickViewButton->setEnabled(selected);
}

void Vtl15CwvTimelineSelector::slotUpdate()
{
    updateView();
}

void Vtl15CwvTimelineSelector::slotBeginSelected(Vtl15::Vtl15CmtDateTime begin)
{
    if (m_spSelection)
        m_spSelection->setSelectedFrom(begin);
}

void Vtl15CwvTimelineSelector::slotEndSelected(Vtl15::Vtl15CmtDateTime end)
{
    if (m_spSelection)
        m_spSelection->setSelectedTo(end);
}

void Vtl15CwvTimelineSelector::slotUpdateSelection(uint uiLine,
                                                   const Vtl15::Vtl15CmtDateTimeRange& rTimeRange)
{
    Q_UNUSED(rTimeRange)
    if (m_spProjection)
        m_spProjection->selectLine(uiLine);
}

void Vtl15CwvTimelineSelector::slotActionAnalyze()
{
    if (Vtl15IwvAnalysisWindows* windows = Vtl15IwvAnalysisWindows::installed())
        windows->runAnalyzeAction();
}

bool Vtl15CwvTimelineSelector::hasFreeSpace(const QString& folder, quint64 neededBytes) const
{
    const Vtl15CagFreeDiskSpaceValidator validator(nullptr, m_volumes);
    return validator.hasFreeSpaceFor(QDir(folder), neededBytes);
}

bool Vtl15CwvTimelineSelector::hasSpaceForImport(const QString& folder) const
{
    if (!m_spProjection || m_path.isEmpty())
        return false;
    const int index = m_spProjection->selectedPointIndex();
    const Vtl15CmgMeasurementPointNumber point =
        m_spProjection->selector()->point(qMax(index, 0)).pointNumber();
    // The point's files are those below its folder in the model's card layout.
    const auto pointFiles = [point](const Vtl15ImgDirTreeLayout& layout, int) {
        return layout.pointFolder(point);
    };
    const Vtl15CagFreeDiskSpaceValidator validator(std::make_unique<Vtl15CeimRawArchive>(m_path),
                                                   m_volumes, pointFiles);
    return validator.validate(modelName(), index, QDir(folder));
}

void Vtl15CwvTimelineSelector::slotAccepted()
{
    // A double click on a time line without a chosen point has nothing to import: that is what
    // the user is told, not a lack of room.
    if (!m_spProjection || !m_spSelection || m_path.isEmpty()
        || m_spProjection->selectedPointIndex() < 0) {
        Vtl15IdgMessages::exec(Message_NoDataSelected);
        return;
    }
    if (!hasSpaceForImport(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))) {
        Vtl15IdgMessages::exec(Message_NoSpaceOnHardDrive);
        return;
    }
    // A second double click on the time line must not start another import.
    if (import(&Vtl15CwvTimelineSelector::connectForAnalysis))
        m_ui.view->blockSignals(true);
}

void Vtl15CwvTimelineSelector::slotSummarize()
{
    import(&Vtl15CwvTimelineSelector::connectForSummary);
}

void Vtl15CwvTimelineSelector::connectForAnalysis(Vtl15CwvImportDatabaseData* dialog)
{
    connect(dialog, &Vtl15CwvImportDatabaseData::signalAccept, this,
            &Vtl15CwvTimelineSelector::slotImportAccepted, Qt::QueuedConnection);
}

void Vtl15CwvTimelineSelector::connectForSummary(Vtl15CwvImportDatabaseData* dialog)
{
    // The summary goes on without waiting for the user's OK on invalid data.
    connect(dialog, &Vtl15CwvImportDatabaseData::signalAccept, this,
            &Vtl15CwvTimelineSelector::slotImportAndSummarizeAccepted, Qt::QueuedConnection);
    connect(dialog, &Vtl15CwvImportDatabaseData::signalImportDoneWithStatusOk, this,
            &Vtl15CwvTimelineSelector::slotImportAndSummarizeAccepted, Qt::QueuedConnection);
}

bool Vtl15CwvTimelineSelector::import(CompletionConnector connectCompletion)
{
    // Without a chosen point there is nothing to import (the buttons stay disabled then).
    if (m_import || !m_spProjection || !m_spSelection || m_spProjection->selectedPointIndex() < 0) {
        qCDebug(lcWidgetsViews) << "no measurement point selected: nothing imported";
        return false;
    }
    setEnabled(false);
    const Vtl15CegCursorKeeper cursor(Qt::WaitCursor);
    auto* dialog = new Vtl15CwvImportDatabaseData(
        m_path, Vtl15CefTemporaryFilename::analysisFilePath(), m_spSelection->selectedRange(),
        m_spProjection->selectedPointIndex(), this);
    m_import = dialog;
    (this->*connectCompletion)(dialog);
    connect(dialog, &Vtl15CwvImportDatabaseData::signalAbort, this,
            &Vtl15CwvTimelineSelector::slotImportAbort, Qt::QueuedConnection);
    dialog->start();
    qCDebug(lcWidgetsViews) << "import started";
    return true;
}

bool Vtl15CwvTimelineSelector::endImport()
{
    // A queued outcome can still arrive after the dialog went with an earlier one.
    if (!m_import)
        return false;
    delete m_import.data();
    return true;
}

void Vtl15CwvTimelineSelector::slotImportAccepted()
{
    if (endImport())
        emit signalAccepted();
}

void Vtl15CwvTimelineSelector::slotImportAndSummarizeAccepted()
{
    // Both of the dialog's signals lead here; only the first one finds the dialog.
    if (endImport())
        emit signalSummarize();
}

void Vtl15CwvTimelineSelector::slotImportAbort(Vtl15::Status eStatus)
{
    if (!endImport())
        return;
    Vtl15IdgMessages::exec(importAbortMessage(eStatus));
    setEnabled(true);
    // The aborted import is over: whoever shows its progress learns of it.
    Vtl15CagHistoryProjectionDataImport::instance()->setFinished();
}

bool Vtl15CwvTimelineSelector::save(bool saveAs)
{
    const bool isDump = m_path == Vtl15CefTemporaryFilename::dumpFilePath();
    // A recording opened from a folder is not stored as a recording file yet: it needs a name.
    const bool isFolder = QFileInfo(m_path).isDir();
    QString destination = m_path;
    if (saveAs || isDump || isFolder) {
        Vtl15IwvAnalysisWindows* windows = Vtl15IwvAnalysisWindows::installed();
        destination = windows ? windows->chooseRecordingFile(this, modelName()) : QString();
    }
    if (destination.isEmpty() || destination == m_path)
        return true;
    // The room is checked before an existing file is given up.
    const quint64 neededBytes = isFolder ? folderBytes(m_path) : quint64(QFileInfo(m_path).size());
    if (!hasFreeSpace(QFileInfo(destination).absolutePath(), neededBytes)) {
        Vtl15IdgMessages::exec(Message_NoSpaceOnHardDrive);
        return true;
    }
    // Copied, not renamed, also for the dump: a rename to another volume cannot replace the
    // earlier file in one step, and removing it first would leave nothing whole between.
    QString reason;
    const bool saved =
        isFolder ? packFolder(m_path, destination, reason) : copyFile(m_path, destination, reason);
    if (!saved) {
        qWarning().noquote() << "Save failed:" << destination << reason;
        showNotSaved(destination, reason);
        return true;
    }
    // The download lives on under its new name.
    if (isDump && !QFile::remove(m_path))
        qWarning().noquote() << "unable to remove the downloaded recording" << m_path;
    open(destination);
    return true;
}

void Vtl15CwvTimelineSelector::showNotSaved(const QString& destination, const QString& reason)
{
    showSaveFailureMessage(
        this, QStringLiteral("recordingNotSavedMessage"), tr("Save as"),
        tr("The recording could not be saved as %1.").arg(QDir::toNativeSeparators(destination)),
        reason);
}

} // namespace Vtl15
