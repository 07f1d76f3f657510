#include "Vtl15CwiReportUser.h"

#include "BackgroundPictures.h"
#include "CommandLineOptions.h"
#include "ReportPages.h"
#include "ReportsUserGeneratorGui.h"
#include "ScriptedRunSteps.h"
#include "Vtl15IdgMessages.h"
#include "WindowsLogging.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QTextStream>
#include <QtGui/QFontDatabase>
#include <QtWidgets/QAction>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

namespace {

constexpr int kInitialWidth = 757;
constexpr int kInitialHeight = 549;
constexpr int kFormIconSize = 32;
constexpr int kToolBarIconSize = 24;
constexpr int kCentralSpacing = 2;
constexpr int kSpacerSize = 20;
constexpr int kMonospaceWeight = 50;

const char kStyleSheet[] = "QMainWindow {\n\tbackground-color: #72747b;\n\tbackground-image: "
                           "url(:/pixmaps/backgrounds/background_report_preview.png);\n\t"
                           "background-position: bottom right;\n\tbackground-repeat: no-repeat;\n}";

QLabel* newLabel(QWidget* parent, const char* objectName)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(objectName));
    return label;
}

QFrame* newLine(QWidget* parent, const char* objectName)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QLatin1String(objectName));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// Disables the host sub-window (the parent of the window's parent) while it lives.
class HostDisabler
{
public:
    explicit HostDisabler(QWidget* window)
        : m_host(window->parentWidget() ? window->parentWidget()->parentWidget() : nullptr)
    {
        if (m_host)
            m_host->setEnabled(false);
    }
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

} // namespace

Vtl15CwiReportUser::Vtl15CwiReportUser(QWidget* parent)
    : Vtl15IwiReport(parent)
{
    buildForm();
    updateToolBar();
    setContextMenuPolicy(Qt::NoContextMenu);
    applyToolButtonStyle(m_toolBar);
    connect(m_actionPreview, &QAction::triggered, this, &Vtl15CwiReportUser::slotPreview);
    connect(m_actionSave, &QAction::triggered, this, &Vtl15CwiReportUser::slotSave);
    connect(m_actionPrint, &QAction::triggered, this, &Vtl15CwiReportUser::slotPrint);
    connect(m_actionCopy, &QAction::triggered, this, &Vtl15CwiReportUser::slotClipboard);
    connect(m_actionClose, &QAction::triggered, this, &Vtl15CwiReportUser::slotClose);
    m_webView->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_webView->setReadOnly(true);
    QFont font = m_webView->font();
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    m_webView->setFont(font);
}

Vtl15CwiReportUser::~Vtl15CwiReportUser() = default;

void Vtl15CwiReportUser::buildForm()
{
    setObjectName(QStringLiteral("Vtl15CwiReportUser"));
    resize(kInitialWidth, kInitialHeight);
    registerBackgroundPictures();
    setStyleSheet(QLatin1String(kStyleSheet));

    m_actionPreview = newReportAction(this, "actionPreview", "icon_preview_report.png");
    m_actionSave = newReportAction(this, "actionSave", "icon_save_report.png");
    m_actionPrint = newReportAction(this, "actionPrint", "icon_print_report.png");
    m_actionCopy = newReportAction(this, "actionCopy", "icon_copy_report_to_clipboard.png");
    m_actionClose = newReportAction(this, "actionClose", "icon_close_window.png");

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralwidget"));
    auto* centralLayout = new QVBoxLayout(central);
    centralLayout->setObjectName(QStringLiteral("verticalLayout"));
    centralLayout->setSpacing(kCentralSpacing);
    centralLayout->setContentsMargins(kCentralSpacing, kCentralSpacing, kCentralSpacing,
                                      kCentralSpacing);

    auto* box = new QGroupBox(central);
    box->setObjectName(QStringLiteral("groupBox"));
    m_groupBox = box;
    auto* grid = new QGridLayout(box);
    grid->setObjectName(QStringLiteral("gridLayout"));
    m_labelFrom = newLabel(box, "label_from");
    m_valueFrom = newLabel(box, "value_from");
    m_labelTo = newLabel(box, "label_to");
    m_valueTo = newLabel(box, "value_to");
    m_labelSpan = newLabel(box, "label_span");
    m_valueSpan = newLabel(box, "value_span");
    m_labelRows = newLabel(box, "label_rows");
    m_valueRows = newLabel(box, "value_rows");
    m_labelColumns = newLabel(box, "label_columns");
    m_valueColumns = newLabel(box, "value_columns");
    m_labelUtcInfo = newLabel(box, "label_UTCInfo");
    m_valueUtcInfo = newLabel(box, "value_UTCInfo");
    grid->addWidget(m_labelFrom, 0, 0);
    grid->addWidget(m_valueFrom, 0, 1);
    grid->addWidget(m_labelTo, 1, 0);
    grid->addWidget(m_valueTo, 1, 1);
    grid->addWidget(newLine(box, "line"), 2, 0, 1, 2);
    grid->addWidget(m_labelSpan, 3, 0);
    grid->addWidget(m_valueSpan, 3, 1);
    grid->addItem(
        new QSpacerItem(kSpacerSize, kSpacerSize, QSizePolicy::Expanding, QSizePolicy::Minimum), 0,
        2);
    grid->addWidget(m_labelRows, 0, 3);
    grid->addWidget(m_valueRows, 0, 4);
    grid->addWidget(m_labelColumns, 1, 3);
    grid->addWidget(m_valueColumns, 1, 4);
    grid->addWidget(newLine(box, "line_2"), 2, 3, 1, 2);
    grid->addWidget(m_labelUtcInfo, 3, 3);
    grid->addWidget(m_valueUtcInfo, 3, 4);
    centralLayout->addWidget(box);

    m_stackedWidget = new QStackedWidget(central);
    m_stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    auto* page = new QWidget();
    page->setObjectName(QStringLiteral("page"));
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    pageLayout->setSpacing(0);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    m_webView = new QPlainTextEdit(page);
    m_webView->setObjectName(QStringLiteral("webView"));
    QFont font(QStringLiteral("Monospace"));
    font.setWeight(kMonospaceWeight);
    m_webView->setFont(font);
    pageLayout->addWidget(m_webView);
    m_stackedWidget->addWidget(page);
    auto* page2 = new QWidget();
    page2->setObjectName(QStringLiteral("page_2"));
    m_stackedWidget->addWidget(page2);
    m_stackedWidget->setCurrentIndex(0);
    centralLayout->addWidget(m_stackedWidget);
    setCentralWidget(central);

    m_toolBar = ReportPages::addToolBarAndStatus(
        this, {m_actionPreview, m_actionSave, m_actionPrint, m_actionCopy, nullptr, m_actionClose});
    m_toolBar->setIconSize(QSize(kFormIconSize, kFormIconSize));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    retranslateForm();
}

void Vtl15CwiReportUser::retranslateForm()
{
    setWindowTitle(tr("Report"));
    m_actionPreview->setText(tr("Preview"));
    m_actionPreview->setToolTip(tr("Preview"));
    m_actionSave->setText(tr("Save"));
    m_actionSave->setShortcut(QKeySequence(tr("Ctrl+S")));
    m_actionPrint->setText(tr("Print"));
    m_actionPrint->setShortcut(QKeySequence(tr("Ctrl+P")));
    m_actionCopy->setText(tr("Copy to clipboard"));
    m_actionCopy->setShortcut(QKeySequence(tr("Ctrl+C")));
    m_actionClose->setText(tr("Close"));
    m_actionClose->setShortcut(QKeySequence(tr("Ctrl+W")));
    static_cast<QGroupBox*>(m_groupBox)->setTitle(tr("Included data "));
    m_labelFrom->setText(tr("From:"));
    m_labelTo->setText(tr("To:"));
    m_labelSpan->setText(tr("Span:"));
    m_labelRows->setText(QStringLiteral("##rows##"));
    m_labelColumns->setText(QStringLiteral("##columns##"));
    m_toolBar->setWindowTitle(tr("toolBar"));
}

void Vtl15CwiReportUser::setGenerator(const std::shared_ptr<ReportsUserGeneratorGui>& generator,
                                      int reportKind)
{
    m_generator = generator;
    m_reportKind = reportKind;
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
    retranslateForm();
    updateInfo();
    m_actionPreview->setEnabled(true);
}

void Vtl15CwiReportUser::updateInfo()
{
    if (!m_generator)
        return;
    const Vtl15CmtDateTimeRange range = m_generator->timeRange();
    m_valueFrom->setText(range.begin().toString(Vtl15CmtDateTime::Format_DateTimeMs));
    m_valueTo->setText(range.end().toString(Vtl15CmtDateTime::Format_DateTimeMs));
    m_valueSpan->setText(range.span().toString());
    const QLocale locale = QLocale::system();
    switch (m_reportKind) {
    case ReportKind_Measurements:
        m_labelRows->setText(tr("Number of samples:"));
        m_valueRows->setText(locale.toString(m_generator->rowCount()));
        m_labelColumns->setText(tr("Number of measurements:"));
        m_valueColumns->setText(locale.toString(m_generator->columnCount() - 1));
        m_labelUtcInfo->clear();
        m_valueUtcInfo->clear();
        break;
    case ReportKind_Events:
        m_labelRows->setText(tr("Number of events:"));
        m_valueRows->setText(locale.toString(m_generator->rowCount()));
        m_labelColumns->clear();
        m_valueColumns->clear();
        m_labelUtcInfo->setText(tr("Time:"));
        m_valueUtcInfo->setText(m_generator->timeZoneText());
        break;
    default: break;
    }
}

void Vtl15CwiReportUser::updateToolBar()
{
    m_toolBar->setIconSize(QSize(kToolBarIconSize, kToolBarIconSize));
    m_actionPreview->setIcon(reportIcon("icon_preview_norm_report.png"));
    m_actionCopy->setIcon(reportIcon("icon_copy_norm_report_to_clipboard.png"));
    m_actionPrint->setIcon(reportIcon("icon_print_report.png"));
    m_actionSave->setIcon(reportIcon("icon_save_report.png"));
}

void Vtl15CwiReportUser::guarded(const std::function<void()>& action)
{
    HostDisabler disabler(this);
    if (m_generator)
        action();
}

void Vtl15CwiReportUser::slotPreview()
{
    guarded([this] {
        if (m_generator->cellCount() > kMaximumShownCells) {
            Vtl15IdgMessages::exec(Message_TooManyCellsToView);
            return;
        }
        m_actionPreview->setEnabled(false);
        emit signalBusy(true);
        const QString text = m_generator->getPreview();
        emit signalBusy(false);
        if (text.isEmpty())
            m_actionPreview->setEnabled(true);
        m_webView->setPlainText(text);
    });
}

void Vtl15CwiReportUser::slotSave()
{
    guarded([this] {
        if (QWidget* host = parentWidget() ? parentWidget()->parentWidget() : nullptr)
            host->showNormal();
        emit signalBusy(true);
        const QString failed = m_generator->saveReport(FileDialogType_SaveUserReport);
        emit signalBusy(false);
        if (!failed.isEmpty())
            showReportNotSaved(failed);
    });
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
    if (!options.isUserReportRun())
        return QString();
    return SemiFunctionalTestingSpace::resultFilePath(options.outputPath(),
                                                      options.resultFileName());
}

bool Vtl15CwiReportUser::writeScriptedResult(const CommandLineOptions& options)
{
    if (!m_generator || !options.isUserReportRun())
        return false;
    emit signalBusy(true);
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
