/*
 * Builds one phasor waveform for each type that has waveform information, all sharing one drawer,
 * and keeps waveforms and data models in two maps keyed by type index. Values enter through
 * setPhasorData, which finds the type's model, derives its labels from the model's own measure
 * type and the mains code, and hands over the points. Names take another way: retranslate writes
 * them into the waveform infos. The models are owned here as raw pointers, so teardown has a fixed
 * order.
 */
#include "Vtl15CwplPhasor.h"

#include "LiveMainsSystems.h"
#include "LivePlotChannels.h"
#include "Vtl15CmgMap.h"
#include "Vtl15CpcWaveformInfo.h"
#include "Vtl15CplPhasorUser.h"
#include "Vtl15LiveModeVariant.h"

namespace Vtl15 {

namespace {

constexpr quint8 kMeasureTypeVoltage = 0;
constexpr quint8 kMeasureTypeCurrent = 1;

// The phasor types that carry data of their own; the others are drawn from those.
using TypeFlags = Vtl15CmgMap<Vtl15CplPhasorUser::Index, bool>;
const TypeFlags kTypesWithData = TypeFlags() << qMakePair(Vtl15CplPhasorUser::Index_Voltage, true)
                                             << qMakePair(Vtl15CplPhasorUser::Index_Current, true)
                                             << qMakePair(Vtl15CplPhasorUser::Index_Angle, false)
                                             << qMakePair(Vtl15CplPhasorUser::Index_Type, false);

// The names of the phasor types in the strip, by index (translated in the plot's context).
const Vtl15CmgMap<int, const char*>& typeNames()
{
    // The table holds only the untranslated literals; typeName calls tr() on each request, so this
    // static table stays valid when the language changes.
    static const Vtl15CmgMap<int, const char*> table = Vtl15CmgMap<int, const char*>()
        << QPair<int, const char*>(int(Vtl15CplPhasorUser::Index_Voltage),
                                   QT_TRANSLATE_NOOP("Vtl15::Vtl15CwplPhasor", "Voltage"))
        << QPair<int, const char*>(int(Vtl15CplPhasorUser::Index_Current),
                                   QT_TRANSLATE_NOOP("Vtl15::Vtl15CwplPhasor", "Current"))
        << QPair<int, const char*>(int(Vtl15CplPhasorUser::Index_Angle),
                                   QT_TRANSLATE_NOOP("Vtl15::Vtl15CwplPhasor", "cos(φ)"))
        << QPair<int, const char*>(int(Vtl15CplPhasorUser::Index_Type),
                                   QT_TRANSLATE_NOOP("Vtl15::Vtl15CwplPhasor", "Type"));
    return table;
}

} // namespace

Vtl15CwplPhasor::Vtl15CwplPhasor(QWidget* parent)
    : Vtl15CwgpCompositePlotPhasor(parent)
    , m_graph(0, Qt::transparent, Qt::black, LivePlotChannels::lineWidth(), this)
{
    initialize();
}

// The waveforms hold raw pointers to m_draw and to the models. The graph is emptied here because
// m_draw, declared after m_graph, is destroyed before it.
Vtl15CwplPhasor::~Vtl15CwplPhasor()
{
    // The viewport and the strip outlive the graph held here.
    setScene(nullptr);
    m_graph.removeAllWaveforms();
    m_waveforms.clear();
    // The models go only after the graph and the map have released the waveforms that point to
    // them. Types without data hold a null entry, which delete accepts.
    for (auto& entry : m_models)
        delete entry.second;
    m_models.clear();
}

void Vtl15CwplPhasor::initialize()
{
    for (Vtl15CplPhasorUser::Index index : Vtl15CplPhasorUser::allIndexes) {
        const Vtl15CmgValueTypeWithUnit valueType = Vtl15CplPhasorUser::valueType(index);
        const auto info = LivePlotChannels::waveformInfo(LiveModeVariant_Phasor, valueType);
        // A type without information gets no entry in either map, so the lookups below return null
        // for it.
        if (!info)
            continue;
        auto waveform = std::make_shared<Vtl15CmgrPhasorWaveform>();
        waveform->setDraw(&m_draw);
        waveform->setWaveformInfo(info);
        Vtl15CmstLiveModePhasorPlotModel* model = nullptr;
        if (kTypesWithData.value(index, false)) {
            model = new Vtl15CmstLiveModePhasorPlotModel(valueType);
            waveform->setDataModel(model);
        }
        // Null is stored for the angle and the load type; dataModel therefore answers null for
        // them just as for an unknown index.
        m_models[index] = model;
        m_waveforms[index] = waveform;
        m_graph.addWaveform(waveform);
    }
    retranslate();
    setScene(&m_graph);
}

QString Vtl15CwplPhasor::typeName(int index)
{
    const char* name = typeNames().value(index, nullptr);
    return name ? tr(name) : QString();
}

void Vtl15CwplPhasor::retranslate()
{
    for (const auto& entry : m_waveforms) {
        if (const QSharedPointer<Vtl15CpcWaveformInfo> info = entry.second->waveformInfo())
            info->setName(typeName(entry.first));
    }
}

// Currents are answered before the mains code is looked at, so they keep their names under an
// unknown system. For voltages, code 1 gives "U L1", code 4 gives "U L1-2" and the unknown code 0
// gives an empty list.
QVector<QString> Vtl15CwplPhasor::channelNames(quint8 measureType, uchar mainsType)
{
    if (measureType == kMeasureTypeCurrent)
        return {QStringLiteral("I L1"), QStringLiteral("I L2"), QStringLiteral("I L3")};
    if (measureType != kMeasureTypeVoltage || !LiveMainsSystems::isKnownMainsType(mainsType))
        return {};
    if (LiveMainsSystems::hasPhaseVoltages(mainsType))
        return {tr("U L1"), tr("U L2"), tr("U L3")};
    return {tr("U L1-2"), tr("U L2-3"), tr("U L3-1")};
}

void Vtl15CwplPhasor::setPhasorData(int index, const QVector<Vtl15SmgrDot>& values, uchar mainsType)
{
    Vtl15CmstLiveModePhasorPlotModel* model = dataModel(index);
    if (!model)
        return;
    // The labels go first, so new values never stand under the names of the previous mains system.
    model->setLabels(channelNames(model->valueType().valueType().measureType(), mainsType));
    model->setData(values);
}

void Vtl15CwplPhasor::clearPhasorData(int index)
{
    if (Vtl15CmstLiveModePhasorPlotModel* model = dataModel(index))
        model->clear();
}

Vtl15CmstLiveModePhasorPlotModel* Vtl15CwplPhasor::dataModel(int index) const
{
    const auto found = m_models.find(index);
    return found == m_models.end() ? nullptr : found->second;
}

std::shared_ptr<Vtl15CmgrPhasorWaveform> Vtl15CwplPhasor::phasorWaveform(int index) const
{
    const auto found = m_waveforms.find(index);
    return found == m_waveforms.end() ? nullptr : found->second;
}

} // namespace Vtl15
