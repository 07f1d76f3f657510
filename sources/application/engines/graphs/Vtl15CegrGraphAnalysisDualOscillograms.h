#pragma once

#include "Vtl15CegrGraphAnalysisOscillograms.h"

namespace Vtl15 {

// The waveform graph of a long event whose records at its begin and at its end do not overlap:
// each channel is one dual waveform, the record at the begin on the left and the one at the end
// on the right with a gap between them, in the configured colour of its value type. The two lists
// pair by index: lists of different lengths
// give no waveforms at all, and the first pair of different value types ends the pairing.
// GUI thread.
class Vtl15CegrGraphAnalysisDualOscillograms : public Vtl15CegrGraphAnalysisOscillograms
{
    Q_OBJECT

public:
    Vtl15CegrGraphAnalysisDualOscillograms(const Series& first, const Series& second,
                                           QPair<int, int> scalePainterPair,
                                           const QColor& background, const QColor& foreground,
                                           PenWidth penWidth, const Vtl15CpaPlot& plotSettings,
                                           QObject* parent = nullptr);
    ~Vtl15CegrGraphAnalysisDualOscillograms() override;

    const Series& firstSeries() const { return m_first; }
    const Series& secondSeries() const { return m_second; }

private:
    Series m_first;
    Series m_second;
};

} // namespace Vtl15
