#pragma once

#include "Vtl15CpcCurves.h"
#include "Vtl15CwgCurveEditor.h"

namespace Vtl15 {

// The CBEMA page of the data analysis options: the curve editor on the CBEMA set of the working
// curves of the open configuration window's data analysis page (its own curves while there is
// no such window or page), on the editor's voltage axis of 0 to 300 %. The binding is renewed on
// every show, so the page edits the window open at the time; "Reset plot" puts the default CBEMA
// curves back and leaves the ANSI set alone. GUI thread.
class Vtl15CdfCurveCBEMA : public Vtl15CwgCurveEditor
{
    Q_OBJECT

public:
    explicit Vtl15CdfCurveCBEMA(QWidget* parent = nullptr);
    ~Vtl15CdfCurveCBEMA() override = default;

    // The working curves of the open configuration window's data analysis page, or this
    // page's own.
    Vtl15CpcCurves& curves();

    // The default CBEMA set into the bound limits; nothing before the first show.
    void resetCurve() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    Vtl15CpcCurves m_ownCurves;
};

} // namespace Vtl15
