#pragma once

#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15Status.h"

#include <QtCore/QMetaType>
#include <QtCore/QSet>
#include <QtCore/QString>

#include <optional>

namespace Vtl15 {

// The polymorphic operation carried by a task: what is to be done, its arguments and results,
// the outcome status and the queue priority. Copied by cloning; one thread at a time.
class Vtl15Imo
{
public:
    enum Operation : qint32 {
        Operation_Undefined = 0,
        Operation_Connect = 1,
        Operation_Reconnect = 2,
        Operation_Disconnect = 3,
        Operation_Waveforms = 4,
        Operation_Timeplot = 5,
        Operation_Measurements = 6,
        Operation_Phasor = 7,
        Operation_Harmonics = 8,
        Operation_Interharmonics = 9,
        Operation_AnalyzerStatus = 10,
        Operation_SettingsRead = 11,
        Operation_SettingsReadRemote = 12,
        Operation_SettingsWrite = 13,
        Operation_SettingsWriteSelected = 14,
        Operation_DateTimeGet = 15,
        Operation_DateTimeSet = 16,
        Operation_AnalyzerSettingsRead = 17,
        Operation_AnalyzerSettingsWrite = 18,
        Operation_AnalyzerControl = 19,
        Operation_ClampsOrientationGet = 20,
        Operation_ClampsOrientationSet = 21,
        Operation_AnalyzerCodeWrite = 22,
        Operation_KeyboardCodeWrite = 23,
        Operation_AutomaticAccessoriesGet = 24,
        Operation_FileRead = 25,
        Operation_FileRemove = 26,
        Operation_DirectoryChange = 27,
        Operation_DirectoryList = 28,
        Operation_DiskFormat = 29,
        Operation_DiskSize = 30,
        Operation_LogUpdate = 31,
        Operation_PointSize = 32,
        Operation_PointDownload = 33,
        Operation_PointRemove = 34,
        Operation_LogImport = 35,
        Operation_LogRecover = 36,
        Operation_PortSettingsGet = 37,
        Operation_PortSettingsSet = 38,
        Operation_SMSAlarmRead = 39,
        Operation_SMSAlarmWrite = 40,
        Operation_AnalyzerLanguageRead = 41,
        Operation_AnalyzerLanguageWrite = 42,
        Operation_SimCardPinChange = 43,
        Operation_SimCardPinEnter = 44,
        Operation_SimCardUnlock = 45,
        Operation_GsmApnConfigRead = 46,
        Operation_GsmApnConfigWrite = 47,
        Operation_WiFiConfigRead = 48,
        Operation_WiFiConfigWrite = 49,
        Operation_MassStorageEnter = 50,
        Operation_MassStorageExit = 51,
        Operation_Batch = 52,
        Operation_ScreenDownload = 53,
        Operation_GsmStatusRead = 54
    };

    // Priorities the constructors leave (the master table below): live polls 0, the default 50,
    // file transfers and recording control 75, connect, reconnect and disconnect 100.
    static constexpr int kLivePriority = 0;
    static constexpr int kDefaultPriority = 50;
    static constexpr int kFilePriority = 75;
    static constexpr int kConnectionPriority = 100;

    // What isRemovable answers for a kind: never, always, or as the requester built the object.
    enum Removability : qint32 {
        Removability_No = 0,
        Removability_Yes = 1,
        Removability_AsBuilt = 2
    };

    // The fixed properties of one operation kind: one row of the master table.
    struct KindProperties
    {
        int priority = kDefaultPriority;
        Removability removability = Removability_No;
        // Failure statuses after which the analyzer stays connected.
        QSet<Status> tolerated;
        // Equality compares nothing but the kind (type-only classes).
        bool typeOnlyEquality = false;
    };

    Vtl15Imo() = default;
    Vtl15Imo(const Vtl15Imo&) = default;
    Vtl15Imo& operator=(const Vtl15Imo&) = default;
    virtual ~Vtl15Imo() = default;

    // A new heap copy of the concrete object, owned by the caller.
    virtual Vtl15Imo* clone() const = 0;
    virtual bool isSameType(const Vtl15Imo& other) const { return type() == other.type(); }
    virtual Operation type() const = 0;
    // The point of index 0 unless the operation names another.
    virtual Vtl15CmgMeasurementPointNumber measurementPoint() const;
    // True for the periodic polls whose queued duplicates are merged: the kind's row of the
    // master table. Only a kind removable as built answers per object.
    virtual bool isRemovable() const { return isRemovableKind(type()); }
    virtual bool isEqual(const Vtl15Imo& other) const = 0;
    // Failure statuses after which the analyzer stays connected: the kind's row of the table.
    virtual QSet<Status> toleratedStatuses() const { return toleratedStatusesOf(type()); }

    // True when the status is not one of the tolerated ones.
    bool requiresDisconnect() const { return !toleratedStatuses().contains(m_status); }

    Status status() const { return m_status; }
    void setStatus(Status status) { m_status = status; }
    // The kind's priority of the master table until the queue or a requester sets another.
    int priority() const { return m_priority ? *m_priority : defaultPriorityOf(type()); }
    void setPriority(int priority) { m_priority = priority; }

    // The enumerator name; any other value (53 included) logs "invalid operation identifier:"
    // and gives "??? [n]".
    static QString operationName(qint32 operation);

    // The master table, built once on first use and read-only afterwards (safe from any thread).
    // Operation_Undefined and values outside the enumeration have no row: they get priority 50,
    // not removable, nothing tolerated, not type-only. The concrete classes take their priority,
    // removability and tolerated set from here, so the table is the one place that fixes them.
    static const KindProperties& kindProperties(qint32 operation);
    static int defaultPriorityOf(qint32 operation) { return kindProperties(operation).priority; }
    static QSet<Status> toleratedStatusesOf(qint32 operation)
    {
        return kindProperties(operation).tolerated;
    }
    // Removable for Removability_Yes only; a kind built either way answers per object.
    static bool isRemovableKind(qint32 operation)
    {
        return kindProperties(operation).removability == Removability_Yes;
    }

    // The equality pattern of every concrete isEqual: the same kind, the other object of class T
    // (the class or the intermediate base the comparison is written for), then T's equals.
    template <typename T>
    static bool isEqualAs(const T& self, const Vtl15Imo& other)
    {
        if (!self.isSameType(other))
            return false;
        const T* same = dynamic_cast<const T*>(&other);
        return same && self.equals(*same);
    }

private:
    Status m_status = Status_Undefined;
    // Unset until setPriority: the type, and so the table row, is not known while constructing.
    std::optional<int> m_priority;
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15Imo::Operation)
