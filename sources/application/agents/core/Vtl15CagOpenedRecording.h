#pragma once

#include "Vtl15ImaOpenedRecording.h"

namespace Vtl15 {

class Vtl15CagPresenterSettings;

// The recording opened for analysis as the exported tables ask for it, read from the settings
// presenter's recording document (which the analysis window fills from the opened archive): the
// nominal voltage and voltage transducer of its current measurement point, and the aggregation
// choices of its first point. GUI thread.
class Vtl15CagOpenedRecording final : public Vtl15ImaOpenedRecording
{
public:
    // settings: not owned; null takes the presenter's instance at each question.
    explicit Vtl15CagOpenedRecording(Vtl15CagPresenterSettings* settings = nullptr);

    double nominalVoltage() const override;
    bool voltageTransducerInUse() const override;
    double transducerPrimary() const override;
    double transducerSecondary() const override;
    bool recordsAggregation(quint8 quantityCode) const override;

    // The one instance over the presenter's recording document, installed as the opened
    // recording while an analysis is open; installing it again changes nothing.
    static void install();
    // Takes the one instance back out; another installed object stays.
    static void uninstall();

private:
    static Vtl15CagOpenedRecording& shared();
    Vtl15CagPresenterSettings* settings() const;

    Vtl15CagPresenterSettings* m_settings = nullptr;
};

} // namespace Vtl15
