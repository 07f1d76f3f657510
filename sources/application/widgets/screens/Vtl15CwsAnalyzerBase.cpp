#include "Vtl15CwsAnalyzerBase.h"

#include "Vtl15CesStyler.h"
#include "Vtl15CwiAnalyzerBase.h"

#include <QtGui/QCloseEvent>
#include <QtWidgets/QGridLayout>

namespace Vtl15 {

namespace {

const char kHelpPage[] = "qthelp://oqt/doc/html/analyzers_base.html";

} // namespace

Vtl15CwsAnalyzerBase::Vtl15CwsAnalyzerBase(QWidget* parent)
    : Vtl15Iws(parent)
{
    setObjectName(QStringLiteral("Vtl15CwsAnalyzerBase"));
    resize(1178, 571);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    setStyleSheet(QString());
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout_3"));
    grid->setSpacing(2);
    grid->setContentsMargins(0, 0, 0, 0);
    m_window = new Vtl15CwiAnalyzerBase(this);
    m_window->setObjectName(QStringLiteral("widget"));
    m_window->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    m_window->setMinimumSize(1178, 0);
    grid->addWidget(m_window, 0, 0);
    setWindowTitle(tr("Analyzer database"));
    setHelpPage(QLatin1String(kHelpPage));
    // Styled again now that the children exist and the screen has its own name and class.
    Vtl15CesStyler::instance()->applyStyleSheet(this);
}

void Vtl15CwsAnalyzerBase::retranslate()
{
    setWindowTitle(tr("Analyzer database"));
    if (m_window)
        m_window->retranslate();
}

void Vtl15CwsAnalyzerBase::closeEvent(QCloseEvent* event)
{
    emit destroyed(this);
    event->accept();
}

} // namespace Vtl15
