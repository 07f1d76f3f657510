#pragma once

#include "Vtl15CwgDoubleSpinBox.h"
#include "Vtl15CwvEventRow.h"
#include "Vtl15IwvSettings.h"
#include "ui_Vtl15CwvPowerPower.h"

namespace Vtl15 {

// The power page of the recording configuration: which aggregates of active, reactive,
// apparent and distortion power of the current point are logged, their events with a lower and
// an upper limit in a chosen unit, and the method of reactive-power calculation (Budeanu or
// IEEE 1459). The method decides the measures that reactive and distortion power are bound to,
// so each method keeps its own settings of them. Its form is the Designer form
// Vtl15CwvPowerPower.ui. GUI thread.
class Vtl15CwvPowerPower : public Vtl15IwvSettings
{
    Q_OBJECT

public:
    explicit Vtl15CwvPowerPower(QWidget* parent = nullptr);
    ~Vtl15CwvPowerPower() override = default;

    void retranslate() override;

    // The reactive and distortion measures of a calculation method (0 Budeanu, any other value
    // IEEE 1459).
    static quint8 reactiveMeasure(int method);
    static quint8 distortionMeasure(int method);

protected slots:
    // Stores only the unit choices of the rows and shows the limits in them.
    void slotViewChanged();

protected:
    void showEvent(QShowEvent* event) override;

    void store() override;
    void populate() override { }
    void load() override;
    void updateEditable() override;

private:
    using EventRow = Vtl15CwvEventRow<Vtl15CwgDoubleSpinBox>;

    // One power quantity: its group and the widgets in it.
    struct Group
    {
        QGroupBox* box = nullptr;
        Vtl15CwgAggregationCheck* aggregation = nullptr;
        Vtl15CwgCheckBox* logEvents = nullptr;
        QLabel* maxLabel = nullptr;
        QLabel* minLabel = nullptr;
        Vtl15CwgMinMax* limits = nullptr;
        Vtl15CwgComboBox* unit = nullptr;
    };

    quint8 measureOf(int group, int method) const;

    enum {
        P,
        Q,
        S,
        D,
        GroupCount
    };
    Ui_Vtl15CwvPowerPower m_ui{};
    // The form's widgets of each power quantity.
    Group m_groups[GroupCount];
    EventRow m_rows[GroupCount];
};

} // namespace Vtl15
