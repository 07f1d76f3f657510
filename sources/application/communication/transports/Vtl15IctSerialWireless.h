#pragma once

#include "FoundAnalyzers.h"
#include "Vtl15Ict.h"

#include "Vtl15CmgMap.h"
#include "Vtl15ImdSerialWireless.h"
#include "Vtl15Status.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QMutex>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

namespace Vtl15 {

// Base of the transports of both protocol families that reach an analyzer through the XR-9 radio
// receiver. A radio link cannot identify an analyzer before connecting to it, so a scan lists the
// serial numbers the receiver hears that are registered in the program's list of analyzers, with
// descriptors made up from the serial number by the family class. Opening runs in three stages
// (the receiver connects, the analyzer session, the identity) whose progress is weighted into one
// establishment figure.
//
// Threads: scans run on the device store's thread, open, close and exchanges on the transfer
// commander's; the found list is guarded by its own mutex, the connected descriptor is written
// only by open and close.
class Vtl15IctSerialWireless : public Vtl15Ict
{
    Q_OBJECT

public:
    enum Stage : int {
        Stage_Receiver = 0,
        Stage_Session = 1,
        Stage_Identity = 2
    };

    // Stage weights of an open: 0.9, 0.075, 0.025.
    static const Vtl15CmgMap<int, float>& stageWeights();

    explicit Vtl15IctSerialWireless(const QString& name, QObject* parent = nullptr);
    ~Vtl15IctSerialWireless() override;

    // A link is open and usable; a lost link is closed first (the session end is still tried,
    // with one disconnect attempt).
    bool closeIfLost() override;
    // The found list holds a valid descriptor of the same analyzer (module, medium and serial).
    bool accepts(const Vtl15Imd& descriptor) const override;

    // The analyzer of the open link; invalid while none is open.
    Vtl15ImdSerialWireless current() const;
    // Copies of the analyzers of the last scan, in the receiver's order.
    QList<Vtl15ImdSerialWireless> foundDevices() const;

signals:
    void signalEstablishmentProgress(int iStage, float fStageProgress);

public slots:
    // Keeps the stage's latest value and emits the weighted total of all stages.
    void slotEstablishmentProgress(int iStage, float fStageProgress);

protected:
    std::vector<std::unique_ptr<Vtl15Imd>> deviceList() override;
    Status openDevice(Vtl15Imd& descriptor, const QVariant& options) override;
    Status closeDevice(bool abort) override;

    // The receiver's location and the serial numbers it hears; Status_NotFound when no receiver
    // is attached.
    virtual Status createDeviceList(QString& location, QStringList& serials) = 0;
    // The descriptor of the analyzer with that serial number, without contacting it.
    virtual Status createFakeDescriptor(Vtl15ImdSerialWireless& descriptor, const QString& serial,
                                        const QString& location) = 0;
    // Opens the receiver and connects it to the analyzer (stage 0).
    virtual Status openPrivate(const QString& location, const QString& serial,
                               const QVariant& access, bool wait) = 0;
    // Opens the analyzer session with the access code (stage 1).
    virtual Status openPrivatePost(const QVariant& access) = 0;
    // Ends the session unless lost, drops the radio link (patient: up to 4 attempts while the
    // receiver times out, else 1) and closes the receiver.
    virtual Status closePrivate(bool lost, bool patient) = 0;
    // Non-zero when the open link no longer answers.
    virtual Status checkConnectionState() = 0;
    // Reads the analyzer's identity into descriptor; false when it did not answer or is not of
    // this model.
    virtual bool fetchDescriptor(Vtl15ImdSerialWireless& descriptor, const QString& location) = 0;

private:
    Status openSession(const Vtl15ImdSerialWireless& stored, const QVariant& access, bool& lost,
                       Vtl15ImdSerialWireless& fresh);
    bool findDevice(const Vtl15Imd& descriptor, Vtl15ImdSerialWireless& found) const;
    bool isRegistered(const Vtl15Imd& descriptor) const;

    Vtl15ImdSerialWireless m_current;
    FoundAnalyzers<Vtl15ImdSerialWireless> m_devices;
    QMutex m_progressLock;
    QMap<int, float> m_stageProgress;
};

} // namespace Vtl15
