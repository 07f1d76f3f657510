#pragma once

#include "Vtl15CmgValueTypeWithUnit.h"
#include "Vtl15Ipg.h"

#include <QtCore/QList>
#include <QtGui/QColor>

#include <array>

namespace Vtl15 {

// User display settings of the live phasor view: visibility and colour of its four phasor types,
// background (also colour index 4), grid, the start angle and the auto-scale choice. Every setter
// emits signalConfigChanged() when it changes a value; an index out of range is logged ("eIndex"
// or "colorIndex", the index, "out of index") and changes nothing.
class Vtl15CplPhasorUser : public Vtl15Ipg
{
    Q_OBJECT

public:
    enum Index {
        Index_Voltage = 0,
        Index_Current = 1,
        Index_Angle = 2, // the angle between voltage and current (power factor)
        Index_Type = 3
    };

    static constexpr int kTypeCount = 4;
    // Visibility flags and colours are addressed 0 to 4; index 4 is the background.
    static constexpr int kBackgroundIndex = 4;
    static constexpr quint32 kMaximumAngleDegrees = 359;

    // The four types, 0 to 3 in order.
    static const QList<Index> allIndexes;

    explicit Vtl15CplPhasorUser(QObject* parent = nullptr);
    Vtl15CplPhasorUser(const Vtl15CplPhasorUser& other);
    ~Vtl15CplPhasorUser() override = default;

    // Copies every value without a signal.
    Vtl15CplPhasorUser& operator=(const Vtl15CplPhasorUser& other);

    // The series key of a phasor type in the waveform configuration: measure type 0 for the
    // voltage, 1 for the current, unset for the others; channel and value unset; the type index
    // in the harmonic-order byte, the field that carries a group.
    static Vtl15CmgValueTypeWithUnit valueType(int index);

    // Index 0 to 4. The angle phasors (2) need the voltage and the current: isVisible(2) is true
    // only when flags 0, 1 and 2 are all set.
    bool isVisible(int index) const;
    // Stores the flag of that index alone.
    void setVisible(bool visible, int index);

    // Index 0 to 4 (4: the background).
    QColor color(int index) const;
    void setColor(const QColor& color, int index);

    const QColor& background() const { return m_colors[kBackgroundIndex]; }
    const QColor& backgroundColor() const { return m_colors[kBackgroundIndex]; }
    void setBackground(const QColor& color);
    const QColor& grid() const { return m_grid; }
    const QColor& gridColor() const { return m_grid; }
    void setGrid(const QColor& color);

    // Degrees 0 to 359; a larger value is stored as 359.
    quint32 angle() const { return m_angle; }
    void setAngle(quint32 degrees);

    bool isAutoScale() const { return m_autoScale; }
    void setAutoScale(bool autoScale);

private:
    std::array<bool, kTypeCount + 1> m_visible{{true, true, true, true, true}};
    std::array<QColor, kTypeCount + 1> m_colors{{QColor(0, 0, 255), QColor(255, 0, 0),
                                                 QColor(255, 255, 0), QColor(0, 255, 0),
                                                 QColor(255, 255, 255)}};
    QColor m_grid = QColor(0, 0, 0);
    quint32 m_angle = 0;
    bool m_autoScale = false;
};

} // namespace Vtl15
