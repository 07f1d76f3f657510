/*
 * Wires one embedded plot to its surrounding screen: the constructor makes every connection, title
 * changes go on to the enclosing sub-window, and the destructor cuts the plot's connections first.
 */
#include "Vtl15CwsPlot.h"

#include <QtWidgets/QMdiSubWindow>

namespace Vtl15 {

Vtl15CwsPlot::Vtl15CwsPlot(QWidget* parent)
    : Vtl15Iws(parent)
{
    m_ui.setupUi(this);
    m_plotWindow = m_ui.widget;
    // An accepted close deletes the screen, so the plot's destruction, connected to close below,
    // ends the screen too.
    setAttribute(Qt::WA_DeleteOnClose);

    connect(m_plotWindow, &Vtl15CwiPlot::signalTitleChanged, this, &Vtl15CwsPlot::slotTitleChanged);
    connect(m_plotWindow, &QObject::destroyed, this, &QWidget::close);
    connect(m_plotWindow, &Vtl15CwiPlot::signalPreviousEventPlot, this,
            &Vtl15CwsPlot::signalPreviousEventPlot);
    connect(m_plotWindow, &Vtl15CwiPlot::signalNextEventPlot, this,
            &Vtl15CwsPlot::signalNextEventPlot);
    connect(m_plotWindow, &Vtl15CwiPlot::signalEventMarked, this, &Vtl15CwsPlot::signalEventMarked);
    // Runs the other way: emitting this screen's signal drives the plot's check box.
    connect(this, &Vtl15CwsPlot::signalEventMarkedCheckBox, m_plotWindow,
            &Vtl15CwiPlot::slotEventMarkToggleCheckBox);
}

Vtl15CwsPlot::~Vtl15CwsPlot()
{
    // The plot window goes with the screen's children; it must not close a screen being
    // destroyed.
    if (m_plotWindow)
        disconnect(m_plotWindow, nullptr, this, nullptr);
}

void Vtl15CwsPlot::slotTitleChanged(const QString& rTitle)
{
    // Looked up on each change, because the parent can be set after construction.
    if (auto* subWindow = qobject_cast<QMdiSubWindow*>(parentWidget()))
        subWindow->setWindowTitle(rTitle);
}

} // namespace Vtl15
