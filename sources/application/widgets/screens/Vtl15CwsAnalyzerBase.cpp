#include "Vtl15CwsAnalyzerBase.h"

#include "Vtl15CesStyler.h"

#include <QtGui/QCloseEvent>

namespace Vtl15 {

namespace {

const char kHelpPage[] = "qthelp://oqt/doc/html/analyzers_base.html";
// The size of the analyzer database window's form: the registered devices' columns side by side.
constexpr QSize kFormSize(1178, 658);

} // namespace

Vtl15CwsAnalyzerBase::Vtl15CwsAnalyzerBase(QWidget* parent)
    : Vtl15Iws(parent)
{
    m_ui.setupUi(this);
    setHelpPage(QLatin1String(kHelpPage));
    // Styled again now that the children exist and the screen has its own name and class.
    Vtl15CesStyler::instance()->applyStyleSheet(this);
}

void Vtl15CwsAnalyzerBase::retranslate()
{
    m_ui.retranslateUi(this);
    m_ui.widget->retranslate();
}

QSize Vtl15CwsAnalyzerBase::sizeHint() const
{
    return Vtl15Iws::sizeHint().expandedTo(kFormSize);
}

void Vtl15CwsAnalyzerBase::closeEvent(QCloseEvent* event)
{
    emit destroyed(this);
    event->accept();
}

} // namespace Vtl15
