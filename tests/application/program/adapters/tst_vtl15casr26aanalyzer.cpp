// ctest-variants: dst
#include "VtlTest.h"

#include "FakeSettingsDocuments.h"

#include "Vtl15CasR26aAnalyzer.h"
#include "Vtl15CmsDateTime.h"
#include "Vtl15CmsR26Analyzer.h"
#include "Vtl15CmsR26ClampsOrientation.h"
#include "Vtl15CmsR26RegistrationEnable.h"
#include "Vtl15CpsClampsOrientation.h"
#include "Vtl15CpsControl.h"
#include "Vtl15CpsMemory.h"
#include "Vtl15CpsTime.h"
#include "Vtl15CpsTimeSecurity.h"

#include <QtCore/QRegularExpression>

using namespace Vtl15;

namespace {

constexpr int kRemoteDocument = 1;

Vtl15CmgMeasurementPointNumber point(int number)
{
    return Vtl15CmgMeasurementPointNumber::fromNumber(number);
}

Vtl15CmsR26Pin pin(int code)
{
    Vtl15CmsR26Pin value;
    value.setCode(code);
    return value;
}

} // namespace

class TstVtl15CasR26aAnalyzer : public QObject
{
    Q_OBJECT

private:
    FakeSettingsDocuments m_documents;

    Vtl15Cps& remote() { return m_documents.documents[kRemoteDocument]; }
    Vtl15CasR26aAnalyzer converter() { return Vtl15CasR26aAnalyzer(kRemoteDocument, &m_documents); }

private slots:
    // Card size in MiB, and per point the used MiB and the used share of what it was given; a
    // point that uses more than it was given is full, and one with nothing is empty, not NaN.
    void readsMemory()
    {
        Vtl15CmsR26Analyzer analyzer;
        Vtl15CmsR26MemoryAllocation allocation;
        QVERIFY(allocation.setShares({10.0f, 20.0f, 30.0f, 40.0f}));
        analyzer.setMemoryAllocation(allocation);
        Vtl15CmsR26DiskGeometry geometry;
        QCOMPARE(geometry.blockSize(), 4096u);
        QCOMPARE(geometry.diskSize(), 262144u);
        QVERIFY(geometry.setAllocations({100, 200, 0, 65536}));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Point 0 Usage exceeds"));
        QVERIFY(geometry.setUsages({150, 50, 0, 256}));
        analyzer.setDiskGeometry(geometry);

        converter().readMemory(analyzer);
        const Vtl15CpsMemory& memory = remote().memory();
        QCOMPARE(memory.diskSize(), qint64(1024));
        QCOMPARE(memory.size(point(3)), 30.0);
        QCOMPARE(memory.usage(point(1)), 100.0);
        QCOMPARE(memory.usage(point(2)), 25.0);
        QCOMPARE(memory.usage(point(3)), 0.0);
        QCOMPARE(memory.usage(point(4)), 256.0 / 65536.0 * 100.0);
        QCOMPARE(memory.usedSize(point(4)), qint64(1));
        QCOMPARE(memory.usedSize(point(1)), qint64(0));
        QVERIFY(m_documents.askedIndexes.contains(kRemoteDocument));
        QVERIFY(!m_documents.askedIndexes.contains(0));
    }

    // Cluster sizes times cluster counts beyond 32 bits: the card and the used space in MiB.
    void readsMemoryBeyondThirtyTwoBits()
    {
        Vtl15CmsR26Analyzer analyzer;
        Vtl15CmsR26DiskGeometry geometry;
        geometry.setBlockSize(65536);
        geometry.setDiskSize(4294967295u);
        QVERIFY(geometry.setAllocations({100000, 0, 0, 0}));
        QVERIFY(geometry.setUsages({70000, 0, 0, 0}));
        analyzer.setDiskGeometry(geometry);

        converter().readMemory(analyzer);
        const Vtl15CpsMemory& memory = remote().memory();
        // 65536 × 4294967295 bytes are 268435455.9375 MiB.
        QCOMPARE(memory.diskSize(), qint64(268435455));
        // 70000 × 65536 bytes are 4375 MiB, 70 % of the 100000 clusters given.
        QCOMPARE(memory.usedSize(point(1)), qint64(4375));
        QCOMPARE(memory.usage(point(1)), 70.0);
    }

    // A point given nothing that still reports used clusters is full.
    void usedWithNothingAllocatedIsFull()
    {
        Vtl15CmsR26Analyzer analyzer;
        Vtl15CmsR26DiskGeometry geometry;
        QVERIFY(geometry.setAllocations({0, 0, 0, 0}));
        QVERIFY(geometry.setUsages({10, 0, 0, 0}));
        analyzer.setDiskGeometry(geometry);
        converter().readMemory(analyzer);
        QCOMPARE(remote().memory().usage(point(1)), 100.0);
        QCOMPARE(remote().memory().usage(point(2)), 0.0);
    }

    void writesMemoryShares()
    {
        for (int number = 1; number <= 4; ++number)
            remote().memory().setSize(point(number), 10.0 * number);
        Vtl15CmsR26Analyzer analyzer;
        converter().writeMemory(analyzer);
        QCOMPARE(analyzer.memoryAllocation().shares(),
                 (QVector<float>{10.0f, 20.0f, 30.0f, 40.0f}));
    }

    void readsSecurity()
    {
        Vtl15CmsR26Analyzer analyzer;
        Vtl15CmsR26RegistrationProtection protection;
        protection.setSleepMode(true);
        protection.setKeyboardCode(pin(7));
        protection.setAnalyzerCode(pin(123));
        analyzer.setRegistrationProtection(protection);
        converter().readSecurity(analyzer);
        const Vtl15CpsTimeSecurity& security = remote().time().security();
        QVERIFY(security.sleepMode().value());
        QVERIFY(!security.keyboardLock().value());
        QCOMPARE(security.securityCode1(), QStringLiteral("007"));
        QCOMPARE(security.securityCode2(), QStringLiteral("123"));
    }

    void writesSecurity_data()
    {
        QTest::addColumn<QString>("code1");
        QTest::addColumn<QString>("code2");
        QTest::addColumn<int>("keyboardCode");
        QTest::addColumn<int>("analyzerCode");
        QTest::addColumn<int>("status");
        const int refused = Status_ArgumentInvalid;
        QTest::newRow("two codes") << "042"
                                   << "999" << 42 << 999 << int(Status_Ok);
        QTest::newRow("letter in a code") << "04a"
                                          << "999" << 5 << 999 << refused;
        QTest::newRow("four digits") << "042"
                                     << "1000" << 42 << 6 << refused;
        QTest::newRow("empty code") << ""
                                    << "999" << 5 << 999 << refused;
        QTest::newRow("negative") << "-1"
                                  << "999" << 5 << 999 << refused;
        QTest::newRow("past 16 bits") << "70000"
                                      << "999" << 5 << 999 << refused;
        QTest::newRow("both refused") << "x"
                                      << "" << 5 << 6 << refused;
    }

    // A code the analyzer cannot take keeps the record's code instead of sending 000, and the
    // status reports it; the flags and a valid other code of the same write still reach the record.
    void writesSecurity()
    {
        QFETCH(QString, code1);
        QFETCH(QString, code2);
        QFETCH(int, keyboardCode);
        QFETCH(int, analyzerCode);
        QFETCH(int, status);
        Vtl15CpsTimeSecurity& security = remote().time().security();
        security.sleepMode().setValue(true);
        security.keyboardLock().setValue(true);
        security.setSecurityCode1(code1);
        security.setSecurityCode2(code2);

        Vtl15CmsR26Analyzer analyzer;
        Vtl15CmsR26RegistrationProtection before;
        before.setKeyboardCode(pin(5));
        before.setAnalyzerCode(pin(6));
        before.setThirdFlag(true);
        analyzer.setRegistrationProtection(before);
        // The code record refuses a number above 999 itself, without logging the number.
        if (code1 == QStringLiteral("1000") || code2 == QStringLiteral("1000"))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^bad argument:"));
        if (status != Status_Ok)
            QTest::ignoreMessage(QtWarningMsg, "invalid security code");
        QCOMPARE(int(converter().writeSecurity(analyzer)), status);

        const Vtl15CmsR26RegistrationProtection after = analyzer.registrationProtection();
        QVERIFY(after.sleepMode());
        QVERIFY(after.keyboardLock());
        QCOMPARE(int(after.keyboardCode().code()), keyboardCode);
        QCOMPARE(int(after.analyzerCode().code()), analyzerCode);
        // The document does not hold the third flag: what the analyzer reported goes back.
        QVERIFY(after.thirdFlag());
    }

    void controlAction_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("sent");
        for (int action = -1; action <= 4; ++action)
            QTest::addRow("action %d", action)
                << action << (action == 1 || action == 3 ? action : 0);
    }

    // Only commands 1 and 3 go to the analyzer; reading always clears the command.
    void controlAction()
    {
        QFETCH(int, action);
        QFETCH(int, sent);
        remote().control().setMeasurementPoint(point(3));
        remote().control().setAction(action);
        Vtl15CmsR26RegistrationEnable enable;
        converter().writeControl(enable);
        QCOMPARE(enable.pointNumber().number(), 3);
        QCOMPARE(enable.action(), sent);

        enable.setPointNumber(point(2));
        converter().readControl(enable);
        QCOMPARE(remote().control().measurementPoint().number(), 2);
        QCOMPARE(remote().control().action(), 0);
    }

    // The R26 clock has no zone: reading clears offset and summer time; the wall clock survives.
    // Writing gives the time the user asked to send, not the clock read back: a set of the clock
    // that sent the analyzer its own time would change nothing. Nothing to send gives no time.
    void timeReadAndTimeToSend()
    {
        m_documents.clock.setTimeZone(120);
        m_documents.clock.setDst(true);
        const Vtl15CmsDateTime read(2024, 3, 31, 2, 30, 15);
        converter().readTime(read);
        QCOMPARE(m_documents.clock.timeZone(), 0);
        QVERIFY(!m_documents.clock.isDst());
        QCOMPARE(m_documents.clock.analyzerDateTime().value().time(), QTime(2, 30, 15));

        Vtl15CmsDateTime nothing(2020, 1, 1, 0, 0, 0);
        converter().writeTime(nothing);
        QVERIFY(nothing.isNull());

        const QDateTime wanted(QDate(2024, 4, 2), QTime(9, 45, 7), Qt::UTC);
        m_documents.clock.setSendDateTime(wanted);
        Vtl15CmsDateTime sent;
        converter().writeTime(sent);
        QCOMPARE(sent.toQDateTime(), wanted);

        // A local summer time goes out as the wall clock reads it, not shifted by its zone.
        m_documents.clock.setSendDateTime(
            QDateTime(QDate(2026, 7, 1), QTime(14, 0, 0, 250), Qt::LocalTime));
        converter().writeTime(sent);
        QCOMPARE(sent.toQDateTime(), QDateTime(QDate(2026, 7, 1), QTime(14, 0, 0, 250), Qt::UTC));
    }

    void clampsOrientationRoundTrip()
    {
        Vtl15CmsR26ClampsOrientation orientation;
        orientation.setInverted(Wire_L2, true);
        orientation.setInverted(Wire_N, true);
        converter().readClampsOrientation(orientation);
        QVERIFY(!remote().clampsOrientation().isOpposite(Wire_L1));
        QVERIFY(remote().clampsOrientation().isOpposite(Wire_L2));
        QVERIFY(remote().clampsOrientation().isOpposite(Wire_N));

        Vtl15CmsR26ClampsOrientation back;
        converter().writeClampsOrientation(back);
        QCOMPARE(back, orientation);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CasR26aAnalyzer)
#include "tst_vtl15casr26aanalyzer.moc"
