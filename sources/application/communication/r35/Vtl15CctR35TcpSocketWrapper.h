#pragma once

#include "Vtl15Ict.h"

#include "Vtl15CmtcR35CapabilitiesTcpSocket.h"
#include "Vtl15IctSocket.h"

#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QPointer>

#include <memory>
#include <utility>
#include <vector>

namespace Vtl15 {

// The R35 model's TCP link: holds one TCP transport per firmware version from which it serves
// analyzers ("0.00" the plain link, "1.02" the batch link) and passes every call to the one that
// fits: a scan goes through the newest, an open through the newest whose version is not above the
// analyzer's firmware (versions compare as numbers). Its signals carry the wrapper as their
// source, so that the device store sees one transport.
//
// Threads: the current transport is chosen on the store's scan thread and on the commander's
// thread, so it is kept under a lock; the inner transports live as long as the wrapper.
class Vtl15CctR35TcpSocketWrapper : public Vtl15Ict
{
    Q_OBJECT

public:
    explicit Vtl15CctR35TcpSocketWrapper(const QString& moduleName, QObject* parent = nullptr);
    ~Vtl15CctR35TcpSocketWrapper() override;

    // Adds a transport for analyzers from firmware version on; one already there for the version
    // is replaced (and deleted). An empty version or a null transport adds nothing.
    void addTransfer(const QString& version, std::unique_ptr<Vtl15IctSocket> transport);
    // The transport installed for exactly that version; null when none.
    Vtl15IctSocket* transfer(const QString& version) const;
    // The transport chosen by the last scan or open; null before either.
    Vtl15IctSocket* currentTransfer() const;

    const Vtl15ImtcCapabilities* capabilities() const override;
    void requestTerminate() override;
    bool closeIfLost() override;
    Status processTelegram(Vtl15Itg* telegram, bool retry) override;
    bool accepts(const Vtl15Imd& descriptor) const override;
    Vtl15IctTaskSpooler* taskSpooler() const override;
    Vtl15Icp* uploadHandler() const override;

protected:
    std::vector<std::unique_ptr<Vtl15Imd>> deviceList() override;
    Status openDevice(Vtl15Imd& descriptor, const QVariant& options) override;
    Status closeDevice(bool abort) override;

private:
    Vtl15IctSocket* newest() const;
    Vtl15IctSocket* forFirmware(const QString& firmware) const;
    void setCurrent(Vtl15IctSocket* transport);

    // Ascending by version.
    std::vector<std::pair<QString, std::unique_ptr<Vtl15IctSocket>>> m_transfers;
    mutable QMutex m_currentLock;
    QPointer<Vtl15IctSocket> m_current;
    QList<Vtl15ImdSocket> m_found;
    Vtl15CmtcR35CapabilitiesTcpSocket m_defaultCapabilities;
};

} // namespace Vtl15
