#include "Vtl15Imd.h"
#include "VtlTest.h"

using namespace Vtl15;

namespace {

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
        descriptor = full();
        descriptor.clear();
        QVERIFY(!descriptor.isValid());
        QVERIFY(descriptor.name().isNull());
        QCOMPARE(descriptor.medium(), Vtl15Imd::Medium_Undefined);
    }

    void equalityIgnoresBoardFirmwareAndPath()
    {
        Vtl15Imd other = full();
        other.setBoard(QStringLiteral("B7"));
        other.setFirmware(QStringLiteral("1.34"));
        other.setPath(QStringLiteral("10.0.0.5"));
        QVERIFY(other == full());
        other.setMedium(Vtl15Imd::Medium_Usb);
        QVERIFY(other != full());
        const Vtl15Imd copy(other);
        QCOMPARE(copy.path(), QStringLiteral("10.0.0.5"));
        QVERIFY(copy.parent() == nullptr);
    }

    void toStringOfTheDefault()
    {
        QCOMPARE(Vtl15Imd().toString(),
                 QStringLiteral("\n      Name: \n    Serial: \n     Board: \n  Firmware: "
                                "\n    Module: \n      Path: \n    Medium: Medium_Undefined\n"));
    }

    void mediumNames()
    {
        QCOMPARE(Vtl15Imd::mediumName(0), QStringLiteral("Medium_Usb"));
        QCOMPARE(Vtl15Imd::mediumName(5), QStringLiteral("Medium_SDCard"));
        QTest::ignoreMessage(QtWarningMsg, "Invalid medium identifier:  7");
        QCOMPARE(Vtl15Imd::mediumName(7), QStringLiteral("??? [7]"));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15Imd)
#include "tst_vtl15imd.moc"
