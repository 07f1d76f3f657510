#pragma once

#include "IPlotWithZoomAndScrollBars.h"
#include "ValueTypeKey.h"
#include "Vtl15CegrLineDraw.h"
#include "Vtl15CegrLiveTimeplotGraph.h"
#include "Vtl15CmgValueTypeWithUnit.h"
#include "Vtl15CmtDateTimeRange.h"
#include "Vtl15CmtDateTimeSpan.h"
#include "Vtl15SmgrDot.h"

#include <QtCore/QDateTime>
#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtCore/QSharedPointer>
#include <QtCore/QVector>
#include <QtGui/QColor>

#include <memory>

namespace Vtl15 {
class Vtl15CmgrBoundedWaveform;
class Vtl15CmgrVerticalRangeCommander;
class Vtl15CmstLiveModeTimePlotModel;
} // namespace Vtl15

namespace Zul {

class ZulImvValueType;

// The live plot: one curve per available value type of a selection model over a date-time axis,
// of which the graph shows the selected ones. Each curve has a time-plot model with its samples
// and a bounded waveform that draws it. The time range starts at the plot's construction and is
// fixed when a model is bound. The model is not owned; a destroyed model reads as none. GUI
// thread.
class ZulCwpLivePlot : public ZulCwpPlot
{
    Q_OBJECT

public:
    static constexpr double kZoomStep = 0.1;
    static constexpr double kZoomMaxFactor = 17.0;
    static constexpr quint8 kDefaultPhaseNaming = 2;

    using Models = QHash<Vtl15::Vtl15CmgValueTypeWithUnit,
                         QSharedPointer<Vtl15::Vtl15CmstLiveModeTimePlotModel>>;
    using Waveforms =
        QHash<Vtl15::Vtl15CmgValueTypeWithUnit, std::shared_ptr<Vtl15::Vtl15CmgrBoundedWaveform>>;

    explicit ZulCwpLivePlot(QWidget* parent = nullptr);
    ~ZulCwpLivePlot() override;

    // Binds the model over the range from construction for the duration, builds every curve
    // and shows the selected ones; the span is handed to every time-plot model.
    void setModel(ZulImvValueType* model, qint64 durationMs, qint64 windowSpanMs);
    // Replaces the samples of the key's curve; nothing for a key without a curve.
    void setSamples(const Vtl15::Vtl15CmgValueTypeWithUnit& key,
                    const QVector<Vtl15::Vtl15SmgrDot>& samples);
    // For curves created afterwards; the n-th curve takes the n-th colour, the others black.
    void setCurveColors(const QVector<QColor>& colors);
    void setShowCurveNames(bool show);
    void setPhaseNaming(quint8 naming);
    Vtl15::Vtl15CmgrVerticalRangeCommander* verticalRangeCommander() const;
    // The flag the graph asks its line width with: false the analysis plot line, true 1.
    void setGraphOption(bool option);

    // The curve key of a button record: its value type and averaging, unit 0.
    static Vtl15::Vtl15CmgValueTypeWithUnit curveKey(const ValueTypeButtonData& record);

    Vtl15::Vtl15CegrLiveTimeplotGraph& graph() { return m_graph; }
    const Models& models() const { return m_models; }
    const Waveforms& waveforms() const { return m_waveforms; }
    const Vtl15::Vtl15CmtDateTimeRange& range() const { return m_range; }
    Vtl15::Vtl15CmtDateTimeSpan span() const { return m_span; }
    const QDateTime& origin() const { return m_origin; }

private:
    void rebuildCurves();
    void showSelectedCurves();
    void createCurves(const QList<Vtl15::Vtl15CmgValueTypeWithUnit>& keys, quint8 mains);
    void showCurves(const QList<Vtl15::Vtl15CmgValueTypeWithUnit>& keys);
    QString curveName(const Vtl15::Vtl15CmgValueType& valueType, quint8 mains) const;
    void removeAllCurvesFromGraph();

    Vtl15::Vtl15CegrLiveTimeplotGraph m_graph;
    Vtl15::Vtl15CegrLineDraw m_lineDraw;
    Models m_models;
    Waveforms m_waveforms;
    QDateTime m_origin;
    QPointer<ZulImvValueType> m_model;
    Vtl15::Vtl15CmtDateTimeRange m_range;
    Vtl15::Vtl15CmtDateTimeSpan m_span;
    bool m_showCurveNames = false;
    quint8 m_phaseNaming = kDefaultPhaseNaming;
    QVector<QColor> m_curveColors;
    QList<QMetaObject::Connection> m_modelConnections;
};

} // namespace Zul
