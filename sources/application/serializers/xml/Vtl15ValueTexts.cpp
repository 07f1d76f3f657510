/*
 * Turns the values of the settings files into text and back. Numbers, dates, colours and lists are
 * formatted and parsed directly, while enumerated codes go through one static TextTable per
 * enumeration, which toText looks up by code and fromText searches by text. Only parseDouble has a
 * success flag; the other readers answer a text they do not understand with a fallback such as 0,
 * a table's default value or an invalid QColor or QDateTime. A code without a row is therefore
 * written as a fallback text and does not come back as itself.
 */
#include "Vtl15ValueTexts.h"

#include "CommonRepresentationsClamps.h"
#include "Vtl15CmgMap.h"

#include <QtCore/QDebug>
#include <QtCore/QStringList>

#include <array>
#include <charconv>

namespace Vtl15 {
namespace {

// One digit before the point and 24 after it make 25 significant digits; 17 are enough for a
// double to read back as the same value.
constexpr int kDoubleDecimals = 24;
// Eleven significant digits in all; a float needs nine to read back unchanged.
constexpr int kFloatDecimals = 10;
// A colour text is four groups of two hexadecimal digits: red, green, blue, alpha.
constexpr int kColorGroupCount = 4;
constexpr int kColorGroupDigits = 2;
constexpr int kColorComponentMaximum = 255;
// Enough for a sign, 1 + 24 digits, the point and a three-digit exponent.
constexpr std::size_t kNumberBufferSize = 64;

// The codes that have a settings-file clamp text; their texts are the clamp models' short names.
constexpr std::array<quint8, 11> kClampTextCodes{{0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 16}};

// One enumeration's text table with its two fallbacks: the text written for a value outside the
// table and the value read for a text outside it, so that neither direction ever fails.
template <typename K>
struct TextTable
{
    // Writing looks a row up by its key, reading searches the texts. Two rows with the same text
    // would make one of the keys unreadable.
    Vtl15CmgMap<K, QString> rows;
    // Need not be the text of a row. Measure types use "Unknown", which no row holds; when read,
    // it misses the table and becomes 255 through defaultValue.
    QString defaultText;
    K defaultValue;
};

// Formats in scientific notation with std::to_chars, which ignores the locale, so the decimal sign
// is a point under any system setting. With 10 decimals, 1.5 becomes "1.5000000000e+00".
QString exponentText(double value, int decimals)
{
    std::array<char, kNumberBufferSize> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::scientific, decimals);
    // An error here means that the text did not fit the buffer. More decimals in the constants
    // above call for a check of kNumberBufferSize.
    if (result.ec != std::errc())
        return QString();
    // to_chars writes no terminating zero, so the length has to come from result.ptr.
    return QString::fromLatin1(buffer.data(), int(result.ptr - buffer.data()));
}

// General case for the integer codes: qint64 holds the quint8 and int keys of the tables without
// loss.
template <typename K>
void logUnhandled(K value)
{
    qWarning() << "value not handled:" << qint64(value);
}
// This overload and the two below win over the template for their exact types and stream the value
// itself instead of a number. They must stay declared above toText: for these types,
// argument-dependent lookup does not search this namespace when the template is instantiated.
void logUnhandled(bool value)
{
    qWarning() << "value not handled:" << value;
}
void logUnhandled(Qt::DayOfWeek value)
{
    qWarning() << "value not handled:" << value;
}
void logUnhandled(QLocale::Country value)
{
    qWarning() << "value not handled:" << value;
}

// Never fails: a value without a row is logged and written as the table's default text, so the
// output always holds some text.
template <typename K>
QString toText(const TextTable<K>& table, K value)
{
    const auto it = table.rows.constFind(value);
    if (it == table.rows.constEnd()) {
        logUnhandled(value);
        return table.defaultText;
    }
    return it.value();
}

// The rows are keyed by value, so finding a text takes a walk through them. The comparison is
// exact and case-sensitive: "60hz" does not match "60Hz" and gives the default value with a
// warning.
template <typename K>
K fromText(const TextTable<K>& table, const QString& text)
{
    for (auto it = table.rows.constBegin(); it != table.rows.constEnd(); ++it) {
        if (it.value() == text)
            return it.key();
    }
    qWarning() << "value not handled:" << text;
    return table.defaultValue;
}

// Callers with quint8 keys name the type, as in row<quint8>(1, ...), because the literal 1 would
// otherwise make a pair with an int key that does not match the table's row type.
template <typename K>
QPair<K, QString> row(K key, const char* text)
{
    return qMakePair(key, QString::fromLatin1(text));
}

// Built on the first call and shared by both directions, as are the other tables below. Code 10 is
// "1min"; code 0 has no row, so it is written as "10ms", which in turn reads as 1.
const TextTable<quint8>& averagingTable()
{
    static const TextTable<quint8> table{
        Vtl15CmgMap<quint8, QString>()
            << row<quint8>(1, "HalfPeriod") << row<quint8>(2, "Period") << row<quint8>(3, "200ms")
            << row<quint8>(4, "1s") << row<quint8>(5, "3s") << row<quint8>(6, "5s")
            << row<quint8>(7, "10s") << row<quint8>(8, "15s") << row<quint8>(9, "30s")
            << row<quint8>(10, "1min") << row<quint8>(11, "3min") << row<quint8>(12, "5min")
            << row<quint8>(13, "10min") << row<quint8>(14, "15min") << row<quint8>(15, "30min")
            << row<quint8>(16, "60min") << row<quint8>(17, "120min") << row<quint8>(255, "Unknown"),
        QStringLiteral("10ms"), 1};
    return table;
}

// The keys are codes, not hertz: 1 stands for "60Hz", while the number 60 has no row and would be
// written as "50Hz" with a warning.
const TextTable<quint8>& frequencyTable()
{
    static const TextTable<quint8> table{Vtl15CmgMap<quint8, QString>()
                                             << row<quint8>(0, "50Hz") << row<quint8>(1, "60Hz")
                                             << row<quint8>(2, "DC"),
                                         QStringLiteral("50Hz"), 0};
    return table;
}

const TextTable<quint8>& mainsTable()
{
    static const TextTable<quint8> table{
        Vtl15CmgMap<quint8, QString>()
            << row<quint8>(1, "SinglePhase") << row<quint8>(2, "SplitPhase")
            << row<quint8>(3, "WyeN") << row<quint8>(4, "Delta") << row<quint8>(5, "Wye")
            << row<quint8>(6, "DeltaAron") << row<quint8>(7, "WyeAron")
            << row<quint8>(8, "WyeWithoutV2") << row<quint8>(9, "OpenDelta")
            << row<quint8>(10, "Transducer4P") << row<quint8>(11, "Transducer3P")
            << row<quint8>(12, "Transducer2PT"),
        QStringLiteral("SinglePhase"), 1};
    return table;
}

// Here the key is the voltage itself, except for 999, which is written as "---".
const TextTable<int>& nominalVoltageTable()
{
    static const TextTable<int> table{
        Vtl15CmgMap<int, QString>()
            << row(24, "24V") << row(48, "48V") << row(58, "58V") << row(64, "64V")
            << row(72, "72V") << row(110, "110V") << row(115, "115V") << row(120, "120V")
            << row(127, "127V") << row(133, "133V") << row(220, "220V") << row(230, "230V")
            << row(240, "240V") << row(254, "254V") << row(265, "265V") << row(277, "277V")
            << row(290, "290V") << row(346, "346V") << row(400, "400V") << row(462, "462V")
            << row(480, "480V") << row(999, "---"),
        QStringLiteral("V230"), 230};
    return table;
}

const TextTable<int>& passivePowerTable()
{
    static const TextTable<int> table{Vtl15CmgMap<int, QString>()
                                          << row(0, "Budeanu") << row(1, "AccordingToNorm"),
                                      QStringLiteral("AccordingToNorm"), 1};
    return table;
}

// Both bool values have a row, so only reading can reach a fallback: an unknown text counts as
// "Absolute".
const TextTable<bool>& valueKindTable()
{
    static const TextTable<bool> table{Vtl15CmgMap<bool, QString>()
                                           << row(false, "Absolute") << row(true, "Percentage"),
                                       QStringLiteral("Absolute"), false};
    return table;
}

// The texts look like numbers but the keys are 0 and 1: 1 is written as "40", and the text "40"
// reads as 1, not 40.
const TextTable<int>& thdCalculationTable()
{
    static const TextTable<int> table{Vtl15CmgMap<int, QString>() << row(0, "50") << row(1, "40"),
                                      QStringLiteral("50"), 0};
    return table;
}

// The default text has no row of its own. Code 0 is written as "MeasurePointChange", and reading
// that text gives 1, the code of "Immediately".
const TextTable<quint8>& startModeTable()
{
    static const TextTable<quint8> table{Vtl15CmgMap<quint8, QString>()
                                             << row<quint8>(1, "Immediately")
                                             << row<quint8>(2, "Threshold")
                                             << row<quint8>(3, "AccordingTime"),
                                         QStringLiteral("MeasurePointChange"), 1};
    return table;
}

// The keys run against the frequency: from 1 for "10MHz" to 5 for "100kHz", with 0 for "Disabled".
const TextTable<int>& transientSamplingTable()
{
    static const TextTable<int> table{Vtl15CmgMap<int, QString>()
                                          << row(0, "Disabled") << row(1, "10MHz") << row(2, "5MHz")
                                          << row(3, "1MHz") << row(4, "500kHz") << row(5, "100kHz"),
                                      QStringLiteral("Disabled"), 0};
    return table;
}

const TextTable<quint8>& transientMethodTable()
{
    static const TextTable<quint8> table{Vtl15CmgMap<quint8, QString>() << row<quint8>(
                                             0, "Threshold") << row<quint8>(1, "RateOfRise"),
                                         QStringLiteral("Threshold"), 0};
    return table;
}

// The codes have gaps. Code 38, for instance, has no row, so it is written as "Unknown" with a
// warning and reads back as 255, the same code that the row "MTUnknown" gives. The texts are
// matched as a whole, so a changed spelling makes files written with the earlier one read as 255.
const TextTable<quint8>& measureTypeTable()
{
    static const TextTable<quint8> table{
        Vtl15CmgMap<quint8, QString>()
            << row<quint8>(0, "MTVoltage") << row<quint8>(1, "MTCurrent")
            << row<quint8>(2, "MTVoltageCF") << row<quint8>(3, "MTCurrentCF")
            << row<quint8>(4, "MTVoltageFreq") << row<quint8>(5, "MTPowerP")
            << row<quint8>(6, "MTPowerQBudeanu") << row<quint8>(7, "MTPowerS")
            << row<quint8>(8, "MTPowerDBudeanu") << row<quint8>(9, "MTPowerDPF")
            << row<quint8>(10, "MTPowerPF") << row<quint8>(11, "MTPowerTanPhi")
            << row<quint8>(12, "MTEnergyPPositive") << row<quint8>(13, "MTEnergyQPositive")
            << row<quint8>(14, "MTEnergyS") << row<quint8>(15, "MTVoltageHarmonics")
            << row<quint8>(16, "MTCurrentHarmonics") << row<quint8>(17, "MTAngleBetweenHarmonics")
            << row<quint8>(18, "MTPHarmonics") << row<quint8>(19, "MTQHarmonics")
            << row<quint8>(20, "MTVoltageDC") << row<quint8>(21, "MTCurrentDC")
            << row<quint8>(22, "MTVoltageTHD") << row<quint8>(23, "MTCurrentTHD")
            << row<quint8>(24, "MTCurrentKFactor") << row<quint8>(25, "MTVoltageUnbalanceZero")
            << row<quint8>(26, "MTCurrentUnbalanceZero") << row<quint8>(27, "MTVoltagePst")
            << row<quint8>(28, "MTVoltagePlt") << row<quint8>(29, "MTVoltageInterharmonics")
            << row<quint8>(30, "MTCurrentInterharmonics") << row<quint8>(31, "MTVoltageTID")
            << row<quint8>(32, "MTCurrentTID") << row<quint8>(33, "MTVoltageUR1")
            << row<quint8>(34, "MTVoltageUR2") << row<quint8>(35, "MTVoltageTransient")
            << row<quint8>(36, "MTTemperature") << row<quint8>(37, "MTRVC")
            << row<quint8>(45, "MTPowerTanPhiLPositive") << row<quint8>(46, "MTEnergyQLPositive")
            << row<quint8>(49, "MTWaveShape") << row<quint8>(50, "MTPhaseJump")
            << row<quint8>(51, "MTTDD") << row<quint8>(114, "MTPositivePowerP")
            << row<quint8>(115, "MTNegativePowerP") << row<quint8>(128, "MTPowerQIEEE1459")
            << row<quint8>(129, "MTPowerDIEEE1459") << row<quint8>(195, "MTEnergyS15min")
            << row<quint8>(196, "MTPowerDIEEE1459_15min")
            << row<quint8>(203, "MTPowerTanPhiCNegative")
            << row<quint8>(204, "MTPowerTanPhiLNegative")
            << row<quint8>(205, "MTPowerTanPhiCPositive") << row<quint8>(206, "MTEnergyQCNegative")
            << row<quint8>(207, "MTEnergyQLNegative") << row<quint8>(208, "MTEnergyQCPositive")
            << row<quint8>(209, "MTPowerTanPhiLPositive10Min")
            << row<quint8>(210, "MTPowerTanPhiCNegative10Min")
            << row<quint8>(211, "MTPowerTanPhiLNegative10Min")
            << row<quint8>(212, "MTPowerTanPhiCPositive10Min")
            << row<quint8>(213, "MTPowerTanPhiLPositive15Min")
            << row<quint8>(214, "MTPowerTanPhiCNegative15Min")
            << row<quint8>(215, "MTPowerTanPhiLNegative15Min")
            << row<quint8>(216, "MTPowerTanPhiCPositive15Min")
            << row<quint8>(217, "MTEnergyOLPositive15min")
            << row<quint8>(218, "MTEnergyOCNegative15min")
            << row<quint8>(219, "MTEnergyOLNegative15min")
            << row<quint8>(220, "MTEnergyOCPositive15min")
            << row<quint8>(221, "MTEnergyPPositive15min")
            << row<quint8>(222, "MTEnergyPNegative15min") << row<quint8>(230, "MTSpan")
            << row<quint8>(231, "MTTimeFlags") << row<quint8>(232, "MTCoefficientVoltage")
            << row<quint8>(233, "MTCoefficientCurrent") << row<quint8>(234, "MTVoltagePhaseToPhase")
            << row<quint8>(235, "MTVoltageFreq10Sec") << row<quint8>(236, "MTPowerP15Min")
            << row<quint8>(237, "MTPowerQ15Min") << row<quint8>(238, "MTPowerS15Min")
            << row<quint8>(239, "MTPowerTanPhi15Min") << row<quint8>(240, "MTEnergyPNegative")
            << row<quint8>(241, "MTEnergyQNegative")
            << row<quint8>(245, "MTVoltageSequenceComponentZero")
            << row<quint8>(246, "MTVoltageSequenceComponentPositive")
            << row<quint8>(247, "MTVoltageSequenceComponentNegative")
            << row<quint8>(248, "MTVoltageUnbalanceNegative")
            << row<quint8>(249, "MTCurrentSequenceComponentZero")
            << row<quint8>(250, "MTCurrentSequenceComponentPositive")
            << row<quint8>(251, "MTCurrentSequenceComponentNegative")
            << row<quint8>(252, "MTCurrentUnbalanceNegative") << row<quint8>(253, "MTOscillogram")
            << row<quint8>(254, "MTFlickerFlags") << row<quint8>(255, "MTUnknown"),
        QStringLiteral("Unknown"), 255};
    return table;
}

// Qt counts the days from 1 for Monday to 7 for Sunday; any other number is written as "Monday".
const TextTable<Qt::DayOfWeek>& dayOfWeekTable()
{
    static const TextTable<Qt::DayOfWeek> table{
        Vtl15CmgMap<Qt::DayOfWeek, QString>()
            << row(Qt::Monday, "Monday") << row(Qt::Tuesday, "Tuesday")
            << row(Qt::Wednesday, "Wednesday") << row(Qt::Thursday, "Thursday")
            << row(Qt::Friday, "Friday") << row(Qt::Saturday, "Saturday")
            << row(Qt::Sunday, "Sunday"),
        QStringLiteral("Monday"), Qt::Monday};
    return table;
}

// The country alone selects the text, and reading needs the whole of it: "de_DE" gives Germany,
// while "de" misses and gives Poland.
const TextTable<QLocale::Country>& countryTable()
{
    static const TextTable<QLocale::Country> table{
        Vtl15CmgMap<QLocale::Country, QString>()
            << row(QLocale::Poland, "pl_PL") << row(QLocale::UnitedKingdom, "en_GB")
            << row(QLocale::UnitedStates, "en_US") << row(QLocale::RussianFederation, "ru_RU")
            << row(QLocale::Ukraine, "uk_UA") << row(QLocale::Germany, "de_DE")
            << row(QLocale::Mexico, "es_MX") << row(QLocale::China, "zh_CN")
            << row(QLocale::Macau, "zh_MO") << row(QLocale::Netherlands, "nl_NL")
            << row(QLocale::Spain, "es_ES"),
        QStringLiteral("pl_PL"), QLocale::Poland};
    return table;
}

// The versions of the program configuration file, by number.
const QStringList& documentVersionTexts()
{
    // The position in this list is the version number, so "1.0.3" is 4. A new text belongs at the
    // end; inserted earlier, it would shift the numbers after it.
    static const QStringList texts{QStringLiteral("0.0.0"), QStringLiteral("1.0.0"),
                                   QStringLiteral("1.0.1"), QStringLiteral("1.0.2"),
                                   QStringLiteral("1.0.3")};
    return texts;
}

} // namespace

QString enabledToText(bool value)
{
    return value ? QStringLiteral("ENABLED") : QStringLiteral("DISABLED");
}

// Exact match: "enabled", "1" and an empty text all read as false.
bool textToEnabled(const QString& text)
{
    return text == QLatin1String("ENABLED");
}

// Only 1 is written as "ON"; 2 or -1 gives "OFF" just as 0 does.
QString onOffToText(int value)
{
    return value == 1 ? QStringLiteral("ON") : QStringLiteral("OFF");
}

bool textToOnOff(const QString& text)
{
    return text == QLatin1String("ON");
}

// 2.5 becomes "2.5", then 23 zeros, then "e+00".
QString doubleToText(double value)
{
    return exponentText(value, kDoubleDecimals);
}

// The C locale expects a decimal point, matching what exponentText writes. On failure the target
// keeps its old value, so a caller can set a default beforehand and ignore the result.
bool parseDouble(const QString& text, double* value)
{
    // Without group separators: a decimal-comma "1,000" is not read as a thousand.
    QLocale locale = QLocale::c();
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double read = locale.toDouble(text, &ok);
    if (ok)
        *value = read;
    return ok;
}

// A refused text and a written zero both give 0.0; a caller that must tell them apart needs
// parseDouble.
double textToDouble(const QString& text)
{
    double value = 0.0;
    return parseDouble(text, &value) ? value : 0.0;
}

QString floatToText(float value)
{
    return exponentText(double(value), kFloatDecimals);
}

// Parsed as a double and then narrowed; the eleven digits written by floatToText lead back to the
// same float.
float textToFloat(const QString& text)
{
    return float(textToDouble(text));
}

QString intToText(quint32 value)
{
    return QString::number(value);
}

// A sign, a space or a letter anywhere makes the result 0: "12a" and "-5" both give 0, not a
// partial number.
quint32 textToUInt(const QString& text)
{
    // Digits only: toUInt would also take a leading "+" or white space.
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    }
    // Stays false for an empty text, which passes the loop above, and for a number beyond 32 bits
    // such as "4294967296"; both give 0.
    bool ok = false;
    const quint32 value = text.toUInt(&ok, 10);
    return ok ? value : 0;
}

// This ISO form has whole seconds, so milliseconds are lost on the way through a file. An invalid
// date gives an empty text.
QString dateTimeToText(const QDateTime& value)
{
    return value.toString(Qt::ISODate);
}

// A text that is not an ISO date gives an invalid QDateTime, which callers can test with
// isValid().
QDateTime textToDateTime(const QString& text)
{
    return QDateTime::fromString(text, Qt::ISODate);
}

// Each component is padded to two digits, since textToColor cuts the text by position: red 255,
// green 128, blue 0, alpha 255 gives "ff8000ff".
QString colorToText(const QColor& color)
{
    return QString::asprintf("%02x%02x%02x%02x", color.red(), color.green(), color.blue(),
                             color.alpha());
}

QColor textToColor(const QString& text)
{
    std::array<int, kColorGroupCount> parts{};
    for (int i = 0; i < kColorGroupCount; ++i) {
        bool ok = false;
        // Group i starts at character 2 * i. Past the end of the text mid() gives an empty string,
        // which does not parse and counts as 0, so "ff8000" reads as 255, 128, 0 with alpha 0.
        // Characters after the eighth are ignored.
        const int part = text.mid(i * kColorGroupDigits, kColorGroupDigits).toInt(&ok, 16);
        parts[std::size_t(i)] = ok ? part : 0;
    }
    // Two hexadecimal digits cannot exceed 255, but a group may carry a sign: "-1" parses as -1
    // and makes the whole colour invalid.
    for (const int part : parts) {
        if (part < 0 || part > kColorComponentMaximum)
            return QColor();
    }
    return QColor(parts[0], parts[1], parts[2], parts[3]);
}

// Alpha is left out, so the text has six digits, where colorToText writes eight.
QString rgbToText(const QColor& color)
{
    return QString::asprintf("%02x%02x%02x", color.red(), color.green(), color.blue());
}

// The comma can separate the numbers because doubleToText writes a point as decimal sign. An empty
// list gives an empty text.
QString doubleListToText(const QList<double>& values)
{
    QStringList parts;
    parts.reserve(values.size());
    for (const double value : values)
        parts << doubleToText(value);
    return parts.join(QLatin1Char(','));
}

// Each piece yields a value, so later numbers keep their positions: "1,,2" gives 1, 0, 2. An empty
// text counts as one empty piece and gives a single 0.
QList<double> textToDoubleList(const QString& text)
{
    QList<double> values;
    for (const QString& part : text.split(QLatin1Char(','), Qt::KeepEmptyParts))
        values << textToDouble(part);
    return values;
}

QString documentVersionToText(int version)
{
    // A number outside the list, for example -1 or 5, is written as the first text, "0.0.0".
    if (version < 0 || version >= documentVersionTexts().size())
        return documentVersionTexts().first();
    return documentVersionTexts().at(version);
}

int textToDocumentVersion(const QString& text)
{
    // indexOf gives -1 for a text not in the list, which becomes version 0, the same as "0.0.0".
    const int version = documentVersionTexts().indexOf(text);
    return version < 0 ? 0 : version;
}

QString averagingToText(quint8 averaging)
{
    return toText(averagingTable(), averaging);
}

quint8 textToAveraging(const QString& text)
{
    return fromText(averagingTable(), text);
}

QString frequencyToText(quint8 frequency)
{
    return toText(frequencyTable(), frequency);
}

quint8 textToFrequency(const QString& text)
{
    return fromText(frequencyTable(), text);
}

QString mainsToText(quint8 mains)
{
    return toText(mainsTable(), mains);
}

quint8 textToMains(const QString& text)
{
    return fromText(mainsTable(), text);
}

// 400 gives "400V". A voltage without a row, such as 231, is written as "V230" and then reads as
// 230.
QString nominalVoltageToText(int volts)
{
    return toText(nominalVoltageTable(), volts);
}

int textToNominalVoltage(const QString& text)
{
    return fromText(nominalVoltageTable(), text);
}

QString passivePowerMethodToText(int method)
{
    return toText(passivePowerTable(), method);
}

int textToPassivePowerMethod(const QString& text)
{
    return fromText(passivePowerTable(), text);
}

QString valueKindToText(bool percentage)
{
    return toText(valueKindTable(), percentage);
}

bool textToValueKind(const QString& text)
{
    return fromText(valueKindTable(), text);
}

// Takes the code 0 or 1, not the number in the text; 40 would miss the table and be written as
// "50".
QString thdCalculationToText(int range)
{
    return toText(thdCalculationTable(), range);
}

int textToThdCalculation(const QString& text)
{
    return fromText(thdCalculationTable(), text);
}

QString startModeToText(quint8 mode)
{
    return toText(startModeTable(), mode);
}

quint8 textToStartMode(const QString& text)
{
    return fromText(startModeTable(), text);
}

QString transientSamplingToText(int frequency)
{
    return toText(transientSamplingTable(), frequency);
}

int textToTransientSampling(const QString& text)
{
    return fromText(transientSamplingTable(), text);
}

QString transientMethodToText(quint8 method)
{
    return toText(transientMethodTable(), method);
}

quint8 textToTransientMethod(const QString& text)
{
    return fromText(transientMethodTable(), text);
}

QString measureTypeToText(quint8 measure)
{
    return toText(measureTypeTable(), measure);
}

quint8 textToMeasureType(const QString& text)
{
    return fromText(measureTypeTable(), text);
}

QString dayOfWeekToText(Qt::DayOfWeek day)
{
    return toText(dayOfWeekTable(), day);
}

Qt::DayOfWeek textToDayOfWeek(const QString& text)
{
    return fromText(dayOfWeekTable(), text);
}

QString countryToText(QLocale::Country country)
{
    return toText(countryTable(), country);
}

QLocale::Country textToCountry(const QString& text)
{
    return fromText(countryTable(), text);
}

// A code outside kClampTextCodes, such as 6, gives an empty text, and unlike toText no warning is
// logged here.
std::string clampTypeToText(quint8 clampsType)
{
    for (const quint8 code : kClampTextCodes) {
        if (code == clampsType)
            return CommonRepresentations::clampShortName(code);
    }
    return std::string();
}

// Compares with the names that clampTypeToText writes, in the order of the code list. An unknown
// text gives 0, which is also a listed code, so the result alone does not show whether the text
// matched.
quint8 textToClampType(const std::string& text)
{
    for (const quint8 code : kClampTextCodes) {
        if (CommonRepresentations::clampShortName(code) == text)
            return code;
    }
    return 0;
}

} // namespace Vtl15
