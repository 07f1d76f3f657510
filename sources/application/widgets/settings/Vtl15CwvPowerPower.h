#pragma once

#include "Vtl15CwgDoubleSpinBox.h"
#include "Vtl15CwvEventRow.h"
#include "Vtl15IwvSettings.h"

class QGroupBox;
class QLabel;
class QRadioButton;

namespace Vtl15 {

class Vtl15CwgAggregationCheck;
class Vtl15CwgComboBox;
class Vtl15CwgMinMax;

// The power page of the recording configuration: which aggregates of active, reactive,
// apparent and distortion power of the current point are logged, their events with a lower and
// an upper limit in a chosen unit, and the method of reactive-power calculation (Budeanu or
// IEEE 1459). The method decides the measures that reactive and distortion power are bound to,
// so each method keeps its own settings of them. GUI thread.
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

    void setupUi();
    void retranslateUi();
    quint8 measureOf(int group, int method) const;

    enum {
        P,
        Q,
        S,
        D,
        GroupCount
    };
    Group m_groups[GroupCount];
    QGroupBox* m_methodGroup = nullptr;
    QRadioButton* m_ieee1459 = nullptr;
    QRadioButton* m_budeanu = nullptr;
    EventRow m_rows[GroupCount];
};

} // namespace Vtl15
