/*
 * Turns measure types and complete value types into display names, as plain text or HTML. Constant
 * tables keyed by measure type, event kind, value or channel hold untranslated texts. The lookup
 * helpers choose a row, render it in the current language and fill its place marks, and
 * composeName joins the results with phase, statistic and averaging texts according to the style.
 * Three process-wide atomics steer the output: the quadrant flag and two replaceable functions for
 * phase labels and averaging texts. Names of some reactive quantities keep a method placeholder
 * until insertMethodSubscript replaces it.
 */
#include "Vtl15CegValueTypeNamer.h"

#include "Vtl15CmgMap.h"
#include "Vtl15CmgValueMacroType.h"
#include "Vtl15VoltageEventCodes.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>

#include <algorithm>
#include <atomic>
#include <iterator>

namespace Vtl15 {

namespace {

// Qt finds a translation by context and source text together, so this string has to equal the
// context used in the catalogues and in the QT_TRANSLATE_NOOP marks below. A mismatch raises no
// error; the names would just stay untranslated.
constexpr char kNamerContext[] = "Vtl15::Vtl15CegValueTypeNamer";
constexpr char kQtContext[] = "QObject";
// Stands in a name where the reactive power method belongs, until insertMethodSubscript swaps it
// for a subscript. It holds no percent sign, so a later arg() call on the name leaves it alone.
constexpr char kMethodPlaceholder[] = "#PassiveMethod#";

// Translation catalogue of a table text.
enum class Catalogue : quint8 {
    Namer, // the namer's context
    Qt,    // the QObject context
    AsIs   // used untranslated
};

// One text of a table. A null source stands for "no such text" (its meaning is the table's);
// an empty source is the empty text.
struct Text
{
    // Stored as a bare pointer, so the text must live as long as the tables do; string literals
    // meet this.
    const char* source = nullptr;
    Catalogue catalogue = Catalogue::Namer;

    // Tests the pointer, not the content: asIs("") is not null. eventName relies on the
    // difference, giving "unknown" for a null text but an empty name for an empty one.
    bool isNull() const { return source == nullptr; }
};

constexpr Text namer(const char* source)
{
    return {source, Catalogue::Namer};
}

constexpr Text qobj(const char* source)
{
    return {source, Catalogue::Qt};
}

constexpr Text asIs(const char* source)
{
    return {source, Catalogue::AsIs};
}

// The texts are translated at each call so that names follow a language switch. Sources are
// UTF-8 ("φ").
QString render(const Text& text)
{
    // A null text becomes a null string, so an absent prefix or suffix adds nothing when the parts
    // are concatenated.
    if (text.isNull())
        return QString();
    // Without a translation, translate() hands back the source text, so a name falls back to its
    // table text. The switch has no default, which lets the compiler warn when a new catalogue is
    // not handled.
    switch (text.catalogue) {
    case Catalogue::Namer: return QCoreApplication::translate(kNamerContext, text.source);
    case Catalogue::Qt: return QCoreApplication::translate(kQtContext, text.source);
    case Catalogue::AsIs: break;
    }
    return QString::fromUtf8(text.source);
}

// For single texts outside the tables; like render, it looks the translation up at each call.
QString trNamer(const char* source)
{
    return QCoreApplication::translate(kNamerContext, source);
}

QString trQt(const char* source)
{
    return QCoreApplication::translate(kQtContext, source);
}

// ---------------------------------------------------------------------------------------------
// Base names of the measure types.

// One form of a base name: its text and a text appended to it ("tan(φ)" + "L+").
struct NameForm
{
    Text text;
    // Translated separately from the text, so one catalogue entry for "tan(φ)" serves all the L+,
    // L-, C+ and C- variants.
    Text suffix;
};

struct BaseName
{
    NameForm plain;
    NameForm html;                  // null text: the plain form serves as HTML form too
    // Must be set exactly for texts with a "%1": without the flag the mark would stay in the name,
    // and arg() on a text without a mark logs a Qt warning.
    bool methodPlaceholder = false; // "%1" of the texts takes the method placeholder
};

using BaseNames = Vtl15CmgMap<quint8, BaseName>;

// Leaves the HTML form null, which makes baseName use the plain form for both. Use it only for
// texts that read the same in HTML.
BaseName same(Text text, Text suffix = {})
{
    return {{text, suffix}, {}};
}

BaseName both(Text plain, Text html)
{
    return {{plain, {}}, {html, {}}};
}

// The HTML form stays null here too, so both forms carry the placeholder in the same position.
BaseName withMethod(Text text)
{
    return {{text, {}}, {}, true};
}

// Fixes the key type: qMakePair on a bare literal such as 234 would produce an int key, not the
// quint8 the table needs.
QPair<quint8, BaseName> row(quint8 measureType, const BaseName& name)
{
    return qMakePair(measureType, name);
}

// Built on the first call and constant afterwards; C++ makes the initialisation of a local static
// thread-safe, so worker threads may ask for names without a lock. Several measure types share one
// text, for example 0 and 234 are both "U", so a name can't be mapped back to its type.
const BaseNames& baseNames()
{
    static const BaseNames table = BaseNames()
        << row(0, same(namer("U"))) << row(234, same(namer("U"))) << row(1, same(namer("I")))
        << row(2, same(namer("CF U"))) << row(3, same(namer("CF I"))) << row(4, same(namer("f")))
        << row(235, same(namer("f"))) << row(5, same(namer("P")))
        << row(6, both(namer("QB"), namer("Q<sub>B</sub>"))) << row(7, same(namer("S")))
        << row(238, same(namer("S"))) << row(8, same(namer("D"))) << row(9, same(asIs("cos(φ)")))
        << row(10, same(namer("PF"))) << row(11, same(namer("tan(φ)")))
        << row(12, same(namer("EP+"))) << row(13, same(namer("EQ+"))) << row(14, same(namer("ES")))
        << row(195, same(namer("ES"))) << row(15, both(namer("U H"), namer("U<sub>H</sub>")))
        << row(16, both(namer("I H"), namer("I<sub>H</sub>")))
        << row(17, both(asIs("φ H"), asIs("φ<sub>H</sub>")))
        << row(18, both(namer("P H"), namer("P<sub>H</sub>")))
        << row(19, both(namer("Q H"), namer("Q<sub>H</sub>")))
        << row(20, both(namer("U DC"), namer("U<sub>DC</sub>")))
        << row(202, both(namer("U DC"), namer("U<sub>DC</sub>")))
        << row(21, both(namer("I DC"), namer("I<sub>DC</sub>"))) << row(22, same(namer("THD U")))
        << row(23, same(namer("THD I"))) << row(197, same(namer("THD I")))
        << row(24, same(namer("K")))
        << row(25, both(namer("U0/U1"), namer("U<sub>0</sub>/U<sub>1</sub>")))
        << row(26, both(namer("I0/I1"), namer("I<sub>0</sub>/I<sub>1</sub>")))
        << row(27, both(namer("Pst"), namer("P<sub>st</sub>")))
        << row(28, both(namer("Plt"), namer("P<sub>lt</sub>")))
        << row(29, both(namer("U IH"), namer("U<sub>IH</sub>")))
        << row(30, both(namer("I IH"), namer("I<sub>IH</sub>"))) << row(31, same(namer("TID U")))
        << row(32, same(namer("TID I"))) << row(33, same(namer("UR1")))
        << row(228, same(namer("UR1"))) << row(34, same(namer("UR2")))
        << row(229, same(namer("UR2"))) << row(35, same(namer("Transient")))
        << row(36, same(namer("T")))
        << row(37, BaseName{{asIs("RVC"), {}}, {asIs("RVC > "), qobj("max.")}})
        << row(45, same(namer("tan(φ)"), namer("L+")))
        << row(209, same(namer("tan(φ)"), namer("L+")))
        << row(213, same(namer("tan(φ)"), namer("L+")))
        << row(203, same(namer("tan(φ)"), namer("C-")))
        << row(210, same(namer("tan(φ)"), namer("C-")))
        << row(214, same(namer("tan(φ)"), namer("C-")))
        << row(204, same(namer("tan(φ)"), namer("L-")))
        << row(211, same(namer("tan(φ)"), namer("L-")))
        << row(215, same(namer("tan(φ)"), namer("L-")))
        << row(205, same(namer("tan(φ)"), namer("C+")))
        << row(212, same(namer("tan(φ)"), namer("C+")))
        << row(216, same(namer("tan(φ)"), namer("C+"))) << row(46, withMethod(namer("EQ%1L+")))
        << row(217, withMethod(namer("EQ%1L+"))) << row(206, withMethod(namer("EQ%1C-")))
        << row(218, withMethod(namer("EQ%1C-"))) << row(207, withMethod(namer("EQ%1L-")))
        << row(219, withMethod(namer("EQ%1L-"))) << row(208, withMethod(namer("EQ%1C+")))
        << row(220, withMethod(namer("EQ%1C+"))) << row(49, same(qobj("Waveshape variations U")))
        << row(50, same(qobj("Phase jumps U"))) << row(51, both(qobj("TDD"), namer("TDD")))
        << row(112, same(namer("P+"))) << row(114, same(namer("P+"))) << row(242, same(namer("P+")))
        << row(113, same(namer("P-"))) << row(115, same(namer("P-"))) << row(243, same(namer("P-")))
        << row(128, both(namer("Q1"), namer("Q<sub>1</sub>")))
        << row(129, both(namer("Sn"), namer("S<sub>N</sub>")))
        << row(196, both(namer("Sn"), namer("S<sub>N</sub>"))) << row(198, same(namer("CBR")))
        << row(199, same(namer("80% - CBR"))) << row(200, same(namer("MCL")))
        << row(201, same(namer("125% - MCL"))) << row(221, both(namer("EP+"), asIs("EP+")))
        << row(222, both(namer("EP-"), asIs("EP-"))) << row(240, same(namer("EP-")))
        << row(241, same(namer("EQ-"))) << row(230, both(asIs("Span"), namer("Span")))
        << row(231, both(asIs("TimeFlags"), namer("TimeFlags")))
        << row(232, both(asIs("CoefVoltage"), namer("CoefVoltage")))
        << row(233, both(asIs("CoeftCurrent"), namer("CoefCurrent"))) << row(236, same(namer("P")))
        << row(237, withMethod(namer("Q%1"))) << row(239, same(namer("tan(φ)")))
        << row(245, both(namer("U0"), namer("U<sub>0</sub>")))
        << row(246, both(namer("U1"), namer("U<sub>1</sub>")))
        << row(247, both(namer("U2"), namer("U<sub>2</sub>")))
        << row(248, both(namer("U2/U1"), namer("U<sub>2</sub>/U<sub>1</sub>")))
        << row(249, both(namer("I0"), namer("I<sub>0</sub>")))
        << row(250, both(namer("I1"), namer("I<sub>1</sub>")))
        << row(251, both(namer("I2"), namer("I<sub>2</sub>")))
        << row(252, both(namer("I2/I1"), namer("I<sub>2</sub>/I<sub>1</sub>")))
        << row(254, both(asIs("FlickerFlags"), namer("FlickerFlags")));
    return table;
}

// The names that replace base names while the quadrant flag is set.
const BaseNames& quadrantBaseNames()
{
    // A type listed here must carry its complete name, because the row replaces the base row as a
    // whole. Type 237 reads "QL+" with the flag set and "Q" plus the method placeholder without
    // it. Types not listed keep their base name.
    static const BaseNames table = BaseNames()
        << row(236, same(namer("P+"))) << row(237, same(namer("Q"), namer("L+")))
        << row(239, same(namer("tan(φ)"), namer("L+")));
    return table;
}

// Relaxed access is enough because the flag stands alone: no other data is published through it,
// and the tables it chooses between do not change.
std::atomic<bool> g_quadrantFlag{false};

// Joins text and suffix before filling the mark, so a "%1" could stand in either. Untranslated,
// "EQ%1L+" becomes "EQ#PassiveMethod#L+".
QString renderForm(const NameForm& form, bool methodPlaceholder)
{
    const QString text = render(form.text) + render(form.suffix);
    return methodPlaceholder ? text.arg(QLatin1String(kMethodPlaceholder)) : text;
}

// Picks the table, then the row, then the form. The flag is read once per call, so a name is built
// wholly from one table even if another thread changes the flag meanwhile.
QString baseName(quint8 measureType, bool html)
{
    // Both branches are references to static tables, so nothing is copied, and constFind and
    // constEnd below are asked of the same table. With the flag set, type 236 gives "P+"; type 5
    // has no quadrant row and still gives "P".
    const BaseNames& names =
        g_quadrantFlag.load(std::memory_order_relaxed) && quadrantBaseNames().contains(measureType)
        ? quadrantBaseNames()
        : baseNames();
    const auto found = names.constFind(measureType);
    // An unknown type is logged and yields a null string, which joinParts later drops; callers get
    // no other sign of the failure.
    if (found == names.constEnd()) {
        qWarning() << "unknown type" << int(measureType);
        return QString();
    }
    const BaseName& name = found.value();
    // The fallback looks at the HTML text alone: a row that had just an HTML suffix would still be
    // shown in its plain form.
    const NameForm& form = html && !name.html.text.isNull() ? name.html : name.plain;
    return renderForm(form, name.methodPlaceholder);
}

// ---------------------------------------------------------------------------------------------
// Event texts.

// What fills the "%1" of an event text.
enum class EventFill : quint8 {
    Nothing,
    MethodPlaceholder,
    HarmonicOrder
};

// The texts of one form: a prefix, the text of event kind 1 and the text of every other kind.
// A null kind text means the kind has no text of its own ("unknown").
struct EventTexts
{
    // May be null, which renders as nothing. It is common to all kinds, so it suits texts such as
    // "cos(φ)" that stand before the limit.
    Text prefix;
    Text kindOne;
    Text otherKinds;
};

struct EventName
{
    // Unlike base names, event names have no fallback from one form to the other: a null HTML text
    // gives "unknown", so each row must fill both forms or be marked as HTML only.
    EventTexts plain;
    EventTexts html;
    EventFill fill = EventFill::Nothing;
    bool markKindFour = false; // "*" after the text for event kind 4
    bool htmlOnly = false;     // the plain form has no text
};

using EventNames = Vtl15CmgMap<quint8, EventName>;

// Selects kindOne in eventName. It means "below minimum" just for rows built by limits and
// prefixedLimits; for energies it picks the first of two texts.
constexpr qint32 kEventKindLowerLimit = 1;
constexpr qint32 kEventKindMarked = 4;

// Below-minimum and above-maximum texts.
EventName limits(Text low, Text high, Text htmlLow, Text htmlHigh)
{
    // The empty braces are the null prefix. With type 5, value 1 gives "P < min" and value 2, like
    // each value other than 1, gives "P > max".
    return {{{}, low, high}, {{}, htmlLow, htmlHigh}};
}

// A fixed prefix and translated limit texts.
EventName prefixedLimits(Text prefix, Text low, Text high, Text htmlLow, Text htmlHigh)
{
    // Both forms share the prefix, so it must be valid as plain text and as HTML. The limit texts
    // start with their own blank where one is wanted: "cos(φ)" and " < min" give "cos(φ) < min".
    return {{prefix, low, high}, {prefix, htmlLow, htmlHigh}};
}

// Above-maximum only: event kind 1 gives "unknown".
EventName upper(Text high, Text htmlHigh, EventFill fill = EventFill::Nothing)
{
    return {{{}, {}, high}, {{}, {}, htmlHigh}, fill};
}

// Energies: event kind 1 and every other kind have their own texts.
EventName byKind(Text kindOne, Text other, Text htmlKindOne, Text htmlOther)
{
    // Same layout as limits, but the two texts name different quantities: type 12 gives "EP+ >
    // max" for kind 1 and "EP- > max" otherwise. Type 14 passes an empty text for the other kinds,
    // so its name is then empty and not "unknown".
    return {{{}, kindOne, other}, {{}, htmlKindOne, htmlOther}};
}

// One text whatever the kind.
EventName fixed(Text text, Text html)
{
    // Fills both kind slots with the same text, which makes the kind test in eventName irrelevant
    // for these rows.
    return {{{}, text, text}, {{}, html, html}};
}

// The text needs a "%1" for the order. For type 15 and order 5 the plain form reads "U H 5 > max",
// while the HTML form puts the order inside the subscript.
EventName harmonic(Text text, Text html)
{
    return {{{}, text, text}, {{}, html, html}, EventFill::HarmonicOrder};
}

// Takes the row by value and returns the changed copy, so it can wrap another builder call inside
// the table.
EventName markedForKindFour(EventName name)
{
    name.markKindFour = true;
    return name;
}

// A text of the HTML form only; the plain form has none.
EventName htmlOnly(Text html)
{
    // The plain slots stay null, but the flag is still needed: it makes eventName report the type
    // number, as in "unknown(e7)" for type 231, where null texts alone would give a bare
    // "unknown".
    EventName name = fixed({}, html);
    name.htmlOnly = true;
    return name;
}

QPair<quint8, EventName> eventRow(quint8 measureType, const EventName& name)
{
    return qMakePair(measureType, name);
}

// Event texts of every measure type but the voltage (0), whose texts depend on its phase codes.
const EventNames& eventNames()
{
    // Constant after the first call, like the base names. Types that have a base name but no row
    // here, such as 17, end as "unknown(..)" when asked for as an event.
    static const EventNames table =
        EventNames()
        << eventRow(
               1, limits(qobj("I < min"), qobj("I > max"), qobj("I &lt; min"), qobj("I &gt; max")))
        << eventRow(2,
                    limits(qobj("U CF < min"), qobj("U CF > max"), qobj("U CF &lt; min"),
                           qobj("U CF &gt; max")))
        << eventRow(3,
                    limits(qobj("I CF < min"), qobj("I CF > max"), qobj("I CF &lt; min"),
                           qobj("I CF &gt; max")))
        << eventRow(
               4, limits(qobj("f < min"), qobj("f > max"), qobj("f &lt; min"), qobj("f &gt; max")))
        << eventRow(
               5, limits(qobj("P < min"), qobj("P > max"), qobj("P &lt; min"), qobj("P &gt; max")))
        << eventRow(6,
                    limits(qobj("QB < min"), qobj("QB > max"), qobj("Q<sub>B</sub> &lt; min"),
                           qobj("Q<sub>B</sub> &gt; max")))
        << eventRow(
               7, limits(qobj("S < min"), qobj("S > max"), qobj("S &lt; min"), qobj("S &gt; max")))
        << eventRow(
               8, limits(qobj("D < min"), qobj("D > max"), qobj("D &lt; min"), qobj("D &gt; max")))
        << eventRow(
               10,
               limits(qobj("PF < min"), qobj("PF > max"), qobj("PF &lt; min"), qobj("PF &gt; max")))
        << eventRow(20,
                    limits(qobj("U DC < min"), qobj("U DC > max"), qobj("U<sub>DC</sub> &lt; min"),
                           qobj("U<sub>DC</sub> &gt; max")))
        << eventRow(21,
                    limits(qobj("I DC < min"), qobj("I DC > max"), qobj("I<sub>DC</sub> &lt; min"),
                           qobj("I<sub>DC</sub> &gt; max")))
        << eventRow(128,
                    limits(qobj("Q1 < min"), qobj("Q1 > max"), qobj("Q<sub>1</sub> &lt; min"),
                           qobj("Q<sub>1</sub> &gt; max")))
        << eventRow(129,
                    limits(qobj("Sn < min"), qobj("Sn > max"), qobj("S<sub>N</sub> &lt; min"),
                           qobj("S<sub>N</sub> &gt; max")))
        << eventRow(9,
                    prefixedLimits(asIs("cos(φ)"), qobj(" < min"), qobj(" > max"),
                                   qobj(" &lt; min"), qobj(" &gt; max")))
        << eventRow(11,
                    prefixedLimits(asIs("tan(φ)"), qobj(" < min"), qobj(" > max"),
                                   qobj(" &lt; min"), qobj(" &gt; max")))
        << eventRow(45,
                    prefixedLimits(asIs("tan(φ)"), qobj("L+ < min"), qobj("L+ > max"),
                                   qobj("L+ &lt; min"), qobj("L+ &gt; max")))
        << eventRow(203,
                    prefixedLimits(asIs("tan(φ)"), qobj("C- < min"), qobj("C- > max"),
                                   qobj("C- &lt; min"), qobj("C- &gt; max")))
        << eventRow(204,
                    prefixedLimits(asIs("tan(φ)"), qobj("L- < min"), qobj("L- > max"),
                                   qobj("L- &lt; min"), qobj("L- &gt; max")))
        << eventRow(205,
                    prefixedLimits(asIs("tan(φ)"), qobj("C+ < min"), qobj("C+ > max"),
                                   qobj("C+ &lt; min"), qobj("C+ &gt; max")))
        << eventRow(22, upper(qobj("U THD > max"), qobj("U THD<sub>F</sub> &gt; max")))
        << eventRow(23, upper(qobj("I THD > max"), qobj("I THD<sub>F</sub> &gt; max")))
        << eventRow(24, upper(qobj("K factor > max"), qobj("K factor &gt; max")))
        << eventRow(25, upper(qobj("U2/U1 > max"), qobj("U<sub>2</sub>/U<sub>1</sub> &gt; max")))
        << eventRow(26, upper(qobj("I2/I1 > max"), qobj("I<sub>2</sub>/I<sub>1</sub> &gt; max")))
        << eventRow(27, upper(qobj("PST > max"), qobj("P<sub>ST</sub> &gt; max")))
        << eventRow(28, upper(qobj("PLT > max"), qobj("P<sub>LT</sub> &gt; max")))
        << eventRow(31, upper(qobj("U TID > max"), qobj("U TID &gt; max")))
        << eventRow(32, upper(qobj("I TID > max"), qobj("I TID &gt; max")))
        << eventRow(
               46,
               upper(qobj("EQ%1L+ > max"), qobj("EQ%1L+ &gt; max"), EventFill::MethodPlaceholder))
        << eventRow(
               206,
               upper(qobj("EQ%1C- > max"), qobj("EQ%1C- &gt; max"), EventFill::MethodPlaceholder))
        << eventRow(
               207,
               upper(qobj("EQ%1L- > max"), qobj("EQ%1L- &gt; max"), EventFill::MethodPlaceholder))
        << eventRow(
               208,
               upper(qobj("EQ%1C+ > max"), qobj("EQ%1C+ &gt; max"), EventFill::MethodPlaceholder))
        << eventRow(12,
                    byKind(qobj("EP+ > max"), qobj("EP- > max"), qobj("EP+ &gt; max"),
                           qobj("EP- &gt; max")))
        << eventRow(13,
                    byKind(qobj("EQ+ > max"), qobj("EQ- > max"), qobj("EQ+ &gt; max"),
                           qobj("EQ- &gt; max")))
        << eventRow(14, byKind(qobj("ES > max"), asIs(""), qobj("ES &gt; max"), asIs("")))
        << eventRow(15, harmonic(qobj("U H %1 > max"), qobj("U<sub>H%1</sub> &gt; max")))
        << eventRow(16, harmonic(qobj("I H %1 > max"), qobj("I<sub>H%1</sub> &gt; max")))
        << eventRow(29, harmonic(qobj("U IH %1 > max"), qobj("U<sub>IH%1</sub> &gt; max")))
        << eventRow(30, harmonic(qobj("I IH %1 > max"), qobj("I<sub>IH%1</sub> &gt; max")))
        << eventRow(33, fixed(namer("UR1"), namer("UR1")))
        << eventRow(34, fixed(namer("UR2"), namer("UR2")))
        << eventRow(35, markedForKindFour(fixed(namer("Transient"), namer("Transient"))))
        << eventRow(36, fixed(qobj("T"), qobj("T")))
        << eventRow(37,
                    EventName{{asIs("RVC > "), qobj("max."), qobj("max.")},
                              {asIs("RVC &gt; "), qobj("max."), qobj("max.")}})
        << eventRow(49, fixed(qobj("Waveshape variation U"), qobj("Waveshape variation U")))
        << eventRow(50, fixed(qobj("Phase jump U"), qobj("Phase jump U")))
        << eventRow(51, fixed(qobj("TDD"), qobj("TDD")))
        << eventRow(231, htmlOnly(namer("TimeFlags")))
        << eventRow(254, htmlOnly(namer("FlickerFlags")));
    return table;
}

// Voltage events by kind (dip, swell, interruption), plain and HTML.
const Vtl15CmgMap<qint32, QPair<Text, Text>>& voltageEventNames()
{
    // The first text of a pair is the plain form, the second the HTML form; voltageEventName
    // depends on this order.
    static const Vtl15CmgMap<qint32, QPair<Text, Text>> table =
        Vtl15CmgMap<qint32, QPair<Text, Text>>()
        << qMakePair(kEventKindDip, qMakePair(qobj("V dip"), qobj("V dip")))
        << qMakePair(kEventKindSwell, qMakePair(qobj("V swell"), qobj("V swell")))
        << qMakePair(kEventKindInterruption,
                     qMakePair(qobj("V interruption"), qobj("V interruption")));
    return table;
}

// For a kind without a text. A measure type without a row gets the variant with its number in
// eventName instead.
QString unknownEventName()
{
    return trQt("unknown");
}

QString voltageEventName(qint32 value, quint8 channel, bool html)
{
    // The value comes in two shapes: a code that combines the kind with phase information, or the
    // bare kind.
    const bool phaseCode =
        isPerPhaseVoltageEvent(MTVoltage, value) || isPolyphaseVoltageEvent(MTVoltage, value);
    // Reduces both shapes to the kind, the key of the table. The N-PE rule below applies to bare
    // kinds alone, so a phase-coded swell is named "V swell" on that channel as well.
    const qint32 kind = phaseCode ? eventKind(value) : value;
    // A swell on the N-PE channel is an overvoltage of the neutral.
    if (!phaseCode && kind == kEventKindSwell && channel == MeasureChannel_NPE)
        return html ? trQt("U &gt; max") : trQt("U > max");
    const auto found = voltageEventNames().constFind(kind);
    if (found == voltageEventNames().constEnd())
        return unknownEventName();
    return render(html ? found.value().second : found.value().first);
}

// Both sides are narrowed to 8 bits before the comparison, so "no order" is recognised whether it
// arrives as an int or as a byte. Orders are therefore meaningful up to 255; 261 would print as 5.
QString harmonicOrderText(int harmonicOrder)
{
    const quint8 order = static_cast<quint8>(harmonicOrder);
    return order == quint8(Vtl15CmgValueType::kNoHarmonicOrder) ? QString()
                                                                : QString::number(order);
}

// Works in a fixed order: find the row, choose the form, choose the text by kind, join it to the
// prefix, fill the mark, then add the star. Voltage branches off first because type 0 has no row
// in the table.
QString eventName(quint8 measureType, qint32 value, quint8 channel, int harmonicOrder, bool html)
{
    if (measureType == MTVoltage)
        return voltageEventName(value, channel, html);

    const auto found = eventNames().constFind(measureType);
    if (found == eventNames().constEnd() || (!html && found.value().htmlOnly)) {
        // Shows the measure type in hexadecimal, at least two characters wide: type 17 gives
        // "unknown(11)".
        return trQt("unknown(%1)").arg(int(measureType), 2, 16, QLatin1Char(' '));
    }
    const EventName& name = found.value();
    const EventTexts& texts = html ? name.html : name.plain;
    const Text& kindText = value == kEventKindLowerLimit ? texts.kindOne : texts.otherKinds;
    // Has to be tested before rendering, which would turn a missing text into an empty string.
    // Type 22 with kind 1 ends here, as it has no lower limit.
    if (kindText.isNull())
        return unknownEventName();

    QString text = render(texts.prefix) + render(kindText);
    switch (name.fill) {
    case EventFill::MethodPlaceholder: text = text.arg(QLatin1String(kMethodPlaceholder)); break;
    case EventFill::HarmonicOrder: {
        const QString order = harmonicOrderText(harmonicOrder);
        // The order goes in as a string so that a missing one can be filled in as empty. "U H %1 >
        // max" then holds two blanks in a row, which the replacement below reduces to "U H > max".
        text = text.arg(order);
        // Without an order the blank before its place would double up.
        if (order.isEmpty())
            text.replace(QLatin1String("  "), QLatin1String(" "));
        break;
    }
    case EventFill::Nothing: break;
    }
    // Comes after the mark is filled, so the star is the last character: type 35 with value 4
    // gives "Transient*".
    if (name.markKindFour && value == kEventKindMarked)
        text += QLatin1Char('*');
    return text;
}

// ---------------------------------------------------------------------------------------------
// Suffixes and labels.

struct AggregateSuffix
{
    Text text;
    // Guards the arg() call in aggregateSuffix: value 2 turns "ev %1" into "ev 2", while a text
    // without a mark must not go through arg().
    bool fillValue = false; // "%1" takes the value
};

// Keyed by the value of a value type. Values 252, 253 and 255 have empty texts on purpose:
// joinParts drops those, whereas a value without a row would put an "X" into the name.
const Vtl15CmgMap<qint32, AggregateSuffix>& aggregateSuffixes()
{
    // QT_TRANSLATE_NOOP just marks the key for extraction and leaves the literal as it is; the
    // translation happens in render. Without a catalogue entry the key itself, such as
    // "short_minimum", shows up in the name.
    static const Vtl15CmgMap<qint32, AggregateSuffix> table = Vtl15CmgMap<qint32, AggregateSuffix>()
        // The value kinds' suffixes are keys; the catalogues give their texts ("min." ...).
        << qMakePair(qint32(128),
                     AggregateSuffix{namer(
                         QT_TRANSLATE_NOOP("Vtl15::Vtl15CegValueTypeNamer", "short_minimum"))})
        << qMakePair(qint32(129),
                     AggregateSuffix{namer(
                         QT_TRANSLATE_NOOP("Vtl15::Vtl15CegValueTypeNamer", "short_maximum"))})
        << qMakePair(qint32(130),
                     AggregateSuffix{namer(
                         QT_TRANSLATE_NOOP("Vtl15::Vtl15CegValueTypeNamer", "short_average"))})
        << qMakePair(qint32(131),
                     AggregateSuffix{namer(
                         QT_TRANSLATE_NOOP("Vtl15::Vtl15CegValueTypeNamer", "short_instant"))})
        << qMakePair(qint32(1), AggregateSuffix{namer("ev %1"), true})
        << qMakePair(qint32(2), AggregateSuffix{namer("ev %1"), true})
        << qMakePair(qint32(3), AggregateSuffix{namer("ev %1"), true})
        << qMakePair(qint32(254), AggregateSuffix{namer("any")})
        << qMakePair(qint32(252), AggregateSuffix{asIs("")})
        << qMakePair(qint32(253), AggregateSuffix{asIs("")})
        << qMakePair(qint32(255), AggregateSuffix{asIs("")});
    return table;
}

// Not empty, so a value without a row stays visible in the joined name.
constexpr char kUnknownAggregateSuffix[] = "X";

// Measure types whose names never carry an aggregate suffix.
constexpr quint8 kTypesWithoutSuffix[] = {MTTimeFlags, MTFlickerFlags};

// The phase channels whose labels name the phases of a per-phase voltage event, by phase bit.
constexpr QPair<qint32, quint8> kPhaseChannels[] = {
    {kPhaseL1Bit, MeasureChannel_L1},
    {kPhaseL2Bit, MeasureChannel_L2},
    {kPhaseL3Bit, MeasureChannel_L3},
};

// Built-in labels, used while no phase label function is set. They are not translated. A
// phase-to-neutral channel and its bare phase channel share a label, so "L1" alone does not tell
// the two apart. The total has an empty label and leaves no trace in a joined name.
const Vtl15CmgMap<quint8, Text>& plainPhaseLabels()
{
    static const Vtl15CmgMap<quint8, Text> table = Vtl15CmgMap<quint8, Text>()
        << qMakePair(quint8(MeasureChannel_L1N), asIs("L1"))
        << qMakePair(quint8(MeasureChannel_L1), asIs("L1"))
        << qMakePair(quint8(MeasureChannel_L2N), asIs("L2"))
        << qMakePair(quint8(MeasureChannel_L2), asIs("L2"))
        << qMakePair(quint8(MeasureChannel_L3N), asIs("L3"))
        << qMakePair(quint8(MeasureChannel_L3), asIs("L3"))
        << qMakePair(quint8(MeasureChannel_NPE), asIs("N-PE"))
        << qMakePair(quint8(MeasureChannel_L1L2), asIs("L12"))
        << qMakePair(quint8(MeasureChannel_L2L3), asIs("L23"))
        << qMakePair(quint8(MeasureChannel_L3L1), asIs("L31"))
        << qMakePair(quint8(MeasureChannel_N), asIs("N"))
        << qMakePair(quint8(MeasureChannel_L1PE), asIs("L1-PE"))
        << qMakePair(quint8(MeasureChannel_L2PE), asIs("L2-PE"))
        << qMakePair(quint8(MeasureChannel_L3PE), asIs("L3-PE"))
        << qMakePair(quint8(MeasureChannel_Total), asIs(""))
        << qMakePair(quint8(MeasureChannel_Any), asIs("Any"));
    return table;
}

// Null selects the built-in labels. The store releases and the load acquires, so whatever the
// installing thread prepared before setting the function is visible to the thread that calls it.
std::atomic<Vtl15CegValueTypeNamer::PhaseLabelFunction> g_phaseLabelFunction{nullptr};
// Null means that averaging adds no text to names.
std::atomic<Vtl15CegValueTypeNamer::AveragingTextFunction> g_averagingTextFunction{nullptr};

// composeName treats this value as an aggregate in addition to the statistic values, so it gets a
// base name and not an event text. Its own suffix is empty.
constexpr qint32 kValueOscillogram = 253;

// Drops empty parts first, so that a missing phase, suffix or averaging text leaves no double
// blank: "U", "" and "L1" give "U L1". If all parts are empty, so is the result.
QString joinParts(const QStringList& parts)
{
    QStringList kept;
    std::copy_if(parts.cbegin(), parts.cend(), std::back_inserter(kept),
                 [](const QString& part) { return !part.isEmpty(); });
    return kept.join(QLatin1Char(' '));
}

// The flag byte phaseSuffix gets for a value type: calculated series (the N current computed
// from the phase currents) are marked.
quint8 seriesFlags(const Vtl15CmgValueType& valueType)
{
    return valueType.calculated() ? Vtl15CegValueTypeNamer::kMarkedSeries : quint8(0);
}

// Base name of an aggregate with its harmonic order, in the plain or the HTML form.
QString quantityName(const Vtl15CmgValueType& valueType, bool html)
{
    // Goes through the public name functions, so the quadrant names apply here too and the result
    // may still hold the method placeholder.
    QString text = html ? Vtl15CegValueTypeNamer::htmlName(valueType.measureType())
                        : Vtl15CegValueTypeNamer::plainName(valueType.measureType());
    if (!valueType.showsHarmonicOrder())
        return text;
    const QString order = harmonicOrderText(valueType.harmonicOrder());
    // Without an order the base name stays as it is, with no trailing blank and no empty
    // subscript.
    if (order.isEmpty())
        return text;
    return html ? text + QLatin1String("<sub>") + order + QLatin1String("</sub>")
                : text + QLatin1Char(' ') + order;
}

// The parts that follow the base name of an aggregate: phase, statistic, averaging, alternate.
QStringList aggregateTail(const Vtl15CmgValueType& valueType, quint8 averaging, bool withAveraging)
{
    const quint8 type = valueType.measureType();
    QStringList parts;
    // The sequence of the parts here is their sequence in the finished name. Each of them may be
    // empty; the callers pass the list to joinParts, which removes those.
    parts << Vtl15CegValueTypeNamer::phaseSuffix(type, valueType.channel(), seriesFlags(valueType))
          << Vtl15CegValueTypeNamer::aggregateSuffix(type, valueType.value());
    if (withAveraging)
        parts << Vtl15CegValueTypeNamer::averagingText(averaging);
    if (valueType.alternate())
        parts << trNamer("S");
    return parts;
}

} // namespace

Vtl15CegValueTypeNamer::Vtl15CegValueTypeNamer(QObject* parent)
    : QObject(parent)
{
}

QString Vtl15CegValueTypeNamer::methodPlaceholder()
{
    return QLatin1String(kMethodPlaceholder);
}

QString Vtl15CegValueTypeNamer::plainName(quint8 measureType)
{
    return baseName(measureType, false);
}

// The result may contain markup and, for types such as 46 or 237, the method placeholder; pass it
// through insertMethodSubscript before showing it.
QString Vtl15CegValueTypeNamer::htmlName(quint8 measureType)
{
    return baseName(measureType, true);
}

QString Vtl15CegValueTypeNamer::plainEventName(quint8 measureType, qint32 value, quint8 channel,
                                               int harmonicOrder)
{
    return eventName(measureType, value, channel, harmonicOrder, false);
}

QString Vtl15CegValueTypeNamer::htmlEventName(quint8 measureType, qint32 value, quint8 channel,
                                              int harmonicOrder)
{
    return eventName(measureType, value, channel, harmonicOrder, true);
}

// Reduces a phase-coded value to its kind, so the same name results whichever phases are involved.
QString Vtl15CegValueTypeNamer::polyphaseEventName(qint32 value)
{
    static const Vtl15CmgMap<qint32, Text> names = Vtl15CmgMap<qint32, Text>()
        << qMakePair(kEventKindDip, namer("Polyphase Dip"))
        << qMakePair(kEventKindSwell, namer("Polyphase Swell"))
        << qMakePair(kEventKindInterruption, namer("Polyphase Interruption"));
    return render(names.value(eventKind(value)));
}

// The order of the checks matters: first the types that carry no suffix, then per-phase voltage
// events, whose value is a bit code and not a table key, and last the table.
QString Vtl15CegValueTypeNamer::aggregateSuffix(quint8 measureType, qint32 value)
{
    if (std::find(std::begin(kTypesWithoutSuffix), std::end(kTypesWithoutSuffix), measureType)
        != std::end(kTypesWithoutSuffix))
        return QString();

    if (isPerPhaseVoltageEvent(measureType, value)) {
        QStringList labels;
        // Labels follow the order of kPhaseChannels, not the order of the bits. With the built-in
        // labels, a value with the L1 and L3 bits set gives "L1, L3".
        for (const auto& phase : kPhaseChannels) {
            if ((value & phase.first) != 0)
                labels << phaseLabel(phase.second, measureType);
        }
        return labels.join(trNamer(", "));
    }

    const auto found = aggregateSuffixes().constFind(value);
    if (found == aggregateSuffixes().constEnd())
        return QLatin1String(kUnknownAggregateSuffix);
    const QString text = render(found.value().text);
    return found.value().fillValue ? text.arg(value) : text;
}

QString Vtl15CegValueTypeNamer::phaseSuffix(quint8 measureType, quint8 channel, quint8 flags)
{
    // A voltage never lies on the L2 current channel; such a series is named like the total.
    const bool voltageOnL2 = measureType == MTVoltage && channel == MeasureChannel_L2;
    // The measure type is passed along because an installed label function may depend on it; the
    // built-in labels ignore it.
    QString label = phaseLabel(voltageOnL2 ? quint8(MeasureChannel_Total) : channel, measureType);
    // Tests the original channel, not the one used for the label. The comparison is by channel
    // number, so renumbering the channels would change which series can be starred.
    if ((flags & kMarkedSeries) != 0 && channel >= MeasureChannel_L1 && !voltageOnL2)
        label += QLatin1Char('*');
    return label;
}

// Either flag selects the subscript 1 and neither selects B. The subscript is markup, so the
// result is meant for HTML. A name without the placeholder comes back unchanged.
QString Vtl15CegValueTypeNamer::insertMethodSubscript(const QString& name, bool firstMethod,
                                                      bool secondMethod)
{
    const QString subscript = firstMethod || secondMethod ? QStringLiteral("<sub>1</sub>")
                                                          : QStringLiteral("<sub>B</sub>");
    // replace() changes the string it is called on, hence the copy of the constant argument.
    QString result = name;
    return result.replace(QLatin1String(kMethodPlaceholder), subscript, Qt::CaseSensitive);
}

// Applies to the whole process from the next lookup on. Names built earlier are plain strings and
// keep their old text, so they have to be requested again after a change.
void Vtl15CegValueTypeNamer::setQuadrantFlag(bool quadrant)
{
    g_quadrantFlag.store(quadrant, std::memory_order_relaxed);
}

bool Vtl15CegValueTypeNamer::quadrantFlag()
{
    return g_quadrantFlag.load(std::memory_order_relaxed);
}

// Builds the full name for a style. Aggregates consist of base name, phase, statistic, optional
// averaging and alternate mark; other values get an event text. The checks inside a style are
// ordered and the first match returns, so moving one can change the names of values that satisfy
// several.
QString Vtl15CegValueTypeNamer::composeName(const Vtl15CmgValueType& valueType, quint8 averaging,
                                            int style, bool withAveraging)
{
    const quint8 type = valueType.measureType();
    const quint8 channel = valueType.channel();
    const qint32 value = valueType.value();
    const int order = valueType.harmonicOrder();
    const bool aggregate = valueType.isStatisticValue() || value == kValueOscillogram;
    const bool perPhaseVoltage = isPerPhaseVoltageEvent(type, value);

    if (style == kStyleHtml) {
        if (aggregate)
            return joinParts(QStringList(quantityName(valueType, true))
                             + aggregateTail(valueType, averaging, withAveraging));
        // The channel does not single out a phase here, so the event is named as a whole, for
        // example "Polyphase Dip".
        if (perPhaseVoltage && channel == MeasureChannel_Any)
            return polyphaseEventName(value);
        if (isPolyphaseRvc(type, channel))
            return trNamer("Polyphase RVC");
        // The event text has no phase in it; the HTML style adds the phase here, with a star for
        // calculated series.
        return joinParts(QStringList{htmlEventName(type, value, channel, order),
                                     phaseSuffix(type, channel, seriesFlags(valueType))});
    }

    if (style == kStylePlain) {
        if (perPhaseVoltage) {
            // For a per-phase value aggregateSuffix returns the list of affected phases, not a
            // statistic. A dip on L1 and L3 with channel Any, not calculated, reads "V dip Any
            // [L1, L3]" with the built-in labels and no averaging.
            const QString phases = aggregateSuffix(type, value);
            QStringList parts{plainEventName(type, value, channel, order),
                              phaseSuffix(type, channel, seriesFlags(valueType))};
            // Without a label the brackets are left out altogether, since "[]" is not empty and
            // joinParts would keep it.
            if (!phases.isEmpty())
                parts << trNamer("[%1]").arg(phases);
            if (withAveraging)
                parts << averagingText(averaging);
            return joinParts(parts);
        }
        // The closing "%1" is left in the name for the caller to fill with the measured value, for
        // example "U L1 ev 2 %1" when value 2 is classed as a statistic. Callers that show the
        // name alone have to remove it, as the debug output below does.
        if (aggregate)
            return joinParts(QStringList(quantityName(valueType, false))
                             + aggregateTail(valueType, averaging, withAveraging)
                             + QStringList(QStringLiteral("%1")));
        if (isPolyphaseRvc(type, channel))
            return trNamer("Polyphase RVC");
        // In the plain style such an event gets neither phase nor averaging text, unlike in the
        // HTML style.
        return plainEventName(type, value, channel, order);
    }

    // Just aggregates have a place for a value, put on a new line after the name. Voltage and RVC
    // codes are excluded, so they take the event text below even if they count as aggregates.
    if (style == kStyleHtmlWithValue && aggregate && !perPhaseVoltage
        && !isPolyphaseRvcCode(type, value)) {
        return joinParts(QStringList(quantityName(valueType, true))
                         + aggregateTail(valueType, averaging, withAveraging)
                         + QStringList(QStringLiteral("<br>%1")));
    }
    // Also reached by each style other than the three handled above, so an unknown style gives the
    // HTML event name without a phase.
    return htmlEventName(type, value, channel, order);
}

// With withAveraging false the averaging argument is not evaluated, so kNoAveraging merely fills
// the parameter.
QString Vtl15CegValueTypeNamer::name(const Vtl15CmgValueType& valueType, int style)
{
    return composeName(valueType, kNoAveraging, style, false);
}

QString Vtl15CegValueTypeNamer::phaseLabel(quint8 channel, quint8 measureType)
{
    // Loaded once into a local, so the null test and the call use the same pointer even if another
    // thread replaces the function in between.
    const PhaseLabelFunction function = g_phaseLabelFunction.load(std::memory_order_acquire);
    return function != nullptr ? function(channel, measureType) : plainPhaseLabel(channel);
}

QString Vtl15CegValueTypeNamer::plainPhaseLabel(quint8 channel)
{
    return render(plainPhaseLabels().value(channel));
}

// Null restores the built-in labels. The function is called on whichever thread asks for a name,
// so it must cope with concurrent calls. Names built before the change are not updated.
void Vtl15CegValueTypeNamer::setPhaseLabelFunction(PhaseLabelFunction function)
{
    g_phaseLabelFunction.store(function, std::memory_order_release);
}

QString Vtl15CegValueTypeNamer::averagingText(quint8 averaging)
{
    const AveragingTextFunction function = g_averagingTextFunction.load(std::memory_order_acquire);
    // An empty result is dropped by joinParts, so names need no special case while no function is
    // set.
    return function != nullptr ? function(averaging) : QString();
}

// Null switches averaging texts off again. As with the phase labels, the function may be called
// from several threads at once.
void Vtl15CegValueTypeNamer::setAveragingTextFunction(AveragingTextFunction function)
{
    g_averagingTextFunction.store(function, std::memory_order_release);
}

QDebug operator<<(QDebug debug, const Vtl15CmgValueType& valueType)
{
    // Restores the caller's spacing and quoting when the function returns, since nospace() and
    // noquote() below change the stream itself.
    QDebugStateSaver saver(debug);
    QString text = Vtl15CegValueTypeNamer::name(valueType, Vtl15CegValueTypeNamer::kStylePlain);
    // Plain names of aggregates end in " %1" for the value. There is no value to print here, so
    // the mark goes together with its blank.
    debug.nospace().noquote() << text.remove(QLatin1String(" %1"));
    return debug;
}

QDebug operator<<(QDebug debug, const Vtl15CmgValueMacroType& macroType)
{
    // The text is followed by exactly one blank whether or not the stream inserts blanks; the
    // stream's own setting is kept (on a spacing stream the state saver writes that blank).
    const bool spacing = debug.autoInsertSpaces();
    {
        // The inner block ends the saver's life before the blank is written below, so the stream
        // is back in its own mode by then.
        QDebugStateSaver saver(debug);
        // One arg() call for both places: the name itself may hold a "%1".
        const QString name = Vtl15CegValueTypeNamer::name(macroType.toValueType(),
                                                          Vtl15CegValueTypeNamer::kStylePlain);
        // Padded with zeros to eight hexadecimal digits, so keys line up in a log: 26 prints as
        // "0000001a".
        const QString key = QStringLiteral("%1").arg(macroType.hashKey(), 8, 16, QLatin1Char('0'));
        debug.nospace().noquote() << QStringLiteral("%1(%2)").arg(name, key);
    }
    // A stream without automatic blanks gets none from the state saver, so the blank is written
    // here. Doing it in both cases would print two on a spacing stream.
    if (!spacing)
        debug << ' ';
    return debug;
}

} // namespace Vtl15
