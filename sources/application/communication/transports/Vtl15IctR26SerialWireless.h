#pragma once

#include "Vtl15IctXr9SerialWireless.h"

#include "Vtl15CtcR26VersionGet.h"

namespace Vtl15 {

// The R26-family link through the XR-9 radio receiver: the receiver's radio link with the R26
// login ("ZA" with the PIN, then "OS"), logout ("ZL") and identity ("OV", also the link check).
// An answer's operation status 33 is a successful exchange here, the caller's to see. A
// directory listing whose answer comes in pieces keeps being read until it is whole.
class Vtl15IctR26SerialWireless : public Vtl15IctXr9SerialWireless
{
    Q_OBJECT

public:
    // moduleName: the model's key, given to the descriptors and used to find its validator. The
    // receiver's port and pauses come from factory and sleeper (the driver's defaults when
    // empty).
    explicit Vtl15IctR26SerialWireless(
        const QString& moduleName, Vtl15CdmXr9::PortFactory factory = Vtl15CdmXr9::PortFactory(),
        Vtl15CdmXr9::Sleeper sleeper = Vtl15CdmXr9::Sleeper(), QObject* parent = nullptr);
    ~Vtl15IctR26SerialWireless() override;

protected:
    // Status_ArgumentInvalid for a PIN that is no number up to 999 (nothing sent), else the
    // login's result; a refused login ends the radio link, a refusing state ends the session.
    Status openPrivatePost(const QVariant& access) override;
    bool fetchDescriptor(Vtl15ImdSerialWireless& descriptor, const QString& location) override;

    bool isFamilyTelegram(Vtl15Itg* telegram) const override;
    QString familyName() const override;
    void sendLogout() override;
    Status askIdentity() override;
    Vtl15ImdSerialWireless makeDescriptor(const QString& name, const QString& serial,
                                          const QString& board, const QString& firmware,
                                          const QString& location) const override;
    // A listing announces its length in its first bytes: until they came it is read on with
    // the size of an unknown answer, then with the rest of the length it announced.
    int remainingAnswerBytes(const Vtl15Itg& telegram, const QByteArray& buffered) const override;

private:
    Vtl15CtcR26VersionGet m_version;
};

} // namespace Vtl15
