/*
 * Shows one view at a time in the analysis screen and moves the user's data from one view to the
 * next. A download ends in the temporary dump file, which the time line opens; an accepted time
 * line or import leads to the temporary analysis file, which the analysis view opens. setPage()
 * makes each change: it destroys the old view, creates the new one and connects its signals, so
 * the view pointers are null except for the page shown. The window title is put together from the
 * current view, and closing may be refused by a running report, the user or the analysis view.
 */
#include "Vtl15CwsAnalysis.h"

#include "DataMode.h"
#include "ModelFacts.h"
#include "NormFilesMessage.h"
#include "ScreensLogging.h"
#include "UnitAnalyzerQueries.h"
#include "Vtl15CagPresenterImport.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15Cdg.h"
#include "Vtl15CefTemporaryFilename.h"
#include "Vtl15CenNormStreamer.h"
#include "Vtl15CesStyler.h"
#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15Cpc.h"
#include "Vtl15Cpl.h"
#include "Vtl15CwvAnalysis.h"
#include "Vtl15CwvDataRetrieval.h"
#include "Vtl15CwvImportVtl10.h"
#include "Vtl15CwvR57DataRetrieval.h"
#include "Vtl15CwvR57DataRetrievalScreen.h"
#include "Vtl15CwvTimelineSelector.h"
#include "Vtl15IdgMessages.h"
#include "Vtl15ImgDirTreeLayout.h"
#include "Vtl15IwsScreens.h"
#include "Vtl15IwvAnalysisWindows.h"

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtWidgets/QLayoutItem>

namespace Vtl15 {

namespace {

// The time display mode without an analysis window.
constexpr int kDefaultTimeZone = 2;
// Norm-settings message mode of a download.
constexpr quint8 kNormMessageDownload = 1;
// The answers to the question which type of data to read. Another result means no choice was made,
// and no view is created.
constexpr int kAnswerScreens = 0;
constexpr int kAnswerRegistrations = 1;
// The yes to "already exists. Do you want to replace it?" of a screenshot.
constexpr int kAnswerYes = 1;
// The recording state of an analyzer without a memory card.
constexpr int kRecordingStateNoCard = 4;

} // namespace

Vtl15CwsAnalysis::Vtl15CwsAnalysis(QWidget* parent)
    : Vtl15Iws(parent)
{
    m_ui.setupUi(this);
    // Styled again now that the children exist and the screen has its own name and class.
    Vtl15CesStyler::instance()->applyStyleSheet(this);
}

Vtl15CwsAnalysis::~Vtl15CwsAnalysis()
{
    // Deletes the views while the screen and its members still exist. Left to the QWidget
    // destructor, they would go after the members of this class.
    removeViews();
}

// Called when the page changes and when the screen closes, so that plots and reports do not
// outlive the analysis they came from.
void Vtl15CwsAnalysis::closePlotAndReportWindows()
{
    Vtl15IwvAnalysisWindows* windows = Vtl15IwvAnalysisWindows::installed();
    if (!windows)
        return;
    windows->closeAllPlotWindows();
    windows->closeAllReportWindows();
}

// A refusal by canLeavePage() or an invalid page leaves the present view untouched. If
// makeDataRetrieval() returns null, however, the old view is already gone and m_page already
// changed, so a false result does not mean that nothing happened.
bool Vtl15CwsAnalysis::setPage(int page)
{
    if (!canLeavePage())
        return false;
    if (page < Page_DataRetrieval || page > Page_ImportVtl10) {
        qWarning() << "invalid page:" << page;
        return false;
    }
    m_page = page;
    closePlotAndReportWindows();
    // takeAt() hands over the layout item, but deleting an item does not delete its widget. The
    // form's placeholder is therefore deleted by hand the first time and its pointer cleared; the
    // test for a null widget keeps spacer items from matching that cleared pointer later.
    while (QLayoutItem* item = m_ui.layout->takeAt(0)) {
        if (item->widget() && item->widget() == m_ui.widget) {
            delete m_ui.widget;
            m_ui.widget = nullptr;
        }
        delete item;
    }
    removeViews();
    if (page == Page_DataRetrieval) {
        m_dataRetrieval = makeDataRetrieval();
        if (!m_dataRetrieval)
            return false;
        m_ui.layout->addWidget(m_dataRetrieval);
        connect(m_dataRetrieval, &Vtl15IwvDataRetrieval::signalAccepted, this,
                &Vtl15CwsAnalysis::slotDataRetrievalAccepted);
    } else if (page == Page_Timeline) {
        m_timelineSelector = new Vtl15CwvTimelineSelector(this);
        m_ui.layout->addWidget(m_timelineSelector);
        // Queued because the slot changes the page and so deletes the selector that sends the
        // signal; the selector has to return from its emit first. The title signal below deletes
        // nothing and can be direct.
        connect(m_timelineSelector, &Vtl15CwvTimelineSelector::signalAccepted, this,
                &Vtl15CwsAnalysis::slotTimelineAccepted, Qt::QueuedConnection);
        connect(m_timelineSelector, &Vtl15CwvTimelineSelector::signalSummarize, this,
                &Vtl15CwsAnalysis::slotTimelineAcceptedSummarize, Qt::QueuedConnection);
        connect(m_timelineSelector, &Vtl15CwvTimelineSelector::signalUpdateTitle, this,
                &Vtl15CwsAnalysis::slotUpdateWindowTitle);
    } else if (page == Page_Analysis) {
        m_analysis = new Vtl15CwvAnalysis(this);
        m_ui.layout->addWidget(m_analysis);
        connect(m_analysis, &Vtl15CwvAnalysis::signalUpdateTitle, this,
                &Vtl15CwsAnalysis::slotUpdateWindowTitle);
    } else {
        m_importView = new Vtl15CwvImportVtl10(this);
        m_ui.layout->addWidget(m_importView);
        // Queued for the same reason: accepting the import replaces the import view.
        connect(m_importView, &Vtl15CwvImportVtl10::signalAccepted, this,
                &Vtl15CwsAnalysis::slotImportVtl10Accepted, Qt::QueuedConnection);
    }
    // Sent once the new view is in place and connected, so listeners can already ask the screen
    // about it.
    emit signalPageChanged();
    return true;
}

// Chooses the download view by the model of the present unit. Null means that no download can
// start, either because the memory card is missing or because the question was left without a
// choice.
Vtl15IwvDataRetrieval* Vtl15CwsAnalysis::makeDataRetrieval()
{
    const QString model = Vtl15CagUnitsTransfer::instance()->presentUnit().medium().module();
    // The R57 family's recordings and screenshots are read by views of their own.
    if (!unitAnalyzerSpecsQuery(unitAnalyzerType(model)))
        return new Vtl15CwvDataRetrieval(this);
    // Their recordings and screenshots live on the memory card: without one there is nothing
    // to read.
    if (Vtl15CagPresenterLiveMode::instance()->liveMode()->statusData().recordingState()
        == kRecordingStateNoCard)
        return nullptr;
    switch (Vtl15IdgMessages::exec(Message_SelectTypeOfData)) {
    case kAnswerScreens: return new Vtl15CwvR57DataRetrievalScreen(this);
    case kAnswerRegistrations: return new Vtl15CwvR57DataRetrieval(this);
    default: return nullptr;
    }
}

bool Vtl15CwsAnalysis::openTimeline(const QString& file)
{
    // setPage() has to succeed first, since it creates the selector used on the right of the ||.
    // If open() fails, the page has still changed and shows a selector without the file; m_loaded
    // is set on success alone.
    if (!setPage(Page_Timeline) || !m_timelineSelector->open(file))
        return false;
    m_loaded = true;
    return true;
}

bool Vtl15CwsAnalysis::openAnalysis(const QString& file)
{
    if (!setPage(Page_Analysis) || !m_analysis->open(file))
        return false;
    m_loaded = true;
    return true;
}

bool Vtl15CwsAnalysis::importVtl10File(const QString& file)
{
    if (!setPage(Page_ImportVtl10) || !m_importView->start(file))
        return false;
    m_loaded = true;
    return true;
}

bool Vtl15CwsAnalysis::summarize(const QString& file)
{
    // Uses the analysis page like openAnalysis() but leaves m_loaded as it is.
    return setPage(Page_Analysis) && m_analysis->summarize(file);
}

void Vtl15CwsAnalysis::startDataRetrieval()
{
    // On success the title is set here, as setPage() does not do it. Otherwise the screen deletes
    // itself at the next return to the event loop, so a caller must not keep its pointer.
    if (setPage(Page_DataRetrieval)) {
        m_dataRetrieval->updateView();
        slotUpdateWindowTitle();
        return;
    }
    removeViews();
    deleteLater();
}

// The download and import pages have nothing to save, and the call passes without effect there.
void Vtl15CwsAnalysis::save(bool saveAs)
{
    if (m_page == Page_Timeline && m_timelineSelector)
        m_timelineSelector->save(saveAs);
    else if (m_page == Page_Analysis && m_analysis)
        m_analysis->save(saveAs);
}

bool Vtl15CwsAnalysis::canLeavePage()
{
    // The analysis view is the one view that can object to being left.
    return m_page != Page_Analysis || !m_analysis || m_analysis->canClose();
}

bool Vtl15CwsAnalysis::isReportIdle() const
{
    // Without an analysis view no report can be running, so the answer is true.
    return !m_analysis || m_analysis->isReportIdle();
}

qint64 Vtl15CwsAnalysis::timeShift() const
{
    return m_analysis ? m_analysis->timeShift() : 0;
}

int Vtl15CwsAnalysis::timeZone() const
{
    return m_analysis ? m_analysis->timeZone() : kDefaultTimeZone;
}

void Vtl15CwsAnalysis::removeViews()
{
    // Deleting a null pointer does nothing, so the four can be handled alike. The pointers are
    // cleared because isReportIdle(), timeShift(), save() and others test them to see whether a
    // view exists.
    delete m_dataRetrieval;
    m_dataRetrieval = nullptr;
    delete m_timelineSelector;
    m_timelineSelector = nullptr;
    delete m_analysis;
    m_analysis = nullptr;
    delete m_importView;
    m_importView = nullptr;
}

void Vtl15CwsAnalysis::retranslate()
{
    // Not the form's title: the analysis title reads the file name it shows back from the title.
    slotUpdateWindowTitle();
}

void Vtl15CwsAnalysis::slotDataRetrievalAccepted(Vtl15::Vtl15IwvDataRetrieval::TypeData eTypeData)
{
    // Screenshots are just copied to a folder and the page stays; recordings go on to the time
    // line.
    if (eTypeData == Vtl15IwvDataRetrieval::TypeData_Screens) {
        keepScreenshots();
        return;
    }
    const QString model = Vtl15CagUnitsTransfer::instance()->presentUnit().medium().module();
    const Vtl15ImgDirTreeLayout* layout = Vtl15CcgMainModuleUtilities::dirTreeSpecs(model);
    const Vtl15CpiMemory& memory = Vtl15CagPresenterImport::instance()->importModel()->memory();
    QList<Vtl15CmgMeasurementPointNumber> imported;
    QStringList numbers;
    // A model without a directory layout leaves the list empty, and the check of the norm files
    // below then runs on no points.
    if (layout) {
        for (const Vtl15CmgMeasurementPointNumber& point : layout->measurementPoints()) {
            if (memory.isPointSelected(point)) {
                imported.append(point);
                numbers.append(QString::number(point.number()));
            }
        }
    }
    qCDebug(lcWidgetsScreens) << "Imported points:" << numbers.join(QLatin1Char(' '));
    Vtl15CagPresenterSettings* settings = Vtl15CagPresenterSettings::instance();
    if (Vtl15CenNormStreamer::anyNormFileFlag(imported, *settings)) {
        showMissingNormFilesMessage(imported, kNormMessageDownload, *settings);
        // Data without norm settings are not analysed here: they are only offered for saving,
        // and the screen closes.
        {
            // A selector that is never placed in the layout, used for its open and save functions.
            // The braces destroy it before the screen's own deletion is arranged.
            Vtl15CwvTimelineSelector keeper(this);
            keeper.hide();
            if (keeper.open(Vtl15CefTemporaryFilename::dumpFilePath()))
                keeper.save(true);
        }
        // Lets a close request that arrives before the deletion pass without the exit question.
        m_closing = true;
        // Deferred because this slot runs on a signal of the retrieval view, a child of the
        // screen, which has to return first.
        QTimer::singleShot(0, this, &QObject::deleteLater);
        return;
    }
    // The dump file is temporary, so the user is offered to save it under another name as soon as
    // the time line is open.
    if (openTimeline(Vtl15CefTemporaryFilename::dumpFilePath())) {
        save(true);
        return;
    }
    // A recording whose time line cannot be built (its identification unreadable, its log
    // damaged) is said so, not left as an empty time line.
    Vtl15IdgMessages::exec(Message_InvalidAnalysisFile);
}

void Vtl15CwsAnalysis::keepScreenshots()
{
    Vtl15IwsScreens* screens = Vtl15IwsScreens::installed();
    const QString target =
        screens ? screens->chooseFile(FileDialogType_SelectDirectory) : QString();
    // No folder was chosen or no screens object is installed; the screenshots stay in the
    // temporary folder.
    if (target.isEmpty())
        return;
    const QDir targetFolder(target);
    // If the folder cannot be created, the copies below fail and are reported there.
    if (!targetFolder.exists())
        QDir().mkpath(target);
    const QDir temporary(Vtl15CefTemporaryFilename::screenTempPath());
    // QDir matches name filters without regard to case unless told otherwise, so "a.png" is found
    // as well as "a.PNG".
    const QStringList names =
        temporary.entryList(QStringList{QStringLiteral("*.PNG")}, QDir::Files, QDir::Unsorted);
    QStringList failed;
    for (const QString& name : names) {
        const QString source = temporary.filePath(name);
        const QString destination = targetFolder.filePath(name);
        // Stays true when the user declines a replacement: the picture in the target folder is
        // kept and the temporary one is removed below.
        bool done = true;
        if (!QFile::exists(destination)) {
            done = QFile::copy(source, destination);
        } else if (Vtl15IdgMessages::exec(Message_ReplaceFile, QStringList{name}) == kAnswerYes) {
            // The picture there goes only once the new one is beside it.
            const QString partial = destination + QStringLiteral(".part");
            // QFile::copy() does not overwrite, so a leftover from an earlier attempt would make
            // the next line fail.
            QFile::remove(partial);
            // The order matters: for "a.PNG" the copy goes to "a.PNG.part", then the old file is
            // removed, then the copy takes its name. A failed copy stops the chain before the old
            // picture is touched, and rename() needs the name to be free.
            done = QFile::copy(source, partial) && QFile::remove(destination)
                && QFile::rename(partial, destination);
            if (!done)
                QFile::remove(partial);
        }
        // A screenshot that could not be copied stays in the temporary folder.
        if (done) {
            QFile::remove(source);
        } else {
            qWarning().noquote() << "unable to copy the screenshot" << name << "to" << target;
            failed << name;
        }
    }
    if (!failed.isEmpty())
        showScreenshotsNotSaved(target, failed);
}

void Vtl15CwsAnalysis::showScreenshotsNotSaved(const QString& folder, const QStringList& names)
{
    auto* message = new Vtl15Cdg(this);
    message->setObjectName(QStringLiteral("screenshotsNotSavedMessage"));
    // open() returns at once without waiting for the user, so the dialog has to delete itself when
    // it is closed.
    message->setAttribute(Qt::WA_DeleteOnClose);
    // The folder and the file names are escaped so that a "<" or "&" in them is not read as
    // markup.
    QStringList lines{tr("These screenshots could not be saved in %1:")
                          .arg(QDir::toNativeSeparators(folder))
                          .toHtmlEscaped()};
    for (const QString& name : names)
        lines << name.toHtmlEscaped();
    message->setContent(Vtl15Cdg::ButtonSet_Ok, tr("Screenshots"),
                        QStringLiteral(":/pixmaps/dialogs/generals/graphs/dialog_exclamation.png"),
                        lines);
    message->open();
}

void Vtl15CwsAnalysis::slotTimelineAccepted()
{
    // The page change in here deletes the selector whose signal led to this slot, which is why the
    // connection is queued.
    openAnalysis(Vtl15CefTemporaryFilename::analysisFilePath());
}

void Vtl15CwsAnalysis::slotImportVtl10Accepted()
{
    openAnalysis(Vtl15CefTemporaryFilename::analysisFilePath());
}

void Vtl15CwsAnalysis::slotTimelineAcceptedSummarize()
{
    summarize(Vtl15CefTemporaryFilename::analysisFilePath());
}

void Vtl15CwsAnalysis::slotUpdateWindowTitle()
{
    // The parts come from the timeline selector and the analysis window; on the other pages all
    // four are empty.
    QStringList parts{QString(), QString(), QString(), QString()};
    if (m_page == Page_Timeline && m_timelineSelector) {
        // The temporary dump file is not a name the user chose, so the brackets stay empty for it.
        if (m_timelineSelector->path() != Vtl15CefTemporaryFilename::dumpFilePath())
            parts[1] = m_timelineSelector->path();
    } else if (m_page == Page_Analysis && m_analysis) {
        parts = analysisTitleParts();
    }
    // The four parts are filled in by one arg() call, so a "%3" inside a file name is not taken
    // for a placeholder. With four empty parts the text is "Analysis []" and blanks, which ends as
    // "Analysis".
    QString title = tr("Analysis %1[%2] %3 %4").arg(parts[0], parts[1], parts[2], parts[3]);
    // Without a file the title shows no empty brackets, and no blanks are left at its end.
    if (parts[1].isEmpty())
        title.remove(QStringLiteral("[]"));
    setWindowTitle(title.trimmed());
}

// Needs m_analysis to be set; slotUpdateWindowTitle() checks this before calling. The order of the
// list is that of the placeholders in the title.
QStringList Vtl15CwsAnalysis::analysisTitleParts() const
{
    QString file = m_analysis->fileName();
    // The temporary archive keeps the name shown before in the brackets.
    if (file == Vtl15CefTemporaryFilename::analysisFilePath()) {
        // The pattern is greedy and reaches from the first "[" to the last "]", so a name with
        // brackets survives: "[a[1].v]" has 8 characters, and the 6 from position 1 give "a[1].v".
        // A title without brackets gives an empty name.
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("\\[.*\\]")).match(windowTitle());
        file = match.hasMatch() ? match.captured().mid(1, match.capturedLength() - 2) : QString();
    }
    const QString model = m_analysis->modelName();
    const QString mode = QStringLiteral("(%1) ").arg(dataModeText(
        dataModeKey(model, m_analysis->isAnalyzerSupported(), m_analysis->isStandardData())));
    QString configuration;
    // A Linux meter's archive names no configuration number.
    if (!isLinuxMeterModel(model))
        configuration = tr("Configuration No.") + QLatin1Char(' ')
            + QString::number(m_analysis->configurationNumber());
    const QString modified = m_analysis->isModified() ? QStringLiteral("*") : QString();
    return {mode, file, configuration, modified};
}

void Vtl15CwsAnalysis::closeEvent(QCloseEvent* event)
{
    // Set when the screen has already arranged its own deletion; the flag serves for one close
    // request and is then cleared.
    if (m_closing) {
        m_closing = false;
        event->accept();
        return;
    }
    // A report being generated keeps the screen open without a question.
    if (m_analysis && !m_analysis->isReportIdle()) {
        event->ignore();
        return;
    }
    const int answer = Vtl15IdgMessages::exec(Message_ExitAnalysis);
    const bool canLeave = canLeavePage();
    // Both the answer 1 to the exit question and the consent of the analysis view are needed;
    // otherwise the screen stays open with its windows untouched.
    if (answer != 1 || !canLeave) {
        event->ignore();
        return;
    }
    // Done after the last point at which closing can be refused, so a cancelled close loses no
    // plot, report or download in progress.
    closePlotAndReportWindows();
    if (m_dataRetrieval)
        m_dataRetrieval->slotImportProcessAbort();
    event->accept();
}

} // namespace Vtl15
