#pragma once

#include "Vtl15CwgDoubleSpinBox.h"
#include "Vtl15CwvEventRow.h"
#include "Vtl15IwvSettings4Q.h"

#include <QtCore/QVector>

class QGroupBox;
class QLabel;
class QVBoxLayout;

namespace Vtl15 {

class Vtl15CwgAggregationCheck;
class Vtl15CwgMinMax;

// The power-coefficients page of the recording configuration: which aggregates of the power
// factor, cos(φ) and tan(φ) of the current point are logged and their events with a lower and
// an upper limit. Four-quadrant models set tan(φ) per quadrant (L+, C-, L-, C+) with one shared
// aggregation and event flag and two limits per quadrant; while that layout is shown the
// two-quadrant tan(φ) stays switched off in the document and its flags are kept here until the
// two-quadrant layout writes them back. GUI thread.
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

    void setupUi();
    void retranslateUi();
    void retranslateLayout();

    QGroupBox* m_pfGroup = nullptr;
    Vtl15CwgAggregationCheck* m_pfAggregation = nullptr;
    Vtl15CwgCheckBox* m_pfLogEvents = nullptr;
    QLabel* m_pfMax = nullptr;
    QLabel* m_pfMin = nullptr;
    Vtl15CwgMinMax* m_pfLimits = nullptr;

    QGroupBox* m_dpfGroup = nullptr;
    Vtl15CwgAggregationCheck* m_dpfAggregation = nullptr;
    Vtl15CwgCheckBox* m_dpfLogEvents = nullptr;
    QLabel* m_dpfMax = nullptr;
    QLabel* m_dpfMin = nullptr;
    Vtl15CwgMinMax* m_dpfLimits = nullptr;

    QGroupBox* m_tgGroup = nullptr;
    Vtl15CwgAggregationCheck* m_tgAggregation = nullptr;
    Vtl15CwgCheckBox* m_tgLogEvents = nullptr;
    // Per quadrant L+, C-, L-, C+: the labels and boxes of the upper and the lower limit.
    QLabel* m_tgMaxLabels[4] = {};
    QLabel* m_tgMinLabels[4] = {};
    QLabel* m_tgSigns[8] = {};
    Vtl15CwgDoubleSpinBox* m_tgMax[4] = {};
    Vtl15CwgDoubleSpinBox* m_tgMin[4] = {};
    QVBoxLayout* m_quadrantLayout = nullptr;
    QWidget* m_quadrantWidget = nullptr;

    EventRow m_pfRow;
    EventRow m_dpfRow;
    QVector<EventRow> m_tgRows;
    // The two-quadrant tan(φ) flags: aggregation of 131, 129, 128, 130, then the event.
    bool m_twoQuadrantAggregates[4] = {};
    bool m_twoQuadrantEvent = false;
    bool m_fourQuadrantShown = false;
};

} // namespace Vtl15
