// ctest-variants: de_DE
#include "Vtl15CegDateTimeFormater.h"
#include "VtlTest.h"

using namespace Vtl15;

// Display patterns of dates and times per locale.
class TstVtl15CegDateTimeFormater : public QObject
{
    Q_OBJECT

private slots:
    void patterns_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("pattern");
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        const QLocale uk(QLocale::English, QLocale::UnitedKingdom);
        const QLocale pl(QLocale::Polish, QLocale::Poland);
        QTest::newRow("month-day us") << 18 << us << QStringLiteral("MM/dd");
        QTest::newRow("month-day english elsewhere") << 18 << uk << QStringLiteral("MM-dd");
        QTest::newRow("month-day pl") << 18 << pl << QStringLiteral("MM-dd");
        QTest::newRow("date us") << 14 << us << QStringLiteral("MM/dd/yyyy");
        QTest::newRow("date uk") << 14 << uk << QStringLiteral("yyyy-MM-dd");
        QTest::newRow("first") << 0 << us << QStringLiteral("M/yyyy");
        QTest::newRow("empty kind") << 19 << pl << QString();
        QTest::newRow("milliseconds") << 23 << pl << QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz");
        QTest::newRow("last table row") << 24 << us << QStringLiteral("hh:mm:ss");
        QTest::newRow("date template us") << 25 << us << QStringLiteral("MM/dd/yyyy");
        QTest::newRow("date template pl") << 25 << pl << QStringLiteral("yyyy-MM-dd");
        QTest::newRow("above table") << 26 << us << QString();
        QTest::newRow("negative") << -1 << us << QString();
    }

    void patterns()
    {
        QFETCH(int, kind);
        QFETCH(QLocale, locale);
        QFETCH(QString, pattern);
        QCOMPARE(Vtl15CegDateTimeFormater::formatPattern(kind, locale), pattern);
    }

    void defaultLocaleForm()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(Vtl15CegDateTimeFormater::formatPattern(18), QStringLiteral("MM/dd"));
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(Vtl15CegDateTimeFormater::formatPattern(18), QStringLiteral("MM-dd"));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CegDateTimeFormater)
#include "tst_vtl15cegdatetimeformater.moc"
