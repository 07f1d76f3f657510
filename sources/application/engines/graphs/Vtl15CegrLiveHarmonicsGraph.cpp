/*
 * Builds the live harmonics bars series by series and refills them from the live-mode model on
 * demand. addValueType pairs a plot model with a waveform, and a voltage-limits series is tied to
 * a voltage model already in the list, so the voltage series has to be added before its limits.
 * updateData then pulls the present numbers into every plot model, while setLimits merely stores
 * values that show at the next updateData. In the other direction, slotWaveformInfoChanged copies
 * colour and visibility from the waveforms' infos into the user settings of the current wire.
 */
#include "Vtl15CegrLiveHarmonicsGraph.h"

#include "ChannelWires.h"
#include "LiveGraphModel.h"
#include "Vtl15CmgrBoundedWaveform.h"
#include "Vtl15CmgrLimitWaveform.h"
#include "Vtl15CpcWaveformInfo.h"
#include "Vtl15Cpl.h"
#include "Vtl15MeasureType.h"

#include <cmath>

namespace Vtl15 {

namespace {

constexpr int kSolidLineStyle = 1;
constexpr int kLineWidth = 1;
constexpr qint64 kHiddenFirstOrder = 1;

Vtl15CplHarmonics& harmonics()
{
    return LiveGraphModel::liveMode().harmonics();
}

// The user settings of the wire the series is measured on (L1's for a channel without one).
Vtl15CplHarmonicsUser& userOf(const Vtl15CmgValueType& valueType)
{
    return harmonics().user(wireOf(quint8(valueType.channel())));
}

// Appends "*" to the name of a calculated series: "I" becomes "I*", while a series that is not
// calculated keeps "I".
QString marked(const QString& name, const Vtl15CmgValueType& valueType)
{
    return valueType.calculated() ? name + QStringLiteral("*") : name;
}

// Picks the source of a series by its measure type. Voltage and current depend on the unit and
// chart mode set for the wire, the powers on neither. The limits share the voltage measure type,
// so they have to be told apart inside that case and take the caller's vector instead of measured
// data. An unknown measure type gives an empty vector, which leaves its model without bars.
QVector<float> valuesOf(const Vtl15CmgValueType& valueType, const QVector<float>& limits)
{
    const Wire wire = wireOf(quint8(valueType.channel()));
    const Vtl15CplHarmonicsUser& user = harmonics().user(wire);
    const Vtl15CplHarmonicsData& data = harmonics().data(wire);
    switch (valueType.measureType()) {
    case MTVoltageHarmonics:
        return Vtl15CegrLiveHarmonicsGraph::isLimitsSeries(valueType)
            ? limits
            : data.voltageHarmonics(user.unit(), user.chartMode());
    case MTCurrentHarmonics: return data.currentHarmonics(user.unit(), user.chartMode());
    case MTPHarmonics: return data.activePowerHarmonics();
    case MTQHarmonics: return data.reactivePowerHarmonics();
    default: return {};
    }
}

} // namespace

Vtl15CegrLiveHarmonicsGraph::Vtl15CegrLiveHarmonicsGraph(PenWidth penWidth, QObject* parent)
    : Vtl15CegrHarmonicGraph(std::move(penWidth), parent)
{
    connect(this, &Vtl15CegrGraph::signalWaveformInfoChanged, this,
            &Vtl15CegrLiveHarmonicsGraph::slotWaveformChanged);
}

Vtl15CegrLiveHarmonicsGraph::~Vtl15CegrLiveHarmonicsGraph() = default;

// Both conditions count: value 251 under the current harmonics is not a limits series, nor is a
// voltage series with any other value.
bool Vtl15CegrLiveHarmonicsGraph::isLimitsSeries(const Vtl15CmgValueType& valueType)
{
    return valueType.measureType() == MTVoltageHarmonics && valueType.value() == kLimitsValue;
}

// The info is complete, name included, before the waveform receives it, and the waveform has its
// model, info and drawer before addWaveform hands it to the graph.
void Vtl15CegrLiveHarmonicsGraph::addValueType(const Vtl15CmgValueTypeWithUnit& valueTypeWithUnit)
{
    const Vtl15CmgValueType& valueType = valueTypeWithUnit.valueType();
    const bool visible = userOf(valueType).isWireVisible(valueType.measureType());
    auto info = QSharedPointer<Vtl15CpcWaveformInfo>::create(
        valueTypeWithUnit, visible, waveformColor(valueType), kSolidLineStyle, kLineWidth,
        QString());
    info->setName(waveformName(valueType));
    PlotModel* model = appendPlotModel(valueTypeWithUnit);
    if (isLimitsSeries(valueType)) {
        auto waveform = std::make_shared<Vtl15CmgrLimitWaveform>(model);
        waveform->setWaveformInfo(info);
        waveform->setDraw(limitDraw());
        // The limits watch the voltage bars listed before them.
        for (const QSharedPointer<PlotModel>& candidate : plotModels()) {
            // The limits' own model was appended above and is in this list too; the test on the
            // value keeps it from being related to itself.
            const Vtl15CmgValueType candidateType = candidate->valueType().valueType();
            if (candidateType.measureType() == MTVoltageHarmonics
                && candidateType.value() != kLimitsValue) {
                // The first match in list order wins. With no voltage series in the list yet, the
                // limits waveform is added without a related model, and nothing here ties it to
                // one later.
                waveform->addRelatedModel(candidate.data());
                break;
            }
        }
        addWaveform(waveform);
        return;
    }
    std::shared_ptr<Vtl15CmgrBoundedWaveform> waveform = createWaveform();
    if (!waveform)
        return;
    waveform->setDataModel(model);
    waveform->setWaveformInfo(info);
    waveform->setDraw(barDraw());
    addWaveform(waveform);
}

// isSharedWith compares the buffers, not the numbers: equal values in a separate buffer are stored
// again. The plot models are not touched here, so new limits need an updateData to appear.
void Vtl15CegrLiveHarmonicsGraph::setLimits(const QVector<float>& limits)
{
    if (limits.isSharedWith(m_limits))
        return;
    m_limits = limits;
}

// Each model's bars are rebuilt from scratch, so nothing of the previous update remains; a series
// without values gets an empty vector.
void Vtl15CegrLiveHarmonicsGraph::updateData()
{
    for (const QSharedPointer<PlotModel>& model : plotModels()) {
        const Vtl15CmgValueType valueType = model->valueType().valueType();
        const QVector<float> values = valuesOf(valueType, m_limits);
        // Voltages and currents are magnitudes; powers keep their direction.
        const bool magnitudes = valueType.measureType() == MTVoltageHarmonics
            || valueType.measureType() == MTCurrentHarmonics;
        QVector<double> bars;
        bars.reserve(values.size());
        // Counts the missing values to tell a lone gap at the front from a larger one. {NaN, 3, 5}
        // counts 1 and becomes {0, 3, 5}; {NaN, NaN, 5} counts 2 and stays as it is, and so does
        // {2, NaN, 5}, whose first value is present.
        int nanCount = 0;
        for (const float value : values) {
            // fabs leaves NaN as NaN, so missing values are still recognised for magnitudes. A
            // current of -2.5 becomes 2.5, a power of -2.5 stays negative.
            const double v = magnitudes ? std::fabs(double(value)) : double(value);
            if (std::isnan(v))
                ++nanCount;
            bars.append(v);
        }
        // The powers have no DC value: a lone missing first value is drawn as 0.
        if (!bars.isEmpty() && nanCount <= 1 && std::isnan(bars.first()))
            bars[0] = 0.0;
        model->setData(bars);
    }
}

void Vtl15CegrLiveHarmonicsGraph::updateWaveformNames()
{
    for (const std::shared_ptr<Vtl15ImgrWaveform>& waveform : waveforms()) {
        const QSharedPointer<Vtl15CpcWaveformInfo> info = waveform->waveformInfo();
        if (info)
            info->setName(waveformName(info->valueTypeWithUnit().valueType()));
    }
}

// The bars and the horizontal scale get the same order, so that both leave out the same position.
// Models appended after this call are not reached by it.
void Vtl15CegrLiveHarmonicsGraph::setFirstHarmonicHidden(bool hide)
{
    const qint64 order = hide ? kHiddenFirstOrder : PlotModel::kNoHiddenOrder;
    for (const QSharedPointer<PlotModel>& model : plotModels())
        model->setHiddenOrder(order);
    horizontalScalePainter().setHiddenOrder(order);
}

QString Vtl15CegrLiveHarmonicsGraph::waveformName(const Vtl15CmgValueType& valueType)
{
    switch (valueType.measureType()) {
    case MTVoltageHarmonics: return isLimitsSeries(valueType) ? tr("Limits U") : tr("U");
    case MTCurrentHarmonics: return marked(tr("I"), valueType);
    case MTPHarmonics: return marked(tr("P"), valueType);
    case MTQHarmonics: return marked(tr("Q"), valueType);
    default: return QString();
    }
}

// The limits are tested first because they share the voltage measure type and would otherwise take
// the voltage colour. The user settings are read just for the four known types.
QColor Vtl15CegrLiveHarmonicsGraph::waveformColor(const Vtl15CmgValueType& valueType)
{
    if (isLimitsSeries(valueType))
        return QColor(Qt::green);
    switch (valueType.measureType()) {
    case MTVoltageHarmonics:
    case MTCurrentHarmonics:
    case MTPHarmonics:
    case MTQHarmonics: return userOf(valueType).wireColor(valueType.measureType());
    default: return QColor();
    }
}

void Vtl15CegrLiveHarmonicsGraph::slotWaveformInfoChanged()
{
    // All series are written to the settings of the wire that is current at the time of the call,
    // whatever channel they carry.
    Vtl15CplHarmonicsUser& user = harmonics().user(harmonics().currentWire());
    for (const std::shared_ptr<Vtl15ImgrWaveform>& waveform : waveforms()) {
        const QSharedPointer<Vtl15CpcWaveformInfo> info = waveform->waveformInfo();
        // The limits have a fixed colour of their own: writing it back would recolour the
        // voltage bars, whose measure type they share.
        if (!info || waveform->isLimit())
            continue;
        const int measureType = info->valueTypeWithUnit().valueType().measureType();
        user.setWireColor(info->color(), measureType);
        user.setWireVisible(info->isVisible(), measureType);
    }
}

} // namespace Vtl15
