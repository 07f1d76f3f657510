#pragma once

#include "Vtl15Ico.h"

namespace Vtl15 {

class Vtl15IetR35Processor;
class Vtl15Ict;

// The handler of the R35 family's other analyzer operations: the SMS alarm list and the display
// language (reads, and writes as read-modify-write), the SIM card's PIN and PUK, the GSM APN
// configuration (the analyzer's port is fixed) and the switch to mass-storage mode, which ends
// the link. Runs on the transfer commander's thread; PINs, PUKs and passwords never reach the
// log.
//
// The GSM status (which goes into the settings presenter's document) is not in its set yet.
class Vtl15CcoR35 : public Vtl15Ico
{
    Q_OBJECT

public:
    // transport: the link closed after the switch to mass storage, not owned (may be null);
    // processor: the exchange, not owned, null for the standard one.
    explicit Vtl15CcoR35(Vtl15Ict* transport, Vtl15IetR35Processor* processor = nullptr,
                         QObject* parent = nullptr);
    ~Vtl15CcoR35() override;

    QSet<Vtl15Imo::Operation> supportedOperations() const override;
    // Another kind: "invalid operation:" and Status_ArgumentInvalid.
    Status process(Vtl15Imo& operation) override;

    virtual Status processSmsAlarmRead(Vtl15Imo& operation);
    virtual Status processSmsAlarmWrite(Vtl15Imo& operation);
    virtual Status processAnalyzerLanguageRead(Vtl15Imo& operation);
    virtual Status processAnalyzerLanguageWrite(Vtl15Imo& operation);
    virtual Status processSimCardPinChange(Vtl15Imo& operation);
    virtual Status processSimCardPinEnter(Vtl15Imo& operation);
    virtual Status processSimCardUnlock(Vtl15Imo& operation);
    virtual Status processGsmApnConfigRead(Vtl15Imo& operation);
    // The modem's status into the edited settings document (source 0) of the program's
    // documents; Status_NoResources while none are installed.
    virtual Status processGsmStatusRead(Vtl15Imo& operation);
    virtual Status processGsmApnConfigWrite(Vtl15Imo& operation);
    virtual Status processMassStorageEnter(Vtl15Imo& operation);

    // The analyzer's GSM port; an APN write with another is refused.
    static constexpr quint16 kGsmPort = 4001;

protected:
    // The exchange the handler sends through.
    Vtl15IetR35Processor* processor() const { return m_processor; }

private:
    Vtl15Ict* m_transport = nullptr;
    Vtl15IetR35Processor* m_processor = nullptr;
};

} // namespace Vtl15
