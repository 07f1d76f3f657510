#pragma once

#include "Vtl15IctSerialWireless.h"

#include "Vtl15CcmXr9.h"

#include <QtCore/QMutex>

namespace Vtl15 {

// The radio links of both protocol families through the XR-9 receiver, up to the analyzer's
// own telegrams: lists the analyzers the receiver hears, connects the receiver to one analyzer
// by serial number and PIN, exchanges frames through it with the repeats per error kind, and,
// when the radio link drops during an exchange, reconnects (close, connect, log in again) at
// most twice. The family class logs in, logs out and reads the identity with its own telegrams.
// A failed exchange is the operation's caller's to tell, once: the link warns only of its
// repeats and reconnections, the failure itself is debug output.
//
// Threads: processTelegram only tries the transport mutex, so a second caller gets Status_Busy
// at once; the open, close and link-check paths do not take it. Every wait blocks the calling
// thread (the transfer commander's or the device store's).
class Vtl15IctXr9SerialWireless : public Vtl15IctSerialWireless
{
    Q_OBJECT

public:
    // Repeats per error kind of one telegram; reconnections per telegram after a dropped link.
    static constexpr int kRepeatsPerError = 10;
    static constexpr int kMaximumReconnections = 2;
    // Data waits of one exchange with and without repeats, and each wait.
    static constexpr int kWaitsWithRepeats = 10;
    static constexpr int kWaitsWithoutRepeats = 1;
    static constexpr int kDataWaitMs = 100;
    // The expected length of an answer whose size is not known yet.
    static constexpr int kUnknownAnswerBytes = 65535;
    // Disconnect attempts while the receiver times out, patient and not.
    static constexpr int kPatientDisconnects = 4;

    // moduleName: the model's key, given to the descriptors and used to find its validator. The
    // receiver's port and pauses come from factory and sleeper (the driver's defaults when
    // empty).
    Vtl15IctXr9SerialWireless(const QString& moduleName, Vtl15CdmXr9::PortFactory factory,
                              Vtl15CdmXr9::Sleeper sleeper, QObject* parent);
    ~Vtl15IctXr9SerialWireless() override;

    // Stores the flag in the receiver and in the transport, only while a guarded operation runs.
    bool setTerminated(bool terminated) override;
    // A telegram of the family over the radio link: Status_ArgumentInvalid for another family,
    // Status_Busy while another exchange runs, else the result of the exchange with its repeats
    // and reconnections.
    Status processTelegram(Vtl15Itg* telegram, bool retry) override;

    // The connections made by the last open or reconnection (1 after a successful connect).
    int connectionAttempts() const { return m_attempts; }
    Vtl15CcmXr9& receiver() { return m_receiver; }

public slots:
    // Stage 0 progress from the receiver's own progress of the connection attempt.
    void slotEstablishmentDongleProgress(float fStageProgress);

protected:
    Status createDeviceList(QString& location, QStringList& serials) override;
    Status createFakeDescriptor(Vtl15ImdSerialWireless& descriptor, const QString& serial,
                                const QString& location) override;
    Status openPrivate(const QString& location, const QString& serial, const QVariant& access,
                       bool wait) override;
    Status closePrivate(bool lost, bool patient) override;
    Status checkConnectionState() override;

    virtual Status writeData(const QByteArray& bytes);
    virtual Status readData(QByteArray& bytes);
    // True when answer bytes are waiting, after a wait of at most milliseconds for them.
    virtual bool waitForAnswerBytes(int milliseconds);
    // Closes and opens the radio link again to the analyzer of the last connection.
    virtual Status reconnect();

    // The family's telegram check and the name its refusal is logged with ("oqtR35").
    virtual bool isFamilyTelegram(Vtl15Itg* telegram) const = 0;
    virtual QString familyName() const = 0;
    // Ends the analyzer session ("logout"); the result is not looked at.
    virtual void sendLogout() = 0;
    // Asks the analyzer for its identity, the link check of an open link.
    virtual Status askIdentity() = 0;
    // The family's radio descriptor made from the given texts.
    virtual Vtl15ImdSerialWireless makeDescriptor(const QString& name, const QString& serial,
                                                  const QString& board, const QString& firmware,
                                                  const QString& location) const = 0;
    // The most bytes the first read of an exchange asks for. The default: the telegram's answer
    // size, kUnknownAnswerBytes when it has none.
    virtual int firstAnswerBytes(const Vtl15Itg& telegram) const;
    // The bytes still to come after a partial answer (Status_SizeInvalid with the answer's
    // buffered bytes); not positive ends the exchange with Status_SizeInvalid. The default: the
    // telegram's answer size less the buffered bytes.
    virtual int remainingAnswerBytes(const Vtl15Itg& telegram, const QByteArray& buffered) const;

    // The exchange with its repeats and, when allowed, the reconnections; no mutex.
    Status repeatProcedure(Vtl15Itg& telegram, bool repeat, bool reconnectAllowed);

private:
    Status connectReceiver(const QString& location, const Vtl15CmsXr9Connection& connection);
    Status exchange(Vtl15Itg& telegram, bool repeat);
    void dropReceiver();

    Vtl15CcmXr9 m_receiver;
    QMutex m_mutex;
    int m_attempts = 0;
};

} // namespace Vtl15
