// ctest-variants: dst de_DE
// The text forms of values in the XML settings files: exact texts, locale independence and the
// logged fallbacks of the readers.

#include "VtlTest.h"

#include "Vtl15ValueTexts.h"

#include <limits>

using namespace Vtl15;

// The functions under test come in pairs, one writing a text and one reading it. A reader given an
// unusable text does not fail but returns a fallback value, and the enumeration readers log a
// warning as well. Most tests check the exact text first and then the way back, since existing
// files depend on both.
class TstValueTexts : public QObject
{
    Q_OBJECT

private slots:
    void doubleTexts_data();
    void doubleTexts();
    void notANumber();
    void floatTexts_data();
    void floatTexts();
    void unsignedTexts_data();
    void unsignedTexts();
    void flagTexts();
    void colorTexts_data();
    void colorTexts();
    void doubleLists();
    void dateTimes();
    void documentVersions_data();
    void documentVersions();
    void enumerationRoundTrips();
    void enumerationFallbacks();
    void measureTypeTexts_data();
    void measureTypeTexts();
    void measureTypeTableSize();
    void clampTexts_data();
    void clampTexts();
};

// Numbers are written with 24 digits after the point, more than the 17 significant digits a double
// needs to read back unchanged. That is why 0.1 shows its nearest binary value,
// 1.000000000000000055511151e-01.
void TstValueTexts::doubleTexts_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("1.5") << 1.5 << "1.500000000000000000000000e+00";
    QTest::newRow("-230") << -230.0 << "-2.300000000000000000000000e+02";
    QTest::newRow("0.1") << 0.1 << "1.000000000000000055511151e-01";
    QTest::newRow("zero") << 0.0 << "0.000000000000000000000000e+00";
    QTest::newRow("1e100") << 1e100 << "1.000000000000000015902891e+100";
    // The smallest positive double checks a three-digit exponent and a reader that must not round
    // such a value down to zero.
    QTest::newRow("smallest") << std::numeric_limits<double>::denorm_min()
                              << "4.940656458412465441765688e-324";
}

void TstValueTexts::doubleTexts()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(doubleToText(value), text);
    // QCOMPARE treats nearly equal doubles as equal. Comparing the bits also catches a difference
    // in the last place.
    QCOMPARE(VtlTest::bitsOf(textToDouble(text)), VtlTest::bitsOf(value));
}

void TstValueTexts::notANumber()
{
    // "No value stored" (the minimum current of a clamp type) must survive a file.
    const double none = std::numeric_limits<double>::quiet_NaN();
    // NaN is not equal to itself, so the result is tested with qIsNaN.
    QVERIFY(qIsNaN(textToDouble(doubleToText(none))));
    QCOMPARE(textToDouble(QStringLiteral("1,5")), 0.0);
    // A decimal comma followed by three digits is no thousand either.
    QCOMPARE(textToDouble(QStringLiteral("1,000")), 0.0);
    // Reading the comma as a group separator would give 12500.5 here. The whole text is refused
    // instead and gives 0.0, which the caller cannot tell from a stored zero.
    QCOMPARE(textToDouble(QStringLiteral("12,500.5")), 0.0);
    QCOMPARE(textToDouble(QStringLiteral("2.5E+01")), 25.0);
}

// Floats get 10 digits after the point; 9 significant digits are enough to bring a float back bit
// for bit.
void TstValueTexts::floatTexts_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("230") << 230.0f << "2.3000000000e+02";
    QTest::newRow("0.1") << 0.1f << "1.0000000149e-01";
    QTest::newRow("third") << float(1.0 / 3.0) << "3.3333334327e-01";
    // The largest float is about 3.40282346638529e+38, so its rounded text lies slightly above it.
    // The reader must round back to the float and not refuse the text as out of range.
    QTest::newRow("largest") << std::numeric_limits<float>::max() << "3.4028234664e+38";
}

void TstValueTexts::floatTexts()
{
    QFETCH(float, value);
    QFETCH(QString, text);
    QCOMPARE(floatToText(value), text);
    QCOMPARE(VtlTest::bitsOf(textToFloat(text)), VtlTest::bitsOf(value));
}

// Only plain digits within 32 bits are accepted. A sign, even a plus, a letter or 4294967296, one
// above the largest value, gives 0, so a result of 0 does not tell whether the text was readable.
void TstValueTexts::unsignedTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint32>("value");
    QTest::newRow("largest") << "4294967295" << quint32(4294967295u);
    QTest::newRow("zero") << "0" << quint32(0);
    QTest::newRow("minus") << "-1" << quint32(0);
    QTest::newRow("plus") << "+7" << quint32(0);
    QTest::newRow("letter") << "12a" << quint32(0);
    QTest::newRow("too wide") << "4294967296" << quint32(0);
    QTest::newRow("empty") << "" << quint32(0);
}

void TstValueTexts::unsignedTexts()
{
    QFETCH(QString, text);
    QFETCH(quint32, value);
    QCOMPARE(textToUInt(text), value);
    // The way back is checked for readable texts only. A refused text such as "+7" has become 0,
    // which would be written as "0".
    if (value != 0 || text == QLatin1String("0"))
        QCOMPARE(intToText(value), text);
}

void TstValueTexts::flagTexts()
{
    QCOMPARE(boolToText(true), QStringLiteral("TRUE"));
    QVERIFY(textToBool(QStringLiteral("TRUE")));
    // Only the exact "TRUE" is true. The report header reads its states by a looser rule, where
    // "1" and "True" count as well.
    for (const char* text : {"true", "True", "1", ""})
        QVERIFY2(!textToBool(QString::fromLatin1(text)), text);
    QCOMPARE(enabledToText(false), QStringLiteral("DISABLED"));
    QVERIFY(textToEnabled(QStringLiteral("ENABLED")));
    QVERIFY(!textToEnabled(QStringLiteral("enabled")));
    QCOMPARE(onOffToText(1), QStringLiteral("ON"));
    // The argument is a number, not a flag: 1 is ON while 2, also non-zero, is OFF. Passing it
    // through a bool would turn 2 into ON.
    QCOMPARE(onOffToText(2), QStringLiteral("OFF"));
    QVERIFY(textToOnOff(QStringLiteral("ON")));
    QVERIFY(!textToOnOff(QStringLiteral("On")));
}

// The digits are red, green, blue, then alpha. "ff000080" is red 255 and alpha 0x80 = 128.
// QColor's own "#AARRGGBB" form puts alpha first, so it cannot be used unchanged.
void TstValueTexts::colorTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("color");
    QTest::newRow("half red") << "ff000080" << QColor(255, 0, 0, 128);
    QTest::newRow("opaque white") << "ffffffff" << QColor(255, 255, 255, 255);
    QTest::newRow("opaque green") << "00ff00ff" << QColor(0, 255, 0, 255);
}

void TstValueTexts::colorTexts()
{
    QFETCH(QString, text);
    QFETCH(QColor, color);
    QCOMPARE(colorToText(color), text);
    QCOMPARE(textToColor(text), color);
    QCOMPARE(rgbToText(color), text.left(6));
    // Six digits are taken from the left as red, green and blue, and the missing alpha becomes 0,
    // not 255. A text from rgbToText therefore reads back as fully transparent.
    QCOMPARE(textToColor(QStringLiteral("00ff00")), QColor(0, 255, 0, 0));
    // The text has eight characters, the right length, but a sign is no hexadecimal digit, so the
    // color must be invalid.
    QVERIFY(!textToColor(QStringLiteral("-1ff00ff")).isValid());
}

void TstValueTexts::doubleLists()
{
    const QList<double> values{1.5, -230.0, 0.1};
    const QString text = doubleListToText(values);
    QCOMPARE(text,
             QStringLiteral("1.500000000000000000000000e+00,-2.300000000000000000000000e+02,"
                            "1.000000000000000055511151e-01"));
    QCOMPARE(textToDoubleList(text), values);
    // An empty item becomes 0.0 instead of being dropped, which keeps the later values at their
    // positions.
    QCOMPARE(textToDoubleList(QStringLiteral("1,,2")), (QList<double>{1.0, 0.0, 2.0}));
    // Splitting an empty text still yields one empty item, so the result is a list with a single
    // 0.0 and not an empty list.
    QCOMPARE(textToDoubleList(QString()), QList<double>{0.0});
}

void TstValueTexts::dateTimes()
{
    const QDateTime utc(QDate(2010, 1, 1), QTime(0, 0), Qt::UTC);
    // The trailing Z is what separates UTC from local time in the file, and the reader restores
    // the time spec from it.
    QCOMPARE(dateTimeToText(utc), QStringLiteral("2010-01-01T00:00:00Z"));
    QCOMPARE(textToDateTime(dateTimeToText(utc)), utc);
    const QDateTime local(QDate(2010, 7, 1), QTime(12, 30, 15), Qt::LocalTime);
    // Local time is written without an offset, so the text means the same moment only where the
    // same time zone applies.
    QCOMPARE(dateTimeToText(local), QStringLiteral("2010-07-01T12:30:15"));
    QCOMPARE(textToDateTime(dateTimeToText(local)), local);
    QVERIFY(!textToDateTime(QString()).isValid());
}

// Known versions map to small numbers, "1.0.1" to 2 and "1.0.3" to 4. Anything else, including the
// later "1.0.4", gives 0, the same as "0.0.0".
void TstValueTexts::documentVersions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("version");
    QTest::newRow("1.0.3") << "1.0.3" << 4;
    QTest::newRow("0.0.0") << "0.0.0" << 0;
    QTest::newRow("later") << "1.0.4" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TstValueTexts::documentVersions()
{
    QFETCH(QString, text);
    QFETCH(int, version);
    QCOMPARE(textToDocumentVersion(text), version);
    QCOMPARE(documentVersionToText(5), QStringLiteral("0.0.0"));
    QCOMPARE(documentVersionToText(2), QStringLiteral("1.0.1"));
}

void TstValueTexts::enumerationRoundTrips()
{
    // Each code from 1 to 17 must have a text of its own, since two codes sharing one could not
    // both read back.
    for (int code = 1; code <= 17; ++code)
        QCOMPARE(int(textToAveraging(averagingToText(quint8(code)))), code);
    QCOMPARE(averagingToText(1), QStringLiteral("HalfPeriod"));
    QCOMPARE(averagingToText(255), QStringLiteral("Unknown"));
    QCOMPARE(frequencyToText(2), QStringLiteral("DC"));
    QCOMPARE(int(textToMains(QStringLiteral("Transducer2PT"))), 12);
    QCOMPARE(mainsToText(1), QStringLiteral("SinglePhase"));
    QCOMPARE(nominalVoltageToText(230), QStringLiteral("230V"));
    QCOMPARE(textToNominalVoltage(QStringLiteral("---")), 999);
    QCOMPARE(passivePowerMethodToText(0), QStringLiteral("Budeanu"));
    QCOMPARE(valueKindToText(true), QStringLiteral("Percentage"));
    QCOMPARE(textToValueKind(QStringLiteral("Percentage")), true);
    QCOMPARE(thdCalculationToText(1), QStringLiteral("40"));
    QCOMPARE(startModeToText(3), QStringLiteral("AccordingTime"));
    QCOMPARE(transientSamplingToText(0), QStringLiteral("Disabled"));
    QCOMPARE(textToTransientSampling(QStringLiteral("100kHz")), 5);
    QCOMPARE(transientMethodToText(1), QStringLiteral("RateOfRise"));
    QCOMPARE(dayOfWeekToText(Qt::Sunday), QStringLiteral("Sunday"));
    QCOMPARE(textToDayOfWeek(QStringLiteral("Wednesday")), Qt::Wednesday);
    QCOMPARE(countryToText(QLocale::Macau), QStringLiteral("zh_MO"));
    QCOMPARE(textToCountry(QStringLiteral("es_ES")), QLocale::Spain);
}

// The fallback texts of the writers are not valid texts for the readers. Code 18 is written as
// "10ms", which reads with a second warning as 1, the code of "HalfPeriod". Voltage 231 is written
// as "V230", while the valid text is "230V", and comes back as 230.
void TstValueTexts::enumerationFallbacks()
{
    QTest::ignoreMessage(QtWarningMsg, "value not handled: 18");
    QCOMPARE(averagingToText(18), QStringLiteral("10ms"));
    QTest::ignoreMessage(QtWarningMsg, "value not handled: \"10ms\"");
    QCOMPARE(int(textToAveraging(QStringLiteral("10ms"))), 1);
    QTest::ignoreMessage(QtWarningMsg, "value not handled: \"V230\"");
    QCOMPARE(textToNominalVoltage(QStringLiteral("V230")), 230);
    QTest::ignoreMessage(QtWarningMsg, "value not handled: 231");
    QCOMPARE(nominalVoltageToText(231), QStringLiteral("V230"));
    QTest::ignoreMessage(QtWarningMsg, "value not handled: \"fr_FR\"");
    QCOMPARE(textToCountry(QStringLiteral("fr_FR")), QLocale::Poland);
    QTest::ignoreMessage(QtWarningMsg, "value not handled: \"MeasurePointChange\"");
    QCOMPARE(int(textToStartMode(QStringLiteral("MeasurePointChange"))), 1);
    // "Unknown" is the default text for unnamed codes. The proper text of code 255 is "MTUnknown",
    // so reading "Unknown" gives 255 too, but with a warning.
    QTest::ignoreMessage(QtWarningMsg, "value not handled: \"Unknown\"");
    QCOMPARE(int(textToMeasureType(QStringLiteral("Unknown"))), 255);
    QTest::ignoreMessage(QtWarningMsg, "value not handled: \"disabled\"");
    QCOMPARE(textToTransientSampling(QStringLiteral("disabled")), 0);
}

// The spellings are part of the file format, including "15min" in some names and "15Min" in
// others.
void TstValueTexts::measureTypeTexts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "MTVoltage";
    QTest::newRow("196") << 196 << "MTPowerDIEEE1459_15min";
    QTest::newRow("217") << 217 << "MTEnergyOLPositive15min";
    QTest::newRow("236") << 236 << "MTPowerP15Min";
    QTest::newRow("235") << 235 << "MTVoltageFreq10Sec";
    QTest::newRow("255") << 255 << "MTUnknown";
}

void TstValueTexts::measureTypeTexts()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(measureTypeToText(quint8(code)), text);
    QCOMPARE(int(textToMeasureType(text)), code);
}

void TstValueTexts::measureTypeTableSize()
{
    // Every named code reads back from its own text; the others write the default text.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    int named = 0;
    int roundTrips = 0;
    for (int value = 0; value < 256; ++value) {
        const QString text = measureTypeToText(quint8(value));
        if (text != QLatin1String("Unknown"))
            ++named;
        // An unnamed code writes "Unknown", which reads as 255 and so does not match the code.
        // Code 255 has its own text and counts as named. Only named codes can raise this count.
        if (int(textToMeasureType(text)) == value)
            ++roundTrips;
    }
    // The handler is restored before the comparisons, because a failing QCOMPARE leaves the
    // function at once and would keep messages silenced for the later tests.
    qInstallMessageHandler(previous);
    // A new measure type with its own text raises both counts. If only the first rises, its text
    // does not read back to the same code.
    QCOMPARE(named, 92);
    QCOMPARE(roundTrips, 92);
}

void TstValueTexts::clampTexts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << 0 << "None";
    QTest::newRow("auto") << 16 << "AUTO";
    QTest::newRow("K12") << 2 << "K12";
    QTest::newRow("KPS400A") << 11 << "KPS400A";
    // Codes 6 and 18 both write an empty text, so neither can be recovered from a file.
    QTest::newRow("WQ-x has none") << 6 << "";
    QTest::newRow("A twin has none") << 18 << "";
}

void TstValueTexts::clampTexts()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(clampTypeToText(quint8(code))), text);
    // The empty text stands for more than one code, so the way back is checked only for codes with
    // a text.
    if (!text.isEmpty())
        QCOMPARE(int(textToClampType(text.toStdString())), code);
    // The hyphen makes this an unknown name, and the result is 0, the code of "None".
    QCOMPARE(int(textToClampType("K-12")), 0);
}

VTL_TEST_MAIN_CORE(TstValueTexts)
#include "tst_valuetexts.moc"
