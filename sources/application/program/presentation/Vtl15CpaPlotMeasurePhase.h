#pragma once

#include "Vtl15CpaPlotMeasurePhaseType.h"
#include "Vtl15Ipg.h"

#include <QtGui/QColor>

#include <array>

namespace Vtl15 {

// The line styles of one conductor of a plotted quantity, one per value source: 128 minimum,
// 129 maximum, 130 average, 131 instantaneous value. Changes are silent.
class Vtl15CpaPlotMeasurePhase : public Vtl15Ipg
{
    Q_OBJECT

public:
    static constexpr int kSourceMinimum = 128;
    static constexpr int kSourceMaximum = 129;
    static constexpr int kSourceAverage = 130;
    static constexpr int kSourceInstantaneous = 131;
    static constexpr int kSourceCount = 4;

    explicit Vtl15CpaPlotMeasurePhase(QObject* parent = nullptr);
    Vtl15CpaPlotMeasurePhase(const Vtl15CpaPlotMeasurePhase& other);
    ~Vtl15CpaPlotMeasurePhase() override = default;

    // Copies the four styles without a signal.
    Vtl15CpaPlotMeasurePhase& operator=(const Vtl15CpaPlotMeasurePhase& other);
    virtual void assign(const Vtl15CpaPlotMeasurePhase& other);

    // A copy of a source's style; 252 and 253 give the instantaneous one; another source logs
    // "Invalid MeasureSource:" with the code and gives the minimum's.
    Vtl15CpaPlotMeasurePhaseType type(int source) const;
    // Sources 128 to 131; another logs "invalid subtype" with the code and stores nothing.
    void setType(int source, const Vtl15CpaPlotMeasurePhaseType& style);
    // The colour of all four styles.
    void setAllColors(const QColor& color);

private:
    std::array<Vtl15CpaPlotMeasurePhaseType, kSourceCount> m_types;
};

} // namespace Vtl15
