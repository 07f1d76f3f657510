#include "Vtl15CtoR18pSimulatorTelegramChecker.h"
#include "Vtl15CtoR69pSimulatorTelegramChecker.h"
#include "VtlTest.h"

using namespace Vtl15;

class TstVtl15ItoSimulatorTelegramChecker : public QObject
{
    Q_OBJECT

private slots:
    // The reads the simulators are spared, by identifier; a write always goes out, so that the
    // simulator takes it or refuses it and none is acknowledged unwritten.
    void skipTable_data()
    {
        QTest::addColumn<int>("identifier");
        QTest::addColumn<bool>("readSkipped");
        const auto row = [](int identifier, bool read) {
            QTest::addRow("%d", identifier) << identifier << read;
        };
        row(0, true);
        row(1, false);
        row(12, false);
        row(13, true);
        row(14, true);
        row(16, true);
        row(17, false);
        row(18, false);
        row(19, true);
        row(20, false);
        row(23, false);
        row(24, true);
        row(27, true);
        row(28, false);
        row(29, true);
        row(30, false);
        row(34, false);
        row(35, true);
        row(39, true);
        row(40, false);
        row(48, false);
        row(49, true);
        row(50, true);
        row(62, true);
        row(63, false);
        row(64, true);
        row(255, true);
    }
    void skipTable()
    {
        QFETCH(int, identifier);
        QFETCH(bool, readSkipped);
        const Vtl15CtoR18pSimulatorTelegramChecker r18p;
        const Vtl15CtoR69pSimulatorTelegramChecker r69p;
        const quint32 id = quint32(identifier);
        QCOMPARE(r18p.isSkipped(id, Vtl15ItoSimulatorTelegramChecker::kOperationRead), readSkipped);
        QVERIFY(!r18p.isSkipped(id, Vtl15ItoSimulatorTelegramChecker::kOperationWrite));
        QCOMPARE(r69p.isSkipped(id, Vtl15ItoSimulatorTelegramChecker::kOperationRead), readSkipped);
        QVERIFY(!r69p.isSkipped(id, Vtl15ItoSimulatorTelegramChecker::kOperationWrite));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15ItoSimulatorTelegramChecker)
#include "tst_vtl15itosimulatortelegramchecker.moc"
