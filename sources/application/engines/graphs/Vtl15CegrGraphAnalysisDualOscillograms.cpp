/*
 * Merges two lists of data models, index by index, into dual waveforms while the graph is
 * constructed, and detaches the models from those waveforms when it is destroyed.
 */
#include "Vtl15CegrGraphAnalysisDualOscillograms.h"

#include "GraphsLogging.h"
#include "Vtl15CmgrBoundedDualWaveform.h"
#include "Vtl15ImstBoundedDataPlotModel.h"

namespace Vtl15 {

Vtl15CegrGraphAnalysisDualOscillograms::Vtl15CegrGraphAnalysisDualOscillograms(
    const Series& first, const Series& second, QPair<int, int> scalePainterPair,
    const QColor& background, const QColor& foreground, PenWidth penWidth,
    const Vtl15CpaPlot& plotSettings, QObject* parent)
    : Vtl15CegrGraphAnalysisOscillograms(scalePainterPair, background, foreground,
                                         std::move(penWidth), parent)
    , m_first(first)
    , m_second(second)
{
    if (m_first.size() != m_second.size()) {
        qCDebug(lcGraphs) << "diffrent models count";
        return;
    }
    // A pair with a null entry is skipped, so waveform and list indexes can differ: with a null at
    // index 1 of three, only pairs 0 and 2 give waveforms.
    for (int i = 0; i < m_first.size(); ++i) {
        if (!m_first.at(i) || !m_second.at(i))
            continue;
        // A pair of different quantities cannot share one axis; the pairs before it stay.
        if (!(m_first.at(i)->valueType() == m_second.at(i)->valueType())) {
            qCDebug(lcGraphs) << "diffrent value types";
            return;
        }
        auto waveform = std::make_shared<Vtl15CmgrBoundedDualWaveform>();
        // The waveform receives raw pointers, which the destructor clears again.
        waveform->setDataModels(m_first.at(i).data(), m_second.at(i).data());
        keepWaveform(waveform, seriesInfo(m_first.at(i), plotSettings));
    }
}

Vtl15CegrGraphAnalysisDualOscillograms::~Vtl15CegrGraphAnalysisDualOscillograms()
{
    // The series go before the graph base lets go of the waveforms.
    for (const std::shared_ptr<Vtl15ImgrWaveform>& shown : waveforms()) {
        // Waveforms are shared and may outlive the graph, so both pointers are nulled; other
        // waveform types are passed over.
        if (auto* dual = dynamic_cast<Vtl15CmgrBoundedDualWaveform*>(shown.get()))
            dual->setDataModels(nullptr, nullptr);
    }
}

} // namespace Vtl15
