#pragma once

#include "Vtl15Ipg.h"

#include <QtGui/QColor>

namespace Vtl15 {

// One line style of the analysis plots: its colour. Changes are silent; the options pages copy
// styles in and out whole.
class Vtl15CpaPlotMeasurePhaseType : public Vtl15Ipg
{
    Q_OBJECT

public:
    explicit Vtl15CpaPlotMeasurePhaseType(QObject* parent = nullptr);
    explicit Vtl15CpaPlotMeasurePhaseType(const QColor& color, QObject* parent = nullptr);
    Vtl15CpaPlotMeasurePhaseType(const Vtl15CpaPlotMeasurePhaseType& other);
    ~Vtl15CpaPlotMeasurePhaseType() override = default;

    // Copies the colour without a signal.
    Vtl15CpaPlotMeasurePhaseType& operator=(const Vtl15CpaPlotMeasurePhaseType& other);
    virtual void assign(const Vtl15CpaPlotMeasurePhaseType& other);

    QColor color() const { return m_color; }
    void setColor(const QColor& color) { m_color = color; }

private:
    QColor m_color = QColor(0, 0, 0);
};

} // namespace Vtl15
