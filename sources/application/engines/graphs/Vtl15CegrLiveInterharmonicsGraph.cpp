/*
 * Shows live interharmonics of voltage and current as bars, with one plot model and one waveform
 * per series. addValueType sets up the pair with its name, colour and visibility, and updateData
 * later fills the models from the live-mode model, so a new series takes its values at the next
 * update. Changes made on the waveforms' infos travel back through slotWaveformInfoChanged into
 * the user settings of the current wire.
 */
#include "Vtl15CegrLiveInterharmonicsGraph.h"

#include "ChannelWires.h"
#include "LiveGraphModel.h"
#include "Vtl15CmgrBoundedWaveform.h"
#include "Vtl15CpcWaveformInfo.h"
#include "Vtl15Cpl.h"
#include "Vtl15MeasureType.h"

#include <cmath>

namespace Vtl15 {

namespace {

constexpr int kSolidLineStyle = 1;
constexpr int kLineWidth = 1;

Vtl15CplInterharmonics& interharmonics()
{
    return LiveGraphModel::liveMode().interharmonics();
}

Wire wireOfSeries(const Vtl15CmgValueType& valueType)
{
    return wireOf(quint8(valueType.channel()));
}

// Guards the colour lookup, so that valueTypeIndex is not asked there for a measure type other
// than these two.
bool isKnownSeries(const Vtl15CmgValueType& valueType)
{
    return valueType.measureType() == MTVoltageInterharmonics
        || valueType.measureType() == MTCurrentInterharmonics;
}

} // namespace

Vtl15CegrLiveInterharmonicsGraph::Vtl15CegrLiveInterharmonicsGraph(PenWidth penWidth,
                                                                   QObject* parent)
    : Vtl15CegrHarmonicGraph(std::move(penWidth), parent)
{
    connect(this, &Vtl15CegrGraph::signalWaveformInfoChanged, this,
            &Vtl15CegrLiveInterharmonicsGraph::slotWaveformChanged);
}

Vtl15CegrLiveInterharmonicsGraph::~Vtl15CegrLiveInterharmonicsGraph() = default;

// The model is appended before the waveform is created. When createWaveform returns null the call
// ends there, and updateData still fills the model although no waveform draws it.
void Vtl15CegrLiveInterharmonicsGraph::addValueType(
    const Vtl15CmgValueTypeWithUnit& valueTypeWithUnit)
{
    const Vtl15CmgValueType& valueType = valueTypeWithUnit.valueType();
    const Vtl15CplInterharmonicsUser& user = interharmonics().user(interharmonics().currentWire());
    const bool visible =
        user.isVisible(Vtl15CplInterharmonicsUser::valueTypeIndex(valueType.measureType()));
    auto info = QSharedPointer<Vtl15CpcWaveformInfo>::create(
        valueTypeWithUnit, visible, waveformColor(valueType), kSolidLineStyle, kLineWidth,
        QString());
    info->setName(waveformName(valueType));
    PlotModel* model = appendPlotModel(valueTypeWithUnit);
    std::shared_ptr<Vtl15CmgrBoundedWaveform> waveform = createWaveform();
    if (!waveform)
        return;
    waveform->setDataModel(model);
    waveform->setWaveformInfo(info);
    waveform->setDraw(barDraw());
    addWaveform(waveform);
}

// Unit and TID reference are read from the user settings at every call, so a change of either
// shows in the bars at the next update.
void Vtl15CegrLiveInterharmonicsGraph::updateData()
{
    for (const QSharedPointer<PlotModel>& model : plotModels()) {
        const Vtl15CmgValueType valueType = model->valueType().valueType();
        const Wire wire = wireOfSeries(valueType);
        const Vtl15CplInterharmonicsUser& user = interharmonics().user(wire);
        const Vtl15CplInterharmonicsData& data = interharmonics().data(wire);
        // Stays empty for any other measure type, and the model is then given an empty vector,
        // which replaces whatever it held.
        QVector<float> values;
        if (valueType.measureType() == MTVoltageInterharmonics)
            values = data.voltageInterharmonics(user.unit(), user.tidReference());
        else if (valueType.measureType() == MTCurrentInterharmonics)
            values = data.currentInterharmonics(user.unit(), user.tidReference());
        QVector<double> bars;
        bars.reserve(values.size());
        // Bars show magnitudes: -1.5 is stored as 1.5. A NaN passes through fabs unchanged and
        // reaches the model as NaN.
        for (const float value : values)
            bars.append(std::fabs(double(value)));
        model->setData(bars);
    }
}

// The names come from tr, which translates at the moment of the call, so names already stored in
// the infos have to be made anew.
void Vtl15CegrLiveInterharmonicsGraph::updateWaveformNames()
{
    for (const std::shared_ptr<Vtl15ImgrWaveform>& waveform : waveforms()) {
        const QSharedPointer<Vtl15CpcWaveformInfo> info = waveform->waveformInfo();
        if (info)
            info->setName(waveformName(info->valueTypeWithUnit().valueType()));
    }
}

// A calculated current is marked "I*"; the voltage name carries no mark, calculated or not. Other
// measure types give an empty name.
QString Vtl15CegrLiveInterharmonicsGraph::waveformName(const Vtl15CmgValueType& valueType)
{
    if (valueType.measureType() == MTVoltageInterharmonics)
        return tr("U");
    if (valueType.measureType() == MTCurrentInterharmonics)
        return valueType.calculated() ? tr("I") + QStringLiteral("*") : tr("I");
    return QString();
}

// The colour belongs to the wire of the series' own channel, not to the current wire. An unknown
// series gets an invalid QColor.
QColor Vtl15CegrLiveInterharmonicsGraph::waveformColor(const Vtl15CmgValueType& valueType)
{
    if (!isKnownSeries(valueType))
        return QColor();
    return interharmonics()
        .user(wireOfSeries(valueType))
        .color(Vtl15CplInterharmonicsUser::valueTypeIndex(valueType.measureType()));
}

void Vtl15CegrLiveInterharmonicsGraph::slotWaveformInfoChanged()
{
    Vtl15CplInterharmonicsUser& user = interharmonics().user(interharmonics().currentWire());
    for (const std::shared_ptr<Vtl15ImgrWaveform>& waveform : waveforms()) {
        const QSharedPointer<Vtl15CpcWaveformInfo> info = waveform->waveformInfo();
        if (!info)
            continue;
        const int index = Vtl15CplInterharmonicsUser::valueTypeIndex(
            info->valueTypeWithUnit().valueType().measureType());
        // Only the visibility announces the change; the colour rides along with it.
        const bool blocked = user.blockSignals(true);
        // The colour is stored before the visibility, so that whoever reacts to the visibility
        // signal already reads the new colour.
        user.setColor(info->color(), index);
        // Puts back the state blockSignals returned instead of plain false: if the caller had
        // already blocked the user's signals, they stay blocked.
        user.blockSignals(blocked);
        user.setVisible(info->isVisible(), index);
    }
}

} // namespace Vtl15
