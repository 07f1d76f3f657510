/*
 * Runs one import in a worker thread and turns its queued signals into progress, a message text
 * and one final outcome. start() launches the thread; the report slots run in the GUI thread,
 * update the display or the message and then release the semaphore that came with the signal. When
 * the thread finishes, slotFinish() takes its status, deletes it and accepts, aborts or leaves the
 * dialog waiting for OK. Cancel and the window's close button go through closeEvent(), and
 * m_outcomeSent lets only the first outcome out.
 */
#include "Vtl15CwvImportDatabaseData.h"

#include "ImportSourceModules.h"
#include "LogToFile.h"
#include "ViewsLogging.h"
#include "Vtl15CegByteSizeFormatter.h"
#include "Vtl15CegProgress.h"
#include "Vtl15CegProgressManager.h"
#include "Vtl15CeimImporterQThread.h"
#include "Vtl15StatusDebug.h"

#include "ui_Vtl15CwvImportDatabaseData.h"

#include <QtGui/QCloseEvent>

#include <limits>

namespace Vtl15 {

namespace {

constexpr uint kProgressPriority = 30;
constexpr uint kProgressMaximum = 1000;
// Messages of the importer that name an empty source file.
const char kEmptyFileMark[] = "EMPTY_";

// bytesNow of bytesTotal in per mille, rounded down; a count past the total is full. Counts too
// large to multiply are scaled down together first.
uint perMille(quint64 bytesTotal, quint64 bytesNow)
{
    if (bytesTotal == 0 || bytesNow >= bytesTotal)
        return kProgressMaximum;
    // The largest total whose product with 1000 still fits into 64 bits. bytesNow is below
    // bytesTotal at this point, so a total within the limit covers both: 1000 of 3000 bytes give
    // 1000 * 1000 / 3000 = 333.
    constexpr quint64 kLargestFactor = std::numeric_limits<quint64>::max() / kProgressMaximum;
    while (bytesTotal > kLargestFactor) {
        bytesTotal >>= 1;
        bytesNow >>= 1;
    }
    return uint(bytesNow * kProgressMaximum / bytesTotal);
}

} // namespace

Vtl15CwvImportDatabaseData::Vtl15CwvImportDatabaseData(const QString& sourcePath,
                                                       const QString& archivePath,
                                                       const Vtl15CmtDateTimeRange& range,
                                                       int point, QWidget* parent)
    : Vtl15CwgDialog(parent)
    , m_form(new ::Ui::Vtl15CwvImportDatabaseData)
{
    // Queued connections copy their arguments into events, which Qt can do only for registered
    // types; without this the calls would not reach their slots.
    qRegisterMetaType<Vtl15::Status>("Vtl15::Status");
    qRegisterMetaType<QSharedPointer<QSemaphore>>("QSharedPointer<QSemaphore>");
    // The import's labelled pass lines belong in the application's log file.
    m_importer = new Vtl15CeimImporterQThread(sourcePath, archivePath, range, point,
                                              importStrategyFactoryForSource,
                                              [](const QString& line) { LogToFile{line}; });
    m_progress.reset(new Vtl15CegProgress(Vtl15IegProgress::ProgressType_Importing,
                                          kProgressPriority, kProgressMaximum));
    Vtl15CegProgressManager::instance()->showCancelButton();
    m_form->setupUi(this);
    // The form leaves OK enabled; it waits for the end of the import.
    m_form->toolButton_ok->setEnabled(false);
    connect(m_form->toolButton_cancel, &QToolButton::clicked, this, &QWidget::close);
    connect(m_form->toolButton_ok, &QToolButton::clicked, this, [this] { finishWith(Status_Ok); });
    connect(m_importer, &Vtl15CeimImporterQThread::signalProgressInfo, this,
            &Vtl15CwvImportDatabaseData::slotProgressInfo, Qt::QueuedConnection);
    connect(m_importer, &Vtl15CeimImporterQThread::signalProgressError, this,
            &Vtl15CwvImportDatabaseData::slotProgressError, Qt::QueuedConnection);
    connect(m_importer, &Vtl15CeimImporterQThread::signalUnmatchedRecords, this,
            &Vtl15CwvImportDatabaseData::slotUnmatchedRecords, Qt::QueuedConnection);
    connect(m_importer, &QThread::finished, this, &Vtl15CwvImportDatabaseData::slotFinish,
            Qt::QueuedConnection);
    setWindowModality(Qt::WindowModal);
    // The direct connection passes the stop request on at the moment of the cancel, without
    // waiting for an event loop.
    connect(m_progress.data(), &Vtl15IegProgress::signalActionCanceled, m_importer,
            &Vtl15CeimImporterQThread::slotForceEOF, Qt::DirectConnection);
}

Vtl15CwvImportDatabaseData::~Vtl15CwvImportDatabaseData()
{
    if (m_importer) {
        m_importer->slotForceEOF();
        // The importer's destructor waits for the stopped import.
        delete m_importer;
        m_importer = nullptr;
    }
}

void Vtl15CwvImportDatabaseData::retranslate()
{
    // The form leaves label_badData alone: a message on display survives a language change.
    m_form->retranslateUi(this);
}

void Vtl15CwvImportDatabaseData::start()
{
    // The null test also refuses a start after slotFinish() has deleted the importer.
    if (m_started || !m_importer)
        return;
    m_started = true;
    m_importer->start(QThread::HighPriority);
}

void Vtl15CwvImportDatabaseData::slotProgressInfo(QSharedPointer<QSemaphore> semaphoreAvailMessage,
                                                  quint64 bytesTotal, quint64 bytesNow)
{
    // m_progress is null once slotFinish() has run; the semaphore is released in that case too.
    if (m_progress)
        m_progress->slotSetValue(perMille(bytesTotal, bytesNow));
    if (semaphoreAvailMessage)
        semaphoreAvailMessage->release();
}

void Vtl15CwvImportDatabaseData::slotProgressError(QSharedPointer<QSemaphore> semaphoreAvailMessage,
                                                   quint64 bytesTotal, quint64 bytesErrorNow,
                                                   const QString& lastErrorMsg)
{
    // Bytes add up per message text, so a repeated message keeps one entry with a growing sum. The
    // first report brings the dialog up.
    Q_UNUSED(bytesTotal)
    m_errors[lastErrorMsg] += bytesErrorNow;
    showReports();
    if (semaphoreAvailMessage)
        semaphoreAvailMessage->release();
}

void Vtl15CwvImportDatabaseData::slotUnmatchedRecords(quint64 count, quint32 recordBytes,
                                                      const QString& lengths)
{
    m_unmatched << tr("%1 aggregate records of %2 bytes do not match the lengths the recording's "
                      "settings give (%3): their values were not imported.")
                       .arg(count)
                       .arg(recordBytes)
                       .arg(lengths);
    showReports();
}

void Vtl15CwvImportDatabaseData::showReports()
{
    // The text is rebuilt from the sums at each report. If 4096 invalid bytes are reported by both
    // passes, the sum is 8192 and the message names 4096.
    quint64 sum = 0;
    bool emptyFiles = false;
    for (auto it = m_errors.cbegin(); it != m_errors.cend(); ++it) {
        sum += it.value();
        emptyFiles = emptyFiles || it.key().contains(QLatin1String(kEmptyFileMark));
    }
    // Every invalid record is reported by both passes of the import.
    const quint64 total = sum / 2;
    QString message;
    if (emptyFiles)
        message += tr("Empty files detected.") + QLatin1Char('\n');
    if (total != 0)
        message += tr("Invalid data records detected (%1%2).")
                       .arg(Vtl15CegByteSizeFormatter::number(total, 1),
                            Vtl15CegByteSizeFormatter::unit(total))
            + QLatin1Char('\n');
    for (const QString& sentence : qAsConst(m_unmatched))
        message += sentence + QLatin1Char('\n');
    message += QLatin1Char('\n')
        + tr("Press OK button to skip invalid data and proceed to data "
             "analysis.");
    m_form->label_badData->setText(message);
    show();
}

void Vtl15CwvImportDatabaseData::slotFinish()
{
    if (!m_importer)
        return;
    // finished() has been emitted: the thread is at its end.
    m_importer->wait();
    // Read before the thread object is deleted on the next line.
    const Status status = m_importer->status();
    delete m_importer;
    m_importer = nullptr;
    qCDebug(lcWidgetsViews) << "import done:" << status;
    // A failed status ends the dialog at once. With reports on display the user decides: OK is
    // enabled below and its click sends the accept. Without reports the accept goes out here.
    if (status != Status_Ok)
        finishWith(status);
    else if (!m_errors.isEmpty() || !m_unmatched.isEmpty())
        emit signalImportDoneWithStatusOk();
    else
        finishWith(Status_Ok);
    // Members are still used after the outcome was emitted, so an owner that deletes the dialog on
    // that signal has to do it through a queued connection or deleteLater().
    m_progress.reset();
    m_form->toolButton_ok->setEnabled(true);
}

void Vtl15CwvImportDatabaseData::finishWith(Status status)
{
    if (m_outcomeSent)
        return;
    // Set before the emit, so that a nested call from a connected slot finds the outcome already
    // sent.
    m_outcomeSent = true;
    if (status == Status_Ok)
        emit signalAccept();
    else
        emit signalAbort(status);
}

void Vtl15CwvImportDatabaseData::closeEvent(QCloseEvent* event)
{
    // The importer is asked to stop but not waited for. When it ends later, the outcome of
    // slotFinish() is dropped by finishWith(), because the abort went out first.
    event->ignore();
    if (m_importer)
        m_importer->slotForceEOF();
    finishWith(Status_Terminated);
}

void Vtl15CwvImportDatabaseData::showEvent(QShowEvent* event)
{
    Vtl15CwgDialog::showEvent(event);
    update();
}

} // namespace Vtl15
