#pragma once

#include "Vtl15CmgValueTypeWithUnit.h"
#include "Vtl15Ipg.h"

#include <QtCore/QList>
#include <QtGui/QColor>

#include <array>

namespace Vtl15 {

// User display settings of the live measurements table: visibility and colour of its seven row
// groups, and the THD, energy and auto-scale choices. Every setter emits signalConfigChanged()
// when it changes a value; an index over 6 is logged ("eIndex", the index, "out of index") and
// changes nothing.
class Vtl15CplMeasurementsUser : public Vtl15Ipg
{
    Q_OBJECT

public:
    enum Index {
        Index_Voltage = 0,
        Index_Current = 1,
        Index_Power = 2,
        Index_Energy = 3,
        Index_Factors = 4,
        Index_Unbalance = 5,
        Index_Temperature = 6
    };

    static constexpr int kGroupCount = 7;

    // The seven groups, 0 to 6 in order.
    static const QList<Index> allIndexes;

    explicit Vtl15CplMeasurementsUser(QObject* parent = nullptr);
    Vtl15CplMeasurementsUser(const Vtl15CplMeasurementsUser& other);
    ~Vtl15CplMeasurementsUser() override = default;

    // Copies every value without a signal.
    Vtl15CplMeasurementsUser& operator=(const Vtl15CplMeasurementsUser& other);

    // Out of range: false.
    bool isVisible(int index) const;
    void setVisible(bool visible, int index);
    // Out of range: an invalid colour.
    QColor color(int index) const;
    void setColor(const QColor& color, int index);

    int thdMode() const { return m_thdMode; }
    void setThdMode(int mode);
    int energyMode() const { return m_energyMode; }
    void setEnergyMode(int mode);
    bool isAutoScale() const { return m_autoScale; }
    void setAutoScale(bool autoScale);

private:
    std::array<bool, kGroupCount> m_visible{{true, true, true, false, true, false, false}};
    std::array<QColor, kGroupCount> m_colors{
        {QColor(0, 0, 255), QColor(255, 0, 0), QColor(255, 255, 0), QColor(255, 0, 255),
         QColor(127, 0, 255), QColor(0, 255, 0), QColor(0, 255, 255)}};
    int m_thdMode = 0;
    int m_energyMode = 0;
    bool m_autoScale = false;
};

// The series key that names a live measurement group in the waveform configuration: a value type
// with every field unset except the group, which is carried in the harmonic-order byte (these keys
// name no quantity, so no other key can collide with them).
Vtl15CmgValueTypeWithUnit measurementGroupValueType(int index);

} // namespace Vtl15
