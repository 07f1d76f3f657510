#pragma once

#include "Vtl15CwgDoubleSpinBox.h"
#include "Vtl15CwvEventRow.h"
#include "Vtl15IwvSettings4Q.h"
#include "ui_Vtl15CwvPowerCoefficients.h"

#include <QtCore/QVector>

#include <array>

namespace Vtl15 {

// The power-coefficients page of the recording configuration: which aggregates of the power
// factor, cos(φ) and tan(φ) of the current point are logged and their events with a lower and
// an upper limit. Four-quadrant models set tan(φ) per quadrant (L+, C-, L-, C+) with one shared
// aggregation and event flag and two limits per quadrant; while that layout is shown the
// two-quadrant tan(φ) stays switched off in the document and its flags are kept here until the
// two-quadrant layout writes them back. Its form is the Designer form
// Vtl15CwvPowerCoefficients.ui. GUI thread.
class Vtl15CwvPowerCoefficients : public Vtl15IwvSettings4Q
{
    Q_OBJECT

public:
    explicit Vtl15CwvPowerCoefficients(QWidget* parent = nullptr);
    ~Vtl15CwvPowerCoefficients() override = default;

    void retranslate() override;

protected slots:
    void slotStoreAndUpdate();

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

    Ui_Vtl15CwvPowerCoefficients m_ui{};
    // Per quadrant L+, C-, L-, C+: the labels and boxes of the upper and the lower limit, and the
    // sign labels of both limits in turn.
    std::array<QLabel*, 4> m_tgMaxLabels{};
    std::array<QLabel*, 4> m_tgMinLabels{};
    std::array<QLabel*, 8> m_tgSigns{};
    std::array<Vtl15CwgDoubleSpinBox*, 4> m_tgMax{};
    std::array<Vtl15CwgDoubleSpinBox*, 4> m_tgMin{};

    EventRow m_pfRow;
    EventRow m_dpfRow;
    QVector<EventRow> m_tgRows;
    // The two-quadrant tan(φ) flags: aggregation of 131, 129, 128, 130, then the event.
    bool m_twoQuadrantAggregates[4] = {};
    bool m_twoQuadrantEvent = false;
    bool m_fourQuadrantShown = false;
};

} // namespace Vtl15
