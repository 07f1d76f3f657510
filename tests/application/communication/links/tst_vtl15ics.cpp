// ctest-links: vtl_testfakes
#include "FakeOperation.h"
#include "Vtl15Ics.h"
#include "VtlTest.h"

using namespace Vtl15;
using VtlTest::FakeOperation;

namespace {

// A session that names the operation each kind reached.
class NamingSession final : public Vtl15Ics
{
    Q_OBJECT

public:
    NamingSession()
        : Vtl15Ics(QStringLiteral("OQT-R35"))
    {
    }
    QString reached;

#define VTL_SESSION_OPERATION(name)                                                                \
    Status name(Vtl15Imo&) override                                                                \
    {                                                                                              \
        reached = QStringLiteral(#name);                                                           \
        return Status_Ok;                                                                          \
    }
    VTL_SESSION_OPERATION(settingsRead)
    VTL_SESSION_OPERATION(settingsReadRemote)
    VTL_SESSION_OPERATION(settingsWrite)
    VTL_SESSION_OPERATION(settingsWriteSelected)
    VTL_SESSION_OPERATION(dateTimeGet)
    VTL_SESSION_OPERATION(dateTimeSet)
    VTL_SESSION_OPERATION(analyzerControl)
    VTL_SESSION_OPERATION(clampsOrientationGet)
    VTL_SESSION_OPERATION(clampsOrientationSet)
    VTL_SESSION_OPERATION(analyzerCodeWrite)
    VTL_SESSION_OPERATION(keyboardCodeWrite)
    VTL_SESSION_OPERATION(analyzerSettingsRead)
    VTL_SESSION_OPERATION(analyzerSettingsWrite)
    VTL_SESSION_OPERATION(automaticAccessoriesGet)
#undef VTL_SESSION_OPERATION
};

} // namespace

class TstVtl15Ics : public QObject
{
    Q_OBJECT

private slots:
    void eachKindReachesItsOperation_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("operation");
        QTest::newRow("11") << 11 << QStringLiteral("settingsRead");
        QTest::newRow("14") << 14 << QStringLiteral("settingsWriteSelected");
        QTest::newRow("17") << 17 << QStringLiteral("analyzerSettingsRead");
        QTest::newRow("19") << 19 << QStringLiteral("analyzerControl");
        QTest::newRow("23") << 23 << QStringLiteral("keyboardCodeWrite");
        QTest::newRow("24") << 24 << QStringLiteral("automaticAccessoriesGet");
    }
    void eachKindReachesItsOperation()
    {
        QFETCH(int, kind);
        QFETCH(QString, operation);
        NamingSession session;
        FakeOperation request{Vtl15Imo::Operation(kind)};
        QCOMPARE(int(session.process(request)), int(Status_Ok));
        QCOMPARE(session.reached, operation);
        QCOMPARE(session.supportedOperations().size(), 14);
        QCOMPARE(session.moduleName(), QStringLiteral("OQT-R35"));
    }

    void anotherKindIsAnInvalidArgument()
    {
        NamingSession session;
        FakeOperation read(Vtl15Imo::Operation_FileRead);
        QTest::ignoreMessage(QtWarningMsg, "Invalid operation 25");
        QCOMPARE(int(session.process(read)), int(Status_ArgumentInvalid));
        QVERIFY(session.reached.isEmpty());
    }
};

VTL_TEST_MAIN_CORE(TstVtl15Ics)
#include "tst_vtl15ics.moc"
