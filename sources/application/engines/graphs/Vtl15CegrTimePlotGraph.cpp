/*
 * Builds one waveform with its line style for each model that is not null and registers it with
 * the graph base. The waveforms work with plain pointers to the models and to the shared line
 * drawer, so the destructor detaches them while those members still exist.
 */
#include "Vtl15CegrTimePlotGraph.h"

#include "Vtl15CmgrBoundedWaveform.h"
#include "Vtl15CpcWaveformInfo.h"
#include "Vtl15ImstBoundedDataPlotModel.h"

namespace Vtl15 {

namespace {

constexpr int kSolidLineStyle = 1;
constexpr int kLineWidth = 1;

} // namespace

Vtl15CegrTimePlotGraph::Vtl15CegrTimePlotGraph(const Models& models, const ColourSource& colour,
                                               PenWidth penWidth, QObject* parent)
    : Vtl15CegrDateTimeGraph(std::move(penWidth), parent)
    , m_models(models)
{
    for (int i = 0; i < m_models.size(); ++i) {
        const QSharedPointer<Vtl15ImstBoundedDataPlotModel>& model = m_models.at(i);
        // The position still counts for a skipped model: with a null at 1, the model at 2 keeps
        // colour(2).
        if (!model)
            continue;
        // Without a colour source the lines are blue.
        auto info = QSharedPointer<Vtl15CpcWaveformInfo>::create(
            model->valueType(), true, colour ? colour(i) : QColor(Qt::blue), kSolidLineStyle,
            kLineWidth, QString());
        auto waveform = std::make_shared<Vtl15CmgrBoundedWaveform>();
        // A plain pointer; the copy in m_models keeps the model alive.
        waveform->setDataModel(model.data());
        waveform->setDraw(&m_draw);
        waveform->setWaveformInfo(info);
        addWaveform(waveform);
        m_infos.append(info);
        m_waveforms.append(waveform);
    }
}

Vtl15CegrTimePlotGraph::~Vtl15CegrTimePlotGraph()
{
    // The graph base outlives the drawer and the models: its list must not keep the waveforms.
    for (const std::shared_ptr<Vtl15CmgrBoundedWaveform>& waveform : m_waveforms) {
        waveform->setDataModel(nullptr);
        removeWaveform(waveform.get());
    }
}

} // namespace Vtl15
