/*
 * Explains why a connection attempt was refused and lets the user go back, retry or cancel. A
 * table pairs refusal statuses with detail lines; setStatus writes the matching line into a copy
 * of the shared template and keeps the status, so that a language change can build the text again.
 * A retry queues a reconnect task and remembers it. When the task admiral announces that task as
 * completed, its status leaves the page through signalAnalyzerState, and the page's own text stays
 * as it is until setStatus is called.
 */
#include "Vtl15CdcStateError.h"

#include "ConnectionPageForms.h"
#include "ConnectionTasks.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CmotUnitReconnect.h"

#include <QtCore/QCoreApplication>

#include <QtGui/QKeySequence>

namespace Vtl15 {

namespace {

// Must equal the context in the QT_TRANSLATE_NOOP marks below; with another context the lookup
// finds no translation and the English source is shown.
constexpr char kContext[] = "Vtl15::Vtl15CdcStateError";

// The text is the untranslated literal. statusText translates it at each call, so the table needs
// no rebuilding when the language changes.
struct StatusRow
{
    Status status;
    const char* text;
};

// The detail line of each refusal the page explains.
constexpr StatusRow kStatusTexts[] = {
    {Status_Analyzer_Card_Failure,
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CdcStateError",
                       "Detected card doesn't comply with performance requirements or card is "
                       "broken. Please insert valid card.")},
    {Status_Analyzer_Card_Format,
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CdcStateError",
                       "Detected card needs to be formatted. Please complete card formatting "
                       "procedure first.")},
    {Status_Analyzer_Card_NotPresent,
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CdcStateError",
                       "No card detected. Please insert a valid card.")},
    {Status_Analyzer_Card_Mismatch,
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CdcStateError",
                       "Detected card comes from another analyzer. Please enter a valid PIN.")},
    {Status_Analyzer_Update,
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CdcStateError",
                       "Analyzer firmware update procedure detected. Please complete update "
                       "procedure first.")},
    {Status_Analyzer_DeviceBusy_Medium,
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CdcStateError", "Analyzer currently connected to PC.")},
    {Status_Analyzer_Unknown,
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CdcStateError", "Invalid analyzer state.")},
    {Status_ArgumentInvalid, QT_TRANSLATE_NOOP("Vtl15::Vtl15CdcStateError", "Invalid argument.")},
};

} // namespace

Vtl15CdcStateError::Vtl15CdcStateError(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    m_ui.setupUi(this);
    // The text is built from the template the connection pages share.
    m_ui.textEdit->setHtml(stateErrorTemplate());
    // Read back as Qt writes it, with the @TEXT@ marks still in place. setStatus fills a copy, so
    // the marks are there again for the next status.
    m_template = m_ui.textEdit->toHtml();
    setShortcuts();

    connect(m_ui.toolButton_back, &QToolButton::clicked, this, &Vtl15CdcStateError::signalBack);
    connect(m_ui.toolButton_retry, &QToolButton::clicked, this, &Vtl15CdcStateError::slotRetry);
    connect(m_ui.toolButton_cancel, &QToolButton::clicked, this, &Vtl15CdcStateError::signalCancel);
    connect(Vtl15CagTaskAdmiral::instance(), &Vtl15CagTaskAdmiral::signalTaskCompleted, this,
            &Vtl15CdcStateError::slotTaskCompleted);
    // Needs m_template, so it comes after the template has been read back.
    setStatus(Status_ArgumentInvalid);
}

QString Vtl15CdcStateError::statusText(Status status)
{
    for (const StatusRow& row : kStatusTexts) {
        if (row.status == status)
            return QCoreApplication::translate(kContext, row.text);
    }
    // A status without a row, Status_Ok for example, leaves the detail line empty under the
    // general sentence.
    return QString();
}

void Vtl15CdcStateError::setStatus(Status status)
{
    m_status = status;
    m_ui.textEdit->setHtml(
        QString(m_template)
            .replace(QLatin1String("@TEXT1@"), tr("Unable to establish connection with analyzer."))
            .replace(QLatin1String("@TEXT2@"), statusText(status)));
}

void Vtl15CdcStateError::retranslate()
{
    m_ui.retranslateUi(this);
    setShortcuts();
    setStatus(m_status);
}

void Vtl15CdcStateError::setShortcuts()
{
    // After the texts: a button's text sets its shortcut to the text's mnemonic.
    m_ui.toolButton_back->setShortcut(QKeySequence(Qt::Key_Return));
    m_ui.toolButton_retry->setShortcut(QKeySequence(Qt::Key_F5));
    m_ui.toolButton_cancel->setShortcut(QKeySequence(Qt::Key_Escape));
}

void Vtl15CdcStateError::slotRetry()
{
    // A newer retry replaces the pending one; the older completion is then ignored.
    m_pendingTask.rememberOnly(queueConnectionTask(
        Vtl15CagUnitsTransfer::instance()->reconnectUnit(), Vtl15CmotUnitReconnect()));
    emit signalEstablishmentProgress();
}

void Vtl15CdcStateError::slotTaskCompleted(Vtl15::Vtl15CmgTask task)
{
    // Completions of tasks queued elsewhere arrive here as well; only one that this page
    // remembered goes further.
    if (!m_pendingTask.take(task))
        return;
    int status = Status_Ok;
    if (!completedStatus(task, "Invalid operation argument", status))
        return;
    // A success is reported the same way as a new refusal; the receiver decides which page comes
    // next.
    emit signalAnalyzerState(status);
}

} // namespace Vtl15
