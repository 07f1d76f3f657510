/*
 * Keeps a list of choices and mirrors it as checkable menu entries. A changed entry, whether by
 * the user or by setChoiceChecked(), runs slotActionChanged(), which reports them all. The menu
 * can vanish with its parent widget, so the pointer is tested before use.
 */
#include "Vtl15CwhScale.h"

#include <QtGui/QContextMenuEvent>
#include <QtWidgets/QAction>
#include <QtWidgets/QMenu>

namespace Vtl15 {

Vtl15CwhScale::Vtl15CwhScale(QWidget* menuParent)
    : m_menu(new QMenu(menuParent))
{
}

Vtl15CwhScale::~Vtl15CwhScale()
{
    // The menu's parent may be gone already.
    delete m_menu.data();
}

void Vtl15CwhScale::addChoice(const QString& text, int id)
{
    m_choices.append(qMakePair(text, id));
    rebuildMenu();
}

void Vtl15CwhScale::clearChoices()
{
    if (!m_choices.isEmpty())
        m_choices.clear();
    if (m_menu)
        m_menu->clear();
}

void Vtl15CwhScale::rebuildMenu()
{
    if (!m_menu)
        return;
    // The rebuilt entries start unchecked, so check marks have to be set after the last
    // addChoice().
    m_menu->clear();
    for (const auto& choice : qAsConst(m_choices)) {
        QAction* action = m_menu->addAction(choice.first);
        action->setCheckable(true);
        action->setData(QVariant(choice.second));
        // Connected last, so that making the entry checkable and storing its id report nothing.
        connect(action, &QAction::changed, this, &Vtl15CwhScale::slotActionChanged);
    }
}

void Vtl15CwhScale::setChoiceChecked(int state, int id)
{
    if (!m_menu)
        return;
    for (QAction* action : m_menu->actions())
        if (action->data().toInt() == id)
            action->setChecked(state == 1);
}

void Vtl15CwhScale::showMenu(QContextMenuEvent* event)
{
    if (m_menu && event)
        m_menu->exec(event->globalPos());
}

void Vtl15CwhScale::slotActionChanged()
{
    if (!m_menu)
        return;
    // With three entries, one toggle emits three signals.
    for (QAction* action : m_menu->actions())
        emit signalScaleChanged(action->isChecked() ? 1 : 0, action->data().toInt());
}

} // namespace Vtl15
