#pragma once

#include "GsmStatus.h"
#include "Vtl15ItgR35.h"

// Base of the GSM status telegram (identifier 64, sent as 53): the record of the modem's network
// state.
class IGsmStatusTelegram : public Vtl15::Vtl15ItgR35
{
public:
    ~IGsmStatusTelegram() override;

    const GsmStatus& record() const { return m_record; }
    void setRecord(const GsmStatus& record) { m_record = record; }

protected:
    explicit IGsmStatusTelegram(Consts::TelegramOperation operation);

    GsmStatus m_record;
};
