#pragma once

#include "Vtl15IctXr9SerialWireless.h"

#include "Vtl15CtsR35AnalyzerInfo.h"

namespace Vtl15 {

// The R35-family link through the XR-9 radio receiver: the receiver's radio link with the R35
// login ("connection begin", then the analyzer status), logout and identity ("analyzer info",
// also the link check). The per-model radio links of the family derive from it unchanged.
class Vtl15IctR35SerialWireless : public Vtl15IctXr9SerialWireless
{
    Q_OBJECT

public:
    // moduleName: the model's key, given to the descriptors and used to find its validator. The
    // receiver's port and pauses come from factory and sleeper (the driver's defaults when
    // empty).
    explicit Vtl15IctR35SerialWireless(
        const QString& moduleName, Vtl15CdmXr9::PortFactory factory = Vtl15CdmXr9::PortFactory(),
        Vtl15CdmXr9::Sleeper sleeper = Vtl15CdmXr9::Sleeper(), QObject* parent = nullptr);
    ~Vtl15IctR35SerialWireless() override;

protected:
    Status openPrivatePost(const QVariant& access) override;
    bool fetchDescriptor(Vtl15ImdSerialWireless& descriptor, const QString& location) override;

    bool isFamilyTelegram(Vtl15Itg* telegram) const override;
    QString familyName() const override;
    void sendLogout() override;
    Status askIdentity() override;
    Vtl15ImdSerialWireless makeDescriptor(const QString& name, const QString& serial,
                                          const QString& board, const QString& firmware,
                                          const QString& location) const override;
    // An answer's length comes from its own header: the telegram's size is that of the last
    // header it parsed, an earlier answer's after a repeat, so until this answer's 4 header
    // bytes came no more than an empty frame is read.
    int firstAnswerBytes(const Vtl15Itg& telegram) const override;
    int remainingAnswerBytes(const Vtl15Itg& telegram, const QByteArray& buffered) const override;

private:
    Vtl15CtsR35AnalyzerInfo m_info;
};

} // namespace Vtl15
