/*
 * Checks how the R57 and HQZ processors ask for the analyzer status and how they take the answer,
 * with no analyzer involved. The request test inspects the concrete telegram classes each
 * processor puts in its list. The answer test builds a two-telegram list by layout name, picks a
 * processor by model name and hands the list over with an index starting at 0. Status, index and
 * stored events count must then agree: either the answer is taken and the index moves on, or all
 * three show it was refused.
 */
#include "Vtl15CclHQZR57OperationProcessor.h"
#include "Vtl15CclR57OperationProcessor.h"
#include "Vtl15CtsHQZR57AnalyzerStatus.h"
#include "Vtl15CtsR35AnalyzerInfo.h"
#include "Vtl15CtsR57AnalyzerStatus.h"
#include "VtlTest.h"

#include <memory>

using namespace Vtl15;

namespace {

// A status answer in the layout of "R35", "R57" or "HQZ"; its events count tells them apart.
template <typename Answer>
void appendStatus(Vtl15CmoR35TelegramList& answers, quint32 events,
                  Vtl15CmtR35ProtocolConsts::TelegramErrorCode code)
{
    Answer status;
    status.record().setEventsCount(events);
    status.setErrorCode(code);
    answers.append(status);
}

// Builds the answers in request order, status first and information second. A layout name other
// than "R57" or "HQZ" gives the R35 layout, so a mistyped name in a row silently tests that one.
Vtl15CmoR35TelegramList statusAnswers(const QString& layout,
                                      Vtl15CmtR35ProtocolConsts::TelegramErrorCode code)
{
    Vtl15CmoR35TelegramList answers;
    if (layout == QLatin1String("R57"))
        appendStatus<Vtl15CtsR57AnalyzerStatus>(answers, 57, code);
    else if (layout == QLatin1String("HQZ"))
        appendStatus<Vtl15CtsHQZR57AnalyzerStatus>(answers, 58, code);
    else
        appendStatus<Vtl15CtsR35AnalyzerStatus>(answers, 35, code);
    answers.append(Vtl15CtsR35AnalyzerInfo());
    return answers;
}

// Returned through the R35 base, so one test body serves both models. A name other than "HQZ"
// yields the R57 processor.
std::unique_ptr<Vtl15CclR35OperationProcessor> processorOf(const QString& model)
{
    if (model == QLatin1String("HQZ"))
        return std::make_unique<Vtl15CclHQZR57OperationProcessor>();
    return std::make_unique<Vtl15CclR57OperationProcessor>();
}

} // namespace

// The live processors of the R57 and the HQZ-R57 ask for the status in their own layout, before
// the information, and take only such an answer with error code Ok into the point data.
class TstVtl15CclR57OperationProcessor : public QObject
{
    Q_OBJECT

private slots:
    void requests()
    {
        const Vtl15CmoR35TelegramList r57 =
            Vtl15CclR57OperationProcessor().analyzerStatusRequests();
        // A failed compare returns from the test, so the two lookups below never index past a
        // shorter list.
        QCOMPARE(r57.count(), 2);
        QVERIFY(dynamic_cast<const Vtl15CtsR57AnalyzerStatus*>(r57.at(0)));
        QVERIFY(dynamic_cast<const Vtl15CtsR35AnalyzerInfo*>(r57.at(1)));
        const Vtl15CmoR35TelegramList hqz =
            Vtl15CclHQZR57OperationProcessor().analyzerStatusRequests();
        QCOMPARE(hqz.count(), 2);
        QVERIFY(dynamic_cast<const Vtl15CtsHQZR57AnalyzerStatus*>(hqz.at(0)));
        QVERIFY(dynamic_cast<const Vtl15CtsR35AnalyzerInfo*>(hqz.at(1)));
        // The R35 processor keeps its own layout.
        const Vtl15CmoR35TelegramList r35 =
            Vtl15CclR35OperationProcessor().analyzerStatusRequests();
        QVERIFY(!dynamic_cast<const Vtl15CtsR57AnalyzerStatus*>(r35.at(0)));
        QVERIFY(!dynamic_cast<const Vtl15CtsHQZR57AnalyzerStatus*>(r35.at(0)));
    }

    // An events value of 0 marks a row whose answer must be refused. Such a row also carries the
    // start of the expected warning, while accepted rows leave it empty.
    void takeStatus_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("events");
        QTest::addColumn<QString>("warning");
        using C = Vtl15CmtR35ProtocolConsts;
        // Matched literally against the logged warning, so the spelling has to stay in step with
        // the message text.
        const QString type = QStringLiteral("invalid telelegram type");
        QTest::newRow("R57 answer") << "R57"
                                    << "R57" << int(C::TelegramErrorCode_Ok) << 57 << QString();
        QTest::newRow("R57, R35 answer") << "R57"
                                         << "R35" << int(C::TelegramErrorCode_Ok) << 0 << type;
        QTest::newRow("R57, HQZ answer") << "R57"
                                         << "HQZ" << int(C::TelegramErrorCode_Ok) << 0 << type;
        // Right layout but wrong error code: this row shows that the class of the telegram alone
        // is not enough.
        QTest::newRow("R57 refused") << "R57"
                                     << "R57" << int(C::TelegramErrorCode_OperationError) << 0
                                     << QStringLiteral("invalid telegram error code:");
        QTest::newRow("HQZ answer") << "HQZ"
                                    << "HQZ" << int(C::TelegramErrorCode_Ok) << 58 << QString();
        QTest::newRow("HQZ, R57 answer") << "HQZ"
                                         << "R57" << int(C::TelegramErrorCode_Ok) << 0 << type;
    }

    void takeStatus()
    {
        QFETCH(QString, model);
        QFETCH(QString, layout);
        QFETCH(int, code);
        QFETCH(int, events);
        QFETCH(QString, warning);
        const Vtl15CmoR35TelegramList answers =
            statusAnswers(layout, Vtl15CmtR35ProtocolConsts::TelegramErrorCode(code));
        // Has to be registered before the call that logs. Qt also fails the test if the announced
        // warning never arrives.
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("^" + QRegularExpression::escape(warning)));
        Vtl15CmlR35 data;
        int index = 0;
        const Status status = processorOf(model)->takeAnalyzerStatus(answers, data, index);
        QCOMPARE(status, events ? Status_Ok : Status_ArgumentInvalid);
        // Only the status is consumed. For "R57 answer" the index goes from 0 to 1 and points at
        // the information telegram; for "R57, HQZ answer" it stays 0.
        QCOMPARE(index, events ? 1 : 0);
        QCOMPARE(data.analyzerStatus().eventsCount(), quint32(events));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CclR57OperationProcessor)
#include "tst_vtl15cclr57operationprocessor.moc"
