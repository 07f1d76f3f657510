#pragma once

#include "Vtl15CegrHarmonicGraph.h"
#include "Vtl15CmgValueType.h"

#include <QtCore/QString>
#include <QtCore/QVector>
#include <QtGui/QColor>

#include <memory>

namespace Vtl15 {

class Vtl15CmgrBoundedWaveform;
class Vtl15IegrDraw;

// The live harmonics bar graph: voltage and current harmonics and the harmonics powers of the
// wire of each series, and the voltage limits (value 251 of the voltage harmonics) as limit
// marks against the voltage bars. Values, colours and visibility come from the harmonics view
// model of the live-mode model (LiveGraphModel); a colour or visibility changed on a waveform's
// info goes back into that model's user settings of the shown wire instead of the graph's own
// renumbering. The subclass chooses the drawers. GUI thread.
class Vtl15CegrLiveHarmonicsGraph : public Vtl15CegrHarmonicGraph
{
    Q_OBJECT

public:
    // The value of the voltage-limits series.
    static constexpr qint32 kLimitsValue = 251;

    explicit Vtl15CegrLiveHarmonicsGraph(PenWidth penWidth, QObject* parent = nullptr);
    ~Vtl15CegrLiveHarmonicsGraph() override;

    void addValueType(const Vtl15CmgValueTypeWithUnit& valueType) override;
    virtual Vtl15IegrDraw* barDraw() = 0;
    virtual Vtl15IegrDraw* limitDraw() = 0;
    virtual std::shared_ptr<Vtl15CmgrBoundedWaveform> createWaveform() = 0;

    // The values of the limits series; a vector sharing the stored one's data changes nothing.
    void setLimits(const QVector<float>& limits);
    const QVector<float>& limits() const { return m_limits; }
    // Every plot model takes the present values of its series.
    void updateData();
    // Every waveform's info is renamed (after a change of language).
    void updateWaveformNames();
    // Leaves order 1 out of the bars and the scale, or none; the bars follow at the next update.
    void setFirstHarmonicHidden(bool hide);

    // "U", "I", "P", "Q", "Limits U" (flagged currents and powers marked "*"); empty for another
    // measure type.
    static QString waveformName(const Vtl15CmgValueType& valueType);
    // The user's wire colour of the series' wire, green for the limits; invalid for another
    // measure type.
    static QColor waveformColor(const Vtl15CmgValueType& valueType);

    static bool isLimitsSeries(const Vtl15CmgValueType& valueType);

private slots:
    void slotWaveformInfoChanged() override;

private:
    QVector<float> m_limits;
};

} // namespace Vtl15
