#pragma once

#include "Vtl15Cal.h"
#include "Vtl15Wire.h"

#include <QtGui/QColor>

namespace Vtl15 {

class Vtl15CplCurvesUser;

// The part the live time-plot and waveforms presenters share: the wire they address (L1 at
// first; the view sets it before every read) and that wire's curve settings, voltage (index 0)
// and current (index 1). Arguments out of range are warned about and read as nothing.
class Vtl15CalCurves : public Vtl15Cal
{
    Q_OBJECT

public:
    Vtl15CalCurves() = default;
    ~Vtl15CalCurves() override = default;

    // L1, L2, L3 or N; another wire is refused and the held one stays.
    void setWire(Wire wire);
    Wire wire() const { return m_wire; }

    QColor backgroundColor() const;
    QColor gridColor() const;
    QColor color(int index) const;
    bool isVisible(int index) const;
    void setVisible(bool visible, int index);

signals:
    void signalWireSelectorSet(bool bChecked, int eWire);

public slots:
    void slotSetScale(int eScale, int iId);

protected:
    virtual Vtl15CplCurvesUser& curvesUser() const = 0;

private:
    Wire m_wire = Wire_L1;
};

} // namespace Vtl15
