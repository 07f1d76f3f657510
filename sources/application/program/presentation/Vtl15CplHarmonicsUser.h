#pragma once

#include "Vtl15CmgMap.h"
#include "Vtl15Ipg.h"

#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QFont>

#include <array>

namespace Vtl15 {

// User display settings of one wire's tab of the live harmonics view: visibility and colour of
// nine parameters (by measure-type code), scale modes, the chosen table, chart base and unit, the
// activity, 3D and free-view options, background and grid. The setters emit signalConfigChanged()
// when they change a value; background and grid signal on every call.
class Vtl15CplHarmonicsUser : public Vtl15Ipg
{
    Q_OBJECT

public:
    // Unit of the harmonic values; stored in settings files by the names of unitNames().
    enum Unit {
        Unit_Native = 0,    // volts and amperes
        Unit_Percentage = 1 // percent
    };

    static constexpr int kParameterCount = 9;
    static constexpr int kScaleCount = 9;
    // Alpha of the default bar colours.
    static constexpr int kPlotAlpha = 176;

    explicit Vtl15CplHarmonicsUser(QObject* parent = nullptr);
    Vtl15CplHarmonicsUser(const Vtl15CplHarmonicsUser& other);
    ~Vtl15CplHarmonicsUser() override = default;

    // Copies every value without a signal.
    Vtl15CplHarmonicsUser& operator=(const Vtl15CplHarmonicsUser& other);

    // "Native", "Percentage".
    static const Vtl15CmgMap<Unit, QString>& unitNames();
    // The measure-type codes of the nine parameters, in slot order: 15 U, 16 I, 9 cos(phi),
    // 17 phi(U,I), 24 K factor, 18 P, 19 Q, 224 phi U, 225 phi I.
    static const Vtl15CmgMap<int, int>& parameterSlots();

    // By measure-type code; another code logs "invalid measure type", reads the entry of 15 and
    // stores nothing.
    bool isWireVisible(int measureType) const;
    void setWireVisible(bool visible, int measureType);
    QColor wireColor(int measureType) const;
    void setWireColor(const QColor& color, int measureType);
    bool isMeasureVisible(int measureType) const { return isWireVisible(measureType); }
    void setMeasureVisible(bool visible, int measureType) { setWireVisible(visible, measureType); }
    QColor measureColor(int measureType) const { return wireColor(measureType); }
    void setMeasureColor(const QColor& color, int measureType) { setWireColor(color, measureType); }

    // Index 0 to 8 (files keep 0 and 1); another index logs "eIndex" and reads 0.
    int scale(int index) const;
    void setScale(int mode, int index);

    // The flag kept after the scale entries: the scale id after the last entry sets it from its
    // mode (1 sets it). Not kept in settings files.
    bool scaleFlag() const { return m_scaleFlag; }
    void setScaleFlag(bool flag);
    // The wire is the active one of the view (its button checked).
    bool activity() const { return m_activity; }
    void setActivity(bool activity);
    // 0 voltage and current harmonics, 1 harmonics powers.
    int tableMode() const { return m_tableMode; }
    void setTableMode(int mode);
    // Base of relative values and of THD: 0 the fundamental, 1 the RMS value.
    int chartMode() const { return m_chartMode; }
    void setChartMode(int mode);
    int unit() const { return m_unit; }
    void setUnit(int unit);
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

    // The font of the harmonics table's row headers: the default font, bold (weight 75).
    static QFont headerFont();

private:
    // The slot of a code; the slot of 15 (logged) for another code.
    static int slotOf(int measureType, bool* known = nullptr);

    std::array<bool, kParameterCount> m_visible{
        {true, true, true, true, true, true, true, false, false}};
    std::array<QColor, kParameterCount> m_colors{
        {QColor(0, 0, 255, kPlotAlpha), QColor(255, 0, 0, kPlotAlpha),
         QColor(255, 255, 0, kPlotAlpha), QColor(160, 0, 208, kPlotAlpha),
         QColor(0, 255, 0, kPlotAlpha), QColor(255, 0, 255, kPlotAlpha),
         QColor(0, 255, 255, kPlotAlpha), QColor(255, 201, 14, kPlotAlpha),
         QColor(181, 230, 29, kPlotAlpha)}};
    std::array<int, kScaleCount> m_scales{};
    bool m_scaleFlag = false;
    bool m_activity = false;
    int m_tableMode = 0;
    int m_chartMode = 0;
    int m_unit = Unit_Native;
    bool m_mode3d = false;
    bool m_freeView = false;
    QColor m_background = QColor(255, 255, 255);
    QColor m_grid = QColor(0, 0, 0);
};

} // namespace Vtl15
