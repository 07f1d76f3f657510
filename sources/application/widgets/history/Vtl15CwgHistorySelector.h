#pragma once

#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CwgHistorySelector.h"

#include <array>

class QToolButton;

namespace Vtl15 {

// The selector of the analysis window's result views: four exclusive buttons (General,
// Measurements, Events, Configuration); every click announces the chosen view, also a click on
// the button already chosen. GUI thread.
class Vtl15CwgHistorySelector : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    enum Selection {
        Selection_General = 0,
        Selection_Measurements = 1,
        Selection_Events = 2,
        Selection_Configuration = 3
    };
    Q_ENUM(Selection)

    explicit Vtl15CwgHistorySelector(QWidget* parent = nullptr);
    ~Vtl15CwgHistorySelector() override;

    Selection selection() const { return m_selection; }
    // The button of a selection, in the order of the enumeration.
    QToolButton* button(Selection selection) const;

    void retranslate() override;

protected:
    void showEvent(QShowEvent* event) override;

signals:
    void signalSelectionChanged(Vtl15CwgHistorySelector::Selection eSelection);

public slots:
    // Takes the last checked button (in the order of the enumeration) and announces it. Public:
    // the scripted report runs call it after choosing the data.
    void slotAnyToggled();

private:
    // The width of its place, or wider for the group's title.
    void fitTitle();

    std::array<QToolButton*, 4> buttons() const;

    Ui_Vtl15CwgHistorySelector m_form{};
    Selection m_selection = Selection_General;
    // The width the selector's place gives it (0 until it is first fitted, -1 for none).
    int m_placeWidth = 0;
};

} // namespace Vtl15
