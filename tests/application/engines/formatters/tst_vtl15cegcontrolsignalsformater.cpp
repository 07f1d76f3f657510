// Control-signal names with their signalling frequency in the three modes, the frequency text,
// the aggregation kinds, and measure types that are no control signal.

#include "Vtl15CegControlSignalsFormater.h"

#include "VtlTest.h"

using namespace Vtl15;

class TestControlSignalsFormater : public QObject
{
    Q_OBJECT

private slots:
    void frequencyText();
    void appendFrequency();
    void aggregations_data();
    void aggregations();
};

void TestControlSignalsFormater::frequencyText()
{
    QCOMPARE(Vtl15CegControlSignalsFormater::frequencyText(216.6), QStringLiteral(":217Hz"));
}

void TestControlSignalsFormater::appendFrequency()
{
    const Vtl15CegControlSignalsFormater formater(":216Hz", ":500Hz");
    QCOMPARE(formater.controlSignalNames().size(), 4);
    const QString first = formater.controlSignalNames().at(0);
    QVERIFY(!first.isEmpty());

    // Mode 0: after every occurrence of the name.
    QString twice = first + " / " + first;
    formater.appendFrequency(33, twice, 0);
    QCOMPARE(twice, first + ":216Hz / " + first + ":216Hz");
    // Mode 2: at the end, with the second signal's frequency.
    QString text = QStringLiteral("x");
    formater.appendFrequency(229, text, 2);
    QCOMPARE(text, QStringLiteral("x:500Hz"));
    // Mode 1: after the phase label the text holds.
    QString phase = QStringLiteral("L1 level");
    formater.appendFrequency(228, phase, 1);
    QCOMPARE(phase, QStringLiteral("L1:216Hz level"));
    // The longest label wins over one it contains; a text without a label (the total and the
    // unknown channel have empty labels) stays as it is.
    QString lineToLine = QStringLiteral("level L12");
    formater.appendFrequency(33, lineToLine, 1);
    QCOMPARE(lineToLine, QStringLiteral("level L12:216Hz"));
    QString unlabelled = QStringLiteral("level");
    formater.appendFrequency(33, unlabelled, 1);
    QCOMPARE(unlabelled, QStringLiteral("level"));
    // No control signal, a name that is not there, an unknown mode: unchanged.
    QString other = first;
    formater.appendFrequency(0, other, 2);
    formater.appendFrequency(34, other, 7);
    QCOMPARE(other, first);
    QString plain = QStringLiteral("nothing to mark");
    formater.appendFrequency(33, plain, 0);
    QCOMPARE(plain, QStringLiteral("nothing to mark"));
}

void TestControlSignalsFormater::aggregations_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("threeSeconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("all") << 1 << false << "All";
    QTest::newRow("average") << 4 << false << "Average";
    QTest::newRow("average and 3 s") << 4 << true << "Average (and 3s)";
    QTest::newRow("maximum") << 8 << true << "Maximum";
    QTest::newRow("other") << 2 << false << "???";
}

void TestControlSignalsFormater::aggregations()
{
    QFETCH(int, code);
    QFETCH(bool, threeSeconds);
    QFETCH(QString, text);
    QCOMPARE(Vtl15CegControlSignalsFormater::aggregationName(code, threeSeconds), text);
    QCOMPARE(Vtl15CegControlSignalsFormater::aggregationCodes(), (QList<int>{1, 4, 8}));
}

VTL_TEST_MAIN_CORE(TestControlSignalsFormater)
#include "tst_vtl15cegcontrolsignalsformater.moc"
