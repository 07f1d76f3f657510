#pragma once

#include "SimR35Analyzer.h"
#include "SimTelegramCounter.h"
#include "Vtl15CmtR35ProtocolConsts.h"
#include "Vtl15CtsR35ConnectionBegin.h"
#include "Vtl15IetR35Processor.h"
#include "Vtl15ItgR35.h"

#include <functional>

// The handlers' exchange played by the simulator's analyzer in this process: the request frame
// goes in, the answer frame comes back into the telegram, as the serial link does it. Logs in on
// construction. A hook may spoil an answer before the session sees it.
class SimulatedR35Processor final : public Vtl15::Vtl15IetR35Processor
{
public:
    static constexpr quint16 kPin = 123;
    static constexpr int kLink = 1;

    // An OQT-R35.
    SimulatedR35Processor()
        : SimulatedR35Processor(identity())
    {
    }
    // played: who the simulated analyzer is.
    explicit SimulatedR35Processor(const Vtl::SimR35Identity& played)
        : analyzer(played, nullptr, &counter)
    {
        Vtl15::Vtl15CtsR35ConnectionBegin login;
        login.setRecord(Vtl15::Vtl15CmsR35Pin(kPin));
        process(&login);
    }

    Vtl15::Status process(Vtl15::Vtl15ItgR35* telegram) override
    {
        ++exchanges;
        const Vtl::SimReply reply = analyzer.handle(kLink, telegram->request());
        const Vtl15::Status parsed = telegram->setAnswer(reply.frame);
        if (parsed != Vtl15::Status_Ok)
            return parsed;
        if (spoil)
            spoil(*telegram);
        return telegram->errorCode() == Vtl15::Vtl15CmtR35ProtocolConsts::TelegramErrorCode_Ok
            ? Vtl15::Status_Ok
            : Vtl15::Status_OperationError;
    }

    static Vtl::SimR35Identity identity(const QString& model = QStringLiteral("OQT-R35"),
                                        const QString& firmware = QStringLiteral("1.30"))
    {
        Vtl::SimR35Identity id;
        id.model = model;
        id.firmwareVersion = firmware;
        id.pin = kPin;
        return id;
    }

    Vtl::SimTelegramCounter counter;
    Vtl::SimR35Analyzer analyzer;
    std::function<void(Vtl15::Vtl15ItgR35&)> spoil;
    int exchanges = 0;
};
