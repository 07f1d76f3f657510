/*
 * Builds and labels the scale menus for the derived views and asks for a repaint on each show. The
 * actions belong to the caller, while the group and the menu become children of the view.
 */
#include "Vtl15IwvLivemode.h"

#include <QtGui/QKeySequence>
#include <QtWidgets/QAction>
#include <QtWidgets/QActionGroup>
#include <QtWidgets/QMenu>

namespace Vtl15 {

Vtl15IwvLivemode::Vtl15IwvLivemode(QWidget* parent)
    : Vtl15Iwv(parent)
{
}

QMenu* Vtl15IwvLivemode::createScaleMenu(QAction* menuAction, QAction* automaticAction,
                                         QAction* nominalAction)
{
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    nominalAction->setCheckable(true);
    automaticAction->setCheckable(true);
    group->addAction(nominalAction);
    group->addAction(automaticAction);
    // Done after both actions have joined the exclusive group, which from then on keeps just one
    // of them checked.
    automaticAction->setChecked(true);
    auto* menu = new QMenu(this);
    menu->addActions(group->actions());
    // setMenu does not take ownership; the menu lives as long as the view, its parent.
    menuAction->setMenu(menu);
    menuAction->setCheckable(true);
    return menu;
}

void Vtl15IwvLivemode::retranslateScaleActions(QAction* voltageMenu, QAction* currentMenu,
                                               QAction* voltageNominal, QAction* voltageAutomatic,
                                               QAction* currentNominal, QAction* currentAutomatic)
{
    voltageMenu->setText(tr("Voltage"));
    currentMenu->setText(tr("Current"));
    voltageNominal->setText(tr("Set scale according to nominal"));
    // The four shortcuts have to differ in every translation, because Qt treats a sequence shared
    // by two active actions as ambiguous and triggers neither.
    voltageNominal->setShortcut(QKeySequence(tr("Alt+N")));
    voltageAutomatic->setText(tr("Set scale automatically"));
    voltageAutomatic->setShortcut(QKeySequence(tr("Alt+A")));
    currentNominal->setText(tr("Set scale according to probes range"));
    currentNominal->setShortcut(QKeySequence(tr("Alt+Shift+N")));
    currentAutomatic->setText(tr("Set scale automatically"));
    currentAutomatic->setShortcut(QKeySequence(tr("Alt+Shift+A")));
}

void Vtl15IwvLivemode::showEvent(QShowEvent* event)
{
    // This only schedules a paint, so nothing is drawn before the base class has handled the
    // event.
    update();
    Vtl15Iwv::showEvent(event);
}

} // namespace Vtl15
