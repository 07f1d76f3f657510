/*
 * Checks when a Vtl15Imd counts as valid, which fields its equality compares, and the texts it
 * produces, including the version it takes out of a firmware text. Most checks start from full(),
 * a valid descriptor, and change one thing, so a failure points at the field just set. The two
 * table-driven tests take their rows from the slot of the same name ending in _data, which Qt Test
 * runs first. No state passes between tests, as full() builds a new object at every call.
 */
#include "Vtl15Imd.h"
#include "VtlTest.h"

using namespace Vtl15;

namespace {

// The valid starting point of the tests: name, serial, module and medium are set, while the path
// is left null, which validity has to accept.
Vtl15Imd full()
{
    return Vtl15Imd(QStringLiteral("R35"), QStringLiteral("100"), QStringLiteral(""),
                    QStringLiteral(""), QStringLiteral("R35"), QString(), Vtl15Imd::Medium_WiFi);
}

} // namespace

class TstVtl15Imd : public QObject
{
    Q_OBJECT

private slots:
    void validity()
    {
        QVERIFY(!Vtl15Imd().isValid());
        // Empty but not null board and firmware pass; the path is not looked at.
        Vtl15Imd descriptor = full();
        QVERIFY(descriptor.isValid());
        descriptor.setBoard(QString());
        QVERIFY(!descriptor.isValid());
        // Start over from a valid descriptor: the null board already made this one invalid, so the
        // check after clear() would otherwise pass even if clear() did nothing.
        descriptor = full();
        descriptor.clear();
        QVERIFY(!descriptor.isValid());
        QVERIFY(descriptor.name().isNull());
        QCOMPARE(descriptor.medium(), Vtl15Imd::Medium_Undefined);
    }

    // Each condition of validity fails it alone: a set name, serial and module, non-null board
    // and firmware texts and a medium.
    void eachConditionOfValidity_data()
    {
        // The number picks the setter in the switch of the test. 2 is not used, as validity()
        // covers the null board; a row with 2 would fall into the default branch and reset the
        // medium instead.
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("valid");
        QTest::newRow("empty name") << 0 << QStringLiteral("") << false;
        QTest::newRow("empty serial") << 1 << QStringLiteral("") << false;
        QTest::newRow("null firmware") << 3 << QString() << false;
        QTest::newRow("empty module") << 4 << QStringLiteral("") << false;
        // The one row that stays valid: the path is null in full() and set here, so neither state
        // may matter.
        QTest::newRow("set path") << 5 << QStringLiteral("COM3") << true;
        // The value is ignored in this row, as the default branch resets the medium without
        // reading it.
        QTest::newRow("no medium") << 6 << QString() << false;
    }
    void eachConditionOfValidity()
    {
        QFETCH(int, field);
        QFETCH(QString, value);
        QFETCH(bool, valid);
        Vtl15Imd descriptor = full();
        switch (field) {
        case 0: descriptor.setName(value); break;
        case 1: descriptor.setSerial(value); break;
        case 3: descriptor.setFirmware(value); break;
        case 4: descriptor.setModule(value); break;
        case 5: descriptor.setPath(value); break;
        default: descriptor.setMedium(Vtl15Imd::Medium_Undefined); break;
        }
        QCOMPARE(descriptor.isValid(), valid);
    }

    void equalityIgnoresBoardFirmwareAndPath()
    {
        Vtl15Imd other = full();
        other.setBoard(QStringLiteral("B7"));
        other.setFirmware(QStringLiteral("1.34"));
        other.setPath(QStringLiteral("10.0.0.5"));
        QVERIFY(other == full());
        // The medium alone turns equality into inequality; the three fields changed before it had
        // no effect.
        other.setMedium(Vtl15Imd::Medium_Usb);
        QVERIFY(other != full());
        // The path is compared on its own because equality passes over it: a copy that lost its
        // path would still equal its source.
        const Vtl15Imd copy(other);
        QCOMPARE(copy.path(), QStringLiteral("10.0.0.5"));
        QVERIFY(copy.parent() == nullptr);
    }

    void toStringOfTheDefault()
    {
        // The whole text is compared, so the padding that right-aligns each label to ten
        // characters and the line breaks at both ends are part of the expected format.
        QCOMPARE(Vtl15Imd().toString(),
                 QStringLiteral("\n      Name: \n    Serial: \n     Board: \n  Firmware: "
                                "\n    Module: \n      Path: \n    Medium: Medium_Undefined\n"));
    }

    void mediumNames()
    {
        QCOMPARE(Vtl15Imd::mediumName(0), QStringLiteral("Medium_Usb"));
        QCOMPARE(Vtl15Imd::mediumName(5), QStringLiteral("Medium_SDCard"));
        // Must come before the call that warns. Qt Test matches the text exactly, both spaces
        // included, and fails the test if the message does not arrive.
        QTest::ignoreMessage(QtWarningMsg, "Invalid medium identifier:  7");
        QCOMPARE(Vtl15Imd::mediumName(7), QStringLiteral("??? [7]"));
    }

    void firmwareVersion_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("version");
        // The pattern has to cover the whole text, one digit, a point and two digits after an
        // optional upper-case FW. A search within the text would wrongly find 2.34 in FW12.34 and
        // 1.23 in 1.234.
        QTest::newRow("plain") << QStringLiteral("1.23") << QStringLiteral("1.23");
        QTest::newRow("with FW") << QStringLiteral("FW1.23") << QStringLiteral("1.23");
        QTest::newRow("one decimal") << QStringLiteral("1.2") << QString();
        QTest::newRow("two digits before") << QStringLiteral("FW12.34") << QString();
        QTest::newRow("three decimals") << QStringLiteral("1.234") << QString();
        QTest::newRow("lower-case prefix") << QStringLiteral("fw1.23") << QString();
    }
    void firmwareVersion()
    {
        QFETCH(QString, firmware);
        QFETCH(QString, version);
        Vtl15Imd descriptor = full();
        descriptor.setFirmware(firmware);
        QCOMPARE(descriptor.firmwareVersion(), version);
        // QString compares a null and an empty text as equal, so the line above cannot tell them
        // apart; a firmware text that does not match must give a null version.
        QCOMPARE(descriptor.firmwareVersion().isNull(), version.isNull());
    }

    void displayTexts()
    {
        QCOMPARE(Vtl15Imd::mediumDisplayText(Vtl15Imd::Medium_Radio), QStringLiteral("XR-9"));
        QCOMPARE(Vtl15Imd::mediumDisplayText(Vtl15Imd::Medium_GSM), QStringLiteral("GSM"));
        QCOMPARE(Vtl15Imd::mediumDisplayText(Vtl15Imd::Medium_Undefined),
                 QStringLiteral("undefined"));
        // A number that is no medium gives a text of its own, distinct from that of
        // Medium_Undefined.
        QCOMPARE(Vtl15Imd::mediumDisplayText(7), QStringLiteral("error"));
        // With the flag 1, the operator and the level follow, 3 shown as 3/5. With the flag 0
        // below, both are left out.
        QCOMPARE(Vtl15Imd::gsmMediumText(true, 1, QStringLiteral("Orange"), 3),
                 QStringLiteral("GSM, Orange, 3/5"));
        // An answer whose registration flag is clear shows no operator.
        QCOMPARE(Vtl15Imd::gsmMediumText(true, 0, QStringLiteral("Orange"), 3),
                 QStringLiteral("GSM"));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15Imd)
#include "tst_vtl15imd.moc"
