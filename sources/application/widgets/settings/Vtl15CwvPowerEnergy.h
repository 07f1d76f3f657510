#pragma once

#include "Vtl15CwgDoubleSpinBox.h"
#include "Vtl15CwvEventRow.h"
#include "Vtl15IwvSettings4Q.h"
#include "ui_Vtl15CwvPowerEnergy.h"

#include <QtCore/QVector>

#include <array>

namespace Vtl15 {

// The energy page of the recording configuration: whether active, reactive and apparent energy
// of the current point are logged and whether an event is logged above an upper limit, in a
// chosen unit. Four-quadrant models set reactive energy per quadrant (EQL+, EQC-, EQL-, EQC+)
// with one shared log flag, event flag and unit; two-quadrant models set one reactive energy.
// While the four-quadrant layout is shown the two-quadrant reactive energy stays switched off
// in the document and its flags are kept here until the two-quadrant layout writes them back.
// Its form is the Designer form Vtl15CwvPowerEnergy.ui. GUI thread.
class Vtl15CwvPowerEnergy : public Vtl15IwvSettings4Q
{
    Q_OBJECT

public:
    explicit Vtl15CwvPowerEnergy(QWidget* parent = nullptr);
    ~Vtl15CwvPowerEnergy() override = default;

    void retranslate() override;

protected slots:
    // Stores only the unit choices of the rows; the host's refresh shows the limits in them.
    void slotViewChanged();

protected:
    void showEvent(QShowEvent* event) override;

    void store() override;
    void populate() override { }
    void load() override;
    void updateEditable() override;

    void showFourQuadrant(Vtl15CpsEvent& event, Vtl15CpsAggregate& aggregate) override;
    void showTwoQuadrant(Vtl15CpsEvent& event, Vtl15CpsAggregate& aggregate) override;
    void saveTwoQuadrantState() override;

private:
    using EventRow = Vtl15CwvEventRow<Vtl15CwgDoubleSpinBox>;

    void retranslateLayout();

    Ui_Vtl15CwvPowerEnergy m_ui{};
    // The reactive limits' labels and boxes of the quadrants qI to qIV.
    std::array<QLabel*, 4> m_reactiveLabels{};
    std::array<Vtl15CwgDoubleSpinBox*, 4> m_reactiveMax{};

    EventRow m_activeRow;
    QVector<EventRow> m_reactiveRows;
    EventRow m_apparentRow;
    bool m_twoQuadrantAggregate = false;
    bool m_twoQuadrantEvent = false;
    // The layout on screen, whichever operation showed it; the retranslation keeps its texts.
    bool m_fourQuadrantShown = false;
};

} // namespace Vtl15
