/*
 * Adds "Select all" and "Copy to clipboard" to the base menu and offers each as a menu action and
 * as a key shortcut. Both ways end in the same signal, so a listener need not know which one the
 * user took.
 */
#include "Vtl15CwmMeasurmentsPreviewContextMenu.h"

#include <QtWidgets/QAction>
#include <QtWidgets/QShortcut>

namespace Vtl15 {

Vtl15CwmMeasurmentsPreviewContextMenu::Vtl15CwmMeasurmentsPreviewContextMenu(QWidget* parent)
    : Vtl15CwmAnalysisGeneralContextMenu(parent)
    , m_selectAll(new QAction(owner()))
    , m_copy(new QAction(owner()))
    , m_selectAllShortcut(new QShortcut(QKeySequence::SelectAll, owner(), nullptr, nullptr,
                                        Qt::WidgetWithChildrenShortcut))
    , m_copyShortcut(new QShortcut(QKeySequence::Copy, owner(), nullptr, nullptr,
                                   Qt::WidgetWithChildrenShortcut))
{
    addSeparator();
    addAction(m_selectAll);
    addAction(m_copy);
    // The shortcuts are objects of their own on the owner widget, so the keys also work while the
    // menu is closed.
    connect(m_copyShortcut, &QShortcut::activated, this,
            &Vtl15CwmMeasurmentsPreviewContextMenu::signalCopyToClipboard);
    connect(m_copy, &QAction::triggered, this,
            &Vtl15CwmMeasurmentsPreviewContextMenu::signalCopyToClipboard);
    connect(m_selectAllShortcut, &QShortcut::activated, this,
            &Vtl15CwmMeasurmentsPreviewContextMenu::signalSelectAll);
    connect(m_selectAll, &QAction::triggered, this,
            &Vtl15CwmMeasurmentsPreviewContextMenu::signalSelectAll);
    // The base constructor could only reach its own retranslate(), so this menu's texts are set
    // here.
    Vtl15CwmMeasurmentsPreviewContextMenu::retranslate();
}

void Vtl15CwmMeasurmentsPreviewContextMenu::retranslate()
{
    m_selectAll->setText(tr("Select all"));
    m_copy->setText(tr("Copy to clipboard"));
    Vtl15CwmAnalysisGeneralContextMenu::retranslate();
}

} // namespace Vtl15
