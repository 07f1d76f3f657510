// ctest-variants: de_DE
// The money formatter: the cost title's unit with the word of the value's thousands, the label,
// two decimals below 100 (and for the small values of a column below 1000), the text formatter's
// common-prefix texts above, and the indexes of the dearest and the cheapest of a list.

#include "Vtl15CetfTariffsCurrencyFormater.h"

#include "VtlTest.h"

#include <QtCore/QLocale>

#include <cmath>

using namespace Vtl15;

namespace {

using Formater = Vtl15CetfTariffsCurrencyFormater;

// The number with two decimals as the default locale (here the system's) writes it.
QString money(const char* number)
{
    return QString::fromLatin1(number).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

} // namespace

class TstVtl15CetfTariffsCurrencyFormater : public QObject
{
    Q_OBJECT

private slots:
    void costTitle_data()
    {
        QTest::addColumn<QString>("currency");
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("title");

        QTest::newRow("undefined") << "EUR" << float(NAN) << "Cost [EUR]";
        QTest::newRow("below 100") << "EUR" << 99.9f << "Cost [EUR]";
        QTest::newRow("hundreds") << "EUR" << 100.0f << "Cost [EUR]";
        QTest::newRow("a thousand") << "EUR" << 1000.0f << "Cost [thous.EUR]";
        QTest::newRow("hundreds of thousands") << "EUR" << 999999.0f << "Cost [thous.EUR]";
        QTest::newRow("millions") << "PLN" << 2.5e6f << "Cost [mlnPLN]";
        QTest::newRow("billions") << "PLN" << 7.0e10f << "Cost [blPLN]";
        QTest::newRow("beyond billions: no word") << "PLN" << 3.0e12f << "Cost [PLN]";
        QTest::newRow("no currency") << "" << 5.0f << "Cost ---";
        QTest::newRow("no currency, millions") << "" << 5.0e6f << "Cost [mln]";
    }

    void costTitle()
    {
        QFETCH(QString, currency);
        QFETCH(float, value);
        QFETCH(QString, title);
        QCOMPARE(Formater(currency).costTitle(value), title);
    }

    void labelFollowsTheCurrency()
    {
        Formater formater(QStringLiteral("EUR"));
        QCOMPARE(formater.label(QList<float>{1.0f}), QStringLiteral("[EUR]"));
        formater.setCurrency(QStringLiteral("USD"));
        QCOMPARE(formater.currency(), QStringLiteral("USD"));
        QCOMPARE(formater.label(QList<float>{1.0f}), QStringLiteral("[USD]"));
        // The text formatter's own unit follows too.
        QCOMPARE(formater.valueWithUnit(1.0f), QStringLiteral("USD"));
        formater.setCurrency(QString());
        QCOMPARE(formater.label(QList<float>{1.0f}), QStringLiteral("---"));
    }

    void formatValues()
    {
        const Formater formater(QStringLiteral("EUR"));
        QCOMPARE(
            formater.formatValues({1.5f, 20.25f, float(NAN), 99.0f}),
            (QStringList{money("1.50"), money("20.25"), QStringLiteral("---"), money("99.00")}));
        QCOMPARE(formater.formatValues({float(NAN)}), QStringList{QStringLiteral("---")});

        const Vtl15CegTextFormater plain(QString(), QStringLiteral("EUR"), 4, 2);
        const QList<float> hundreds{5.0f, 250.5f, 12.0f};
        QStringList expected = plain.formatValues(hundreds);
        expected[0] = money("5.00");
        QCOMPARE(formater.formatValues(hundreds), expected);

        const QList<float> thousands{5.0f, 2500.0f};
        QCOMPARE(formater.formatValues(thousands), plain.formatValues(thousands));
    }

    // The costs of a column read in the program's chosen language as its other figures do, even
    // where the system's locale writes numbers otherwise: a Russian choice on a machine whose
    // locale writes a point gave "0.00" under a consumption of "8,964".
    void formatValuesFollowTheChosenLanguage()
    {
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        const Formater formater(QStringLiteral("RUB"));
        const QStringList small = formater.formatValues({0.0f, 20.25f});
        const QStringList hundreds = formater.formatValues({5.0f, 250.5f});
        QLocale::setDefault(before);
        QCOMPARE(small, (QStringList{QStringLiteral("0,00"), QStringLiteral("20,25")}));
        QCOMPARE(hundreds.value(0), QStringLiteral("5,00"));
        QVERIFY2(hundreds.value(1).contains(QLatin1Char(',')), qPrintable(hundreds.value(1)));
    }

    void indexesOfTheExtremes()
    {
        const QList<float> costs{3.0f, -7.0f, float(NAN), 7.0f, 1.0f, 1.0f};
        QCOMPARE(Formater::indexesOfMaximum(costs), (QList<int>{1, 3}));
        QCOMPARE(Formater::indexesOfMinimum(costs), (QList<int>{4, 5}));
        QVERIFY(Formater::indexesOfMaximum({float(NAN), float(NAN)}).isEmpty());
        QVERIFY(Formater::indexesOfMinimum({}).isEmpty());
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CetfTariffsCurrencyFormater)
#include "tst_vtl15cetftariffscurrencyformater.moc"
