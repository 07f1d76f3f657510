#pragma once

#include "Vtl15CegrHarmonicGraph.h"
#include "Vtl15CmgValueType.h"

#include <QtCore/QString>
#include <QtGui/QColor>

#include <memory>

namespace Vtl15 {

class Vtl15CmgrBoundedWaveform;
class Vtl15IegrDraw;

// The live interharmonics bar graph: voltage and current interharmonics of the wire of each
// series. Values, colours and visibility come from the interharmonics view model of the
// live-mode model (LiveGraphModel); a colour or visibility changed on a waveform's info goes
// back into that model's user settings of the shown wire instead of the graph's own
// renumbering. The subclass chooses the drawer. GUI thread.
class Vtl15CegrLiveInterharmonicsGraph : public Vtl15CegrHarmonicGraph
{
    Q_OBJECT

public:
    explicit Vtl15CegrLiveInterharmonicsGraph(PenWidth penWidth, QObject* parent = nullptr);
    ~Vtl15CegrLiveInterharmonicsGraph() override;

    void addValueType(const Vtl15CmgValueTypeWithUnit& valueType) override;
    virtual Vtl15IegrDraw* barDraw() = 0;
    virtual std::shared_ptr<Vtl15CmgrBoundedWaveform> createWaveform() = 0;

    // Every plot model takes the present values of its series.
    void updateData();
    // Every waveform's info is renamed (after a change of language).
    void updateWaveformNames();

    // "U", "I" (a flagged current marked "*"); empty for another measure type.
    static QString waveformName(const Vtl15CmgValueType& valueType);
    // The user's colour of the series' wire; invalid for another measure type.
    static QColor waveformColor(const Vtl15CmgValueType& valueType);

private slots:
    void slotWaveformInfoChanged() override;
};

} // namespace Vtl15
