#pragma once

#include "Vtl15CwgDoubleSpinBox.h"
#include "Vtl15CwvEventRow.h"
#include "Vtl15IwvSettings.h"
#include "ui_Vtl15CwvVoltageAdditional.h"

namespace Vtl15 {

// The recording-configuration page of the additional voltage quantities of the current
// measurement point: frequency, crest factor and unbalance (recorded aggregates and events with
// their limits) and the short- and long-term flicker (recording and events). The frequency limits
// are shown in the unit chosen on the page. Every user change is stored at once. Its form is the
// Designer form Vtl15CwvVoltageAdditional.ui. GUI thread.
class Vtl15CwvVoltageAdditional : public Vtl15IwvSettings
{
    Q_OBJECT

public:
    explicit Vtl15CwvVoltageAdditional(QWidget* parent = nullptr);
    ~Vtl15CwvVoltageAdditional() override = default;

    void retranslate() override;

protected:
    void showEvent(QShowEvent* event) override;
    void store() override;
    void populate() override;
    void load() override;
    void updateEditable() override;

protected slots:
    // Stores the frequency unit the user picked and shows the limits in it.
    void slotViewChanged();

private:
    using EventRow = Vtl15CwvEventRow<Vtl15CwgDoubleSpinBox>;
    enum Row {
        Row_Frequency,
        Row_CrestFactor,
        Row_Unbalance,
        Row_FlickerPst,
        Row_FlickerPlt,
        RowCount
    };

    void setupRows();
    QList<Vtl15CwgAggregationCheck*> aggregationChecks() const;

    Ui_Vtl15CwvVoltageAdditional m_ui{};
    EventRow m_rows[RowCount];
};

} // namespace Vtl15
