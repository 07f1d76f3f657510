// The access code the connection wizard logs in with: a meter without an access code, found
// on a wizard whose PIN field was never typed into, still logs in with a number its links take.
#include "ConnectionTasks.h"
#include "VtlTest.h"

class TstConnectionTasks : public QObject
{
    Q_OBJECT

private slots:
    void loginCode_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");
        QTest::newRow("OQT-R57, nothing typed") << "OQT-R57" << QString() << "0";
        QTest::newRow("HQZ-R57, nothing typed") << "HQZ-R57" << QString() << "0";
        // Left in the field by an analyzer with a PIN connected before in the same wizard.
        QTest::newRow("OQT-R57, another analyzer's code") << "OQT-R57"
                                                          << "123"
                                                          << "0";
        QTest::newRow("DVX-R91, another analyzer's code") << "DVX-R91"
                                                          << "472"
                                                          << "0";
        // A model with an access code goes with what was typed, nothing included: its link
        // refuses that rather than logging in with a code the user did not give.
        QTest::newRow("OQT-R35, nothing typed") << "OQT-R35" << QString() << QString();
        QTest::newRow("OQT-R64, a code typed") << "OQT-R64"
                                               << "472"
                                               << "472";
    }
    void loginCode()
    {
        QFETCH(QString, model);
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        QCOMPARE(Vtl15::loginCode(model, typed), sent);
    }
};

VTL_TEST_MAIN_CORE(TstConnectionTasks)
#include "tst_connectiontasks.moc"
