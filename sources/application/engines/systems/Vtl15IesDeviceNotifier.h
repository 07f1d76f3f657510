#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

namespace Vtl15 {

// Base of the system's device-change notifier: announces that a drive or a serial port came or
// went. Each platform derives its own implementation; listeners only see this signal.
class Vtl15IesDeviceNotifier : public QObject
{
    Q_OBJECT

public:
    // What happened to the device; the values are bits of a listener's action mask.
    enum Action : int {
        Action_Arrival = 1,
        Action_Removal = 2
    };
    Q_ENUM(Action)

    // Kind of device; the values are bits of a listener's type mask.
    enum Type : int {
        Type_Volume = 1, // name: the drive, a letter and a colon
        Type_Port = 2    // name: the port's name
    };
    Q_ENUM(Type)

    explicit Vtl15IesDeviceNotifier(QObject* pParent = nullptr);
    ~Vtl15IesDeviceNotifier() override;

    // Starts and stops the reports; false when the notifier cannot watch (its user then works
    // without notifications). Safe from any thread. A notifier that is fed from outside (a test
    // hook) has nothing to start: true.
    virtual bool enable() { return true; }
    virtual bool disable() { return true; }

signals:
    void signalDeviceChanged(Vtl15::Vtl15IesDeviceNotifier::Action eAction,
                             Vtl15::Vtl15IesDeviceNotifier::Type eType, const QString& rName);
};

} // namespace Vtl15
