#pragma once

#include "Vtl15Ics.h"

namespace Vtl15 {

class Vtl15IetR35Processor;
class Vtl15ItgR35;

// The session of an R35-family analyzer: the settings, clock, control, clamps, code and
// accessory operations. Runs on the transfer commander's thread; every exchange goes through the
// processor.
//
// It serves the recording control and the two codes; the operations that go through the
// model's settings converter (settings image, clock, clamps, flags, accessories) are not in its
// set yet, so the spooler answers them with Status_OperationInvalid.
class Vtl15CcsR35 : public Vtl15Ics
{
    Q_OBJECT

public:
    // processor: not owned; null takes the standard one.
    explicit Vtl15CcsR35(const QString& moduleName, Vtl15IetR35Processor* processor = nullptr,
                         QObject* parent = nullptr);
    ~Vtl15CcsR35() override;

    QSet<Vtl15Imo::Operation> supportedOperations() const override;

    Status settingsRead(Vtl15Imo& operation) override;
    Status settingsReadRemote(Vtl15Imo& operation) override;
    Status settingsWrite(Vtl15Imo& operation) override;
    Status settingsWriteSelected(Vtl15Imo& operation) override;
    Status dateTimeGet(Vtl15Imo& operation) override;
    Status dateTimeSet(Vtl15Imo& operation) override;
    // Start, stop or change of the active point; the analyzer's refusals become the statuses of
    // the control table (a full memory, a passed schedule, failed probe detection).
    Status analyzerControl(Vtl15Imo& operation) override;
    Status clampsOrientationGet(Vtl15Imo& operation) override;
    Status clampsOrientationSet(Vtl15Imo& operation) override;
    // The code text as a decimal 16-bit number; the text never reaches the log.
    Status analyzerCodeWrite(Vtl15Imo& operation) override;
    Status keyboardCodeWrite(Vtl15Imo& operation) override;
    Status analyzerSettingsRead(Vtl15Imo& operation) override;
    Status analyzerSettingsWrite(Vtl15Imo& operation) override;
    Status automaticAccessoriesGet(Vtl15Imo& operation) override;

    // The status of a control answer's error code.
    static Status controlStatus(int errorCode);

protected:
    // Status_NotConnected unless a unit with an access code is present.
    virtual bool isConnected() const;

private:
    Status notServed(const Vtl15Imo& operation);

    Vtl15IetR35Processor* m_processor = nullptr;
};

} // namespace Vtl15
