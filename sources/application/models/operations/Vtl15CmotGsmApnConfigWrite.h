#pragma once

#include "Vtl15ImotGsmApnConfig.h"

namespace Vtl15 {

// Writes the analyzer's GSM access point and, in a telegram of its own, the APN password. An
// argument the driver refuses (a port it cannot serve) leaves the analyzer connected: it never
// reached the analyzer. The password is a secret: equality and the debug text leave it out.
class Vtl15CmotGsmApnConfigWrite final : public Vtl15ImotGsmApnConfig
{
public:
    Vtl15CmotGsmApnConfigWrite() = default;

    Vtl15Imo* clone() const override { return new Vtl15CmotGsmApnConfigWrite(*this); }
    Operation type() const override { return Operation_GsmApnConfigWrite; }

    QString password() const { return m_password; }
    void setPassword(const QString& password) { m_password = password; }

    QString toString() const override;

private:
    QString m_password;
};

} // namespace Vtl15
