#pragma once

#include "Vtl15CpsSinglePeriod.h"
#include "Vtl15Ipg.h"

#include <array>

namespace Vtl15 {

class Vtl15CpsGeneral;
class Vtl15IpsRecordingCapabilities;

// The four scheduled recording periods of a measurement point, handed out by number as far as
// the analyzer model supports them. Lives in the GUI thread with its point; a change of any
// period is relayed as one signalDataChanged.
class Vtl15CpsPeriods : public Vtl15Ipg
{
    Q_OBJECT

public:
    static constexpr int kPeriodCount = 4;

    // general is the point's general section (not owned).
    explicit Vtl15CpsPeriods(const Vtl15CpsGeneral* general, QObject* parent = nullptr);
    Vtl15CpsPeriods(const Vtl15CpsPeriods&) = delete;
    ~Vtl15CpsPeriods() override = default;

    // Copies the four periods' values without a signal.
    Vtl15CpsPeriods& operator=(const Vtl15CpsPeriods& other);

    // The model's recording capabilities listing the supported period numbers (not owned; null: all four).
    void setRecordingCapabilities(const Vtl15IpsRecordingCapabilities* recordingCapabilities)
    {
        m_recordingCapabilities = recordingCapabilities;
    }
    // The capabilities given, else those of the general section's analyzer.
    const Vtl15IpsRecordingCapabilities* recordingCapabilities() const;

    const Vtl15CpsGeneral* general() const { return m_general; }

    // Period 1 to 4 when the model supports the number. An unsupported number gives a shared
    // placeholder whose start and stop are set to now; changes to it never reach the document.
    // A supported number outside 1 to 4 logs "Value not handled in switch:" and gives period 1.
    const Vtl15CpsSinglePeriod& period(int number) const;
    Vtl15CpsSinglePeriod& period(int number);

    // Seconds the analyzer's clock differs by, set by the drivers and subtracted by the settings
    // adapters when they convert period date-times; process-wide and safe from any thread.
    static int periodTimeOffset();
    static void setPeriodTimeOffset(int seconds);

private:
    bool isSupported(int number) const;
    int indexOf(int number) const;

    const Vtl15CpsGeneral* m_general = nullptr;
    const Vtl15IpsRecordingCapabilities* m_recordingCapabilities = nullptr;
    std::array<Vtl15CpsSinglePeriod, kPeriodCount> m_periods;
};

} // namespace Vtl15
