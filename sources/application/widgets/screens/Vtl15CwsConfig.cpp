#include "Vtl15CwsConfig.h"

#include "Vtl15CesStyler.h"

#include <QtGui/QCloseEvent>

namespace Vtl15 {

namespace {

// The size of the screen's form: every option page with its columns side by side.
constexpr QSize kFormSize(1190, 683);

} // namespace

Vtl15CwsConfig::Vtl15CwsConfig(QWidget* parent)
    : Vtl15Iws(parent)
{
    m_ui.setupUi(this);
    Vtl15CesStyler::instance()->applyStyleSheet(this);
}

void Vtl15CwsConfig::retranslate()
{
    m_ui.retranslateUi(this);
    m_ui.widget->retranslate();
}

QSize Vtl15CwsConfig::sizeHint() const
{
    return Vtl15Iws::sizeHint().expandedTo(kFormSize);
}

void Vtl15CwsConfig::closeEvent(QCloseEvent* event)
{
    // The controller closes the screen's sub-window on this signal.
    emit destroyed(this);
    event->accept();
}

} // namespace Vtl15
