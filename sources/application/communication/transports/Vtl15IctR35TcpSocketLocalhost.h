#pragma once

#include "Vtl15IctR35TcpSocket.h"

#include "Vtl15ItoSimulatorTelegramChecker.h"

#include <memory>

namespace Vtl15 {

// The R35 TCP link to the analyzer simulator on this computer: telegrams the simulator is spared
// (its telegram checker says which) are acknowledged here with Status_Ok and never sent; in a
// transport container only the others go out, and the spared ones stay in place, unanswered.
// A simulator on this computer needs no network medium, so its registered units are looked for
// whatever the GPRS and Wi-Fi settings say.
class Vtl15IctR35TcpSocketLocalhost : public Vtl15IctR35TcpSocket
{
    Q_OBJECT

public:
    explicit Vtl15IctR35TcpSocketLocalhost(const QString& moduleName, QObject* parent = nullptr);
    ~Vtl15IctR35TcpSocketLocalhost() override;

    Status processTelegram(Vtl15Itg* telegram, bool retry) override;

    // Takes the checker; a checker held before is deleted. Without one every telegram is sent.
    void setTelegramChecker(std::unique_ptr<Vtl15ItoSimulatorTelegramChecker> checker);
    // The status of the last exchange that went over the socket; -1 before any.
    int lastStatus() const { return m_lastStatus; }

protected:
    bool isMediumScanned(Vtl15Imd::Medium medium) const override;

private:
    bool isSkipped(const Vtl15ItgR35& telegram) const;

    std::unique_ptr<Vtl15ItoSimulatorTelegramChecker> m_checker;
    int m_lastStatus = -1;
};

} // namespace Vtl15
