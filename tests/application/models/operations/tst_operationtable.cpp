#include "Vtl15CmdDownloadConfig.h"
#include "Vtl15CmdDownloadScreenConfig.h"
#include "Vtl15CmdRemoveConfig.h"
#include "Vtl15CmoiLogImport.h"
#include "Vtl15CmoiLogRecover.h"
#include "Vtl15CmoiPointDownload.h"
#include "Vtl15CmoiPointRemove.h"
#include "Vtl15CmoiPointSize.h"
#include "Vtl15CmoiScreenDownload.h"
#include "Vtl15CmotAnalyzerStatus.h"
#include "Vtl15CmotBatch.h"
#include "Vtl15CmotDirectoryChange.h"
#include "Vtl15CmotDirectoryList.h"
#include "Vtl15CmotDiskFormat.h"
#include "Vtl15CmotDiskSize.h"
#include "Vtl15CmotFileRead.h"
#include "Vtl15CmotFileRemove.h"
#include "Vtl15CmotGsmStatusRead.h"
#include "Vtl15CmotHarmonics.h"
#include "Vtl15CmotInterharmonics.h"
#include "Vtl15CmotLogUpdate.h"
#include "Vtl15CmotMassStorageEnter.h"
#include "Vtl15CmotMassStorageExit.h"
#include "Vtl15CmotMeasurements.h"
#include "Vtl15CmotPhasor.h"
#include "Vtl15CmotTimePlot.h"
#include "Vtl15CmotUnitConnect.h"
#include "Vtl15CmotUnitDisconnect.h"
#include "Vtl15CmotUnitReconnect.h"
#include "Vtl15CmotWaveforms.h"
#include "VtlTest.h"

#include <algorithm>
#include <memory>

using namespace Vtl15;

// The fixed properties of every operation class: its type, the priority its constructor leaves,
// whether it is removable and the statuses after which the analyzer stays connected.

namespace {

using Operation = std::shared_ptr<const Vtl15Imo>;
using Statuses = QList<int>;

template <typename T, typename... Args>
Operation make(Args&&... args)
{
    return std::make_shared<const T>(std::forward<Args>(args)...);
}

Statuses sorted(const QSet<Status>& statuses)
{
    Statuses list;
    for (Status status : statuses)
        list.append(int(status));
    std::sort(list.begin(), list.end());
    return list;
}

} // namespace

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

        const auto row = [](const char* name, const Operation& operation, int type, int priority,
                            bool removable, const Statuses& tolerated) {
            QTest::newRow(name) << operation << type << priority << removable << tolerated;
        };

        const Wires wires = Wire_L1 | Wire_N;
        row("connect", make<Vtl15CmotUnitConnect>(), 1, 100, false, {});
        row("reconnect", make<Vtl15CmotUnitReconnect>(), 2, 100, false, {});
        row("disconnect", make<Vtl15CmotUnitDisconnect>(false), 3, 100, false, {});
        row("disconnect, lost", make<Vtl15CmotUnitDisconnect>(true), 3, 100, false, {});
        row("waveforms", make<Vtl15CmotWaveforms>(wires, true, 3), 4, 0, true, {});
        row("time plot", make<Vtl15CmotTimePlot>(wires, false), 5, 0, true, {});
        row("measurements", make<Vtl15CmotMeasurements>(wires, true, true, true), 6, 0, true, {});
        row("phasor", make<Vtl15CmotPhasor>(wires, true), 7, 0, true, {});
        row("harmonics", make<Vtl15CmotHarmonics>(Wire_L2, 1u), 8, 50, true, {});
        row("interharmonics", make<Vtl15CmotInterharmonics>(Wire_L3), 9, 50, true, {});
        row("analyzer status", make<Vtl15CmotAnalyzerStatus>(), 10, 50, true, {});
        row("file read", make<Vtl15CmotFileRead>(QStringLiteral("/a"), 0, 1), 25, 75, false, {});
        row("file remove", make<Vtl15CmotFileRemove>(QStringLiteral("/a"), true), 26, 75, false,
            {});
        row("directory change", make<Vtl15CmotDirectoryChange>(QStringLiteral("/")), 27, 75, false,
            {});
        row("directory list", make<Vtl15CmotDirectoryList>(), 28, 75, false, {});
        row("disk format", make<Vtl15CmotDiskFormat>(true), 29, 50, false, {-7});
        row("disk size, status window", make<Vtl15CmotDiskSize>(true), 30, 50, true, {});
        row("disk size", make<Vtl15CmotDiskSize>(false), 30, 50, false, {});
        row("log update", make<Vtl15CmotLogUpdate>(QList<Vtl15CmgMeasurementPointNumber>()), 31, 50,
            false, {});
        row("point size", make<Vtl15CmoiPointSize>(), 32, 50, true, {-23});
        row("point download", make<Vtl15CmoiPointDownload>(Vtl15CmdDownloadConfig()), 33, 50, false,
            {-56, -55, -23});
        row("point remove", make<Vtl15CmoiPointRemove>(Vtl15CmdRemoveConfig()), 34, 50, false,
            {-23, -19});
        row("log import", make<Vtl15CmoiLogImport>(), 35, 50, false, {-61, -2});
        row("log recover", make<Vtl15CmoiLogRecover>(), 36, 50, false, {-16, -12, -2});
        row("mass storage enter", make<Vtl15CmotMassStorageEnter>(), 50, 50, false, {-21});
        row("mass storage exit", make<Vtl15CmotMassStorageExit>(QStringLiteral("/media/card")), 51,
            50, false, {});
        row("batch", make<Vtl15CmotBatch>(), 52, 50, false, {-22});
        row("screen download", make<Vtl15CmoiScreenDownload>(Vtl15CmdDownloadScreenConfig()), 53,
            50, false, {-56, -55, -23});
        row("gsm status read", make<Vtl15CmotGsmStatusRead>(), 54, 50, false, {});
    }

    void properties()
    {
        QFETCH(Operation, operation);
        QFETCH(int, type);
        QFETCH(int, priority);
        QFETCH(bool, removable);
        QFETCH(Statuses, tolerated);

        QCOMPARE(int(operation->type()), type);
        QCOMPARE(operation->priority(), priority);
        QCOMPARE(operation->isRemovable(), removable);
        QCOMPARE(sorted(operation->toleratedStatuses()), tolerated);
        QCOMPARE(operation->status(), Status_Undefined);

        // A clone is an object of the same class with the same fields.
        const std::unique_ptr<Vtl15Imo> clone(operation->clone());
        QVERIFY(clone != nullptr);
        QCOMPARE(typeid(*clone).name(), typeid(*operation).name());
        QVERIFY(clone->isEqual(*operation));
        QVERIFY(operation->isEqual(*clone));
        QCOMPARE(clone->priority(), priority);
    }

    void disconnectAfterAnyOtherStatus_data() { properties_data(); }

    void disconnectAfterAnyOtherStatus()
    {
        QFETCH(Operation, operation);
        QFETCH(Statuses, tolerated);

        const std::unique_ptr<Vtl15Imo> run(operation->clone());
        for (int status : tolerated) {
            run->setStatus(Status(status));
            QVERIFY(!run->requiresDisconnect());
        }
        // Success is in no set: callers ask only after a failure.
        for (Status status : {Status_Ok, Status_TimedOut, Status_NotConnected}) {
            run->setStatus(status);
            QVERIFY(run->requiresDisconnect());
        }
    }
};

VTL_TEST_MAIN_CORE(TstOperationTable)
#include "tst_operationtable.moc"
