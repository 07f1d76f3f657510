/*
 * These tests pin down which operation kinds the R35 task spooler lists as supported, how it
 * answers a kind outside that list, and which objects its controller accessors hand out. Each test
 * function builds its own spooler over a null pointer, so no link or analyzer is involved and the
 * tests can run in any order. The kind list is checked through supportedOperations() alone; only
 * the refusal test sends an operation through process().
 */
#include "Vtl15CctR35TaskSpooler.h"
#include "Vtl15CmotMassStorageExit.h"
#include "Vtl15IcfUsage.h"
#include "Vtl15IclUsage.h"
#include "Vtl15IcsUsage.h"
#include "VtlTest.h"

using namespace Vtl15;

// What the R35 spooler serves and what it refuses: the union of its handlers' kinds, and a kind
// none of them serves ending with Status_OperationInvalid stored in the operation.
class TstVtl15CctR35TaskSpooler : public QObject
{
    Q_OBJECT

private slots:
    // Produces one row per kind, named by operationName(), so a failure names the operation
    // directly. A kind absent from both loops is not checked at all: a new one has to be added
    // here by hand.
    void servedKinds_data()
    {
        // The kind travels as an int, which the test data table can hold without a metatype for
        // the enum; servedKinds() casts it back.
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("served");
        using O = Vtl15Imo;
        for (const O::Operation kind : {O::Operation_Waveforms,
                                        O::Operation_Timeplot,
                                        O::Operation_Measurements,
                                        O::Operation_Phasor,
                                        O::Operation_Harmonics,
                                        O::Operation_Interharmonics,
                                        O::Operation_AnalyzerStatus,
                                        O::Operation_SettingsRead,
                                        O::Operation_SettingsReadRemote,
                                        O::Operation_SettingsWrite,
                                        O::Operation_SettingsWriteSelected,
                                        O::Operation_DateTimeGet,
                                        O::Operation_DateTimeSet,
                                        O::Operation_AnalyzerSettingsRead,
                                        O::Operation_AnalyzerSettingsWrite,
                                        O::Operation_AnalyzerControl,
                                        O::Operation_ClampsOrientationGet,
                                        O::Operation_ClampsOrientationSet,
                                        O::Operation_AnalyzerCodeWrite,
                                        O::Operation_KeyboardCodeWrite,
                                        O::Operation_AutomaticAccessoriesGet,
                                        O::Operation_FileRead,
                                        O::Operation_FileRemove,
                                        O::Operation_DirectoryChange,
                                        O::Operation_DirectoryList,
                                        O::Operation_DiskFormat,
                                        O::Operation_DiskSize,
                                        O::Operation_LogUpdate,
                                        O::Operation_SMSAlarmRead,
                                        O::Operation_SMSAlarmWrite,
                                        O::Operation_AnalyzerLanguageRead,
                                        O::Operation_AnalyzerLanguageWrite,
                                        O::Operation_SimCardPinChange,
                                        O::Operation_SimCardPinEnter,
                                        O::Operation_SimCardUnlock,
                                        O::Operation_GsmApnConfigRead,
                                        O::Operation_GsmApnConfigWrite,
                                        O::Operation_MassStorageEnter,
                                        O::Operation_GsmStatusRead})
            QTest::newRow(qPrintable(O::operationName(kind))) << int(kind) << true;
        // Connecting is the commander's; leaving mass storage is the card side's.
        for (const O::Operation kind :
             {O::Operation_Connect, O::Operation_Disconnect, O::Operation_MassStorageExit})
            QTest::newRow(qPrintable(O::operationName(kind))) << int(kind) << false;
    }

    // Compares membership with the expected flag, so the test fails in both directions: when a
    // served kind drops out of the list and when one of the refused kinds slips in.
    void servedKinds()
    {
        QFETCH(int, kind);
        QFETCH(bool, served);
        Vtl15CctR35TaskSpooler spooler(nullptr);
        QCOMPARE(spooler.supportedOperations().contains(Vtl15Imo::Operation(kind)), served);
    }

    void unservedKindRefused()
    {
        Vtl15CctR35TaskSpooler spooler(nullptr);
        Vtl15CmotMassStorageExit exit(QStringLiteral("/media/card"));
        // The expected warning must be registered before process() runs, and the test fails if it
        // never appears. Here the text carries the number of the kind, not its name.
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("operation not supported: %1")
                                            .arg(int(Vtl15Imo::Operation_MassStorageExit))));
        // The status is checked twice, because a caller may read either the return value or the
        // one kept in the operation.
        QCOMPARE(spooler.process(exit), Status_OperationInvalid);
        QCOMPARE(exit.status(), Status_OperationInvalid);
    }

    void controllersAreTheHandlers()
    {
        Vtl15CctR35TaskSpooler spooler(nullptr);
        // The casts turn each handler into the interface pointer its accessor returns, adjusting
        // the address if that base is not first in the object. The comparison is therefore one of
        // identity: the controller must be the spooler's own handler, not an equal copy.
        QCOMPARE(spooler.liveController(), static_cast<Vtl15IclUsage*>(&spooler.liveHandler()));
        QCOMPARE(spooler.settingsController(), static_cast<Vtl15IcsUsage*>(&spooler.session()));
        QCOMPARE(spooler.filesController(), static_cast<Vtl15IcfUsage*>(&spooler.files()));
        // With a null pointer given to the constructor there is no module to take a name from, so
        // the session's name stays empty.
        QVERIFY(spooler.session().moduleName().isEmpty());
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CctR35TaskSpooler)
#include "tst_vtl15cctr35taskspooler.moc"
