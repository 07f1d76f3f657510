#include "Vtl15CmgMeasurementPointNumber.h"
#include "VtlTest.h"

#include <QtCore/QMap>

using namespace Vtl15;

class TstVtl15CmgMeasurementPointNumber : public QObject
{
    Q_OBJECT

private slots:
    void defaultAddressesTheFirstPoint()
    {
        const Vtl15CmgMeasurementPointNumber point;
        QCOMPARE(point.index(), 0);
        QCOMPARE(point.number(), 0);
        QVERIFY(point.name().isEmpty());
        QVERIFY(point.isValid());
    }

    void fromIndexAndNumber_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("byNumber");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("number");
        QTest::newRow("index 0") << 0 << false << 0 << 1;
        QTest::newRow("index 3") << 3 << false << 3 << 4;
        QTest::newRow("number 1") << 1 << true << 0 << 1;
        QTest::newRow("number 4") << 4 << true << 3 << 4;
        // Out of range: no point at all rather than point 1 under a wrong number.
        QTest::newRow("index 4") << 4 << false << -1 << 5;
        QTest::newRow("index -1") << -1 << false << -1 << 0;
        QTest::newRow("number 5") << 5 << true << -1 << 5;
        QTest::newRow("number 0") << 0 << true << -1 << 0;
        QTest::newRow("number min") << INT_MIN << true << -1 << INT_MIN;
    }

    void fromIndexAndNumber()
    {
        QFETCH(int, value);
        QFETCH(bool, byNumber);
        QFETCH(int, index);
        QFETCH(int, number);
        if (index < 0)
            QTest::ignoreMessage(QtWarningMsg, "invalid point number");
        const Vtl15CmgMeasurementPointNumber point = byNumber
            ? Vtl15CmgMeasurementPointNumber::fromNumber(value)
            : Vtl15CmgMeasurementPointNumber(value);
        QCOMPARE(point.index(), index);
        QCOMPARE(point.number(), number);
        QCOMPARE(point.isValid(), index >= 0);
    }

    void invalidPointIsNoKeyOfAPoint()
    {
        QTest::ignoreMessage(QtWarningMsg, "invalid point number");
        const Vtl15CmgMeasurementPointNumber bad = Vtl15CmgMeasurementPointNumber::fromNumber(5);
        QMap<Vtl15CmgMeasurementPointNumber, QString> table;
        table.insert(Vtl15CmgMeasurementPointNumber::fromNumber(1), QStringLiteral("first"));
        QVERIFY(!table.contains(bad));
    }

    void setIndexRejectsAndKeeps()
    {
        Vtl15CmgMeasurementPointNumber point(2);
        point.setIndex(1);
        QCOMPARE(point.index(), 1);
        QCOMPARE(point.number(), 3); // the number is not touched
        QTest::ignoreMessage(QtWarningMsg, "invalid point number");
        point.setIndex(4);
        QCOMPARE(point.index(), 1);
        point.setNumber(99);
        QCOMPARE(point.number(), 99);
    }

    void validNumbersAndAll()
    {
        QVERIFY(!Vtl15CmgMeasurementPointNumber::isValidNumber(0));
        QVERIFY(Vtl15CmgMeasurementPointNumber::isValidNumber(1));
        QVERIFY(Vtl15CmgMeasurementPointNumber::isValidNumber(4));
        QVERIFY(!Vtl15CmgMeasurementPointNumber::isValidNumber(5));
        const QList<Vtl15CmgMeasurementPointNumber> all = Vtl15CmgMeasurementPointNumber::all();
        QCOMPARE(all.size(), 4);
        for (int i = 0; i < all.size(); ++i) {
            QCOMPARE(all.at(i).index(), i);
            QCOMPARE(all.at(i).number(), i + 1);
        }
        QVERIFY(all.at(0) < all.at(1));
    }

    void debugText()
    {
        Vtl15CmgMeasurementPointNumber point(1);
        QString plain;
        QDebug(&plain).noquote() << point;
        QCOMPARE(plain, QStringLiteral("1  "));
        point.setName(QStringLiteral("Feeder"));
        QString named;
        QDebug(&named).noquote() << point;
        QCOMPARE(named, QStringLiteral("1 , number: 2Feeder "));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CmgMeasurementPointNumber)
#include "tst_vtl15cmgmeasurementpointnumber.moc"
