/*
 * Checks the texts that a MeasureUnitKey leads to: quantity symbol, unit symbol, scalability, sort
 * order and the prefix put before the unit. A slot ending in _data fills a table, and QTest runs
 * the slot of the same name once for each row, so column names and types must agree between the
 * two. Unit codes run from 0 to 13, and the tables, the range check and the sort check all lean on
 * that numbering. Expected warnings are announced with QTest::ignoreMessage before the call that
 * logs them; an announced message that does not arrive fails the test.
 */
#include "Vtl15MeasureUnits.h"
#include "VtlTest.h"

#include <algorithm>
#include <limits>

using namespace Vtl15;

namespace {

// Built from the code point, so the expected texts do not depend on the encoding in which the
// compiler reads the source.
const QString kDegree = QString(QChar(0x00B0));

} // namespace

class TstVtl15MeasureUnits : public QObject
{
    Q_OBJECT

private slots:
    void unitTexts_data()
    {
        // The code travels as a plain int, and the test slot builds the key from it, so a row can
        // name a unit by number alone.
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("scalable");
        QTest::newRow("none") << 0 << ""
                              << "" << false;
        QTest::newRow("volt") << 1 << "U"
                              << "V" << true;
        QTest::newRow("ampere") << 2 << "I"
                                << "A" << true;
        QTest::newRow("hertz") << 3 << "f"
                               << "Hz" << true;
        QTest::newRow("volt-ampere") << 4 << "S"
                                     << "VA" << true;
        QTest::newRow("watt") << 5 << "P"
                              << "W" << true;
        QTest::newRow("var") << 6 << "Q"
                             << "var" << true;
        // For the angle and for percent the quantity has no letter of its own; the unit sign
        // stands in both columns. Neither of them is scalable, and nor are Celsius and the empty
        // unit.
        QTest::newRow("degree") << 7 << kDegree << kDegree << false;
        QTest::newRow("percent") << 8 << "%"
                                 << "%" << false;
        QTest::newRow("VAh") << 9 << "E<sub>S</sub>"
                             << "VAh" << true;
        QTest::newRow("Wh") << 10 << "E<sub>P</sub>"
                            << "Wh" << true;
        QTest::newRow("varh") << 11 << "E<sub>Q</sub>"
                              << "varh" << true;
        QTest::newRow("second") << 12 << "t"
                                << "s" << true;
        QTest::newRow("celsius") << 13 << "T" << kDegree + "C" << false;
    }

    void unitTexts()
    {
        QFETCH(int, code);
        const MeasureUnitKey key(code);
        QTEST(quantitySymbol(key), "quantity");
        QTEST(unitSymbolOf(key), "unit");
        QTEST(isScalableUnit(key), "scalable");
        // The out-parameter form must overwrite what the caller passes in. Starting from a
        // non-empty text shows this for code 0 too, whose unit is empty: a call that left the
        // argument alone would still read stale.
        QString symbol = QStringLiteral("stale");
        unitSymbol(key, symbol);
        QTEST(symbol, "unit");
    }

    void dashesForNoUnit()
    {
        // The dashes replace only the empty symbol of the no-unit key; a key with a quantity gives
        // the same text as quantitySymbol.
        QCOMPARE(quantitySymbolOrDashes(MeasureUnitKey::none()), QStringLiteral("---"));
        QCOMPARE(quantitySymbolOrDashes(MeasureUnitKey::ampere()), QStringLiteral("I"));
    }

    void unknownUnitWarnsAndGivesNothing()
    {
        // The two codes next to the valid range 0 to 13, one on each side.
        for (int code : {-1, 14}) {
            const MeasureUnitKey key(code);
            const QByteArray warning = "unknown unit " + QByteArray::number(code);
            // One announcement covers one message, so it is repeated before each of the four calls
            // below. Each call therefore has to warn by itself, and the text carries the code, as
            // in "unknown unit 14".
            QTest::ignoreMessage(QtWarningMsg, warning.constData());
            QCOMPARE(quantitySymbol(key), QString());
            QTest::ignoreMessage(QtWarningMsg, warning.constData());
            QString symbol = QStringLiteral("stale");
            unitSymbol(key, symbol);
            QCOMPARE(symbol, QString());
            QTest::ignoreMessage(QtWarningMsg, warning.constData());
            QVERIFY(!isScalableUnit(key));
            QTest::ignoreMessage(QtWarningMsg, warning.constData());
            // Asking an unknown key for its sort order warns as well, and gives the fixed
            // kUnknownSortOrder rather than an order derived from the code.
            QCOMPARE(key.sortOrder(), MeasureUnitKey::kUnknownSortOrder);
        }
    }

    void sortOrderGivesColumnOrder()
    {
        // Listed by ascending code, so that the position in the list equals the code; the loop
        // below checks this for each named constructor before the list is reordered.
        QList<MeasureUnitKey> keys = {
            MeasureUnitKey::none(),       MeasureUnitKey::volt(),
            MeasureUnitKey::ampere(),     MeasureUnitKey::hertz(),
            MeasureUnitKey::voltAmpere(), MeasureUnitKey::watt(),
            MeasureUnitKey::var(),        MeasureUnitKey::degree(),
            MeasureUnitKey::percent(),    MeasureUnitKey::voltAmpereHour(),
            MeasureUnitKey::wattHour(),   MeasureUnitKey::varHour(),
            MeasureUnitKey::second(),     MeasureUnitKey::degreeCelsius(),
        };
        for (int code = 0; code < keys.size(); ++code)
            QCOMPARE(keys.at(code).code(), code);
        // std::sort does not keep the order of equal elements, so the expected list below is only
        // dependable while all fourteen sort orders differ.
        std::sort(keys.begin(), keys.end(), [](const MeasureUnitKey& a, const MeasureUnitKey& b) {
            return a.sortOrder() < b.sortOrder();
        });
        QStringList symbols;
        // The no-unit key has an empty symbol; a word in its place makes its position, the last
        // one, readable in a failure message.
        for (const MeasureUnitKey& key : keys)
            symbols << (key.code() == 0 ? QStringLiteral("none") : unitSymbolOf(key));
        QCOMPARE(symbols,
                 (QStringList{"V", "A", kDegree + "C", "s", "varh", "Wh", "VAh", "%", kDegree, "W",
                              "var", "VA", "Hz", "none"}));
        // A default-constructed key is the no-unit key, code 0.
        QCOMPARE(MeasureUnitKey().code(), 0);
    }

    void prefixNames_data()
    {
        QTest::addColumn<int>("exponent");
        QTest::addColumn<QString>("prefix");
        // Without a catalogue the translation keys come back as they are.
        QTest::newRow("femto") << -15 << "short_femto";
        QTest::newRow("pico") << -12 << "short_pico";
        QTest::newRow("nano") << -9 << "short_nano";
        QTest::newRow("micro") << -6 << "short_micro";
        QTest::newRow("milli") << -3 << "short_mili";
        QTest::newRow("none") << 0 << "";
        QTest::newRow("kilo") << 3 << "short_kilo";
        QTest::newRow("mega") << 6 << "short_mega";
        QTest::newRow("giga") << 9 << "short_giga";
        QTest::newRow("tera") << 12 << "short_tera";
        QTest::newRow("peta") << 15 << "short_peta";
    }

    void prefixNames()
    {
        QFETCH(int, exponent);
        QTEST(unitPrefixName(exponent), "prefix");
    }

    void invalidExponentGivesQuestionMark()
    {
        // Prefixes exist for multiples of three from -15 to 15. The 1 lies inside that range but
        // between two steps, while -18 and 18 are the first steps beyond it.
        for (int exponent : {1, -18, 18}) {
            const QByteArray warning = "invalid exponent: " + QByteArray::number(exponent);
            QTest::ignoreMessage(QtWarningMsg, warning.constData());
            QCOMPARE(unitPrefixName(exponent), QStringLiteral("?"));
        }
    }

    void multiplierNames()
    {
        // The prefix text goes directly before the unit symbol, without a space. A multiplier of 1
        // adds nothing, and 1000 on watt gives short_kilo followed by W.
        QCOMPARE(unitMultiplierName(MeasureUnitKey::watt(), 1), QStringLiteral("W"));
        QCOMPARE(unitMultiplierName(MeasureUnitKey::watt(), 1000), QStringLiteral("short_kiloW"));
        QCOMPARE(unitMultiplierName(MeasureUnitKey::varHour(), 1000000),
                 QStringLiteral("short_megavarh"));
        // A multiplier without a prefix gives a lone dot; the unit symbol is dropped as well,
        // unlike the question mark for a bad exponent, which keeps the unit.
        QTest::ignoreMessage(QtWarningMsg, "unknown mul 10");
        QCOMPARE(unitMultiplierName(MeasureUnitKey::watt(), 10), QStringLiteral("."));
    }

    void autoPrefix_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // The exponent is the largest multiple of three whose power of ten does not exceed the
        // magnitude: 0.0042 is 4.2e-3, so -3, and 12000000 is 1.2e7, so 6. The sign of the value
        // plays no part.
        QTest::newRow("milli") << 1 << 0.0042 << "short_miliV";
        QTest::newRow("negative milli") << 1 << -0.0042 << "short_miliV";
        QTest::newRow("mega") << 1 << 12000000.0 << "short_megaV";
        // The lower bound of a prefix belongs to it: 1000 already takes kilo, 999 stays bare.
        QTest::newRow("kilo exact") << 5 << 1000.0 << "short_kiloW";
        QTest::newRow("below kilo") << 5 << 999.0 << "W";
        QTest::newRow("one") << 2 << 1.0 << "A";
        // Zero, NaN and the infinities have no usable decimal exponent, so the unit comes back
        // without a prefix.
        QTest::newRow("zero") << 1 << 0.0 << "V";
        QTest::newRow("nan") << 1 << std::numeric_limits<double>::quiet_NaN() << "V";
        QTest::newRow("infinity") << 1 << std::numeric_limits<double>::infinity() << "V";
        QTest::newRow("minus infinity") << 3 << -std::numeric_limits<double>::infinity() << "Hz";
        // Units that are not scalable keep their bare symbol however large or small the value is.
        QTest::newRow("degree") << 7 << 12000.0 << kDegree;
        QTest::newRow("percent") << 8 << 0.001 << "%";
        QTest::newRow("celsius") << 13 << 5000.0 << kDegree + "C";
        QTest::newRow("no unit") << 0 << 5000.0 << "";
    }

    void autoPrefix()
    {
        QFETCH(int, code);
        QFETCH(double, value);
        QTEST(unitSymbolWithAutoPrefix(MeasureUnitKey(code), value), "text");
    }

    void autoPrefixOutsideThePrefixes()
    {
        // 1e18 calls for exponent 18, one step past peta. The question mark then takes the place
        // of the prefix, and the unit still follows it.
        QTest::ignoreMessage(QtWarningMsg, "invalid exponent: 18");
        QCOMPARE(unitSymbolWithAutoPrefix(MeasureUnitKey::volt(), 1e18), QStringLiteral("?V"));
        // The smallest positive double is about 4.9e-324, and -324 is itself a multiple of three,
        // so it appears unchanged in the warning.
        QTest::ignoreMessage(QtWarningMsg, "invalid exponent: -324");
        QCOMPARE(unitSymbolWithAutoPrefix(MeasureUnitKey::volt(),
                                          std::numeric_limits<double>::denorm_min()),
                 QStringLiteral("?V"));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15MeasureUnits)
#include "tst_vtl15measureunits.moc"
