/*
 * Keeps one table with the expected properties of the operation classes and checks the real
 * objects against it. rows() is the single source: it feeds both table-driven slots and the check
 * that no type is left out, so a new operation class is added there. The table holds const
 * operations, and the slot that has to set a status works on a clone. Statuses are compared as
 * ascending lists of plain integers.
 */
#include "GetAutomaticAccessories.h"
#include "GetClampsOrientationTelegram.h"
#include "GetDateTimeTelegram.h"
#include "ReadRemoteSettingsTelegram.h"
#include "ReadSettingsTelegram.h"
#include "SetClampsOrientationTelegram.h"
#include "SetDateTimeTelegram.h"
#include "Vtl15CmdDownloadConfig.h"
#include "Vtl15CmdDownloadScreenConfig.h"
#include "Vtl15CmdRemoveConfig.h"
#include "Vtl15CmoiLogImport.h"
#include "Vtl15CmoiLogRecover.h"
#include "Vtl15CmoiPointDownload.h"
#include "Vtl15CmoiPointRemove.h"
#include "Vtl15CmoiPointSize.h"
#include "Vtl15CmoiScreenDownload.h"
#include "Vtl15CmotAnalyzerCodeWrite.h"
#include "Vtl15CmotAnalyzerControl.h"
#include "Vtl15CmotAnalyzerLanguageRead.h"
#include "Vtl15CmotAnalyzerLanguageWrite.h"
#include "Vtl15CmotAnalyzerSettingsRead.h"
#include "Vtl15CmotAnalyzerSettingsWrite.h"
#include "Vtl15CmotAnalyzerStatus.h"
#include "Vtl15CmotBatch.h"
#include "Vtl15CmotDirectoryChange.h"
#include "Vtl15CmotDirectoryList.h"
#include "Vtl15CmotDiskFormat.h"
#include "Vtl15CmotDiskSize.h"
#include "Vtl15CmotFileRead.h"
#include "Vtl15CmotFileRemove.h"
#include "Vtl15CmotGsmApnConfigRead.h"
#include "Vtl15CmotGsmApnConfigWrite.h"
#include "Vtl15CmotGsmStatusRead.h"
#include "Vtl15CmotHarmonics.h"
#include "Vtl15CmotInterharmonics.h"
#include "Vtl15CmotKeyboardCodeWrite.h"
#include "Vtl15CmotLogUpdate.h"
#include "Vtl15CmotMassStorageEnter.h"
#include "Vtl15CmotMassStorageExit.h"
#include "Vtl15CmotMeasurements.h"
#include "Vtl15CmotPhasor.h"
#include "Vtl15CmotPortSettingsGet.h"
#include "Vtl15CmotPortSettingsSet.h"
#include "Vtl15CmotSMSAlarmRead.h"
#include "Vtl15CmotSMSAlarmWrite.h"
#include "Vtl15CmotSimCardPinChange.h"
#include "Vtl15CmotSimCardPinEnter.h"
#include "Vtl15CmotSimCardUnlock.h"
#include "Vtl15CmotTimePlot.h"
#include "Vtl15CmotUnitConnect.h"
#include "Vtl15CmotUnitDisconnect.h"
#include "Vtl15CmotUnitReconnect.h"
#include "Vtl15CmotWaveforms.h"
#include "Vtl15CmotWiFiConfigRead.h"
#include "Vtl15CmotWiFiConfigWrite.h"
#include "VtlTest.h"
#include "WriteSelectedSettingsTelegram.h"
#include "WriteSettingsTelegram.h"

#include <algorithm>
#include <memory>

using namespace Vtl15;

// The fixed properties of every operation class: its type, the priority its constructor leaves,
// whether it is removable and the statuses after which the analyzer stays connected.

namespace {

using Operation = std::shared_ptr<const Vtl15Imo>;
using Statuses = QList<int>;

// Returns a pointer to the const base, so operations of all classes fit in the same field of a
// row.
template <typename T, typename... Args>
Operation make(Args&&... args)
{
    return std::make_shared<const T>(std::forward<Args>(args)...);
}

// A QSet has no defined order, so its values are turned into integers and sorted to make them
// comparable with a list. The expected lists have to be written in ascending order too: -56, -55,
// -52 matches, the reverse would fail.
Statuses sorted(const QSet<Status>& statuses)
{
    Statuses list;
    for (Status status : statuses)
        list.append(int(status));
    std::sort(list.begin(), list.end());
    return list;
}

// One expected line of the table. A class may have more than one row when a constructor argument
// could change its properties.
struct Row
{
    // Also names the row in the test output, so it should be unique.
    const char* name;
    Operation operation;
    int type;
    int priority;
    bool removable;
    // Ascending and without duplicates, as sorted() delivers them. An empty list means that no
    // failure leaves the connection standing.
    Statuses tolerated;
};

// Builds new operations on each call, so callers don't share objects with each other.
QVector<Row> rows()
{
    QVector<Row> table;
    // Captures the table by reference and appends to it, which keeps each entry below to a single
    // call.
    const auto row = [&table](const char* name, const Operation& operation, int type, int priority,
                              bool removable, const Statuses& tolerated) {
        table.append({name, operation, type, priority, removable, tolerated});
    };

    const Wires wires = Wire_L1 | Wire_N;
    row("connect", make<Vtl15CmotUnitConnect>(), 1, 100, false, {});
    row("reconnect", make<Vtl15CmotUnitReconnect>(), 2, 100, false, {});
    // Both kinds of disconnect are listed to show that the lost flag changes neither the type nor
    // the other properties.
    row("disconnect", make<Vtl15CmotUnitDisconnect>(false), 3, 100, false, {});
    row("disconnect, lost", make<Vtl15CmotUnitDisconnect>(true), 3, 100, false, {});
    // An answer of the wrong size leaves the link of a live poll.
    const Statuses liveAnswer{-4};
    row("waveforms", make<Vtl15CmotWaveforms>(wires, true, 3), 4, 0, true, liveAnswer);
    row("time plot", make<Vtl15CmotTimePlot>(wires, false), 5, 0, true, liveAnswer);
    row("measurements", make<Vtl15CmotMeasurements>(wires, true, true, true), 6, 0, true,
        liveAnswer);
    row("phasor", make<Vtl15CmotPhasor>(wires, true), 7, 0, true, liveAnswer);
    // The two harmonics polls tolerate the same status as the other live polls but have priority
    // 50 instead of 0.
    row("harmonics", make<Vtl15CmotHarmonics>(Wire_L2, 1u), 8, 50, true, liveAnswer);
    row("interharmonics", make<Vtl15CmotInterharmonics>(Wire_L3), 9, 50, true, liveAnswer);
    // Removable like the live polls above, yet it tolerates no status at all.
    row("analyzer status", make<Vtl15CmotAnalyzerStatus>(), 10, 50, true, {});
    // Shared by the rows that read or write settings, clamps orientation and accessories, and by
    // the date-time read. The date-time write adds one more status to it.
    const Statuses settings{-55, -52};
    // A clock set also survives a missing log (-56): the analyzer answered, the link is sound.
    const Statuses clock{-56, -55, -52};
    // Malformed user input is refused before it reaches the analyzer: the link stays.
    const Statuses refusedInput{-5};
    const Vtl15CmgMeasurementPointNumber point(1);
    row("settings read", make<ReadSettingsTelegram>(), 11, 50, false, settings);
    row("remote settings read", make<ReadRemoteSettingsTelegram>(), 12, 50, false, settings);
    row("settings write", make<WriteSettingsTelegram>(), 13, 50, false, settings);
    row("selected settings write", make<WriteSelectedSettingsTelegram>(point), 14, 50, false,
        settings);
    // The only one of these settings rows that is removable. Its write counterpart is not.
    row("date-time read", make<GetDateTimeTelegram>(), 15, 50, true, settings);
    row("date-time write", make<SetDateTimeTelegram>(), 16, 50, false, clock);
    row("analyzer options read", make<Vtl15CmotAnalyzerSettingsRead>(), 17, 50, false, {});
    row("analyzer options write", make<Vtl15CmotAnalyzerSettingsWrite>(), 18, 50, false, {});
    // Recording control has priority 75, as do the four file and directory operations further
    // down, while most of the table has 50.
    row("recording control", make<Vtl15CmotAnalyzerControl>(false, true, point), 19, 75, false,
        {-51, -42, -7});
    row("clamps orientation read", make<GetClampsOrientationTelegram>(), 20, 50, false, settings);
    row("clamps orientation write", make<SetClampsOrientationTelegram>(), 21, 50, false, settings);
    row("access code write", make<Vtl15CmotAnalyzerCodeWrite>(), 22, 50, false, refusedInput);
    row("key-lock code write", make<Vtl15CmotKeyboardCodeWrite>(), 23, 50, false, refusedInput);
    row("automatic accessories read", make<GetAutomaticAccessories>(), 24, 50, false, settings);
    row("file read", make<Vtl15CmotFileRead>(QStringLiteral("/a"), 0, 1), 25, 75, false, {});
    row("file remove", make<Vtl15CmotFileRemove>(QStringLiteral("/a"), true), 26, 75, false, {});
    row("directory change", make<Vtl15CmotDirectoryChange>(QStringLiteral("/")), 27, 75, false, {});
    row("directory list", make<Vtl15CmotDirectoryList>(), 28, 75, false, {});
    // Back to priority 50, unlike the file operations just above.
    row("disk format", make<Vtl15CmotDiskFormat>(true), 29, 50, false, {-7});
    // The constructor argument decides whether a disk size query is removable. Type, priority and
    // tolerated statuses are the same in both rows.
    row("disk size, status window", make<Vtl15CmotDiskSize>(true), 30, 50, true, {});
    row("disk size", make<Vtl15CmotDiskSize>(false), 30, 50, false, {});
    row("log update", make<Vtl15CmotLogUpdate>(QList<Vtl15CmgMeasurementPointNumber>()), 31, 50,
        false, {});
    // Removable, in contrast to the download and the removal of points that follow.
    row("point size", make<Vtl15CmoiPointSize>(), 32, 50, true, {-23});
    // The default configuration selects nothing, which is enough here: the object is only
    // inspected and cloned, never run.
    row("point download", make<Vtl15CmoiPointDownload>(Vtl15CmdDownloadConfig()), 33, 50, false,
        {-56, -55, -23});
    row("point remove", make<Vtl15CmoiPointRemove>(Vtl15CmdRemoveConfig()), 34, 50, false,
        {-23, -19});
    row("log import", make<Vtl15CmoiLogImport>(), 35, 50, false, {-61, -2});
    row("log recover", make<Vtl15CmoiLogRecover>(), 36, 50, false, {-16, -12, -2});
    row("port settings read", make<Vtl15CmotPortSettingsGet>(), 37, 50, false, {});
    row("port settings write", make<Vtl15CmotPortSettingsSet>(), 38, 50, false, {});
    row("sms alarm read", make<Vtl15CmotSMSAlarmRead>(), 39, 50, false, {});
    row("sms alarm write", make<Vtl15CmotSMSAlarmWrite>(), 40, 50, false, {});
    row("language read", make<Vtl15CmotAnalyzerLanguageRead>(), 41, 50, false, {});
    row("language write", make<Vtl15CmotAnalyzerLanguageWrite>(), 42, 50, false, {});
    // The three SIM card operations tolerate the same single status.
    row("sim pin change", make<Vtl15CmotSimCardPinChange>(), 43, 50, false, {-7});
    row("sim pin enter", make<Vtl15CmotSimCardPinEnter>(), 44, 50, false, {-7});
    row("sim unlock", make<Vtl15CmotSimCardUnlock>(), 45, 50, false, {-7});
    row("gsm apn read", make<Vtl15CmotGsmApnConfigRead>(), 46, 50, false, {});
    // Shares the refused-input set with the two code writes, types 22 and 23.
    row("gsm apn write", make<Vtl15CmotGsmApnConfigWrite>(), 47, 50, false, refusedInput);
    row("wifi read", make<Vtl15CmotWiFiConfigRead>(), 48, 50, false, {});
    row("wifi write", make<Vtl15CmotWiFiConfigWrite>(), 49, 50, false, {});
    row("mass storage enter", make<Vtl15CmotMassStorageEnter>(), 50, 50, false, {-21});
    row("mass storage exit", make<Vtl15CmotMassStorageExit>(QStringLiteral("/media/card")), 51, 50,
        false, {});
    row("batch", make<Vtl15CmotBatch>(), 52, 50, false, {-22});
    // Tolerates the same three statuses as the point download.
    row("screen download", make<Vtl15CmoiScreenDownload>(Vtl15CmdDownloadScreenConfig()), 53, 50,
        false, {-56, -55, -23});
    // Type 54 is the highest in the table. The completeness check below compares the number of
    // distinct types with this last enumerator.
    row("gsm status read", make<Vtl15CmotGsmStatusRead>(), 54, 50, false, {});
    return table;
}

} // namespace

// Only the pointer type needs declaring. Qt handles a QList of int, the type behind Statuses, by
// itself.
Q_DECLARE_METATYPE(Operation)

class TstOperationTable : public QObject
{
    Q_OBJECT

private slots:
    void properties_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("priority");
        QTest::addColumn<bool>("removable");
        QTest::addColumn<Statuses>("tolerated");
        // The temporary table lives until the loop ends. The test rows keep copies of the shared
        // pointers, so the operations outlive it.
        for (const Row& row : rows()) {
            QTest::newRow(row.name)
                << row.operation << row.type << row.priority << row.removable << row.tolerated;
        }
    }

    void properties()
    {
        QFETCH(Operation, operation);
        QFETCH(int, type);
        QFETCH(int, priority);
        QFETCH(bool, removable);
        QFETCH(Statuses, tolerated);

        // Cast because QCOMPARE wants the same type on both sides, and the table stores plain
        // integers.
        QCOMPARE(int(operation->type()), type);
        QCOMPARE(operation->priority(), priority);
        QCOMPARE(operation->isRemovable(), removable);
        QCOMPARE(sorted(operation->toleratedStatuses()), tolerated);
        // An operation that has not been run carries no result yet.
        QCOMPARE(operation->status(), Status_Undefined);

        // A clone is an object of the same class with the same fields.
        const std::unique_ptr<Vtl15Imo> clone(operation->clone());
        // Has to come before the typeid below, which throws when it is applied to a dereferenced
        // null pointer of a polymorphic class.
        QVERIFY(clone != nullptr);
        // On a dereferenced base pointer typeid gives the actual class, so a clone() inherited
        // from a parent class would show up here.
        QCOMPARE(typeid(*clone).name(), typeid(*operation).name());
        QVERIFY(clone->isEqual(*operation));
        QVERIFY(operation->isEqual(*clone));
        // Checked on its own, as equality need not look at the priority.
        QCOMPARE(clone->priority(), priority);
    }

    // Every value of the enumeration but the undefined one has its class here.
    void everyOperationHasItsClass()
    {
        // A set, so the double rows for disconnect and disk size count once: 56 rows give 54
        // types.
        QSet<int> types;
        for (const Row& row : rows())
            types.insert(row.type);
        // Works because the types run from 1 without a gap and GsmStatusRead is the last of them.
        // If an enumerator is added after it, this line has to name the new one.
        QCOMPARE(types.size(), int(Vtl15Imo::Operation_GsmStatusRead));
        QVERIFY(!types.contains(Vtl15Imo::Operation_Undefined));
    }

    // Reuses the full table. The slot fetches just two of its columns, which Qt Test allows.
    void disconnectAfterAnyOtherStatus_data() { properties_data(); }

    void disconnectAfterAnyOtherStatus()
    {
        QFETCH(Operation, operation);
        QFETCH(Statuses, tolerated);

        // setStatus() can't be called on the const operation of the row, so the test works on its
        // own mutable copy.
        const std::unique_ptr<Vtl15Imo> run(operation->clone());
        // For disk format this runs once, with -7, and the link may stay. Rows with an empty list
        // skip the loop.
        for (int status : tolerated) {
            run->setStatus(Status(status));
            QVERIFY(!run->requiresDisconnect());
        }
        // Success is in no set: callers ask only after a failure.
        for (Status status : {Status_Ok, Status_TimedOut, Status_NotConnected}) {
            // Replaces the status set before, so one object can be asked again and again. None of
            // these three is tolerated by any row, so each must ask for a disconnect.
            run->setStatus(status);
            QVERIFY(run->requiresDisconnect());
        }
    }
};

VTL_TEST_MAIN_CORE(TstOperationTable)
#include "tst_operationtable.moc"
