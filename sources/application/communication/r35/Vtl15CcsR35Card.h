#pragma once

#include "Vtl15Ics.h"

namespace Vtl15 {

// The session of an R35-family card read as a drive: the settings controller of the card link.
// It claims the two settings reads only; reading the settings image and point configurations
// from the card's files is not done here yet, so both answer Status_NotSupported, and every other
// session operation (the card takes no telegrams) Status_NotSupported as well.
class Vtl15CcsR35Card : public Vtl15Ics
{
    Q_OBJECT

public:
    explicit Vtl15CcsR35Card(const QString& moduleName, QObject* parent = nullptr);
    ~Vtl15CcsR35Card() override = default;

    // Settings read and remote settings read.
    QSet<Vtl15Imo::Operation> supportedOperations() const override;

    Status settingsRead(Vtl15Imo& operation) override;
    Status settingsReadRemote(Vtl15Imo& operation) override;
    Status settingsWrite(Vtl15Imo& operation) override;
    Status settingsWriteSelected(Vtl15Imo& operation) override;
    Status dateTimeGet(Vtl15Imo& operation) override;
    Status dateTimeSet(Vtl15Imo& operation) override;
    Status analyzerControl(Vtl15Imo& operation) override;
    Status clampsOrientationGet(Vtl15Imo& operation) override;
    Status clampsOrientationSet(Vtl15Imo& operation) override;
    Status analyzerCodeWrite(Vtl15Imo& operation) override;
    Status keyboardCodeWrite(Vtl15Imo& operation) override;
    Status analyzerSettingsRead(Vtl15Imo& operation) override;
    Status analyzerSettingsWrite(Vtl15Imo& operation) override;
    Status automaticAccessoriesGet(Vtl15Imo& operation) override;

    // The same defaults as the model's connected session (defaultSettingsResource).
    void loadDefaultSettings() override;

private:
    static Status notOnCard(Vtl15Imo& operation);
};

} // namespace Vtl15
