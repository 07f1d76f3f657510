#pragma once

#include "Vtl15CmgrInt64Range.h"
#include "Vtl15ImgrRange.h"

#include <QtCore/QList>

namespace Vtl15 {

class Vtl15ImgrWaveform;

// The horizontal extent of a graph: the union of its waveforms' horizontal ranges (automatic)
// or the range the user set (manual). The waveforms are not owned: the graph removes a waveform
// before deleting it. Keeps the graph's horizontal quantity and scale kind for the painters.
// GUI thread.
class Vtl15CmgrHorizontalRange : public Vtl15ImgrRange
{
public:
    explicit Vtl15CmgrHorizontalRange(int horizontalQuantity);
    ~Vtl15CmgrHorizontalRange() override;

    // Empty; the horizontal axis has no unit of its own.
    QString name() const override;
    MeasureUnitKey unitKey() const override;
    // The union of the waveforms' ranges into the automatic range, in either mode; (0, 0)
    // without waveforms.
    void update() override;

    // The automatic range when auto-scaling, else the manual range.
    Vtl15CmgrInt64Range effectiveRange() const;
    // Does not switch the mode.
    void setManualRange(const Vtl15CmgrInt64Range& range) { m_manualRange = range; }
    Vtl15CmgrInt64Range manualRange() const { return m_manualRange; }
    Vtl15CmgrInt64Range automaticRange() const { return m_automaticRange; }
    // The effective range's begin lies before its end.
    bool isValid() const;

    // Appended as given (no test for duplicates or null).
    void addWaveform(Vtl15ImgrWaveform* waveform);
    // Removes every occurrence; how many were removed.
    int removeWaveform(Vtl15ImgrWaveform* waveform);
    const QList<Vtl15ImgrWaveform*>& waveforms() const { return m_waveforms; }

    int horizontalQuantity() const { return m_horizontalQuantity; }
    // 0 linear, 1 logarithmic; set by the graph whenever its scale changes.
    int horizontalScale() const { return m_horizontalScale; }
    void setHorizontalScale(int scale) { m_horizontalScale = scale; }

private:
    Vtl15CmgrInt64Range m_manualRange;
    Vtl15CmgrInt64Range m_automaticRange;
    int m_horizontalQuantity;
    QList<Vtl15ImgrWaveform*> m_waveforms;
    int m_horizontalScale = 0;
};

} // namespace Vtl15
