/*
 * Shows a user report as plain text beside a summary of its table, and passes preview, save, print
 * and copy on to a shared report generator. Work starts in setGenerator, which takes a snapshot of
 * the table's range, counts and time zone, fills the labels from it and, in a scripted run, also
 * writes the preview text to a file. The toolbar slots run through guarded, which skips them
 * without a generator and keeps the host sub-window disabled meanwhile. Generator work is
 * bracketed by signalBusy(true) and signalBusy(false), so an early return belongs before that
 * pair.
 */
#include "Vtl15CwiReportUser.h"

#include "BackgroundPictures.h"
#include "CommandLineOptions.h"
#include "ReportsUserGeneratorGui.h"
#include "ScriptedRunSteps.h"
#include "Vtl15CegDateTimeFormater.h"
#include "Vtl15IdgMessages.h"
#include "WindowsLogging.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QTextStream>
#include <QtGui/QFontDatabase>
#include <QtWidgets/QAction>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QToolBar>

namespace Vtl15 {

namespace {

constexpr int kToolBarIconSize = 24;

// Disables the host sub-window (the parent of the window's parent) while it lives.
class HostDisabler
{
public:
    // A window without a parent, or whose parent has none, gives a null host, and the guard then
    // does nothing.
    explicit HostDisabler(QWidget* window)
        : m_host(window->parentWidget() ? window->parentWidget()->parentWidget() : nullptr)
    {
        if (m_host)
            m_host->setEnabled(false);
    }
    // Being a destructor, this also covers actions that return early. It enables the host without
    // remembering its earlier state, so an inner guard on the same host would end the outer one's
    // effect.
    ~HostDisabler()
    {
        if (m_host)
            m_host->setEnabled(true);
    }
    HostDisabler(const HostDisabler&) = delete;
    HostDisabler& operator=(const HostDisabler&) = delete;

private:
    QWidget* m_host;
};

// The work area's frame around the widget, the widget itself when it is one; null outside a
// work area.
QMdiSubWindow* enclosingSubWindow(QWidget* widget)
{
    for (QWidget* at = widget; at; at = at->parentWidget()) {
        if (auto* frame = qobject_cast<QMdiSubWindow*>(at))
            return frame;
    }
    return nullptr;
}

} // namespace

Vtl15CwiReportUser::Vtl15CwiReportUser(QWidget* parent)
    : Vtl15IwiReport(parent)
{
    // The style sheet's background picture is one of these.
    registerBackgroundPictures();
    m_ui.setupUi(this);
    updateToolBar();
    setContextMenuPolicy(Qt::NoContextMenu);
    applyToolButtonStyle(m_ui.toolBar);
    connect(m_ui.actionPreview, &QAction::triggered, this, &Vtl15CwiReportUser::slotPreview);
    connect(m_ui.actionSave, &QAction::triggered, this, &Vtl15CwiReportUser::slotSave);
    connect(m_ui.actionPrint, &QAction::triggered, this, &Vtl15CwiReportUser::slotPrint);
    connect(m_ui.actionCopy, &QAction::triggered, this, &Vtl15CwiReportUser::slotClipboard);
    connect(m_ui.actionClose, &QAction::triggered, this, &Vtl15CwiReportUser::slotClose);
    // Without wrapping, and with a fixed-pitch font below, each line of the text stays whole and
    // characters in the same position line up.
    m_ui.webView->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_ui.webView->setReadOnly(true);
    QFont font = m_ui.webView->font();
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    m_ui.webView->setFont(font);
}

Vtl15CwiReportUser::~Vtl15CwiReportUser() = default;

void Vtl15CwiReportUser::setGenerator(const std::shared_ptr<ReportsUserGeneratorGui>& generator,
                                      int reportKind)
{
    m_generator = generator;
    m_reportKind = reportKind;
    // Resetting first means that a null generator leaves no figures of the previous table in the
    // snapshot. The labels keep their old texts in that case, because updateInfo returns without a
    // generator.
    m_facts = TableFacts();
    if (m_generator)
        m_facts = TableFacts{m_generator->timeRange(), m_generator->rowCount(),
                             m_generator->columnCount(), m_generator->timeZoneText()};
    // A virtual call: a derived window adjusts the labels here as well.
    updateInfo();
    CommandLineOptions options;
    if (options.parse(QCoreApplication::arguments()))
        writeScriptedResult(options);
}

QString Vtl15CwiReportUser::title() const
{
    return tr("User report");
}

void Vtl15CwiReportUser::retranslate()
{
    m_ui.retranslateUi(this);
    // Has to follow retranslateUi, which puts the form's own texts back into the labels.
    updateInfo();
    // A successful preview leaves this action disabled; enabling it lets the user produce the text
    // again after the language change.
    m_ui.actionPreview->setEnabled(true);
}

void Vtl15CwiReportUser::updateInfo()
{
    if (!m_generator)
        return;
    const Vtl15CmtDateTimeRange& range = m_facts.range;
    // Written as the table and the report write their times.
    m_ui.value_from->setText(Vtl15CegDateTimeFormater::format(
        range.begin(), Vtl15CegDateTimeFormater::DateTimeFormat_Milliseconds));
    m_ui.value_to->setText(Vtl15CegDateTimeFormater::format(
        range.end(), Vtl15CegDateTimeFormater::DateTimeFormat_Milliseconds));
    m_ui.value_span->setText(range.span().toString());
    // The counts in the language chosen in the program, as the report's table writes its numbers.
    const QLocale locale;
    switch (m_reportKind) {
    case ReportKind_Measurements:
        m_ui.label_rows->setText(tr("Number of samples:"));
        m_ui.value_rows->setText(locale.toString(m_facts.rows));
        m_ui.label_columns->setText(tr("Number of measurements:"));
        // One column is not counted as a measurement: a table of 5 columns shows 4.
        m_ui.value_columns->setText(locale.toString(m_facts.columns - 1));
        m_ui.label_UTCInfo->clear();
        m_ui.value_UTCInfo->clear();
        break;
    case ReportKind_Events:
        m_ui.label_rows->setText(tr("Number of events:"));
        m_ui.value_rows->setText(locale.toString(m_facts.rows));
        m_ui.label_columns->clear();
        m_ui.value_columns->clear();
        m_ui.label_UTCInfo->setText(tr("Time:"));
        m_ui.value_UTCInfo->setText(m_facts.timeZone);
        break;
    default: break;
    }
}

void Vtl15CwiReportUser::updateToolBar()
{
    m_ui.toolBar->setIconSize(QSize(kToolBarIconSize, kToolBarIconSize));
    m_ui.actionPreview->setIcon(reportIcon("icon_preview_norm_report.png"));
    m_ui.actionCopy->setIcon(reportIcon("icon_copy_norm_report_to_clipboard.png"));
    m_ui.actionPrint->setIcon(reportIcon("icon_print_report.png"));
    m_ui.actionSave->setIcon(reportIcon("icon_save_report.png"));
}

void Vtl15CwiReportUser::guarded(const std::function<void()>& action)
{
    // Disabled before the generator is tested, and enabled again only after the action has
    // returned, including any dialog it runs.
    HostDisabler disabler(this);
    if (m_generator)
        action();
}

void Vtl15CwiReportUser::slotPreview()
{
    guarded([this] {
        // A table with exactly the maximum number of cells is still shown; one cell more brings
        // the message and leaves the present text and the action untouched.
        if (m_generator->cellCount() > kMaximumShownCells) {
            Vtl15IdgMessages::exec(Message_TooManyCellsToView);
            return;
        }
        m_ui.actionPreview->setEnabled(false);
        emit signalBusy(true);
        const QString text = m_generator->getPreview();
        emit signalBusy(false);
        // An empty result counts as no preview, so the action becomes available for another try.
        // After a non-empty one it stays disabled until retranslate.
        if (text.isEmpty())
            m_ui.actionPreview->setEnabled(true);
        m_ui.webView->setPlainText(text);
    });
}

void Vtl15CwiReportUser::slotSave()
{
    // The same widget that HostDisabler disables. The guarded pointer turns null if the host is
    // destroyed while the save runs, which the test after it relies on.
    const QPointer<QWidget> host = parentWidget() ? parentWidget()->parentWidget() : nullptr;
    // Read before showNormal below changes it; a maximised host would otherwise come back in its
    // normal size.
    const Qt::WindowStates shownAs = host ? host->windowState() : Qt::WindowNoState;
    QString failed;
    guarded([this, host, &failed] {
        if (host)
            host->showNormal();
        emit signalBusy(true);
        failed = m_generator->saveReport(FileDialogType_SaveUserReport);
        emit signalBusy(false);
    });
    // The host was disabled while the dialog ran, so the work area handed the activation to
    // another sub-window when the dialog closed: the report comes back as the user left it and in
    // front, so that the next click lands on it and a maximised work area stays maximised.
    if (host) {
        // Runs after guarded has returned, when the host is enabled again.
        host->setWindowState(shownAs);
        if (QMdiSubWindow* frame = enclosingSubWindow(host))
            if (QMdiArea* area = frame->mdiArea())
                area->setActiveSubWindow(frame);
    }
    // The generator hands back the path it could not write; an empty string means there is nothing
    // to report.
    if (!failed.isEmpty())
        showReportNotSaved(failed);
}

void Vtl15CwiReportUser::slotPrint()
{
    guarded([this] {
        emit signalBusy(true);
        m_generator->print();
        emit signalBusy(false);
    });
}

void Vtl15CwiReportUser::slotClipboard()
{
    guarded([this] {
        if (m_generator->cellCount() > kMaximumShownCells) {
            Vtl15IdgMessages::exec(Message_TooManyCellsToCopy);
            return;
        }
        emit signalBusy(true);
        m_generator->copyToClipboard();
        emit signalBusy(false);
    });
}

void Vtl15CwiReportUser::slotClose()
{
    guarded([this] {
        emit signalBusy(true);
        emit signalClose();
        emit signalBusy(false);
    });
}

QString Vtl15CwiReportUser::resultFilePath(const CommandLineOptions& options)
{
    // The empty path tells writeScriptedResult that there is no file to write.
    if (!options.isUserReportRun())
        return QString();
    return SemiFunctionalTestingSpace::resultFilePath(options.outputPath(),
                                                      options.resultFileName());
}

bool Vtl15CwiReportUser::writeScriptedResult(const CommandLineOptions& options)
{
    // An ordinary interactive start ends here quietly; the warning below is kept for a scripted
    // run whose file could not be written.
    if (!m_generator || !options.isUserReportRun())
        return false;
    emit signalBusy(true);
    // Fetched directly, without guarded or the cell limit of slotPreview, so a table too large to
    // be shown still goes to the file. The text box is left as it is.
    const QString text = m_generator->getPreview();
    emit signalBusy(false);
    const QString path = resultFilePath(options);
    if (path.isEmpty() || !writeTextFile(path, text)) {
        qCWarning(lcWidgetsWindows) << "unable to write the user report result file";
        return false;
    }
    return true;
}

} // namespace Vtl15
