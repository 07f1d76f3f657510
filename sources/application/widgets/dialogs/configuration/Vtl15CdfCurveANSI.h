#pragma once

#include "Vtl15CpcCurves.h"
#include "Vtl15CwgCurveEditor.h"

namespace Vtl15 {

// The ANSI page of the data analysis options: the curve editor on the ANSI set of the working
// curves of the open configuration window's data analysis page (its own curves while there is
// no such window or page), on a voltage axis of 0 to 200 %. The binding is renewed on every
// show, so the page edits the window open at the time; "Reset plot" puts the default ANSI
// curves back and leaves the CBEMA set alone. GUI thread.
class Vtl15CdfCurveANSI : public Vtl15CwgCurveEditor
{
    Q_OBJECT

public:
    static constexpr double kVoltageAxisTo = 200.0;

    explicit Vtl15CdfCurveANSI(QWidget* parent = nullptr);
    ~Vtl15CdfCurveANSI() override = default;

    // The working curves of the open configuration window's data analysis page, or this
    // page's own.
    Vtl15CpcCurves& curves();

    // The default ANSI set into the bound limits; nothing before the first show.
    void resetCurve() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    Vtl15CpcCurves m_ownCurves;
};

} // namespace Vtl15
