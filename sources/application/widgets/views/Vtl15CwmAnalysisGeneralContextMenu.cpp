/*
 * Offers a checkable column-width action whose toggles leave the menu as
 * signalAutoResizeChanged().
 */
#include "Vtl15CwmAnalysisGeneralContextMenu.h"

#include <QtWidgets/QAction>

namespace Vtl15 {

Vtl15CwmAnalysisGeneralContextMenu::Vtl15CwmAnalysisGeneralContextMenu(QWidget* parent)
    : QMenu(parent)
    , m_autoResize(new QAction(parent))
{
    addAction(m_autoResize);
    m_autoResize->setCheckable(true);
    m_autoResize->setChecked(true);
    // Connected after setChecked(true), so the initial state does not emit
    // signalAutoResizeChanged(); a listener takes it from autoResizeAction().
    connect(m_autoResize, &QAction::toggled, this,
            &Vtl15CwmAnalysisGeneralContextMenu::signalAutoResizeChanged);
    retranslate();
}

Vtl15CwmAnalysisGeneralContextMenu::~Vtl15CwmAnalysisGeneralContextMenu() = default;

void Vtl15CwmAnalysisGeneralContextMenu::retranslate()
{
    m_autoResize->setText(tr("Column width auto-adjustment"));
}

QWidget* Vtl15CwmAnalysisGeneralContextMenu::owner()
{
    return parentWidget() ? parentWidget() : this;
}

} // namespace Vtl15
