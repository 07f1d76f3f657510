#pragma once

#include "Vtl15CegrBarDraw.h"
#include "Vtl15CegrGraphFixedYRange.h"
#include "Vtl15CegrLineDraw.h"

#include <QtCore/QSharedPointer>
#include <QtCore/QVector>
#include <QtGui/QColor>

#include <functional>
#include <memory>

namespace Vtl15 {

class Vtl15CmgrBoundedWaveform;
class Vtl15CpcWaveformInfo;
class Vtl15ImstBoundedDataPlotModel;

// A plot of recorded series: one waveform per bounded model, drawn as lines (time plots,
// waveforms) or bars (spectra), each in the colour the colour source gives its position, over
// the horizontal quantity of the scale painter (0 date and time, 3 harmonic order, 4
// interharmonic order). Keeps the models, waveforms and infos alive as long as it lives. GUI
// thread.
class Vtl15CegrSeriesGraph : public Vtl15CegrGraphFixedYRange
{
    Q_OBJECT

public:
    using Models = QVector<QSharedPointer<Vtl15ImstBoundedDataPlotModel>>;
    using ColourSource = std::function<QColor(int index)>;

    enum class Drawing {
        Lines,
        Bars
    };
    static constexpr qint64 kProportionLimit = 10000;
    static constexpr int kDateTimeQuantity = 0;
    static constexpr int kHarmonicOrderQuantity = 3;
    static constexpr int kInterharmonicOrderQuantity = 4;

    Vtl15CegrSeriesGraph(const Models& models, const ColourSource& colour, PenWidth penWidth,
                         int horizontalQuantity = kDateTimeQuantity,
                         Drawing drawing = Drawing::Lines, QObject* parent = nullptr);
    ~Vtl15CegrSeriesGraph() override;

    const Models& dataModels() const { return m_models; }
    Drawing drawing() const { return m_drawing; }

private:
    Models m_models;
    Drawing m_drawing;
    QVector<QSharedPointer<Vtl15CpcWaveformInfo>> m_infos;
    QVector<std::shared_ptr<Vtl15CmgrBoundedWaveform>> m_waveforms;
    Vtl15CegrLineDraw m_lines;
    Vtl15CegrBarDraw m_bars;
};

} // namespace Vtl15
