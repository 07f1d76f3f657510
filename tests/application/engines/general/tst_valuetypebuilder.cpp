/*
 * Checks that the builder marks a value type as calculated only for channel 10 with its option
 * set, and that the gate accepts the expected integers for a kind and an option byte. Each
 * data-driven test runs once per row of the _data function that shares its name, so a new case is
 * a new row. No state passes between cases, because builder and gate are created afresh in each
 * run.
 */
#include "SchemaGate.h"
#include "ValueTypeBuilder.h"
#include "VtlTest.h"

using Vtl15::SchemaGate;
using Vtl15::ValueTypeBuilder;
using Vtl15::Vtl15CmgValueType;

class TstValueTypeBuilder : public QObject
{
    Q_OBJECT

private slots:
    void calculatedChannel_data()
    {
        QTest::addColumn<bool>("option");
        QTest::addColumn<int>("channel");
        QTest::addColumn<bool>("calculated");

        // Channels 9 and 11 sit directly beside 10, so a range check in place of an equality would
        // fail here.
        QTest::newRow("N, calculated") << true << 10 << true;
        QTest::newRow("channel 9, calculated") << true << 9 << false;
        QTest::newRow("channel 11, calculated") << true << 11 << false;
        QTest::newRow("N, measured") << false << 10 << false;
    }

    void calculatedChannel()
    {
        QFETCH(bool, option);
        QFETCH(int, channel);
        QFETCH(bool, calculated);

        ValueTypeBuilder builder;
        builder.setOption(option);
        QCOMPARE(builder.isCalculatedChannel(quint8(channel)), calculated);

        // The same column is checked against both isCalculatedChannel and make, so the two must
        // agree on the channel.
        const Vtl15CmgValueType made = builder.make(4, quint8(channel), 130, 5, true);
        QCOMPARE(int(made.measureType()), 4);
        QCOMPARE(int(made.channel()), channel);
        QCOMPARE(made.value(), 130);
        QCOMPARE(int(made.harmonicOrder()), 5);
        QVERIFY(made.alternate());
        QCOMPARE(made.calculated(), calculated);
    }

    void defaultBuilderMarksNothing()
    {
        const ValueTypeBuilder builder;
        // Channel 10 is the one that could be marked, which shows that the option is off until
        // setOption is called.
        const Vtl15CmgValueType made = builder.make(1, 10, 128);
        QVERIFY(!made.calculated());
        QVERIFY(!made.alternate());
        QCOMPARE(made.harmonicOrder(), Vtl15CmgValueType::kNoHarmonicOrder);
    }

    void schemaGate_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("option");
        QTest::addColumn<QList<int>>("accepted");

        // Of the values -1 .. 4.
        QTest::newRow("3, option set") << 3 << 1 << QList<int>{2, 3, 4};
        // With the option clear, kind 3 lets even -1 through; with it set, acceptance starts at 2.
        QTest::newRow("3, option clear") << 3 << 0 << QList<int>{-1, 0, 1, 2, 3, 4};
        QTest::newRow("2, option set") << 2 << 1 << QList<int>{};
        QTest::newRow("2, option clear") << 2 << 0 << QList<int>{};
        QTest::newRow("0, option clear") << 0 << 0 << QList<int>{};
        QTest::newRow("4, option clear") << 4 << 0 << QList<int>{};
    }

    void schemaGate()
    {
        QFETCH(int, kind);
        QFETCH(int, option);
        QFETCH(QList<int>, accepted);

        const SchemaGate gate{quint8(kind), quint8(option)};
        QList<int> got;
        for (int x = -1; x <= 4; ++x) {
            if (gate.accepts(x))
                got << x;
        }
        QCOMPARE(got, accepted);
        // The largest byte value goes the way of every value from 2 on.
        QCOMPARE(gate.accepts(255), accepted.contains(2));
    }
};

VTL_TEST_MAIN_CORE(TstValueTypeBuilder)
#include "tst_valuetypebuilder.moc"
