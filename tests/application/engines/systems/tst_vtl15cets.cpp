/*
 * Checks the conversions of Vtl15Cets between QSerialPort settings and their texts, one value at a
 * time and as lists, and between baud rates and plain numbers. Known values have to survive the
 * trip in both directions, while unknown ones have to give a fallback and clear the optional found
 * flag. Three of the slots take their rows from a _data() function, and the others hold their
 * inputs inline. The slots share no state, so they can run in any order or alone.
 */
#include "Vtl15Cets.h"
#include "VtlTest.h"

using Vtl15::Vtl15Cets;
using QSP = QSerialPort;

class TstVtl15Cets : public QObject
{
    Q_OBJECT

private slots:
    // Every row of every table, both ways: these texts are what settings files hold.
    void namesRoundTrip_data()
    {
        // The value travels as an int so that one table can serve five enum types; kind tells
        // namesRoundTrip() which type to cast it back to.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("name");

        const QList<int> bauds{1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
        // For these rates the enumerator's number is the rate itself, so one number yields both
        // the enum value and the expected text: 9600 gives "QSerialPort::Baud9600".
        for (int baud : bauds)
            QTest::addRow("baud %d", baud)
                << "baud" << baud << QStringLiteral("QSerialPort::Baud%1").arg(baud);
        for (int bits = 5; bits <= 8; ++bits)
            QTest::addRow("data %d", bits)
                << "data" << bits << QStringLiteral("QSerialPort::Data%1").arg(bits);
        // The numbers are those of QSerialPort::Parity, which has no 1, so these rows are written
        // out instead of counted in a loop. The gap serves as the unknown parity in the next
        // table.
        QTest::newRow("parity none") << "parity" << 0 << "QSerialPort::NoParity";
        QTest::newRow("parity even") << "parity" << 2 << "QSerialPort::EvenParity";
        QTest::newRow("parity odd") << "parity" << 3 << "QSerialPort::OddParity";
        QTest::newRow("parity space") << "parity" << 4 << "QSerialPort::SpaceParity";
        QTest::newRow("parity mark") << "parity" << 5 << "QSerialPort::MarkParity";
        QTest::newRow("stop one") << "stop" << 1 << "QSerialPort::OneStop";
        QTest::newRow("stop two") << "stop" << 2 << "QSerialPort::TwoStop";
        // The number is an enumerator and not an amount: 3 stands for one and a half stop bits.
        QTest::newRow("stop one and half") << "stop" << 3 << "QSerialPort::OneAndHalfStop";
        QTest::newRow("flow none") << "flow" << 0 << "QSerialPort::NoFlowControl";
        QTest::newRow("flow hardware") << "flow" << 1 << "QSerialPort::HardwareControl";
        QTest::newRow("flow software") << "flow" << 2 << "QSerialPort::SoftwareControl";
    }

    void namesRoundTrip()
    {
        QFETCH(QString, kind);
        QFETCH(int, value);
        QFETCH(QString, name);

        // Starts false, so the checks below pass only if the conversion itself sets the flag.
        bool found = false;
        if (kind == "baud") {
            QCOMPARE(Vtl15Cets::baudRateName(QSP::BaudRate(value)), name);
            QCOMPARE(int(Vtl15Cets::baudRateFromName(name, &found)), value);
            QVERIFY(found);
            // Cleared again before the next conversion, or the true left by the previous one would
            // hide a call that never sets it.
            found = false;
            QCOMPARE(int(Vtl15Cets::baudRateValue(QSP::BaudRate(value), &found)), value);
            QVERIFY(found);
            found = false;
            QCOMPARE(int(Vtl15Cets::baudRateFromValue(uint(value), &found)), value);
        } else if (kind == "data") {
            QCOMPARE(Vtl15Cets::dataBitsName(QSP::DataBits(value)), name);
            QCOMPARE(int(Vtl15Cets::dataBitsFromName(name, &found)), value);
        } else if (kind == "parity") {
            QCOMPARE(Vtl15Cets::parityName(QSP::Parity(value)), name);
            QCOMPARE(int(Vtl15Cets::parityFromName(name, &found)), value);
        } else if (kind == "stop") {
            QCOMPARE(Vtl15Cets::stopBitsName(QSP::StopBits(value)), name);
            QCOMPARE(int(Vtl15Cets::stopBitsFromName(name, &found)), value);
        } else {
            // Kind "flow" ends up here, the one kind of the table that has no branch of its own
            // above.
            QCOMPARE(Vtl15Cets::flowControlName(QSP::FlowControl(value)), name);
            QCOMPARE(int(Vtl15Cets::flowControlFromName(name, &found)), value);
        }
        // Covers the last conversion of whichever branch ran; for "baud" that is
        // baudRateFromValue(), as the two before it are checked on the spot.
        QVERIFY(found);
    }

    void namesOfValuesWithoutEntry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");

        // The conversions run while the table is being built, so the columns need only strings and
        // the test function just compares two texts.
        QTest::newRow("baud 300") << Vtl15Cets::baudRateName(QSP::BaudRate(300))
                                  << "invalid baud rate: 300";
        // The number is written with its sign: -1 has to show up as "-1" and not as a large
        // unsigned value.
        QTest::newRow("data -1") << Vtl15Cets::dataBitsName(QSP::DataBits(-1))
                                 << "invalid data bits: -1";
        QTest::newRow("parity 1") << Vtl15Cets::parityName(QSP::Parity(1)) << "invalid parity: 1";
        QTest::newRow("stop 0") << Vtl15Cets::stopBitsName(QSP::StopBits(0))
                                << "invalid stop bits: 0";
        QTest::newRow("flow -1") << Vtl15Cets::flowControlName(QSP::FlowControl(-1))
                                 << "invalid flow type: -1";
    }

    void namesOfValuesWithoutEntry()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(name, expected);
    }

    void unknownNamesGiveTheDefaults_data()
    {
        QTest::addColumn<QString>("name");

        // A single name is matched exactly, so case and surrounding blanks count. The list
        // functions are more lenient about blanks, as listsKeepOrderAndDropUnknownTexts() shows.
        QTest::newRow("lower case") << "qserialport::data7";
        QTest::newRow("empty") << "";
        QTest::newRow("padded") << " QSerialPort::Data7";
        // Has the form of a baud rate name but no entry. Each row goes through all five lookups,
        // so its text has to be unknown to every one of them.
        QTest::newRow("foreign") << "QSerialPort::Baud921600";
    }

    void unknownNamesGiveTheDefaults()
    {
        QFETCH(QString, name);

        // Starts true, and is set back before each lookup, to show that a failed lookup clears the
        // flag and does not merely leave it alone.
        bool found = true;
        QCOMPARE(Vtl15Cets::baudRateFromName(name, &found), QSP::Baud115200);
        QVERIFY(!found);
        found = true;
        QCOMPARE(Vtl15Cets::dataBitsFromName(name, &found), QSP::Data8);
        QVERIFY(!found);
        found = true;
        QCOMPARE(Vtl15Cets::parityFromName(name, &found), QSP::NoParity);
        QVERIFY(!found);
        found = true;
        QCOMPARE(Vtl15Cets::stopBitsFromName(name, &found), QSP::OneStop);
        QVERIFY(!found);
        found = true;
        QCOMPARE(Vtl15Cets::flowControlFromName(name, &found), QSP::NoFlowControl);
        QVERIFY(!found);
        // The out flag is optional.
        QCOMPARE(Vtl15Cets::dataBitsFromName(name), QSP::Data8);
    }

    void dataBitsExactCase()
    {
        bool found = false;
        QCOMPARE(Vtl15Cets::dataBitsFromName("QSerialPort::Data7", &found), QSP::Data7);
        QVERIFY(found);
        // The flag is still true from the lookup above, so this failure has to clear it. Data8 is
        // the fallback and differs from Data7, which a match regardless of case would give.
        QCOMPARE(Vtl15Cets::dataBitsFromName("QSERIALPORT::DATA7", &found), QSP::Data8);
        QVERIFY(!found);
    }

    void listsKeepOrderAndDropUnknownTexts()
    {
        // Blanks around a text are stripped before the lookup, and "x" is left out instead of
        // becoming the default OneStop: three texts give two values.
        const QList<QSP::StopBits> stopBits =
            Vtl15Cets::stopBitsFromNames({" QSerialPort::TwoStop ", "x", "QSerialPort::OneStop"});
        QCOMPARE(stopBits, (QList<QSP::StopBits>{QSP::TwoStop, QSP::OneStop}));

        QCOMPARE(Vtl15Cets::baudRatesFromNames({"\tQSerialPort::Baud9600\n", "QSerialPort::Baud300",
                                                "QSerialPort::Baud1200"}),
                 (QList<QSP::BaudRate>{QSP::Baud9600, QSP::Baud1200}));
        QCOMPARE(Vtl15Cets::paritiesFromNames({}), QList<QSP::Parity>());
        // Simplifying keeps an inner blank: that text names nothing.
        QCOMPARE(Vtl15Cets::baudRatesFromNames({"QSerialPort::Baud 9600", "QSerialPort::Baud2400"}),
                 QList<QSP::BaudRate>{QSP::Baud2400});
        // Repeated texts are kept as repeated values; the list is not treated as a set.
        QCOMPARE(Vtl15Cets::dataBitsFromNames({"QSerialPort::Data5", "QSerialPort::Data5"}),
                 (QList<QSP::DataBits>{QSP::Data5, QSP::Data5}));
        QCOMPARE(Vtl15Cets::flowControlsFromNames({"QSerialPort::SoftwareControl"}),
                 QList<QSP::FlowControl>{QSP::SoftwareControl});

        // In this direction nothing is dropped: parity 1 keeps its place with the error text, so
        // the result is as long as the input.
        QCOMPARE(
            Vtl15Cets::parityNames({QSP::OddParity, QSP::Parity(1), QSP::NoParity}),
            (QStringList{"QSerialPort::OddParity", "invalid parity: 1", "QSerialPort::NoParity"}));
        QCOMPARE(Vtl15Cets::baudRateNames({QSP::Baud57600}), QStringList{"QSerialPort::Baud57600"});
        QCOMPARE(Vtl15Cets::dataBitsNames({QSP::Data6}), QStringList{"QSerialPort::Data6"});
        QCOMPARE(Vtl15Cets::stopBitsNames({QSP::OneAndHalfStop}),
                 QStringList{"QSerialPort::OneAndHalfStop"});
        QCOMPARE(Vtl15Cets::flowControlNames({QSP::FlowControl(3)}),
                 QStringList{"invalid flow type: 3"});
    }

    void baudRateNumbers()
    {
        bool found = true;
        // A rate without an entry is not passed through as a number, even though the cast to the
        // enum allows it; 115200 comes back with the flag cleared.
        QCOMPARE(Vtl15Cets::baudRateValue(QSP::BaudRate(100000), &found), 115200u);
        QVERIFY(!found);
        found = true;
        QCOMPARE(Vtl15Cets::baudRateValue(QSP::BaudRate(921600), &found), 115200u);
        QVERIFY(!found);
        found = true;
        QCOMPARE(Vtl15Cets::baudRateFromValue(115201, &found), QSP::Baud115200);
        QVERIFY(!found);
        // The largest rate is found, though it is the fallback too.
        QCOMPARE(Vtl15Cets::baudRateFromValue(115200, &found), QSP::Baud115200);
        QVERIFY(found);
        QCOMPARE(Vtl15Cets::baudRateFromValue(57600, &found), QSP::Baud57600);
        QVERIFY(found);
        // Zero has no special meaning and ends in the same fallback as 115201.
        QCOMPARE(Vtl15Cets::baudRateFromValue(0, &found), QSP::Baud115200);
        QVERIFY(!found);
        QCOMPARE(Vtl15Cets::baudRateFromValue(300), QSP::Baud115200);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15Cets)
#include "tst_vtl15cets.moc"
