#pragma once

#include "Vtl15IpsAggregate.h"

#include "Vtl15Ipg.h"

#include <QtCore/QList>

#include <map>
#include <memory>

namespace Vtl15 {

class Vtl15CpgAggregationCheck;
class Vtl15IpsRecordingCapabilities;

// Aggregation section of a measurement point: which statistics of each quantity are offered (by
// analyzer, mains system and averaging), which the norm forces on, and the user's stored choices
// for the rest. Lives in the GUI thread with its point; a stored choice made through setChecked
// emits signalDataChanged once per real change.
class Vtl15CpsAggregateOverridable : public Vtl15Ipg, public Vtl15IpsAggregate
{
    Q_OBJECT

public:
    // general is the point's general section (not owned, may be null: then nothing is available).
    explicit Vtl15CpsAggregateOverridable(const Vtl15CpsGeneral* general,
                                          QObject* parent = nullptr);
    Vtl15CpsAggregateOverridable(const Vtl15CpsAggregateOverridable&) = delete;
    ~Vtl15CpsAggregateOverridable() override;

    // Copies the stored choices (not the general section or recordingCapabilities) without a signal.
    Vtl15CpsAggregateOverridable& operator=(const Vtl15CpsAggregateOverridable& other);

    // The model's recording capabilities giving the firmware limits (not owned; null: no firmware
    // condition holds).
    void setRecordingCapabilities(const Vtl15IpsRecordingCapabilities* recordingCapabilities)
    {
        m_recordingCapabilities = recordingCapabilities;
    }
    // The capabilities given, else those of the general section's analyzer.
    const Vtl15IpsRecordingCapabilities* recordingCapabilities() const;

    bool isAvailable(MeasureType measure, MeasureChannel channel, int source,
                     int kind) const override;
    bool isChecked(MeasureType measure, MeasureChannel channel, int source,
                   int kind) const override;
    bool isCheckedForSource(MeasureType measure, int source) const override;
    // Whether the measure can be aggregated with the source on some channel of the analyzer, and
    // whether the norm forces that aggregation on (what the aggregation checks enable and lock).
    bool isSourceAvailable(MeasureType measure, int source) const
    {
        return isAggregatable(measure, source);
    }
    bool isSourceForced(MeasureType measure, int source) const
    {
        return isForcedOnSomeChannel(measure, source);
    }
    // Ignored when the statistic cannot be aggregated or is forced.
    void setChecked(MeasureType measure, int source, bool checked) override;
    // setChecked for 128, 129, 130 and 131 in that order.
    void setCheckedAllSources(MeasureType measure, bool checked) override;
    const Vtl15CpsGeneral* general() const override { return m_general; }
    bool isForced(MeasureType measure, MeasureChannel channel, int source) const override;
    bool isForcedForAdditional(MeasureType measure, MeasureChannel channel,
                               int source) const override;
    bool isForcedForNorm(MeasureType measure, MeasureChannel channel, int source) const override;
    // The norm's rule for the records of firmware without separate norm records (the R26 family,
    // earlier R35 firmware): the rows of isForced, but only while the general section's
    // firmware-supported flag is clear. Neither asks whether the channel is measured.
    bool isForcedByNorm(MeasureType measure, MeasureChannel channel, int source) const;

    // The stored choice; false without one (or with "Invalid measure source").
    bool storedChecked(MeasureType measure, int source) const;
    // Stores without any test and without connecting a new entry (reading a settings file).
    void setStoredChecked(MeasureType measure, int source, bool checked) override;

    // Measures with stored choices, ascending.
    QList<MeasureType> storedMeasures() const;

    // Bit of a source in the statistic masks; 0 (with "Invalid measure source") for other codes.
    static int sourceBit(int source);

private:
    int availableSources(MeasureType measure, int kind) const;
    bool isAggregatable(MeasureType measure, int source) const;
    bool isForcedOnSomeChannel(MeasureType measure, int source) const;
    // separateLayout: the firmware-supported flag the rule needs.
    bool normForces(MeasureType measure, int source, bool separateLayout) const;
    bool firmwareAtLeast(const QString& version) const;
    bool isMainsWithNeutral() const;
    Vtl15CpgAggregationCheck& entry(MeasureType measure, bool connect);

    const Vtl15CpsGeneral* m_general = nullptr;
    const Vtl15IpsRecordingCapabilities* m_recordingCapabilities = nullptr;
    std::map<MeasureType, std::unique_ptr<Vtl15CpgAggregationCheck>> m_checks;
};

} // namespace Vtl15
