#include "R35FamilyTables.h"
#include "VtlTest.h"

using namespace Vtl15;

// Which model an identification file names: the whole prefix of that model and no other.
class TstR35FamilyTables : public QObject
{
    Q_OBJECT

private slots:
    void identification_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QByteArray>("decoded");
        QTest::addColumn<bool>("recognised");
        QTest::newRow("R64 file, R64") << "OQT-R64" << QByteArray("OQT-R64 SA0123") << true;
        QTest::newRow("R64 file, R69") << "OQT-R69" << QByteArray("OQT-R64 SA0123") << false;
        QTest::newRow("R64 file, R35") << "OQT-R35" << QByteArray("OQT-R64 SA0123") << false;
        QTest::newRow("six characters") << "OQT-R64" << QByteArray("OQT-R6") << false;
        QTest::newRow("HQZ-R57") << "HQZ-R57" << QByteArray("HQZ-R57") << true;
        QTest::newRow("R82") << "OQT-R82" << QByteArray("OQT-R82\x01") << true;
        QTest::newRow("model without a row") << "OQT-R26" << QByteArray("OQT-R26") << false;
        QTest::newRow("empty file") << "OQT-R43" << QByteArray() << false;
    }

    void identification()
    {
        QFETCH(QString, model);
        QFETCH(QByteArray, decoded);
        QFETCH(bool, recognised);
        QCOMPARE(recognisesIdentification(model, decoded), recognised);
    }
};

VTL_TEST_MAIN_CORE(TstR35FamilyTables)
#include "tst_r35familytables.moc"
