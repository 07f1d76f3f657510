#pragma once

#include "Vtl15CmgAnalyzerUnit.h"
#include "Vtl15IagSingleton.h"
#include "Vtl15IsxgRegisteredDevices.h"
#include "Vtl15Status.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QReadWriteLock>
#include <QtCore/QString>

namespace Vtl15 {

// The analyzers the user registered, kept in "analyzers.sdb" of the user folder. Two units are
// the same analyzer when their module identifiers and serial numbers are equal.
//
// Changes happen on the GUI thread; the transports' scanning threads read the list (contains,
// device, searchedSerial) at the same time, so every access takes the list's lock. The access
// codes stay in the file as earlier versions and peers expect them, and never reach the log.
class Vtl15CagRegisteredDevices : public QObject,
                                  public Vtl15IsxgRegisteredDevices,
                                  public Vtl15IagSingleton<Vtl15CagRegisteredDevices>
{
    Q_OBJECT

public:
    // The connection filter of every scan: the serial number of the one analyzer the connect
    // dialog is connecting to, empty while none (scanConnectionFilter).
    static QString connectionFilter();
    static void setConnectionFilter(const QString& serialNumber);

    Vtl15CagRegisteredDevices();
    ~Vtl15CagRegisteredDevices() override = default;

    int count() const override;
    // A copy; a default unit outside the list.
    Vtl15CmgAnalyzerUnit device(int index) const override;
    void setDevice(int index, const Vtl15CmgAnalyzerUnit& unit);
    void removeAt(int index);
    // Inserts a default unit (a table row); neither marks the list modified nor signals.
    void insertEmpty(int index);
    void clear() override;
    // Status_AlreadyExists (nothing changed) for a registered identity.
    Status add(const Vtl15CmgAnalyzerUnit& unit) override;
    Status add(const Vtl15Imd& descriptor);
    bool contains(const Vtl15Imd& descriptor) const;
    bool containsModule(const QString& moduleId) const;
    int indexOf(const QString& moduleId, const QString& serial) const;
    // Status_NotFound when the analyzer is not registered.
    Status remove(const Vtl15Imd& descriptor);
    Status setAutomaticPin(const Vtl15Imd& descriptor, const QVariant& code);
    Status clearAutomaticPin(const Vtl15Imd& descriptor);
    // The stored code when the unit has autopin and a non-empty code; else an invalid QVariant.
    QVariant automaticPin(const Vtl15Imd& descriptor) const;
    QString notes(const Vtl15Imd& descriptor) const;

    // A calibration that is unknown or past its due date; never for a simulator or outside the
    // list. The periods are those of the program configuration.
    bool isCalibrationExpired(int index) const;
    // The reminder before the due date has begun; never for an unknown date, a simulator or
    // outside the list.
    bool isCalibrationReminderDue(int index) const;

    bool isModified() const;
    // Setting true signals a change.
    void setModified(bool modified);
    QString searchedSerial() const;
    void setSearchedSerial(const QString& serial);

    // Reads registeredAnalyzersFile(); the read status. A missing file keeps the list. A file
    // that is there but reads as no list at all (cut short, empty, foreign, or refused by the
    // system) keeps the list too, and is first kept aside beside itself (keepUnreadableUserFile)
    // so that no save can reach it: a warning names both, and the file waits among the
    // unreadable files (takeUnreadableFiles) for the user to be told, unless these very bytes
    // were kept before. While the shared user files are read-only nothing is kept aside. Clears
    // the modified mark when the file was read.
    Status load();
    // Writes the list to writableRegisteredAnalyzersFile(); the write status. A failed write keeps
    // the old file and the modified mark. While the shared user files are read-only
    // (setSharedUserFilesReadOnly), or while that file is an unreadable one that could not be
    // kept aside, nothing is written: Status_AccessDenied.
    Status save();
    // The same, but a file that already reads as this very list is left as it is (Status_Ok),
    // byte for byte: the start saves the list every time, and a rewrite waits for the disk.
    Status saveChanges();
    // The same with another file (tests and exports).
    Status loadFrom(const QString& path);
    Status saveTo(const QString& path);

    // The unit's model is an installed simulator module.
    static bool isSimulatorUnit(const Vtl15CmgAnalyzerUnit& unit);

signals:
    void signalChanged();

private:
    void changed();
    int indexOfLocked(const QString& moduleId, const QString& serial) const;

    // Keeps an existing file that did not read aside; the load's status.
    Status keepUnreadableAside(const QString& path, Status readStatus);

    mutable QReadWriteLock m_lock;
    QList<Vtl15CmgAnalyzerUnit> m_units;
    bool m_modified = false;
    QString m_searchedSerial;
};

} // namespace Vtl15
