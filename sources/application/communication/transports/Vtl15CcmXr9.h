#pragma once

#include "Vtl15CdmXr9.h"

#include <QtCore/QObject>
#include <QtCore/QStringList>

namespace Vtl15 {

// The XR-9 receiver as the radio transports of both families use it: owns one driver, forwards
// to it and relays its overall connection progress. A failure comes back as a status for the
// operation's caller to tell, once; here it is debug output. Every analyzer read, write and wait
// first puts the receiver into its transfer state. Same thread rules as the driver; the
// termination flag may be set from another thread.
class Vtl15CcmXr9 : public QObject
{
    Q_OBJECT

public:
    explicit Vtl15CcmXr9(Vtl15CdmXr9::PortFactory factory = Vtl15CdmXr9::PortFactory(),
                         Vtl15CdmXr9::Sleeper sleeper = Vtl15CdmXr9::Sleeper());
    // Drops the radio link and closes the port when it is open.
    ~Vtl15CcmXr9() override;

    // The driver's status; a failure is told by the caller (debug output here).
    Status open(const QString& portName);
    Status close();
    bool isOpen() const { return m_driver.isOpen(); }
    QString portName() const { return m_driver.portName(); }
    const Vtl15CmsXr9Connection& connection() const { return m_driver.connection(); }
    // Status_NotFound and the list left alone when no receiver answers.
    Status dongleList(QStringList& ports);
    Status listDevices(Vtl15CmsXr9DeviceList& list);
    Status connect(const Vtl15CmsXr9Connection& connection);
    Status disconnect();
    Status isConnected(bool& connected);
    Status read(QByteArray& bytes);
    Status write(const QByteArray& bytes);
    bool waitForReadyRead(int milliseconds);

    void setTerminated(bool terminated) { m_driver.setTerminated(terminated); }
    bool isTerminated() const { return m_driver.isTerminated(); }

signals:
    void signalEstablishmentProgress(float fProgress);

private:
    Status enterTransferState();

    Vtl15CdmXr9 m_driver;
};

} // namespace Vtl15
