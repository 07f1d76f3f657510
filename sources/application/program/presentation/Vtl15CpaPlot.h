#pragma once

#include "Vtl15CmgMap.h"
#include "Vtl15CpaPlotMeasure.h"
#include "Vtl15Ipg.h"

#include <QtCore/QList>
#include <QtGui/QColor>

#include <array>

namespace Vtl15 {

// The colour sets of the analysis plots, one per plotted quantity (measure-type code), with the
// background and grid colours. Codes that are drawn like another quantity share its set. Changes
// are silent.
class Vtl15CpaPlot : public Vtl15Ipg
{
    Q_OBJECT

public:
    static constexpr int kMeasureCount = 38;

    // The default colour sets (setDefaultColors).
    explicit Vtl15CpaPlot(QObject* parent = nullptr);
    Vtl15CpaPlot(const Vtl15CpaPlot& other);
    ~Vtl15CpaPlot() override = default;

    // Copies the 38 colour sets and both colours without a signal.
    Vtl15CpaPlot& operator=(const Vtl15CpaPlot& other);
    virtual void assign(const Vtl15CpaPlot& other);

    // The 38 codes with a set of their own, ascending: 0 to 28, 36, 203 to 208, 224, 225.
    static QList<int> measureCodes();
    // The code whose set a code uses for writing (45 is 11, 46 is 13) and for reading (also 35,
    // 234 and 245 to 248 read 0, 235 reads 4, 128 reads 6, 129 and 196 read 8, 195 reads 14,
    // 29 reads 15, 30 reads 16, 202 reads 20). -1 for a code without a set.
    static int storageCode(int code);
    static int lookupCode(int code);

    // A copy of a code's set; another code logs "Unhandled type:" with the code and gives the
    // set of code 0.
    Vtl15CpaPlotMeasure measure(int code) const;
    // Copies a set into a code's set; another code logs "Unhandled type:" and stores nothing.
    void setMeasure(int code, const Vtl15CpaPlotMeasure& measure);
    void setMeasure(const Vtl15CpaPlotMeasure& measure, int code) { setMeasure(code, measure); }

    QColor backgroundColor() const { return m_background; }
    void setBackgroundColor(const QColor& color) { m_background = color; }
    QColor gridColor() const { return m_grid; }
    void setGridColor(const QColor& color) { m_grid = color; }

    // One base colour per quantity through Vtl15CpaPlotMeasure::setAllColors; background white,
    // grid black.
    void setDefaultColors();

private:
    static const Vtl15CmgMap<int, int>& measureSlots();

    std::array<Vtl15CpaPlotMeasure, kMeasureCount> m_measures;
    QColor m_background = QColor(255, 255, 255);
    QColor m_grid = QColor(0, 0, 0);
};

} // namespace Vtl15
