#pragma once

#include "Vtl15Ico.h"

namespace Vtl15 {

class Vtl15IetR26Processor;
class Vtl15Ict;

// The serial-port settings of an R26kx analyzer: reads them ("OU") and changes them ("ZU"); after
// a change the computer's side of an RS-232 link follows, so the session goes on. Runs on the
// transfer commander's thread.
class Vtl15CcoR26kx : public Vtl15Ico
{
    Q_OBJECT

public:
    // How long the analyzer takes to switch its line after it answered "ZU".
    static constexpr int kLineSwitchDelayMs = 50;

    // transport: the R26kx link (not owned; null or another medium leaves the line as it is).
    // processor: not owned; null takes the standard one.
    explicit Vtl15CcoR26kx(Vtl15Ict* transport, Vtl15IetR26Processor* processor = nullptr,
                           QObject* parent = nullptr);
    ~Vtl15CcoR26kx() override;

    QSet<Vtl15Imo::Operation> supportedOperations() const override;
    // Kinds 37 and 38; another kind logs "invalid operation:" and gives Status_ArgumentInvalid.
    Status process(Vtl15Imo& operation) override;

    // The operation takes the analyzer's settings only when it answered them; a status answer
    // is a failure (Status_OperationError) and leaves the operation as it was.
    Status portSettingsGet(Vtl15Imo& operation);
    Status portSettingsSet(Vtl15Imo& operation);

private:
    Vtl15Ict* m_transport = nullptr;
    Vtl15IetR26Processor* m_processor = nullptr;
};

} // namespace Vtl15
