#pragma once

#include "Vtl15CmstSingleEvent.h"
#include "Vtl15CmtDateTimeRange.h"
#include "Vtl15IeoSingleEventFormater.h"

#include <QtCore/QCoreApplication>

namespace Vtl15 {

class Vtl15Cps;

// The column texts of one event of an opened recording, against the recording's settings
// document (its current point's general, additional and event sections, read at every call) and
// the visible time range; every time is shifted by the time shift before it is printed. The
// document must outlive the formatter. The document's thread.
class Vtl15CeoSingleEventFormater final : public Vtl15IeoSingleEventFormater
{
    Q_DECLARE_TR_FUNCTIONS(Vtl15CeoSingleEventFormater)

public:
    // How the values are written: as the tables show them, voltages and currents with the SI
    // prefix of each value ("50.00 mV", "230.5 V"); or in the quantity's unit alone, as exports
    // write them so that every value of a quantity carries the same unit ("0.05000 V").
    enum class ValueUnits {
        Prefixed,
        UnitAlone
    };

    Vtl15CeoSingleEventFormater(const Vtl15Cps& settings, const Vtl15CmstSingleEvent& event,
                                const Vtl15CmtDateTimeRange& visible, qint64 timeShiftNs,
                                ValueUnits units = ValueUnits::Prefixed);

    // The phases of a per-phase event or of the polyphase rapid voltage change; else the label
    // of the event's display channel (N-PE, N with "*" when the N current is calculated, or
    // Σ for the total of powers and energies).
    QString channelText() const override;
    QString phaseBitsText() const override;
    // "< " and the range begin for an event that began before the range.
    QString beginText() const override;
    // "> " and the range end for an event that ends after it; "---" for a momentary event of
    // measure type 50.
    QString endText() const override;
    // The visible part of the event, with "> " when it reaches outside the range.
    QString durationText() const override;
    // "---" outside the range.
    QString extremeValueText() const override;
    QString averageValueText() const override;
    QString rvcFirstValueText() const override;
    QString rvcSecondValueText() const override;
    // The dV/dt criterion of a transient detected by slope; else the event's threshold.
    QString thresholdText() const override;
    bool isInRange() const override;
    // The event has a begin and an end and lies wholly in the range, both bounds inclusive.
    static bool liesWithin(const Vtl15CmstSingleEvent& event, const Vtl15CmtDateTimeRange& range);
    bool isDerivedChannel() const override;
    // "+" for a derived channel.
    QString derivedChannelMark() const override;

    // The display mode of the event values of a measure type (unitOption: the harmonics are
    // shown in percent).
    static int valueMode(quint8 measureType, bool unitOption);

private:
    bool beginInside() const;
    bool endInside() const;
    Vtl15CmtDateTime clippedBegin() const;
    Vtl15CmtDateTime clippedEnd() const;
    bool isMomentary() const;
    QString timeText(Vtl15CmtDateTime t) const;
    QString valueText(float value) const;
    QString phasesText(qint32 value) const;
    // The label of a channel code for measure type m in the current point's mains system.
    QString channelLabel(quint8 code, quint8 m) const;

    const Vtl15Cps& m_settings;
    Vtl15CmstSingleEvent m_event;
    Vtl15CmtDateTimeRange m_visible;
    qint64 m_timeShiftNs = 0;
    ValueUnits m_units = ValueUnits::Prefixed;
};

} // namespace Vtl15
