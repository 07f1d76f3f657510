/*
 * Checks the text given for interval numbers: known numbers yield a qualified constant name,
 * others yield question marks with the number in brackets, plus a warning.
 */
#include "Vtl15CmgR35Consts.h"
#include "VtlTest.h"

using namespace Vtl15;

class TstVtl15CmgR35Consts : public QObject
{
    Q_OBJECT

private slots:
    void regIntervalNumberNames_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        QTest::newRow("none") << 0 << "Vtl15CmgR35Consts::RegIntervalNumber_None";
        QTest::newRow("1") << 1 << "Vtl15CmgR35Consts::RegIntervalNumber_1";
        QTest::newRow("4") << 4 << "Vtl15CmgR35Consts::RegIntervalNumber_4";
        QTest::newRow("5") << 5 << "??? [5]";
        QTest::newRow("-1") << -1 << "??? [-1]";
    }
    void regIntervalNumberNames()
    {
        QFETCH(int, number);
        QFETCH(QString, name);
        // The expected warning must be registered before the call that emits it. QtTest also fails
        // the row if the warning never comes, so this covers both the text and the warning.
        if (name.startsWith("???"))
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("^Unknown registartion interval number "
                                                    "identifier: -?\\d+$"));
        QCOMPARE(Vtl15CmgR35Consts::regIntervalNumberToString(number), name);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CmgR35Consts)
#include "tst_vtl15cmgr35consts.moc"
