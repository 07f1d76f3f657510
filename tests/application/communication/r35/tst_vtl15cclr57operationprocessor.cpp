#include "Vtl15CclR57OperationProcessor.h"
#include "Vtl15CtsR35AnalyzerInfo.h"
#include "Vtl15CtsR57AnalyzerStatus.h"
#include "VtlTest.h"

using namespace Vtl15;

namespace {

Vtl15CmoR35TelegramList statusAnswers(bool r57Layout,
                                      Vtl15CmtR35ProtocolConsts::TelegramErrorCode code)
{
    Vtl15CmoR35TelegramList answers;
    if (r57Layout) {
        Vtl15CtsR57AnalyzerStatus status;
        status.record().setEventsCount(57);
        status.setErrorCode(code);
        answers.append(status);
    } else {
        Vtl15CtsR35AnalyzerStatus status;
        status.record().setEventsCount(35);
        status.setErrorCode(code);
        answers.append(status);
    }
    answers.append(Vtl15CtsR35AnalyzerInfo());
    return answers;
}

} // namespace

// The R57 live processor asks for its status in the R57 layout, before the information, and
// takes only such an answer with error code Ok into the point data.
class TstVtl15CclR57OperationProcessor : public QObject
{
    Q_OBJECT

private slots:
    void requests()
    {
        const Vtl15CmoR35TelegramList requests =
            Vtl15CclR57OperationProcessor().analyzerStatusRequests();
        QCOMPARE(requests.count(), 2);
        QVERIFY(dynamic_cast<const Vtl15CtsR57AnalyzerStatus*>(requests.at(0)));
        QVERIFY(dynamic_cast<const Vtl15CtsR35AnalyzerInfo*>(requests.at(1)));
        // The R35 processor keeps its own layout.
        QVERIFY(!dynamic_cast<const Vtl15CtsR57AnalyzerStatus*>(
            Vtl15CclR35OperationProcessor().analyzerStatusRequests().at(0)));
    }

    void takeStatus_data()
    {
        QTest::addColumn<bool>("r57Layout");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("warning");
        using C = Vtl15CmtR35ProtocolConsts;
        QTest::newRow("R57 answer")
            << true << int(C::TelegramErrorCode_Ok) << int(Status_Ok) << QString();
        QTest::newRow("R35 answer")
            << false << int(C::TelegramErrorCode_Ok) << int(Status_ArgumentInvalid)
            << QStringLiteral("invalid telelegram type");
        QTest::newRow("refused") << true << int(C::TelegramErrorCode_OperationError)
                                 << int(Status_ArgumentInvalid)
                                 << QStringLiteral("invalid telegram error code:");
    }

    void takeStatus()
    {
        QFETCH(bool, r57Layout);
        QFETCH(int, code);
        QFETCH(int, status);
        QFETCH(QString, warning);
        const Vtl15CmoR35TelegramList answers =
            statusAnswers(r57Layout, Vtl15CmtR35ProtocolConsts::TelegramErrorCode(code));
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("^" + QRegularExpression::escape(warning)));
        Vtl15CmlR35 data;
        int index = 0;
        QCOMPARE(int(Vtl15CclR57OperationProcessor().takeAnalyzerStatus(answers, data, index)),
                 status);
        QCOMPARE(index, status == Status_Ok ? 1 : 0);
        QCOMPARE(data.analyzerStatus().eventsCount(), status == Status_Ok ? quint32(57) : 0u);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CclR57OperationProcessor)
#include "tst_vtl15cclr57operationprocessor.moc"
