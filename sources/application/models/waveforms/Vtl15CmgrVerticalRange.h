#pragma once

#include "Vtl15CmgValueType.h"
#include "Vtl15CmgrDoubleRange.h"
#include "Vtl15ImgrRange.h"
#include "Vtl15ImgrWaveform.h"

#include <QtCore/QPointer>

namespace Vtl15 {

// The vertical range of one waveform: the waveform's lowest and highest value widened to an
// axis-friendly interval (niceRange). The waveform is not owned; a destroyed waveform reads as
// none. A common range (no waveform) derives from it. GUI thread.
class Vtl15CmgrVerticalRange : public Vtl15ImgrRange
{
public:
    explicit Vtl15CmgrVerticalRange(Vtl15ImgrWaveform* waveform);
    ~Vtl15CmgrVerticalRange() override;

    Vtl15CmgrDoubleRange range() const { return m_range; }
    void setRange(const Vtl15CmgrDoubleRange& range) { m_range = range; }
    Vtl15ImgrWaveform* waveform() const { return m_waveform; }

    // The display name of the waveform's information (its channel name, else the HTML name of its
    // value type); empty without waveform or information.
    QString name() const override;
    // The shown unit of the information's value type; no unit without waveform or information.
    MeasureUnitKey unitKey() const override;
    // The value type of the waveform's information; the default value type without one.
    Vtl15CmgValueType valueType() const;
    // Unless fixed or without a waveform: the nice range of the waveform's bounds, moved to
    // (0, to - from) when zero based and reaching below zero.
    void update() override;

    // The interval of (minimum, maximum) with 10 % margins that do not cross zero, widened
    // outward to whole steps of a decade or half a decade of the span. A span of 0 is taken as
    // 5 % of the value's magnitude (0.05 at 0); a NaN bound gives (NaN, NaN); a non-finite
    // span is not stepped.
    static Vtl15CmgrDoubleRange niceRange(double minimum, double maximum);

private:
    Vtl15CmgrDoubleRange m_range;
    QPointer<Vtl15ImgrWaveform> m_waveform;
};

} // namespace Vtl15
