#pragma once

#include "Vtl15CegrGraphPhasor.h"
#include "Vtl15CegrPhasorDraw.h"
#include "Vtl15CmgrPhasorWaveform.h"
#include "Vtl15CmstLiveModePhasorPlotModel.h"
#include "Vtl15CwgpCompositePlotPhasor.h"
#include "Vtl15SmgrDot.h"

#include <map>
#include <memory>

namespace Vtl15 {

// The live phasor diagram: a phasor waveform per phasor type (0 voltage, 1 current, 2 the angle
// between them, 3 the load type) that has waveform information; the voltage and current
// phasors also get a data model that the live phasor view fills. GUI thread.
class Vtl15CwplPhasor : public Vtl15CwgpCompositePlotPhasor
{
    Q_OBJECT

public:
    explicit Vtl15CwplPhasor(QWidget* parent = nullptr);
    ~Vtl15CwplPhasor() override;

    // The drawer whose options the phasor view sets.
    Vtl15CegrPhasorDraw* phasorDraw() { return &m_draw; }
    Vtl15CegrGraphPhasor* livePhasorGraph() { return &m_graph; }
    // The phasors of one type; their labels follow the mains system: phase voltages for the
    // systems with a neutral, phase-pair voltages for the others, "I L1" ... for currents.
    // Nothing for a type without data model; an empty vector clears the model.
    void setPhasorData(int index, const QVector<Vtl15SmgrDot>& values, uchar mainsType);
    void clearPhasorData(int index);

    // Null for a type without data model.
    Vtl15CmstLiveModePhasorPlotModel* dataModel(int index) const;
    std::shared_ptr<Vtl15CmgrPhasorWaveform> phasorWaveform(int index) const;

    // The channel names of a value type's phasors under a mains system (see setPhasorData).
    static QVector<QString> channelNames(quint8 measureType, uchar mainsType);
    // The name the strip shows for a phasor type: its quantity, as the phasor settings name it
    // (the value types of the angle and the load type name no quantity of their own).
    static QString typeName(int index);
    // Gives the strip's phasors their names in the present language.
    void retranslate();

private:
    void initialize();

    Vtl15CegrGraphPhasor m_graph;
    Vtl15CegrPhasorDraw m_draw;
    std::map<int, Vtl15CmstLiveModePhasorPlotModel*> m_models;
    std::map<int, std::shared_ptr<Vtl15CmgrPhasorWaveform>> m_waveforms;
};

} // namespace Vtl15
