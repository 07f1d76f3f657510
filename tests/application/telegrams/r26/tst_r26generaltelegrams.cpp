// The two telegrams of long analyzer operations: the operation progress "OR" (request, answer,
// a progress out of range, a status answer in its place) and the status answer, which sends
// nothing and only takes the analyzer's 3-byte status.

#include "VtlTest.h"

#include "Vtl15CmgR26CrcCalculator.h"
#include "Vtl15CtgR26OperationProgress.h"
#include "Vtl15CtgR26StatusAnswer.h"

using namespace Vtl15;

namespace {

QByteArray withCrc(const QByteArray& body)
{
    return body + Vtl15CmgR26CrcCalculator().calculate(body);
}

} // namespace

class TstR26GeneralTelegrams : public QObject
{
    Q_OBJECT

private slots:
    void progressRequest()
    {
        Vtl15CtgR26OperationProgress telegram;
        const QByteArray frame = telegram.request();
        QCOMPARE(frame, withCrc(QByteArray::fromHex("4f5201")));
        QCOMPARE(frame.size(), telegram.requestSize());
        QCOMPARE(telegram.requestSize(), 5);
        QCOMPARE(telegram.answerSize(), 4);
        QCOMPARE(telegram.status(), Status_Ok);

        Vtl15CtgR26OperationProgress analyzerSide;
        QCOMPARE(analyzerSide.setRequest(frame), Status_Ok);
        QCOMPARE(analyzerSide.operationProgress(), telegram.operationProgress());
    }

    void progressAnswer_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("operationStatus");
        QTest::addColumn<int>("progress");
        QTest::addColumn<QString>("warning");
        QTest::newRow("half") << withCrc(QByteArray::fromHex("0132")) << int(Status_Ok)
                              << int(Vtl15ItgR26::OperationStatus_Ok) << 50 << QString();
        QTest::newRow("done") << withCrc(QByteArray::fromHex("0164")) << int(Status_Ok)
                              << int(Vtl15ItgR26::OperationStatus_Ok) << 100 << QString();
        QTest::newRow("200 keeps the old progress")
            << withCrc(QByteArray::fromHex("01c8")) << int(Status_Ok)
            << int(Vtl15ItgR26::OperationStatus_Ok) << 100
            << QStringLiteral("Value out of bounds: 200");
        QTest::newRow("unknown operation")
            << withCrc(QByteArray::fromHex("0332")) << int(Status_ArgumentInvalid)
            << int(Vtl15ItgR26::OperationStatus_Ok) << 100
            << QStringLiteral("Invalid operation value: 3");
        QTest::newRow("status answer 25")
            << withCrc(QByteArray::fromHex("19")) << int(Status_Ok)
            << int(Vtl15ItgR26::OperationStatus_OperationError) << 100 << QString();
        QTest::newRow("damaged") << QByteArray::fromHex("01320000") << int(Status_CrcInvalid)
                                 << int(Vtl15ItgR26::OperationStatus_Ok) << 100 << QString();
        QTest::newRow("short") << QByteArray::fromHex("01") << int(Status_SizeInvalid)
                               << int(Vtl15ItgR26::OperationStatus_Ok) << 100 << QString();
    }

    void progressAnswer()
    {
        QFETCH(QByteArray, frame);
        QFETCH(int, status);
        QFETCH(int, operationStatus);
        QFETCH(int, progress);
        QFETCH(QString, warning);
        Vtl15CtgR26OperationProgress telegram;
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, warning.toLatin1().constData());
        QCOMPARE(int(telegram.setAnswer(frame)), status);
        QCOMPARE(int(telegram.status()), status);
        QCOMPARE(int(telegram.operationStatusValue()), operationStatus);
        QCOMPARE(int(telegram.operationProgress().progress()), progress);
        if (status == Status_Ok && operationStatus == Vtl15ItgR26::OperationStatus_Ok
            && warning.isEmpty())
            QCOMPARE(telegram.answer(), frame);
    }

    void statusAnswer_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("operationStatus");
        QTest::newRow("ok") << withCrc(QByteArray::fromHex("06")) << int(Status_Ok)
                            << int(Vtl15ItgR26::OperationStatus_Ok);
        QTest::newRow("memory full") << withCrc(QByteArray::fromHex("24")) << int(Status_Ok)
                                     << int(Vtl15ItgR26::OperationStatus_MemoryFull);
        QTest::newRow("damaged") << QByteArray::fromHex("060000") << int(Status_CrcInvalid)
                                 << int(Vtl15ItgR26::OperationStatus_Ok);
        QTest::newRow("nothing yet")
            << QByteArray() << int(Status_SizeInvalid) << int(Vtl15ItgR26::OperationStatus_Ok);
        QTest::newRow("too long") << withCrc(QByteArray::fromHex("0606")) << int(Status_SizeInvalid)
                                  << int(Vtl15ItgR26::OperationStatus_Ok);
    }

    void statusAnswer()
    {
        QFETCH(QByteArray, frame);
        QFETCH(int, status);
        QFETCH(int, operationStatus);
        Vtl15CtgR26StatusAnswer telegram;
        QVERIFY(telegram.request().isEmpty());
        QCOMPARE(telegram.requestSize(), 0);
        QCOMPARE(telegram.answerSize(), 3);
        QCOMPARE(int(telegram.setAnswer(frame)), status);
        QCOMPARE(int(telegram.operationStatusValue()), operationStatus);
        if (status == Status_Ok)
            QCOMPARE(telegram.answer(), frame);
    }
};

VTL_TEST_MAIN_CORE(TstR26GeneralTelegrams)
#include "tst_r26generaltelegrams.moc"
