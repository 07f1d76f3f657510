#pragma once

#include "Vtl15Ipg.h"

// The line style of the analysis and live plots: the line thickness in pixels. Changes are silent.
class PlotLine : public Vtl15::Vtl15Ipg
{
    Q_OBJECT

public:
    static constexpr int kDefaultThickness = 2;

    explicit PlotLine(QObject* parent = nullptr);
    PlotLine(const PlotLine& other);
    ~PlotLine() override = default;

    // Copies the thickness without a signal.
    PlotLine& operator=(const PlotLine& other);

    int thickness() const { return m_thickness; }
    void setThickness(int thickness) { m_thickness = thickness; }

    // The version of the line-style record: 1.
    static int version() { return 1; }

private:
    int m_thickness = kDefaultThickness;
};
