#pragma once

#include "Vtl15CmgMap.h"
#include "Vtl15CmgValueType.h"
#include "Vtl15Ipg.h"

#include <QtCore/QString>
#include <QtGui/QColor>

#include <array>

namespace Vtl15 {

// User display settings of one wire's tab of the live interharmonics view: visibility, colour and
// scale mode of the voltage (index 0) and current (index 1) bars, the activity, unit, TID base,
// 3D and free-view options, background and grid. Every setter emits signalConfigChanged() when it
// changes a value; an index out of range is logged ("eIndex"/"colorIndex", the index, "out of
// index") and changes nothing.
class Vtl15CplInterharmonicsUser : public Vtl15Ipg
{
    Q_OBJECT

public:
    enum Index {
        Index_Voltage = 0,
        Index_Current = 1
    };

    // Unit of the interharmonic values, the same two as the harmonics view's.
    enum Unit {
        Unit_Native = 0,
        Unit_Percentage = 1
    };

    static constexpr int kIndexCount = 2;
    // Alpha of the default bar colours.
    static constexpr int kPlotAlpha = 176;

    explicit Vtl15CplInterharmonicsUser(QObject* parent = nullptr);
    Vtl15CplInterharmonicsUser(const Vtl15CplInterharmonicsUser& other);
    ~Vtl15CplInterharmonicsUser() override = default;

    // Copies every value without a signal.
    Vtl15CplInterharmonicsUser& operator=(const Vtl15CplInterharmonicsUser& other);

    // "Native", "Percentage".
    static const Vtl15CmgMap<Unit, QString>& unitNames();

    // The index of a measure type: 0 for 29 (voltage interharmonics), 1 for 30 (current); another
    // type logs "invalid value type" and gives 0.
    static int valueTypeIndex(int measureType);
    static int valueTypeIndex(const Vtl15CmgValueType& valueType);

    bool isVisible(int index) const;
    void setVisible(bool visible, int index);
    QColor color(int index) const;
    void setColor(const QColor& color, int index);
    int scale(int index) const;
    void setScale(int mode, int index);

    // The flag kept after the scale entries: the scale id after the last entry sets it from its
    // mode (1 sets it). Not kept in settings files.
    bool scaleFlag() const { return m_scaleFlag; }
    void setScaleFlag(bool flag);
    bool activity() const { return m_activity; }
    void setActivity(bool activity);
    int unit() const { return m_unit; }
    void setUnit(int unit);
    // Base of relative values and of TID: 0 the fundamental, 1 the RMS value.
    int tidReference() const { return m_tidReference; }
    void setTidReference(int reference);
    int tidMode() const { return m_tidReference; }
    void setTidMode(int mode) { setTidReference(mode); }
    bool mode3d() const { return m_mode3d; }
    void setMode3d(bool mode3d);
    bool freeView() const { return m_freeView; }
    void setFreeView(bool freeView);

    const QColor& background() const { return m_background; }
    const QColor& backgroundColor() const { return m_background; }
    void setBackground(const QColor& color);
    const QColor& grid() const { return m_grid; }
    const QColor& gridColor() const { return m_grid; }
    void setGrid(const QColor& color);

private:
    std::array<bool, kIndexCount> m_visible{{true, true}};
    std::array<QColor, kIndexCount> m_colors{
        {QColor(0, 0, 255, kPlotAlpha), QColor(255, 0, 0, kPlotAlpha)}};
    std::array<int, kIndexCount> m_scales{};
    bool m_scaleFlag = false;
    bool m_activity = false;
    int m_unit = Unit_Native;
    int m_tidReference = 0;
    bool m_mode3d = false;
    bool m_freeView = false;
    QColor m_background = QColor(255, 255, 255);
    QColor m_grid = QColor(0, 0, 0);
};

} // namespace Vtl15
