#pragma once

#include "Vtl15Ipg.h"
#include "Vtl15Wire.h"

#include <QtGui/QColor>

#include <array>

namespace Vtl15 {

// User display settings of one wire's tab of the curve views (waveforms, time plot): visibility
// and scale mode of the voltage and the current curves, eight channel colours, background and
// grid. Every setter emits signalConfigChanged() when it changes a value; an index out of range is
// logged ("colorIndex"/"eIndex", the index, "out of index") and changes nothing.
// The colour channel of a wire's voltage (quantity 0: L1 0, L2 1, L3 2, N 3) or current (quantity
// 1: L1 4, L2 5, L3 6, N 7) curve in the user settings of the time plot and the waveforms; 0 for a
// wire the tables do not hold, 999 for another quantity.
int liveChannelIndex(int quantity, Wire wire);

class Vtl15CplCurvesUser : public Vtl15Ipg
{
    Q_OBJECT

public:
    // Visibility and scale index: the kind of curve.
    enum Index {
        Index_Voltage = 0,
        Index_Current = 1
    };

    static constexpr int kKindCount = 2;
    // Colour channels: 0-3 voltage of L1, L2, L3, N; 4-7 current of L1, L2, L3, N.
    static constexpr int kChannelCount = 8;
    static constexpr int kDefaultScale = 1;

    explicit Vtl15CplCurvesUser(QObject* parent = nullptr);
    Vtl15CplCurvesUser(const Vtl15CplCurvesUser& other);
    ~Vtl15CplCurvesUser() override = default;

    // Copies every value without a signal.
    Vtl15CplCurvesUser& operator=(const Vtl15CplCurvesUser& other);

    // Index 0 voltage, 1 current; out of range: false.
    bool isVisible(int index) const;
    void setVisible(bool visible, int index);

    // Channel 0 to 7; out of range: an invalid colour.
    QColor color(int index) const;
    void setColor(const QColor& color, int index);

    // Index 0 voltage, 1 current; out of range: 0.
    int scale(int index) const;
    void setScale(int mode, int index);

    const QColor& background() const { return m_background; }
    const QColor& backgroundColor() const { return m_background; }
    void setBackground(const QColor& color);
    const QColor& grid() const { return m_grid; }
    const QColor& gridColor() const { return m_grid; }
    void setGrid(const QColor& color);

private:
    std::array<bool, kKindCount> m_visible{{true, true}};
    std::array<QColor, kChannelCount> m_colors{
        {QColor(0, 0, 255), QColor(127, 127, 255), QColor(0, 0, 127), QColor(0, 0, 63),
         QColor(255, 0, 0), QColor(255, 127, 127), QColor(127, 0, 0), QColor(63, 0, 0)}};
    std::array<int, kKindCount> m_scales{{kDefaultScale, kDefaultScale}};
    QColor m_background = QColor(255, 255, 255);
    QColor m_grid = QColor(0, 0, 0);
};

} // namespace Vtl15
