#include "Vtl15CwsAnalysis.h"

#include "Vtl15CefTemporaryFilename.h"
#include "Vtl15CwvImportVtl10.h"
#include "Vtl15IdgMessages.h"
#include "Vtl15IwvAnalysisWindows.h"

#include <QtCore/QDebug>
#include <QtGui/QCloseEvent>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLayoutItem>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

namespace {

// "Are you sure you want to exit the analysis?"
constexpr int kMessageExitAnalysis = 68;
// The time display mode without an analysis window.
constexpr int kDefaultTimeZone = 2;

} // namespace

Vtl15CwsAnalysis::Vtl15CwsAnalysis(QWidget* parent)
    : Vtl15Iws(parent)
{
    setObjectName(QStringLiteral("Vtl15CwsAnalysis"));
    resize(1216, 695);
    setMinimumSize(QSize(1216, 695));
    setStyleSheet(QString());
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    auto* inner = new QVBoxLayout(frame);
    inner->setObjectName(QStringLiteral("verticalLayout_2"));
    inner->setSpacing(0);
    inner->setContentsMargins(0, 0, 0, 0);
    m_layout = new QVBoxLayout();
    m_layout->setObjectName(QStringLiteral("layout"));
    m_placeholder = new QWidget(frame);
    m_placeholder->setObjectName(QStringLiteral("widget"));
    m_placeholder->setMinimumSize(QSize(800, 500));
    m_layout->addWidget(m_placeholder);
    inner->addLayout(m_layout);
    outer->addWidget(frame);
    setWindowTitle(tr("Analysis"));
}

Vtl15CwsAnalysis::~Vtl15CwsAnalysis()
{
    removeViews();
}

void Vtl15CwsAnalysis::closePlotAndReportWindows()
{
    Vtl15IwvAnalysisWindows* windows = Vtl15IwvAnalysisWindows::installed();
    if (!windows)
        return;
    windows->closeAllPlotWindows();
    windows->closeAllReportWindows();
}

bool Vtl15CwsAnalysis::setPage(int page)
{
    if (!canLeavePage())
        return false;
    // The data retrieval view, the timeline selector and the analysis window are not part of
    // this build: refusing keeps the current page rather than showing an empty one.
    if (page != Page_ImportVtl10) {
        qWarning() << "analysis page not available in this build:" << page;
        return false;
    }
    m_page = page;
    closePlotAndReportWindows();
    while (QLayoutItem* item = m_layout->takeAt(0)) {
        if (item->widget() == m_placeholder) {
            delete m_placeholder;
            m_placeholder = nullptr;
        }
        delete item;
    }
    removeViews();
    m_importView = new Vtl15CwvImportVtl10(this);
    m_layout->addWidget(m_importView);
    connect(m_importView, &Vtl15CwvImportVtl10::signalAccepted, this,
            &Vtl15CwsAnalysis::slotImportVtl10Accepted, Qt::QueuedConnection);
    emit signalPageChanged();
    return true;
}

bool Vtl15CwsAnalysis::openTimeline(const QString& file)
{
    Q_UNUSED(file)
    return setPage(Page_Timeline);
}

bool Vtl15CwsAnalysis::openAnalysis(const QString& file)
{
    Q_UNUSED(file)
    return setPage(Page_Analysis);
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
    Q_UNUSED(file)
    return setPage(Page_Analysis);
}

void Vtl15CwsAnalysis::startDataRetrieval()
{
    if (setPage(Page_DataRetrieval)) {
        slotUpdateWindowTitle();
        return;
    }
    removeViews();
    deleteLater();
}

void Vtl15CwsAnalysis::save(bool saveAs)
{
    // Only the timeline selector and the analysis window save; neither is part of this build.
    Q_UNUSED(saveAs)
}

bool Vtl15CwsAnalysis::canLeavePage() const
{
    return true;
}

bool Vtl15CwsAnalysis::isReportIdle() const
{
    return true;
}

qint64 Vtl15CwsAnalysis::timeShift() const
{
    return 0;
}

int Vtl15CwsAnalysis::timeZone() const
{
    return kDefaultTimeZone;
}

void Vtl15CwsAnalysis::removeViews()
{
    delete m_importView;
    m_importView = nullptr;
}

void Vtl15CwsAnalysis::retranslate()
{
    slotUpdateWindowTitle();
}

void Vtl15CwsAnalysis::slotTimelineAccepted()
{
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
    // The file, data-mode, configuration and unsaved-change parts come from the timeline
    // selector and the analysis window; on the other pages all four are empty.
    setWindowTitle(tr("Analysis %1[%2] %3 %4").arg(QString(), QString(), QString(), QString()));
}

void Vtl15CwsAnalysis::closeEvent(QCloseEvent* event)
{
    if (m_closing) {
        m_closing = false;
        event->accept();
        return;
    }
    const int answer = Vtl15IdgMessages::exec(kMessageExitAnalysis);
    const bool canLeave = canLeavePage();
    if (answer != 1 || !canLeave) {
        event->ignore();
        return;
    }
    closePlotAndReportWindows();
    event->accept();
}

} // namespace Vtl15
