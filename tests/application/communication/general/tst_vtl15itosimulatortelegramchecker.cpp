#include "Vtl15CtoR18pSimulatorTelegramChecker.h"
#include "Vtl15CtoR69pSimulatorTelegramChecker.h"
#include "VtlTest.h"

using namespace Vtl15;

class TstVtl15ItoSimulatorTelegramChecker : public QObject
{
    Q_OBJECT

private slots:
    // What the simulators answer and what they are spared, by identifier, for a read and a write.
    void skipTable_data()
    {
        QTest::addColumn<int>("identifier");
        QTest::addColumn<bool>("readSkipped");
        QTest::addColumn<bool>("writeSkipped");
        const auto row = [](int identifier, bool read, bool write) {
            QTest::addRow("%d", identifier) << identifier << read << write;
        };
        row(0, true, true);
        row(1, false, false);
        row(12, false, false);
        row(13, true, true);
        row(16, true, true);
        row(17, false, true);
        row(18, false, false);
        row(19, true, true);
        row(20, false, false);
        row(23, false, false);
        row(24, true, true);
        row(27, true, true);
        row(28, false, false);
        row(29, true, true);
        row(30, false, false);
        row(34, false, false);
        row(35, true, true);
        row(39, true, true);
        row(40, false, false);
        row(48, false, false);
        row(49, true, true);
        row(50, true, true);
        row(62, true, true);
        row(63, false, false);
        row(64, true, true);
        row(255, true, true);
    }
    void skipTable()
    {
        QFETCH(int, identifier);
        QFETCH(bool, readSkipped);
        QFETCH(bool, writeSkipped);
        const Vtl15CtoR18pSimulatorTelegramChecker r18p;
        const Vtl15CtoR69pSimulatorTelegramChecker r69p;
        const quint32 id = quint32(identifier);
        QCOMPARE(r18p.isSkipped(id, Vtl15ItoSimulatorTelegramChecker::kOperationRead), readSkipped);
        QCOMPARE(r18p.isSkipped(id, Vtl15ItoSimulatorTelegramChecker::kOperationWrite),
                 writeSkipped);
        QCOMPARE(r69p.isSkipped(id, Vtl15ItoSimulatorTelegramChecker::kOperationRead), readSkipped);
        QCOMPARE(r69p.isSkipped(id, Vtl15ItoSimulatorTelegramChecker::kOperationWrite),
                 writeSkipped);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15ItoSimulatorTelegramChecker)
#include "tst_vtl15itosimulatortelegramchecker.moc"
