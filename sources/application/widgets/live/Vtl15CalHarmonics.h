#pragma once

#include "Vtl15Cal.h"
#include "Vtl15Wire.h"

#include <QtCore/QVector>
#include <QtGui/QColor>

namespace Vtl15 {

class Vtl15CplHarmonicsData;
class Vtl15CplHarmonicsUser;

// The live harmonics view's way into the live-mode presentation: the values of the model's
// current wire by the user's unit and chart base, the user's choices of that wire, and the
// default norm's limits. Arguments out of range are warned about and read as nothing.
class Vtl15CalHarmonics : public Vtl15Cal
{
    Q_OBJECT

public:
    Vtl15CalHarmonics() = default;
    ~Vtl15CalHarmonics() override = default;

    static void setCurrentWire(Wire wire);
    static Wire currentWire();

    static bool isActive();
    // Also tells the wire selector (signalWireSelectorSet).
    void setActive(bool active);

    // 0 voltage and current harmonics, 1 harmonics powers.
    static int tableMode();
    // 0 relative to the fundamental, 1 relative to the RMS value.
    static int chartMode();
    static void setChartMode(int mode);
    // 0 absolute values, 1 percent.
    static int unit();
    static void setUnit(int unit);
    // The values of the shown table are percentages.
    static bool isPercentUnit();

    static QVector<float> voltageValues();
    static QVector<float> currentValues();
    static float voltageThd();
    static float currentThd();
    static float kFactor();
    // The power vectors with the DC entry as no value.
    static QVector<float> activePowerValues();
    static QVector<float> reactivePowerValues();
    static QVector<float> angleCosines();
    static bool isFreeView();
    static bool isMode3d();

    // Measure types 9, 15, 16, 17, 18, 19, 24, 224, 225. Visible only when the connected
    // analyzer has that measure type among its harmonic channels.
    static bool isWireVisible(int measureType);
    static void setWireVisible(bool visible, int measureType);
    static QColor wireColor(int measureType);
    static void setWireColor(const QColor& color, int measureType);

    // Ids 0, 1, 5, 6: the scale entries; id 9: the flag after them.
    static int scale(int id);

    static QColor backgroundColor();
    static QColor gridColor();

    // As long as the current voltage values: the default norm's limit for orders 2 to 25, no
    // value elsewhere.
    static QVector<float> normLimits();

    // The measure types a view may ask for.
    static bool isMeasureType(int measureType);

signals:
    void signalWireSelectorSet(bool bChecked, int eWire);

public slots:
    void slotSetScale(int eScale, int iId);

private:
    static Vtl15CplHarmonicsUser& user();
    static const Vtl15CplHarmonicsData& data();
};

} // namespace Vtl15
