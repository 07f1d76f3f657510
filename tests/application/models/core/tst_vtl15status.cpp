#include "Vtl15Status.h"
#include "Vtl15StatusDebug.h"
#include "VtlTest.h"

#include <climits>

using namespace Vtl15;

class TstVtl15Status : public QObject
{
    Q_OBJECT

private slots:
    void names_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("name");
        QTest::newRow("ok") << 0 << "Status_Ok";
        QTest::newRow("first general") << -1 << "Status_NotSet";
        QTest::newRow("crc") << -3 << "Status_CrcInvalid";
        QTest::newRow("end of file") << -25 << "Status_EndOfFile";
        QTest::newRow("last general") << -26 << "Status_PartiallyRead";
        QTest::newRow("first analyzer") << -40 << "Status_Analyzer_InvalidCrc_Request";
        QTest::newRow("card") << -47 << "Status_Analyzer_Card_NotPresent";
        QTest::newRow("last analyzer") << -57 << "Status_Analyzer_AutoProbesDetectionError";
        QTest::newRow("first analysis") << -60 << "Status_Analysis_DetachFailed";
        QTest::newRow("last analysis") << -68 << "Status_Analysis_DataGPSTimeSkip";
        QTest::newRow("undefined") << -255 << "Status_Undefined";
        QTest::newRow("gap start") << -27 << "??? [-27]";
        QTest::newRow("gap") << -30 << "??? [-30]";
        QTest::newRow("gap end") << -39 << "??? [-39]";
        QTest::newRow("second gap") << -58 << "??? [-58]";
        QTest::newRow("below analysis") << -69 << "??? [-69]";
        QTest::newRow("positive") << 1 << "??? [1]";
        QTest::newRow("max") << INT_MAX << "??? [2147483647]";
        QTest::newRow("min") << INT_MIN << "??? [-2147483648]";
    }

    void names()
    {
        QFETCH(int, value);
        QFETCH(QString, name);
        QCOMPARE(statusToString(static_cast<Status>(value)), name);
    }

    void everyNamedValueHasItsOwnName()
    {
        int named = 0;
        QSet<QString> seen;
        for (int v = -300; v <= 10; ++v) {
            const QString text = statusToString(static_cast<Status>(v));
            if (text.startsWith(QLatin1String("Status_"))) {
                ++named;
                QVERIFY2(!seen.contains(text), qPrintable(text));
                seen.insert(text);
            }
        }
        QCOMPARE(named, 55);
    }

    // The debug form: the name directly followed by the value, in a line of spaced parts.
    void debugForm_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("line");
        QTest::newRow("argument invalid") << -5 << "import done:  Status_ArgumentInvalid(-5) ok";
        QTest::newRow("ok") << 0 << "import done:  Status_Ok(0) ok";
        QTest::newRow("no name") << -30 << "import done:  ??? [-30](-30) ok";
    }

    void debugForm()
    {
        QFETCH(int, value);
        QFETCH(QString, line);
        QString text;
        QDebug(&text) << "import done: " << static_cast<Status>(value) << "ok";
        // The stream's own separator after the last part is not the status's.
        text.chop(1);
        QCOMPARE(text, line);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15Status)
#include "tst_vtl15status.moc"
