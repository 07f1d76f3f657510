#include "Vtl15CmgAnalyzerUnit.h"
#include "VtlTest.h"

using namespace Vtl15;

namespace {

const char kPin[] = "4711";

Vtl15Imd descriptor(const QString& path = QStringLiteral("COM3"))
{
    return Vtl15Imd(QStringLiteral("R35"), QStringLiteral("100200"), QStringLiteral(""),
                    QStringLiteral(""), QStringLiteral("R35"), path, Vtl15Imd::Medium_Usb);
}

QString capturedDebug(const Vtl15CmgAnalyzerUnit& unit)
{
    QString text;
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
        QVERIFY(unit.remind());
        QVERIFY(unit.notes().isEmpty());
        QVERIFY(unit.additionalInfo().keys().isEmpty());
        QCOMPARE(unit.medium().medium(), Vtl15Imd::Medium_Undefined);
    }

    void validity_data()
    {
        QTest::addColumn<Vtl15CmgAnalyzerUnit>("unit");
        QTest::addColumn<bool>("valid");
        QTest::newRow("default") << Vtl15CmgAnalyzerUnit() << false;
        QTest::newRow("valid descriptor, null code")
            << Vtl15CmgAnalyzerUnit(descriptor(), QVariant()) << false;
        QTest::newRow("valid descriptor and code")
            << Vtl15CmgAnalyzerUnit(descriptor(), QVariant(QString::fromLatin1(kPin))) << true;
        QTest::newRow("empty but set code")
            << Vtl15CmgAnalyzerUnit(descriptor(), QVariant(QString(""))) << true;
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

    void equalityIgnoresTheBookkeeping()
    {
        Vtl15CmgAnalyzerAdditionalInfo info;
        info.setItem(QStringLiteral("port"), QStringLiteral("4002"), true);
        const Vtl15CmgAnalyzerUnit registered(descriptor(QStringLiteral("COM3")), QString(kPin),
                                              Vtl15CmtDateTime::fromDate(2020, 5, 1), true, 3,
                                              false, QStringLiteral("roof"), info);
        const Vtl15CmgAnalyzerUnit found(descriptor(QStringLiteral("COM9")), QString(kPin));
        QVERIFY(registered == found);
        QVERIFY(registered != Vtl15CmgAnalyzerUnit(descriptor(), QStringLiteral("0000")));
        QVERIFY(registered != Vtl15CmgAnalyzerUnit(descriptor(), QVariant()));

        Vtl15CmgAnalyzerUnit copy;
        copy = registered;
        QCOMPARE(copy.notes(), QStringLiteral("roof"));
        QCOMPARE(copy.simactive(), 3);
        QCOMPARE(copy.additionalInfo().text(QStringLiteral("port")), QStringLiteral("4002"));
        copy.additionalInfo().setItem(QStringLiteral("port"), QStringLiteral("5000"), false);
        QCOMPARE(registered.additionalInfo().text(QStringLiteral("port")), QStringLiteral("4002"));
    }

    void logNeverShowsTheAccessCode()
    {
        const QString withCode = capturedDebug(Vtl15CmgAnalyzerUnit(descriptor(), QString(kPin)));
        QVERIFY2(!withCode.contains(QLatin1String(kPin)), qPrintable(withCode));
        QVERIFY2(withCode.contains(QStringLiteral("\n\tcode:****")), qPrintable(withCode));
        QVERIFY(withCode.startsWith(QStringLiteral("[Vtl15::Vtl15CmgAnalyzerUnit]")));
        QVERIFY(withCode.contains(QStringLiteral("Serial: 100200")));

        const QString withoutCode = capturedDebug(Vtl15CmgAnalyzerUnit(descriptor(), QVariant()));
        QVERIFY(!withoutCode.contains(QStringLiteral("****")));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CmgAnalyzerUnit)
#include "tst_vtl15cmganalyzerunit.moc"
