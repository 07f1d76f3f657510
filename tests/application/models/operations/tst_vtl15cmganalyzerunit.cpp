/*
 * Checks the analyzer unit, which joins a device descriptor with an access code and bookkeeping
 * such as notes and calibration date. Validity depends on the descriptor and on a code being set,
 * while equality looks at part of the descriptor and at the code but not at the bookkeeping. The
 * debug output must reveal that a code exists without printing it. The table-driven slots take
 * their rows from the slot of the same name ending in _data, and descriptor() supplies the common
 * base that the rows vary.
 */
#include "Vtl15CmgAnalyzerUnit.h"
#include "VtlTest.h"

using namespace Vtl15;

namespace {

// This text occurs nowhere in the name, serial number or path that descriptor() fills in, so
// finding it in the log output can only mean that the code was printed.
const char kPin[] = "4711";

// Board and firmware are empty but deliberately not null: a null string in either makes the unit
// invalid, as the rows "null board" and "null firmware" show. Only the path can be varied, for
// tests that need the same analyzer at another port.
Vtl15Imd descriptor(const QString& path = QStringLiteral("COM3"))
{
    return Vtl15Imd(QStringLiteral("R35"), QStringLiteral("100200"), QStringLiteral(""),
                    QStringLiteral(""), QStringLiteral("R35"), path, Vtl15Imd::Medium_Usb);
}

QString capturedDebug(const Vtl15CmgAnalyzerUnit& unit)
{
    QString text;
    // The temporary QDebug ends with this statement, so whatever it buffered has reached the
    // string before the return.
    QDebug(&text) << unit;
    return text;
}

} // namespace

class TstVtl15CmgAnalyzerUnit : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        const Vtl15CmgAnalyzerUnit unit;
        QVERIFY(unit.code().isNull());
        QVERIFY(!unit.calibration().isValid());
        QVERIFY(!unit.autopin());
        QCOMPARE(unit.simactive(), 0);
        // The reminder is the one flag that is on by default; a unit built without bookkeeping
        // therefore reminds.
        QVERIFY(unit.remind());
        QVERIFY(unit.notes().isEmpty());
        QVERIFY(unit.additionalInfo().keys().isEmpty());
        QCOMPARE(unit.medium().medium(), Vtl15Imd::Medium_Undefined);
    }

    void validity_data()
    {
        // QFETCH finds a column by its name and checks its type, so the names and types here must
        // match the variables fetched in validity().
        QTest::addColumn<Vtl15CmgAnalyzerUnit>("unit");
        QTest::addColumn<bool>("valid");
        QTest::newRow("default") << Vtl15CmgAnalyzerUnit() << false;
        QTest::newRow("valid descriptor, null code")
            << Vtl15CmgAnalyzerUnit(descriptor(), QVariant()) << false;
        QTest::newRow("valid descriptor and code")
            << Vtl15CmgAnalyzerUnit(descriptor(), QVariant(QString::fromLatin1(kPin))) << true;
        // What counts is whether the variant is null, not whether its text is empty. QString("")
        // is empty but not null, so this code counts as set.
        QTest::newRow("empty but set code")
            << Vtl15CmgAnalyzerUnit(descriptor(), QVariant(QString(""))) << true;
        // A code is set here, even though it is 0, so the refusal has to come from the descriptor,
        // whose medium is undefined and whose path is null.
        QTest::newRow("undefined medium") << Vtl15CmgAnalyzerUnit(
            Vtl15Imd(QStringLiteral("R35"), QStringLiteral("1"), QStringLiteral(""),
                     QStringLiteral(""), QStringLiteral("R35"), QString(),
                     Vtl15Imd::Medium_Undefined),
            QVariant(0)) << false;
    }
    void validity()
    {
        QFETCH(Vtl15CmgAnalyzerUnit, unit);
        QFETCH(bool, valid);
        QCOMPARE(unit.isValid(), valid);
    }

    // Each condition of the descriptor's base check alone, with a code stored.
    void validityNeedsEveryDescriptorField_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("module");
        QTest::addColumn<bool>("valid");
        const QString n = QStringLiteral("OQT-R69P");
        const QString s = QStringLiteral("WA0000");
        const QString b = QStringLiteral("HWg");
        const QString f = QStringLiteral("1.56");
        QTest::newRow("all set") << n << s << b << f << n << true;
        // The literal "" arrives as an empty string that is not null, unlike QString() in the last
        // two rows. Board and firmware may be empty but not null, as for an analyzer that did not
        // report them.
        QTest::newRow("empty board and firmware") << n << s << ""
                                                  << "" << n << true;
        // Name, serial number and module are stricter than board and firmware: for these an empty
        // string is already enough to make the unit invalid.
        QTest::newRow("empty name") << "" << s << b << f << n << false;
        QTest::newRow("empty serial") << n << "" << b << f << n << false;
        QTest::newRow("empty module") << n << s << b << f << "" << false;
        QTest::newRow("null board") << n << s << QString() << f << n << false;
        QTest::newRow("null firmware") << n << s << b << QString() << n << false;
    }
    void validityNeedsEveryDescriptorField()
    {
        QFETCH(QString, name);
        QFETCH(QString, serial);
        QFETCH(QString, board);
        QFETCH(QString, firmware);
        QFETCH(QString, module);
        QFETCH(bool, valid);
        const Vtl15Imd d(name, serial, board, firmware, module, QStringLiteral("/dev/ttyACM0"),
                         Vtl15Imd::Medium_Usb);
        // The code is a plain number and set in every row, so the result depends on the descriptor
        // alone.
        QCOMPARE(Vtl15CmgAnalyzerUnit(d, QVariant(472)).isValid(), valid);
    }

    // Name, serial number, module and medium each take part alone; board, firmware and path
    // do not.
    void equalityComparesTheAnalyzerFields_data()
    {
        QTest::addColumn<Vtl15Imd>("other");
        QTest::addColumn<bool>("equal");
        const QString r = QStringLiteral("R35");
        const QString serial = QStringLiteral("100200");
        const QString empty = QStringLiteral("");
        const Vtl15Imd::Medium usb = Vtl15Imd::Medium_Usb;
        // Three fields differ from descriptor() at once, and the units must still be equal; none
        // of the three may therefore enter the comparison.
        QTest::newRow("other board, firmware, path") << Vtl15Imd(
            r, serial, QStringLiteral("B2"), QStringLiteral("1.56"), r, QStringLiteral("COM9"), usb)
                                                     << true;
        // From here on each row changes one field and leaves the rest as descriptor() sets it, so
        // a false result can be traced to that field.
        QTest::newRow("other name")
            << Vtl15Imd(QStringLiteral("R36"), serial, empty, empty, r, QStringLiteral("COM3"), usb)
            << false;
        QTest::newRow("other serial")
            << Vtl15Imd(r, QStringLiteral("100201"), empty, empty, r, QStringLiteral("COM3"), usb)
            << false;
        QTest::newRow("other module")
            << Vtl15Imd(r, serial, empty, empty, QStringLiteral("R26"), QStringLiteral("COM3"), usb)
            << false;
        QTest::newRow("other medium")
            << Vtl15Imd(r, serial, empty, empty, r, QStringLiteral("COM3"), Vtl15Imd::Medium_GSM)
            << false;
    }
    void equalityComparesTheAnalyzerFields()
    {
        QFETCH(Vtl15Imd, other);
        QFETCH(bool, equal);
        // Both units carry the same code, since a different code would make them unequal whatever
        // the descriptors say.
        const Vtl15CmgAnalyzerUnit unit(descriptor(), QString(kPin));
        QCOMPARE(unit == Vtl15CmgAnalyzerUnit(other, QString(kPin)), equal);
    }

    void equalityIgnoresTheBookkeeping()
    {
        Vtl15CmgAnalyzerAdditionalInfo info;
        info.setItem(QStringLiteral("port"), QStringLiteral("4002"), true);
        // This unit has bookkeeping filled in and sits at COM3, while the one below has only a
        // descriptor and a code and sits at COM9. They must still compare equal, so that a
        // registered analyzer is recognised when it is found at another port.
        const Vtl15CmgAnalyzerUnit registered(descriptor(QStringLiteral("COM3")), QString(kPin),
                                              Vtl15CmtDateTime::fromDate(2020, 5, 1), true, 3,
                                              false, QStringLiteral("roof"), info);
        const Vtl15CmgAnalyzerUnit found(descriptor(QStringLiteral("COM9")), QString(kPin));
        QVERIFY(registered == found);
        // The code does take part in equality: a different one and a missing one both make the
        // units differ.
        QVERIFY(registered != Vtl15CmgAnalyzerUnit(descriptor(), QStringLiteral("0000")));
        QVERIFY(registered != Vtl15CmgAnalyzerUnit(descriptor(), QVariant()));

        Vtl15CmgAnalyzerUnit copy;
        // The fields are compared one by one after the assignment because operator== ignores them:
        // a copy that lost its notes would still compare equal.
        copy = registered;
        QCOMPARE(copy.notes(), QStringLiteral("roof"));
        QCOMPARE(copy.simactive(), 3);
        QCOMPARE(copy.additionalInfo().text(QStringLiteral("port")), QStringLiteral("4002"));
        // The accessor gives write access to the copy's own items. The change to 5000 must not
        // show in the source, so the additional info may not be shared between copies.
        copy.additionalInfo().setItem(QStringLiteral("port"), QStringLiteral("5000"), false);
        QCOMPARE(registered.additionalInfo().text(QStringLiteral("port")), QStringLiteral("4002"));
    }

    void logNeverShowsTheAccessCode()
    {
        // The masked line must be present as well as the code absent; otherwise output that left
        // out the code line altogether would pass. On failure the whole captured text is printed.
        const QString withCode = capturedDebug(Vtl15CmgAnalyzerUnit(descriptor(), QString(kPin)));
        QVERIFY2(!withCode.contains(QLatin1String(kPin)), qPrintable(withCode));
        QVERIFY2(withCode.contains(QStringLiteral("\n\tcode:****")), qPrintable(withCode));
        QVERIFY(withCode.startsWith(QStringLiteral("[Vtl15::Vtl15CmgAnalyzerUnit]")));
        QVERIFY(withCode.contains(QStringLiteral("Serial: 100200")));

        // Without a code no mask appears, so a reader of the log can tell whether a code is
        // stored, though not which one.
        const QString withoutCode = capturedDebug(Vtl15CmgAnalyzerUnit(descriptor(), QVariant()));
        QVERIFY(!withoutCode.contains(QStringLiteral("****")));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CmgAnalyzerUnit)
#include "tst_vtl15cmganalyzerunit.moc"
