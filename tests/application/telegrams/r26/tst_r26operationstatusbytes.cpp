// The status byte that ends every R26 answer: each of the ten statuses is its own byte both ways,
// and the bytes between and beside them name nothing.

#include "VtlTest.h"

#include "Vtl15CssR26mgOperationStatusToStream_Entire.h"

using namespace Vtl15;

class TstR26OperationStatusBytes : public QObject
{
    Q_OBJECT

private slots:
    void everyStatusIsItsOwnByte_data()
    {
        QTest::addColumn<int>("value");
        for (int value : {6, 25, 32, 33, 34, 35, 36, 37, 38, 39})
            QTest::newRow(qPrintable(QString::number(value))) << value;
    }

    void everyStatusIsItsOwnByte()
    {
        QFETCH(int, value);
        auto status = Vtl15ItgR26::OperationStatus(value);
        QByteArray output;
        QCOMPARE(Vtl15CssR26mgOperationStatusToStream_Entire(&status).serialize(output), Status_Ok);
        QCOMPARE(output, QByteArray(1, char(value)));
        auto read = Vtl15ItgR26::OperationStatus_OperationError;
        QCOMPARE(Vtl15CssR26mgOperationStatusToStream_Entire(&read).deserialize(output), Status_Ok);
        QCOMPARE(int(read), value);
    }

    void bytesWithoutAStatusAreRefused_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<Status>("status");
        QTest::addColumn<QString>("warning");
        QTest::newRow("7") << QByteArray(1, 7) << Status_ArgumentInvalid
                           << "invalid status identifier: 7";
        QTest::newRow("26") << QByteArray(1, 26) << Status_ArgumentInvalid
                            << "invalid status identifier: 26";
        QTest::newRow("31") << QByteArray(1, 31) << Status_ArgumentInvalid
                            << "invalid status identifier: 31";
        QTest::newRow("40") << QByteArray(1, 40) << Status_ArgumentInvalid
                            << "invalid status identifier: 40";
        QTest::newRow("255 read unsigned") << QByteArray(1, char(0xFF)) << Status_ArgumentInvalid
                                           << "invalid status identifier: 255";
        QTest::newRow("empty") << QByteArray() << Status_SizeInvalid << QString();
        QTest::newRow("two bytes")
            << QByteArray::fromHex("0606") << Status_SizeInvalid << QString();
    }

    void bytesWithoutAStatusAreRefused()
    {
        QFETCH(QByteArray, payload);
        QFETCH(Status, status);
        QFETCH(QString, warning);
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        auto read = Vtl15ItgR26::OperationStatus_MemoryFull;
        QCOMPARE(Vtl15CssR26mgOperationStatusToStream_Entire(&read).deserialize(payload), status);
        QCOMPARE(read, Vtl15ItgR26::OperationStatus_MemoryFull);
    }
};

VTL_TEST_MAIN_CORE(TstR26OperationStatusBytes)
#include "tst_r26operationstatusbytes.moc"
