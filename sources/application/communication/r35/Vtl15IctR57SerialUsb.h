#pragma once

#include "Vtl15IctR35SerialUsb.h"

#include <memory>

namespace Vtl15 {

class Vtl15CtsR35AnalyzerStatus;

// The USB serial link of the R57 line: the R35-family link without parity, whose analyzer
// state comes from the line's own status answer (the R57 layout here; the HQZ-R57 link names
// its own). The meters built on the R57 give the port a parity of their own in setupParity.
class Vtl15IctR57SerialUsb : public Vtl15IctR35SerialUsb
{
    Q_OBJECT

public:
    // moduleName: the model's key; family: the row of the USB identity table of its ports.
    Vtl15IctR57SerialUsb(const QString& moduleName, const QString& family,
                         QObject* parent = nullptr);
    ~Vtl15IctR57SerialUsb() override;

    // The state in the line's status answer; 8 (error) when the exchange or the answer fails.
    int analyzerState() override;

protected:
    // 921600 baud, 8 data bits, one stop bit, no flow control, then setupParity.
    void applySettings(QSerialPort& port) override;
    // No parity.
    virtual void setupParity(QSerialPort& port);
    // The status telegram whose answer layout the analyzer speaks.
    virtual std::unique_ptr<Vtl15CtsR35AnalyzerStatus> createStatusTelegram() const;
};

} // namespace Vtl15
