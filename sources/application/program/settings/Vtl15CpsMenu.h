#pragma once

namespace Vtl15 {

class Vtl15CpsGeneral;
class Vtl15IpsRecordingCapabilities;

// Which of the six recording-settings pages of a measurement point are enabled.
class Vtl15CpsMenu
{
public:
    // general is the point's general section (not owned, may be null: every page disabled).
    explicit Vtl15CpsMenu(const Vtl15CpsGeneral* general)
        : m_general(general)
    {
    }
    virtual ~Vtl15CpsMenu() = default;

    // The model's recording capabilities (not owned; null: no page is permitted while recording to a norm).
    void setRecordingCapabilities(const Vtl15IpsRecordingCapabilities* recordingCapabilities)
    {
        m_recordingCapabilities = recordingCapabilities;
    }
    // The capabilities given, else those of the general section's analyzer.
    const Vtl15IpsRecordingCapabilities* recordingCapabilities() const;

    // Page 0 to 5; any other item logs "invalid item" and answers false.
    bool isItemEnabled(int item) const;

private:
    bool isPermittedWithNorm(int item) const;

    const Vtl15CpsGeneral* m_general = nullptr;
    const Vtl15IpsRecordingCapabilities* m_recordingCapabilities = nullptr;
};

} // namespace Vtl15
