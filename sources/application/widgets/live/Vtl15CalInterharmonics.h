#pragma once

#include "Vtl15Cal.h"
#include "Vtl15Wire.h"

#include <QtCore/QVector>
#include <QtGui/QColor>

namespace Vtl15 {

class Vtl15CplInterharmonicsData;
class Vtl15CplInterharmonicsUser;

// The live interharmonics view's way into the live-mode presentation: the values of the model's
// current wire by the user's unit and chart base, and the user's choices of that wire (index 0
// voltage, 1 current). Arguments out of range are warned about and read as nothing.
class Vtl15CalInterharmonics : public Vtl15Cal
{
    Q_OBJECT

public:
    Vtl15CalInterharmonics() = default;
    ~Vtl15CalInterharmonics() override = default;

    static void setCurrentWire(Wire wire);
    static Wire currentWire();

    static bool isActive();
    // Also tells the wire selector (signalWireSelectorSet).
    void setActive(bool active);
    static bool isMode3d();
    static bool isFreeView();

    // 0 relative to the fundamental, 1 relative to the RMS value.
    static int chartMode();
    static void setChartMode(int mode);
    // 0 absolute values, 1 percent.
    static int unit();
    static void setUnit(int unit);
    static bool isPercentUnit();

    static bool isVisible(int index);
    static void setVisible(bool visible, int index);
    static QColor color(int index);
    static void setColor(const QColor& color, int index);
    // Ids 0 and 1: the scales of U and I; id 2: the flag after them.
    static int scale(int id);

    static QVector<float> voltageValues();
    static QVector<float> currentValues();
    static float voltageTid();
    static float currentTid();

    static QColor backgroundColor();
    static QColor gridColor();

signals:
    void signalWireSelectorSet(bool bChecked, int eWire);

public slots:
    void slotSetScale(int eScale, int iId);

private:
    static Vtl15CplInterharmonicsUser& user();
    static const Vtl15CplInterharmonicsData& data();
};

} // namespace Vtl15
