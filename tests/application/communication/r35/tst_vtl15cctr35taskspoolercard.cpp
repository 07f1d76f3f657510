// ctest-labels: unit
// The task spooler of an R35-family card: no live handler, and an operation that neither the
// card session, the card files handler nor the card operations handler serves is refused with
// its name in the log.

#include "Vtl15CctR35TaskSpoolerCard.h"
#include "Vtl15CmotDiskFormat.h"
#include "Vtl15CmotPhasor.h"
#include "Vtl15CmotWaveforms.h"
#include "VtlTest.h"

#include <memory>

using namespace Vtl15;

class TstVtl15CctR35TaskSpoolerCard : public QObject
{
    Q_OBJECT

private slots:
    void cardHasNoLiveHandler()
    {
        Vtl15CctR35TaskSpoolerCard spooler(QStringLiteral("OQT-R35"));
        QVERIFY(!spooler.liveController());
        QVERIFY(spooler.settingsController());
        QVERIFY(spooler.filesController());
    }

    void unservedOperationIsRefusedByName_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("warning");
        QTest::newRow("live phasor") << int(Vtl15Imo::Operation_Phasor)
                                     << QStringLiteral("operation not supported: Operation_Phasor");
        QTest::newRow("live waveforms")
            << int(Vtl15Imo::Operation_Waveforms)
            << QStringLiteral("operation not supported: Operation_Waveforms");
        // A card is never formatted through its link.
        QTest::newRow("disk format")
            << int(Vtl15Imo::Operation_DiskFormat)
            << QStringLiteral("operation not supported: Operation_DiskFormat");
    }

    void unservedOperationIsRefusedByName()
    {
        QFETCH(int, kind);
        QFETCH(QString, warning);
        Vtl15CctR35TaskSpoolerCard spooler(QStringLiteral("OQT-R35"));
        std::unique_ptr<Vtl15Imo> operation;
        if (kind == Vtl15Imo::Operation_Phasor)
            operation = std::make_unique<Vtl15CmotPhasor>(Wire_L1, false);
        else if (kind == Vtl15Imo::Operation_Waveforms)
            operation = std::make_unique<Vtl15CmotWaveforms>(Wire_L1, false, 3);
        else
            operation = std::make_unique<Vtl15CmotDiskFormat>(true);
        QVERIFY(!spooler.supportedOperations().contains(operation->type()));
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        QCOMPARE(int(spooler.process(*operation)), int(Status_OperationInvalid));
        QCOMPARE(int(operation->status()), int(Status_OperationInvalid));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CctR35TaskSpoolerCard)
#include "tst_vtl15cctr35taskspoolercard.moc"
