/*
 * Turns the codes of a value type into short display texts and formats numbers to a given
 * precision. A phase name is settled by a chain of exceptions (convention, DC pole, "any", total,
 * frequency) before the table of the convention is consulted, so the order of those tests decides
 * the result. Each table row then says whether the name can carry the flag marker and which
 * spelling a star selects. Harmonic names take a separate path by measure type and fill in the
 * order where the text has a place for it. Codes without a name give an empty phase name.
 */
#include "ZulCegValueTypeNamer.h"

#include "Vtl15CegValueTypeNamer.h"
#include "Vtl15CmgMap.h"
#include "Vtl15MeasureType.h"

#include <QtCore/QObject>

#include <algorithm>
#include <cmath>

namespace Zul {

namespace {

using Vtl15::Vtl15CmgMap;
using Vtl15::Vtl15CmgValueType;

// Lies outside the channel codes of both tables, so phaseName has to test for it before the
// lookup.
constexpr quint8 kChannelAny = 254;
// Byte 7 of a value type asks for the flag marker before the name.
const char* const kFlagMarker = "*";

// One row of a phase-name table: the plain name, the starred name, and whether the name follows
// the flag marker. The texts are translated unless marked plain.
struct PhaseRow
{
    const char* name;
    const char* starred;
    bool marked;
    bool translated;
};

// Without a starred spelling the plain one fills both fields, so phaseName can pick either without
// a null check.
PhaseRow row(const char* name, const char* starred = nullptr, bool marked = false,
             bool translated = true)
{
    return PhaseRow{name, starred ? starred : name, marked, translated};
}

// Keyed by channel code. Codes 7 to 10 repeat the names of 0 to 3; of these, 7, 9 and 10 take the
// flag marker, while 8 has a starred spelling instead.
const Vtl15CmgMap<quint8, PhaseRow>& namesL123()
{
    static const auto table = Vtl15CmgMap<quint8, PhaseRow>()
        << qMakePair(quint8(0), row(QT_TRANSLATE_NOOP("QObject", "L1")))
        << qMakePair(quint8(1),
                     row(QT_TRANSLATE_NOOP("QObject", "L2"), QT_TRANSLATE_NOOP("QObject", "L2*")))
        << qMakePair(quint8(2), row(QT_TRANSLATE_NOOP("QObject", "L3")))
        << qMakePair(quint8(3), row(QT_TRANSLATE_NOOP("QObject", "N")))
        << qMakePair(quint8(4),
                     row(QT_TRANSLATE_NOOP("QObject", "L1-2"),
                         QT_TRANSLATE_NOOP("QObject", "L1-2*")))
        << qMakePair(quint8(5),
                     row(QT_TRANSLATE_NOOP("QObject", "L2-3"),
                         QT_TRANSLATE_NOOP("QObject", "L2*-3")))
        << qMakePair(quint8(6), row(QT_TRANSLATE_NOOP("QObject", "L3-1")))
        << qMakePair(quint8(7), row(QT_TRANSLATE_NOOP("QObject", "L1"), nullptr, true))
        << qMakePair(quint8(8),
                     row(QT_TRANSLATE_NOOP("QObject", "L2"), QT_TRANSLATE_NOOP("QObject", "L2*")))
        << qMakePair(quint8(9), row(QT_TRANSLATE_NOOP("QObject", "L3"), nullptr, true))
        << qMakePair(quint8(10), row(QT_TRANSLATE_NOOP("QObject", "N"), nullptr, true))
        << qMakePair(quint8(11), row(QT_TRANSLATE_NOOP("QObject", "L1-PE")))
        << qMakePair(quint8(12),
                     row(QT_TRANSLATE_NOOP("QObject", "L2-PE"),
                         QT_TRANSLATE_NOOP("QObject", "L2*-PE")))
        << qMakePair(quint8(13), row(QT_TRANSLATE_NOOP("QObject", "L3-PE")))
        << qMakePair(quint8(14), row("", nullptr, true, false))
        << qMakePair(quint8(15), row("AC/DC", nullptr, false, false))
        << qMakePair(quint8(16), row("DC", nullptr, false, false))
        << qMakePair(quint8(17), row("AC", nullptr, false, false));
    return table;
}

// Stops at channel 14, so codes 15 to 17, which have names under L1, L2, L3, end as an empty
// string here. Channels 1, 8 and 12 are the ones with a starred spelling of their own.
const Vtl15CmgMap<quint8, PhaseRow>& namesABC()
{
    static const auto table = Vtl15CmgMap<quint8, PhaseRow>()
        << qMakePair(quint8(0), row(QT_TRANSLATE_NOOP("QObject", "A")))
        << qMakePair(quint8(1),
                     row(QT_TRANSLATE_NOOP("QObject", "B"), QT_TRANSLATE_NOOP("QObject", "B*")))
        << qMakePair(quint8(2), row(QT_TRANSLATE_NOOP("QObject", "C")))
        << qMakePair(quint8(3), row(QT_TRANSLATE_NOOP("QObject", "N-PE")))
        << qMakePair(quint8(4), row(QT_TRANSLATE_NOOP("QObject", "A-B")))
        << qMakePair(quint8(5), row(QT_TRANSLATE_NOOP("QObject", "B-C")))
        << qMakePair(quint8(6), row(QT_TRANSLATE_NOOP("QObject", "C-A")))
        << qMakePair(quint8(7), row(QT_TRANSLATE_NOOP("QObject", "A"), nullptr, true))
        << qMakePair(quint8(8),
                     row(QT_TRANSLATE_NOOP("QObject", "B"), QT_TRANSLATE_NOOP("QObject", "B*")))
        << qMakePair(quint8(9), row(QT_TRANSLATE_NOOP("QObject", "C"), nullptr, true))
        << qMakePair(quint8(10), row(QT_TRANSLATE_NOOP("QObject", "N"), nullptr, true))
        << qMakePair(quint8(11), row(QT_TRANSLATE_NOOP("QObject", "A-PE")))
        << qMakePair(quint8(12),
                     row(QT_TRANSLATE_NOOP("QObject", "B-PE"),
                         QT_TRANSLATE_NOOP("QObject", "B*-PE")))
        << qMakePair(quint8(13), row(QT_TRANSLATE_NOOP("QObject", "C-PE")))
        << qMakePair(quint8(14), row("", nullptr, true, false));
    return table;
}

QPair<quint8, const char*> text(quint8 key, const char* value)
{
    return qMakePair(key, value);
}

// Measure type 20 names the two poles of a DC system.
const Vtl15CmgMap<quint8, const char*>& dcPoleNames()
{
    // Two channel codes share each pole's name: 0 and 7 give L+, 1 and 8 give L-. A channel
    // missing here has no name at all for this measure type, since phaseName does not go on to the
    // phase table.
    static const auto table = Vtl15CmgMap<quint8, const char*>()
        << text(quint8(0), QT_TRANSLATE_NOOP("QObject", "L+"))
        << text(quint8(7), QT_TRANSLATE_NOOP("QObject", "L+"))
        << text(quint8(1), QT_TRANSLATE_NOOP("QObject", "L-"))
        << text(quint8(8), QT_TRANSLATE_NOOP("QObject", "L-"))
        << text(quint8(4), QT_TRANSLATE_NOOP("QObject", "L+/L-"));
    return table;
}

// The four harmonic texts hold a place for the order, the two distortion texts do not;
// harmonicName relies on that difference.
const Vtl15CmgMap<quint8, const char*>& harmonicNames()
{
    static const auto table = Vtl15CmgMap<quint8, const char*>()
        << text(quint8(Vtl15::MTVoltageHarmonics),
                QT_TRANSLATE_NOOP("ZulCegValueTypeNamer", "Uh%1"))
        << text(quint8(Vtl15::MTCurrentHarmonics),
                QT_TRANSLATE_NOOP("ZulCegValueTypeNamer", "Ih%1"))
        << text(quint8(Vtl15::MTPHarmonics), QT_TRANSLATE_NOOP("ZulCegValueTypeNamer", "Ph%1"))
        << text(quint8(Vtl15::MTQHarmonics), QT_TRANSLATE_NOOP("ZulCegValueTypeNamer", "Qh%1"))
        << text(quint8(Vtl15::MTVoltageTHD), QT_TRANSLATE_NOOP("ZulCegValueTypeNamer", "THDU"))
        << text(quint8(Vtl15::MTCurrentTHD), QT_TRANSLATE_NOOP("ZulCegValueTypeNamer", "THDI"));
    return table;
}

QString translated(const char* text)
{
    // Looks up in the context "QObject", which must match the context the phase and pole texts are
    // marked with; harmonicName uses the class's own context instead.
    return QObject::tr(text);
}

} // namespace

ZulCegValueTypeNamer::ZulCegValueTypeNamer(const quint8* naming)
    : m_naming(naming)
{
}

ZulCegValueTypeNamer::~ZulCegValueTypeNamer() = default;

QString ZulCegValueTypeNamer::phaseName(const Vtl15CmgValueType& valueType, quint8 starCode) const
{
    // Read at each call, so a change of the caller's byte shows in the next name. A null pointer
    // counts as 0, which is neither convention and therefore gives an empty name.
    const quint8 naming = m_naming ? *m_naming : 0;
    if (naming != kNamingL123 && naming != kNamingABC)
        return QString();
    const quint8 channel = valueType.channel();
    const quint8 type = valueType.measureType();
    // The poles of a DC system replace every other name, "any" included.
    if (naming == kNamingL123 && type == Vtl15::MTVoltageDC) {
        const char* pole = dcPoleNames().value(channel, nullptr);
        return pole ? translated(pole) : QString();
    }
    if (channel == kChannelAny)
        return QStringLiteral("any");
    const bool flagged = valueType.calculated();
    const QString marker = flagged ? QString::fromLatin1(kFlagMarker) : QString();
    const bool star = starCode == kStarMains;
    // Has to come before the table, where channel 8 is the second phase: a voltage on channel 8
    // reads TOTAL, while another measure type on it reads L2 or B.
    if (channel == 8 && type == Vtl15::MTVoltage)
        return translated(QT_TRANSLATE_NOOP("QObject", "TOTAL"));
    // Also ahead of the table, which would give the phase-to-phase name: a frequency on channel 4
    // reads L1 or A instead of L1-2 or A-B.
    if (channel == 4 && type == Vtl15::MTVoltageFreq)
        return translated(naming == kNamingL123 ? QT_TRANSLATE_NOOP("QObject", "L1")
                                                : QT_TRANSLATE_NOOP("QObject", "A"));
    const auto& table = naming == kNamingL123 ? namesL123() : namesABC();
    const auto found = table.constFind(channel);
    if (found == table.constEnd())
        return QString();
    const PhaseRow& names = found.value();
    // Under A, B, C the flag byte stars the second phase of channel 8 as the star code does.
    const bool starred = star || (naming == kNamingABC && channel == 8 && flagged);
    const char* text = starred ? names.starred : names.name;
    const QString name = names.translated ? translated(text) : QString::fromLatin1(text);
    // The marker goes in front after translation, so the translated texts need no variant with it.
    // A flagged channel 7 gives "*L1", a flagged channel 0 just "L1".
    return names.marked ? marker + name : name;
}

QString ZulCegValueTypeNamer::harmonicName(const Vtl15CmgValueType& valueType)
{
    const quint8 type = valueType.measureType();
    const char* text = harmonicNames().value(type, nullptr);
    // A measure type without a harmonic text falls back to its plain name, so callers need not
    // sort the types first.
    if (!text)
        return Vtl15::Vtl15CegValueTypeNamer::plainName(type);
    const QString name = tr(text);
    // QString::arg warns when a text has no place marker, hence the test. Order 5 of a voltage
    // harmonic gives "Uh5" from the source text, while "THDU" is returned as it stands.
    return name.contains(QLatin1String("%1")) ? name.arg(int(valueType.harmonicOrder())) : name;
}

QString ZulCegValueTypeNamer::threeDigits(double value, int digits)
{
    int decimals = 0;
    // The logarithm needs a positive, finite value; zero, negative, infinite and NaN values skip
    // it and are written with no decimals.
    if (value > 0.0 && std::isfinite(value)) {
        const int magnitude = int(std::trunc(std::log10(value)));
        // With three digits, 5.678 has magnitude 0 and keeps three decimals, 12.34 has 1 and keeps
        // two, 123.4 has 2 and keeps one. Values below 1 are held at magnitude 0, so 0.05 becomes
        // "0.050", and from 1000 upwards no decimals remain.
        decimals = std::max(digits - std::max(magnitude, 0), 0);
    }
    return QString::number(value, 'f', decimals);
}

} // namespace Zul
