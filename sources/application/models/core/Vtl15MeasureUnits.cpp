/*
 * Turns unit keys into the texts shown for quantities, units and their decimal prefixes. Lookups
 * by key go through one helper that warns about an unknown code and returns null, which the
 * callers turn into an empty text or false. The prefix functions choose a power of ten and put its
 * translated name in front of the unit symbol; they never scale the value itself.
 */
#include "Vtl15MeasureUnits.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>

#include <cmath>
#include <iterator>

namespace Vtl15 {
namespace {

// Must match the context given in the QT_TRANSLATE_NOOP marks below, or the translations are not
// found and the source text is shown.
constexpr char kTranslationContext[] = "QObject";

// One row of the table below. Each text has its own flag because symbols such as "%" are shown as
// written while others go through the translator.
struct UnitTexts
{
    const char* quantity;
    bool quantityTranslated;
    const char* unit;
    bool unitTranslated;
    // Whether a prefix chosen from the value may stand before the unit; false for degrees,
    // percent, °C and no unit.
    bool scalable;
};

// Texts by unit code (the index is the code). The degree sign is written as UTF-8 bytes.
constexpr UnitTexts kUnitTexts[] = {
    {"", false, "", false, false},
    {QT_TRANSLATE_NOOP("QObject", "U"), true, QT_TRANSLATE_NOOP("QObject", "V"), true, true},
    {"I", false, QT_TRANSLATE_NOOP("QObject", "A"), true, true},
    {"f", false, QT_TRANSLATE_NOOP("QObject", "Hz"), true, true},
    {"S", false, QT_TRANSLATE_NOOP("QObject", "VA"), true, true},
    {"P", false, QT_TRANSLATE_NOOP("QObject", "W"), true, true},
    {"Q", false, QT_TRANSLATE_NOOP("QObject", "var"), true, true},
    {"\xC2\xB0", false, "\xC2\xB0", false, false},
    {"%", false, "%", false, false},
    {"E<sub>S</sub>", false, QT_TRANSLATE_NOOP("QObject", "VAh"), true, true},
    {"E<sub>P</sub>", false, QT_TRANSLATE_NOOP("QObject", "Wh"), true, true},
    {"E<sub>Q</sub>", false, QT_TRANSLATE_NOOP("QObject", "varh"), true, true},
    {"t", false, QT_TRANSLATE_NOOP("QObject", "s"), true, true},
    {"T", false,
     "\xC2\xB0"
     "C",
     false, false},
};
// The table is indexed by code without a further bounds check, so a missing row must stop the
// build.
static_assert(std::size(kUnitTexts) == MeasureUnitKey::Unit_DegreeCelsius + 1,
              "one row of texts per unit code");

// A power of ten and the translation key of its prefix. The key is not display text: without a
// translation the user would see "short_kilo" itself.
struct UnitPrefix
{
    int exponent;
    const char* key;
};

constexpr UnitPrefix kUnitPrefixes[] = {
    {-15, QT_TRANSLATE_NOOP("QObject", "short_femto")},
    {-12, QT_TRANSLATE_NOOP("QObject", "short_pico")},
    {-9, QT_TRANSLATE_NOOP("QObject", "short_nano")},
    {-6, QT_TRANSLATE_NOOP("QObject", "short_micro")},
    {-3, QT_TRANSLATE_NOOP("QObject", "short_mili")},
    {3, QT_TRANSLATE_NOOP("QObject", "short_kilo")},
    {6, QT_TRANSLATE_NOOP("QObject", "short_mega")},
    {9, QT_TRANSLATE_NOOP("QObject", "short_giga")},
    {12, QT_TRANSLATE_NOOP("QObject", "short_tera")},
    {15, QT_TRANSLATE_NOOP("QObject", "short_peta")},
};

constexpr double kKiloMultiplier = 1000.0;
constexpr double kMegaMultiplier = 1000000.0;

// Untranslated texts are read as UTF-8, which the two-byte degree sign needs.
QString textOf(const char* text, bool translated)
{
    return translated ? QCoreApplication::translate(kTranslationContext, text)
                      : QString::fromUtf8(text);
}

// The row of a known unit, or null after the warning "unknown unit".
const UnitTexts* unitTextsOf(const MeasureUnitKey& key)
{
    if (!key.isKnown()) {
        qWarning() << "unknown unit" << key.code();
        return nullptr;
    }
    return &kUnitTexts[key.code()];
}

} // namespace

QString quantitySymbol(const MeasureUnitKey& key)
{
    const UnitTexts* texts = unitTextsOf(key);
    return texts ? textOf(texts->quantity, texts->quantityTranslated) : QString();
}

// The unit "none" is caught first and shows dashes; an unknown code still gets the warning and an
// empty text.
QString quantitySymbolOrDashes(const MeasureUnitKey& key)
{
    if (key.code() == MeasureUnitKey::Unit_None)
        return QStringLiteral("---");
    return quantitySymbol(key);
}

// Overwrites symbol in every case, so no earlier text survives an unknown unit.
void unitSymbol(const MeasureUnitKey& key, QString& symbol)
{
    const UnitTexts* texts = unitTextsOf(key);
    symbol = texts ? textOf(texts->unit, texts->unitTranslated) : QString();
}

QString unitSymbolOf(const MeasureUnitKey& key)
{
    QString symbol;
    unitSymbol(key, symbol);
    return symbol;
}

bool isScalableUnit(const MeasureUnitKey& key)
{
    const UnitTexts* texts = unitTextsOf(key);
    return texts && texts->scalable;
}

QString unitPrefixName(int exponent)
{
    // Exponent 0 is valid but has no table row, so it must be answered before the search, which
    // would otherwise end in the warning.
    if (exponent == 0)
        return QString();
    for (const UnitPrefix& prefix : kUnitPrefixes) {
        if (prefix.exponent == exponent)
            return QCoreApplication::translate(kTranslationContext, prefix.key);
    }
    qWarning() << "invalid exponent:" << exponent;
    return QStringLiteral("?");
}

// Compares the multiplier exactly, so it must be precisely 1, 1000 or 1000000; any other value
// gives "." and a warning. Whether the unit is scalable is not asked here.
QString unitMultiplierName(const MeasureUnitKey& key, double multiplier)
{
    if (multiplier == 1.0)
        return unitSymbolOf(key);
    if (multiplier == kKiloMultiplier)
        return unitPrefixName(3) + unitSymbolOf(key);
    if (multiplier == kMegaMultiplier)
        return unitPrefixName(6) + unitSymbolOf(key);
    qWarning() << "unknown mul" << multiplier;
    return QStringLiteral(".");
}

QString unitSymbolWithAutoPrefix(const MeasureUnitKey& key, double value)
{
    // An infinite value has no exponent; converting one to int would be undefined behaviour.
    if (!isScalableUnit(key) || value == 0 || !std::isfinite(value))
        return unitSymbolOf(key);
    // Rounds the power of ten down to a multiple of 3. For 25000, log10 is about 4.4, a third of
    // it floors to 1, and the exponent is 3; for 0.05 the floor is -1 and the exponent -3. The
    // absolute value lets negative values through log10. From 10^18 up, or below 10^-15, the table
    // has no prefix and "?" stands before the symbol.
    const int exponent = 3 * static_cast<int>(std::floor(std::log10(std::fabs(value)) / 3));
    return unitPrefixName(exponent) + unitSymbolOf(key);
}

} // namespace Vtl15
