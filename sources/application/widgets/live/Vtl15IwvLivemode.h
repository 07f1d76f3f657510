#pragma once

#include "Vtl15Iwv.h"

class QAction;
class QMenu;

namespace Vtl15 {

// Base of the live views: the four redraws the live tab widgets call, and the scale menus of
// the plots. A view repaints itself whenever it is shown. GUI thread.
class Vtl15IwvLivemode : public Vtl15Iwv
{
    Q_OBJECT

public:
    explicit Vtl15IwvLivemode(QWidget* parent = nullptr);
    ~Vtl15IwvLivemode() override = default;

    virtual void updateTexts() = 0;
    virtual void updateAppearance() = 0;
    virtual void updateValues() = 0;
    // Redraws texts, appearance and values.
    virtual void updateAll() = 0;

protected:
    // Makes the nominal and the automatic action an exclusive pair (nominal first, automatic
    // checked) in a new menu that becomes the checkable menu action's menu; returns the menu.
    QMenu* createScaleMenu(QAction* menuAction, QAction* automaticAction, QAction* nominalAction);

    // The texts and shortcuts of the six scale actions the plots' context menus share.
    static void retranslateScaleActions(QAction* voltageMenu, QAction* currentMenu,
                                        QAction* voltageNominal, QAction* voltageAutomatic,
                                        QAction* currentNominal, QAction* currentAutomatic);

    void showEvent(QShowEvent* event) override;
};

} // namespace Vtl15
