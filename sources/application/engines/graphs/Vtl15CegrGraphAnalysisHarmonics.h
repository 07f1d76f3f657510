#pragma once

#include "Vtl15CegrBarDraw.h"
#include "Vtl15CegrGraphFixedYRange.h"

#include <QtCore/QSharedPointer>
#include <QtCore/QVector>

#include <memory>

namespace Vtl15 {

class Vtl15CmgrBoundedWaveform;
class Vtl15CpaPlot;
class Vtl15CpcWaveformInfo;
class Vtl15ImstBoundedDataPlotModel;

// The bar graph of recorded harmonics (orders on the horizontal axis) or interharmonics, one bar
// series per model in the colour the plot settings give its value type, with one horizontal
// step per order. Keeps the models, waveforms and infos alive as long as it lives. Without
// models it warns "Invalid data for the graph" and stays empty. GUI thread.
class Vtl15CegrGraphAnalysisHarmonics : public Vtl15CegrGraphFixedYRange
{
    Q_OBJECT

public:
    using Models = QVector<QSharedPointer<Vtl15ImstBoundedDataPlotModel>>;
    static constexpr qint64 kVerticalLimit = 1000000;
    static constexpr int kHarmonicOrderQuantity = 3;
    static constexpr int kInterharmonicOrderQuantity = 4;

    Vtl15CegrGraphAnalysisHarmonics(const Models& models, bool harmonics, const QColor& background,
                                    const QColor& foreground, PenWidth penWidth,
                                    const Vtl15CpaPlot& plotSettings);
    ~Vtl15CegrGraphAnalysisHarmonics() override;

    const Models& dataModels() const { return m_models; }
    bool isHarmonics() const { return m_harmonics; }

private:
    Models m_models;
    bool m_harmonics = true;
    QVector<QSharedPointer<Vtl15CpcWaveformInfo>> m_infos;
    QVector<std::shared_ptr<Vtl15CmgrBoundedWaveform>> m_waveforms;
    Vtl15CegrBarDraw m_draw;
};

} // namespace Vtl15
