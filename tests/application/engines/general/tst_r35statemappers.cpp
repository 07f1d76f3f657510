// The R35 analyzer-state mapper and the connection error-code mapper: every row of their tables
// and the states and codes without a row.

#include "Vtl15CegR35AnalyzerStateMapper.h"
#include "Vtl15CegR35ConnectionErrorCodeMapper.h"
#include "VtlTest.h"

using namespace Vtl15;
using Consts = Vtl15CmtR35ProtocolConsts;

class TstR35StateMappers : public QObject
{
    Q_OBJECT

private slots:
    void analyzerStates_data();
    void analyzerStates();
    void connectionErrorCodes_data();
    void connectionErrorCodes();
};

void TstR35StateMappers::analyzerStates_data()
{
    QTest::addColumn<int>("wireState");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("status");
    QTest::newRow("unknown") << 0 << true << 0 << int(Status_Analyzer_Unknown);
    QTest::newRow("stopped") << 1 << true << 1 << int(Status_Ok);
    QTest::newRow("in progress") << 2 << true << 2 << int(Status_Ok);
    QTest::newRow("3") << 3 << false << -1 << -1;
    QTest::newRow("no card") << 4 << true << 4 << int(Status_Analyzer_Card_NotPresent);
    QTest::newRow("card failure") << 5 << true << 5 << int(Status_Analyzer_Card_Failure);
    QTest::newRow("update") << 7 << true << 7 << int(Status_Analyzer_Update);
    QTest::newRow("error") << 8 << true << 0 << int(Status_Analyzer_Unknown);
    QTest::newRow("9") << 9 << true << 8 << int(Status_Ok);
    QTest::newRow("no card and start") << 11 << false << -1 << -1;
    QTest::newRow("ok card and stop") << 14 << false << -1 << -1;
}

void TstR35StateMappers::analyzerStates()
{
    QFETCH(int, wireState);
    QFETCH(bool, found);
    QFETCH(int, state);
    QFETCH(int, status);
    // A value outside the enumeration shows that a state without a row leaves it untouched.
    AnalyzerState mappedState = AnalyzerState(-1);
    Status mappedStatus = Status(-1);
    QCOMPARE(Vtl15CegR35AnalyzerStateMapper::toAnalyzerState(wireState, mappedState), found);
    QCOMPARE(Vtl15CegR35AnalyzerStateMapper::toStatus(wireState, mappedStatus), found);
    QCOMPARE(int(mappedState), state);
    QCOMPARE(int(mappedStatus), status);
}

void TstR35StateMappers::connectionErrorCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("status");
    QTest::newRow("invalid argument") << 32 << int(Status_ArgumentInvalid);
    QTest::newRow("device locked") << 34 << int(Status_Analyzer_Locked);
    QTest::newRow("access denied") << 35 << int(Status_Analyzer_AccessDenied);
    QTest::newRow("already connected") << 37 << int(Status_Analyzer_DeviceBusy_Medium);
    QTest::newRow("ok has no row") << 6 << -1;
    QTest::newRow("operation error has no row") << 25 << -1;
}

void TstR35StateMappers::connectionErrorCodes()
{
    QFETCH(int, code);
    QFETCH(int, status);
    Status mapped = Status(-1);
    if (status == -1)
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("invalid error code identifier: ")
                                        + Consts::errorCodeName(code)));
    QCOMPARE(
        Vtl15CegR35ConnectionErrorCodeMapper::toStatus(Consts::TelegramErrorCode(code), mapped),
        status != -1);
    QCOMPARE(int(mapped), status);
}

VTL_TEST_MAIN_CORE(TstR35StateMappers)
#include "tst_r35statemappers.moc"
