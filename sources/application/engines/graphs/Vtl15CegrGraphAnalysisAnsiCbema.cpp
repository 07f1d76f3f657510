#include "Vtl15CegrGraphAnalysisAnsiCbema.h"

#include "GraphsLogging.h"

namespace Vtl15 {

Vtl15CegrGraphAnalysisAnsiCbema::~Vtl15CegrGraphAnalysisAnsiCbema() = default;

void Vtl15CegrGraphAnalysisAnsiCbema::setDrawMode(int mode)
{
    if (mode != kDrawModeAnsi && mode != kDrawModeCbema) {
        qCWarning(lcGraphs) << "unsupported draw mode:" << mode;
        return;
    }
    m_drawMode = mode;
    emit signalDrawModeChanged(mode);
    emit signalWaveformChanged();
}

} // namespace Vtl15
