/*
 * Turns what an archive holds into a list of history lines, one per group of related measure
 * types, and answers queries by line index for name, colour, codes and dots. A call of update
 * rebuilds everything: it collects the available codes, filters the fixed group table by them,
 * creates the dots reader and maps each line to its reader line. The queries read that state, so
 * until an update has run there are no lines and the dots are empty. Names are put together at
 * each call from a second table and from two naming settings that update also stores. Line indices
 * hold only until the next update, while group keys stay the same across archives.
 */
#include "Vtl15CmaHistoryProjectionMeasurements.h"

#include "Vtl15CegValueTypeNamer.h"
#include "Vtl15CestAggregatedAD1DotLinesReaderFactory.h"
#include "Vtl15CestAnalyzerIdProvider.h"
#include "Vtl15CestDotLinesReaderTable.h"
#include "Vtl15CestSchemaProvider.h"
#include "Vtl15CmgAnalyzerFeatures.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15CmgModelDescription.h"
#include "Vtl15CmgVersion.h"
#include "Vtl15CmstAggregateColumnDescriptionRecord.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15IeaArchiver.h"
#include "Vtl15IestASchema.h"
#include "Vtl15IestDotLinesReader.h"
#include "Vtl15IpsAnalyzerCapabilities.h"
#include "Vtl15ValueTexts.h"

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QSet>

#include <initializer_list>

namespace Vtl15 {

namespace {

// Code of the oscillogram line. The group table and the name table spell the same number as a
// literal, so the three have to change together. It also decides which line takes two reader lines
// in update.
constexpr quint8 kOscillogramCode = 253;

struct LineGroup
{
    // Stable identity of the group, handed to the colour source. It is independent of the position
    // in the table: the group with key 10 comes before the one with key 9.
    int key;
    // Order matters: the first code that the archive offers gives the line its name. In the group
    // {0, 234}, code 0 gives the plain voltage name, and 234 names the line only when 0 is
    // missing.
    QList<quint8> codes;
};

// The groups of measure types, in line order.
const QVector<LineGroup>& lineGroups()
{
    // Position here sets the order of the lines on screen. Each code stands in one group only,
    // which lets lineKeyOfCode stop at the first hit and keeps allCodes free of duplicates.
    static const QVector<LineGroup> kGroups{
        {0, {4, 235}},
        {1, {0, 234}},
        {2, {20, 202}},
        {3, {1}},
        {4, {21}},
        {10, {27}},
        {9, {28}},
        {7, {25, 248, 245, 246, 247}},
        {8, {26, 252, 249, 250, 251}},
        {5, {2}},
        {6, {3}},
        {11, {22}},
        {12, {23, 197}},
        {13, {15}},
        {14, {16}},
        {27, {17}},
        {28, {18}},
        {29, {19}},
        {31, {31}},
        {32, {32}},
        {33, {29}},
        {34, {30}},
        {35, {33, 228}},
        {36, {34, 229}},
        {30, {24}},
        {16, {10}},
        {17, {9}},
        {15, {11, 239}},
        {39, {45, 209, 213}},
        {40, {203, 210, 214}},
        {41, {204, 211, 215}},
        {42, {205, 212, 216}},
        {18, {5, 236, 112, 113}},
        {48, {114, 242, 115, 243}},
        {19, {6, 128, 237}},
        {21, {8, 129, 196}},
        {20, {7, 238}},
        {22, {12, 221}},
        {23, {240, 222}},
        {24, {13}},
        {25, {241}},
        {43, {46, 217}},
        {44, {206, 218}},
        {45, {207, 219}},
        {46, {208, 220}},
        {26, {14, 195}},
        {37, {36}},
        {38, {253}},
        {47, {51}},
    };
    return kGroups;
}

// How a name is put together from its translated word, symbol and extra text.
enum class Form {
    Word,             // "%1": the word
    WordSymbol,       // "%1 %2"
    WordSymbolSub,    // "%1 %2%3": the extra word translated as a subscript
    WordSymbolMethod, // "%1 %2%3": the method subscript
    WordSymbolWord,   // "%1 %2 %3": the extra word translated
    WordInsert,       // "%1 %2": the extra text (the method subscript when null) inserted
                      // after the symbol's first character
    WordSuffix,       // "%1%2": the word, then the symbol translated
    Pattern2,         // the extra text is a pattern filled with word and symbol
    Pattern3,         // the extra text is a pattern filled with word, symbol and symbol
};

// One naming rule. The form decides which of the three texts are used and whether the extra text
// goes through translation, so a row's form and its texts have to be changed together.
struct NameRow
{
    quint8 code;
    Form form;
    const char* word;
    const char* symbol;
    // Translated for the subscript and extra-word forms, but used verbatim for insertions and
    // patterns. Null in a WordInsert row selects the subscript of the reactive power method
    // instead.
    const char* extra;
};

constexpr char kFirst[] = "<sub>1</sub>";
// The unbalance patterns have three places and need Form::Pattern3; with Pattern2 the text "%3"
// would stay visible in the name. The component patterns below have two places and go with
// Pattern2.
constexpr char kUnbalanceZero[] = "%1 %2<sub>0</sub>/%3<sub>1</sub>";
constexpr char kUnbalanceNegative[] = "%1 %2<sub>2</sub>/%3<sub>1</sub>";
constexpr char kComponentZero[] = "%1 %2<sub>0</sub>";
constexpr char kComponentPositive[] = "%1 %2<sub>1</sub>";
constexpr char kComponentNegative[] = "%1 %2<sub>2</sub>";

// The names of the measure types; 236 and 237 depend on the naming option and are handled in
// codeName.
const QVector<NameRow>& nameRows()
{
    // A text is marked for extraction where it first appears and repeated as a plain literal
    // afterwards. Removing a row that carries the marker can therefore drop the text from the
    // translation files while other rows still use it; move the marker to one of those rows.
    static const QVector<NameRow> kRows{
        {0, Form::WordSymbol,
         QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionMeasurements", "Voltage"),
         QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionMeasurements", "U"), nullptr},
        {234, Form::WordSymbolSub, "Voltage", "U",
         QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionMeasurements", "L-L")},
        {20, Form::WordSymbolSub, "Voltage", "U",
         QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionMeasurements", "DC")},
        {202, Form::WordSymbolWord, "Voltage", "DC",
         QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionMeasurements", "LPlusToLMinus")},
        {1, Form::WordSymbol,
         QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionMeasurements", "Current"),
         QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionMeasurements", "I"), nullptr},
        {21, Form::WordSymbolSub, "Current", "I", "DC"},
        {2, Form::WordSymbol,
         QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionMeasurements", "Crest factor"), "U",
         nullptr},
        {3, Form::WordSymbol, "Crest factor", "I", nullptr},
        {4, Form::WordSymbol,
         QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionMeasurements", "Frequency"),
         QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionMeasurements", "f"), nullptr},
        {235, Form::WordSymbol, "Frequency", "f", nullptr},
        {5, Form::WordSymbol,
         QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionMeasurements", "Power"),
         QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionMeasurements", "P"), nullptr},
        {112, Form::WordSymbol, "Power",
         QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionMeasurements", "P+"), nullptr},
        {114, Form::WordSymbol, "Power", "P+", nullptr},
        {242, Form::WordSymbol, "Power", "P+", nullptr},
        {113, Form::WordSymbol, "Power",
         QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionMeasurements", "P-"), nullptr},
        {115, Form::WordSymbol, "Power", "P-", nullptr},
        {243, Form::WordSymbol, "Power", "P-", nullptr},
        {6, Form::WordSymbolMethod, "Power",
         QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionMeasurements", "Q"), nullptr},
        {128, Form::WordInsert, "Power", "Q", kFirst},
        {7, Form::WordSymbol, "Power",
         QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionMeasurements", "S"), nullptr},
        {238, Form::WordSymbol, "Power", "S", nullptr},
        {8, Form::WordSymbol, "Power",
         QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionMeasurements", "D"), nullptr},
        {129, Form::WordSymbol, "Power",
         QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionMeasurements", "S<sub>N</sub>"),
         nullptr},
        {196, Form::WordSymbol, "Power", "S<sub>N</sub>", nullptr},
        {12, Form::WordSymbol,
         QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionMeasurements", "Energy"), "P+",
         nullptr},
        {221, Form::WordSymbol, "Energy", "P+", nullptr},
        {222, Form::WordSymbol, "Energy", "P-", nullptr},
        {240, Form::WordSymbol, "Energy", "P-", nullptr},
        {13, Form::WordSymbol, "Energy",
         QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionMeasurements", "Q+"), nullptr},
        {241, Form::WordSymbol, "Energy",
         QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionMeasurements", "Q-"), nullptr},
        {46, Form::WordInsert, "Energy",
         QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionMeasurements", "QL+"), nullptr},
        {217, Form::WordInsert, "Energy", "QL+", nullptr},
        {206, Form::WordInsert, "Energy",
         QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionMeasurements", "QC-"), nullptr},
        {218, Form::WordInsert, "Energy", "QC-", nullptr},
        {207, Form::WordInsert, "Energy",
         QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionMeasurements", "QL-"), nullptr},
        {219, Form::WordInsert, "Energy", "QL-", nullptr},
        {208, Form::WordInsert, "Energy",
         QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionMeasurements", "QC+"), nullptr},
        {220, Form::WordInsert, "Energy", "QC+", nullptr},
        {14, Form::WordSymbol, "Energy", "S", nullptr},
        {195, Form::WordSymbol, "Energy", "S", nullptr},
        {9, Form::Word, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionMeasurements", "cos(φ)"),
         nullptr, nullptr},
        {10, Form::Word, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionMeasurements", "PF"),
         nullptr, nullptr},
        {11, Form::Word,
         QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionMeasurements", "tan(φ)"), nullptr,
         nullptr},
        {239, Form::WordSuffix, "tan(φ)",
         QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionMeasurements", "L+"), nullptr},
        {45, Form::WordSuffix, "tan(φ)", "L+", nullptr},
        {209, Form::WordSuffix, "tan(φ)", "L+", nullptr},
        {213, Form::WordSuffix, "tan(φ)", "L+", nullptr},
        {203, Form::WordSuffix, "tan(φ)",
         QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionMeasurements", "C-"), nullptr},
        {210, Form::WordSuffix, "tan(φ)", "C-", nullptr},
        {214, Form::WordSuffix, "tan(φ)", "C-", nullptr},
        {204, Form::WordSuffix, "tan(φ)",
         QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionMeasurements", "L-"), nullptr},
        {211, Form::WordSuffix, "tan(φ)", "L-", nullptr},
        {215, Form::WordSuffix, "tan(φ)", "L-", nullptr},
        {205, Form::WordSuffix, "tan(φ)",
         QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionMeasurements", "C+"), nullptr},
        {212, Form::WordSuffix, "tan(φ)", "C+", nullptr},
        {216, Form::WordSuffix, "tan(φ)", "C+", nullptr},
        {15, Form::WordSymbol,
         QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionMeasurements", "Harmonics"), "U",
         nullptr},
        {16, Form::WordSymbol, "Harmonics", "I", nullptr},
        {17, Form::Word,
         QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionMeasurements",
                           "Harmonics phase angles"),
         nullptr, nullptr},
        {18, Form::WordSymbol,
         QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionMeasurements", "Harmonics power"), "P",
         nullptr},
        {19, Form::WordSymbol, "Harmonics power", "Q", nullptr},
        {22, Form::WordSymbol,
         QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionMeasurements", "THD"), "U", nullptr},
        {23, Form::WordSymbol, "THD", "I", nullptr},
        {197, Form::WordSymbol, "THD", "I", nullptr},
        {31, Form::WordSymbol,
         QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionMeasurements", "TID"), "U", nullptr},
        {32, Form::WordSymbol, "TID", "I", nullptr},
        {29, Form::WordSymbol,
         QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionMeasurements", "Interharmonics"), "U",
         nullptr},
        {30, Form::WordSymbol, "Interharmonics", "I", nullptr},
        {24, Form::Word,
         QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionMeasurements", "K-factor"), nullptr,
         nullptr},
        {25, Form::Pattern3,
         QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionMeasurements", "Unbalance"), "U",
         kUnbalanceZero},
        {248, Form::Pattern3, "Unbalance", "U", kUnbalanceNegative},
        {26, Form::Pattern3, "Unbalance", "I", kUnbalanceZero},
        {252, Form::Pattern3, "Unbalance", "I", kUnbalanceNegative},
        {245, Form::Pattern2,
         QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionMeasurements", "Symmetrical component"),
         "U", kComponentZero},
        {246, Form::Pattern2, "Symmetrical component", "U", kComponentPositive},
        {247, Form::Pattern2, "Symmetrical component", "U", kComponentNegative},
        {249, Form::Pattern2, "Symmetrical component", "I", kComponentZero},
        {250, Form::Pattern2, "Symmetrical component", "I", kComponentPositive},
        {251, Form::Pattern2, "Symmetrical component", "I", kComponentNegative},
        {27, Form::WordSymbol,
         QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionMeasurements", "Flicker"),
         QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionMeasurements", "Pst"), nullptr},
        {28, Form::WordSymbol, "Flicker",
         QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionMeasurements", "Plt"), nullptr},
        {33, Form::WordSymbol,
         QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionMeasurements", "Control signals"),
         QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionMeasurements", "UR1"), nullptr},
        {228, Form::WordSymbol, "Control signals", "UR1", nullptr},
        {34, Form::WordSymbol, "Control signals",
         QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionMeasurements", "UR2"), nullptr},
        {229, Form::WordSymbol, "Control signals", "UR2", nullptr},
        {36, Form::WordSymbol,
         QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionMeasurements", "Temperature"),
         QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionMeasurements", "T"), nullptr},
        {253, Form::Word,
         QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionMeasurements", "Oscillograms"), nullptr,
         nullptr},
        {51, Form::Word, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionMeasurements", "TDD"),
         nullptr, nullptr},
    };
    return kRows;
}

// Finds the naming row through a hash built on first use. The pointer refers into the static
// table, so callers may keep it without owning it; a code without a row gives null.
const NameRow* nameRowOf(quint8 code)
{
    static const QHash<quint8, int> kIndex = [] {
        QHash<quint8, int> index;
        const QVector<NameRow>& rows = nameRows();
        // Inserting replaces an earlier entry, so if two rows had the same code the later one
        // would win.
        for (int i = 0; i < rows.size(); ++i)
            index.insert(rows.at(i).code, i);
        return index;
    }();
    const auto found = kIndex.constFind(code);
    return found == kIndex.constEnd() ? nullptr : &nameRows().at(found.value());
}

// Looks the text up in this class's translation context, which is the context written in the
// table's markers. A different context there would leave the name untranslated.
QString translated(const char* text)
{
    return Vtl15CmaHistoryProjectionMeasurements::tr(text);
}

// Puts a subscript behind the leading letter of a symbol: "QL+" with "x" inserted becomes "QxL+".
// A one-letter symbol simply gets the text appended, and an empty one yields the inserted text
// alone.
QString insertedAfterFirst(const QString& symbol, const QString& inserted)
{
    return symbol.left(1) + inserted + symbol.mid(1);
}

// The extended naming of power quantities needs an analyzer of the R26 family's types whose
// firmware has the capability; versions compare as numbers.
bool isFirmwareForExtendedNaming(const Vtl15IeaArchiver& archive)
{
    const Vtl15CestAnalyzerIdProvider identity(archive);
    // An analyzer that the catalogue does not know, or one without features, counts as not
    // capable, so the plain names are used.
    const Vtl15CmgModelDescription* description =
        Vtl15CmgModelCatalogue::instance().description(identity.analyzerName());
    if (description == nullptr || description->features() == nullptr)
        return false;
    QString minimum = description->features()->minFirmwareLiveMode();
    // The prefix is cut so that only the version text is compared, for example "FW1.10" becomes
    // "1.10". The test is case-sensitive.
    if (minimum.startsWith(QLatin1String("FW")))
        minimum = minimum.mid(2);
    bool ok = false;
    const int order = Vtl15CmgVersion::compareTexts(identity.version(), minimum, &ok);
    // The order counts only if the comparison succeeded; a version text that can't be compared
    // means no extended naming. An order of zero, the minimum itself, is enough.
    return ok && order >= 0;
}

} // namespace

Vtl15CmaHistoryProjectionMeasurements::Vtl15CmaHistoryProjectionMeasurements(QObject* parent)
    : Vtl15ImaHistoryProjectionMeasurements(parent)
{
}

Vtl15CmaHistoryProjectionMeasurements::~Vtl15CmaHistoryProjectionMeasurements() = default;

// Sets the function that maps a group key to a colour. No signal is emitted here, so views learn
// of new colours only when they ask again.
void Vtl15CmaHistoryProjectionMeasurements::setColorSource(ColorSource source)
{
    m_colorSource = std::move(source);
}

QString Vtl15CmaHistoryProjectionMeasurements::lineSummary(uint line) const
{
    Q_UNUSED(line)
    return QString();
}

// The line is named after its first available code. The text is built at each call, so it follows
// the current language and the naming settings of the last update.
QString Vtl15CmaHistoryProjectionMeasurements::lineName(uint line) const
{
    // The index is compared as unsigned before the cast to int. The second test protects first(),
    // which must not be called on an empty list.
    if (line >= uint(m_lines.size()) || m_lines.at(int(line)).codes().isEmpty())
        return QString();
    return codeName(m_lines.at(int(line)).codes().first());
}

QColor Vtl15CmaHistoryProjectionMeasurements::lineColor(uint line) const
{
    // An index past the end gives black, whereas a valid line without a colour source gives an
    // invalid QColor, which callers can tell apart with isValid().
    if (line >= uint(m_lines.size()))
        return QColor(Qt::black);
    // The source gets the group key and not the line index, so a group keeps its colour when the
    // archive lacks the groups before it.
    return m_colorSource ? m_colorSource(m_lines.at(int(line)).key()) : QColor();
}

// Dots exist on layer 0 only. Another layer, an unknown line or a missing reader gives an empty
// list rather than an error.
QVector<Vtl15CmtDateTime>
Vtl15CmaHistoryProjectionMeasurements::lineDots(const Vtl15CmtDateTimeRange& range, uint line,
                                                int layer, int pixels) const
{
    if (layer != 0 || !m_dotsReader || line >= uint(m_lines.size()))
        return {};
    // A negative width asks for all pixels. It has to be caught before the cast, since quint32(-1)
    // would wrap to 4294967295.
    const quint32 pixelCount = pixels < 0 ? Vtl15IestDotReader::kAllPixels : quint32(pixels);
    // A line index is not always a reader index, because the oscillogram group takes two reader
    // lines. A line without an entry becomes -1 and is rejected by the range test below.
    const int readerLine = line < uint(m_readerLines.size()) ? m_readerLines.at(int(line)) : -1;
    if (readerLine < 0 || readerLine >= m_dotsReader->lineCount())
        return {};
    return m_dotsReader->dots(readerLine, range, pixelCount);
}

uint Vtl15CmaHistoryProjectionMeasurements::lineCount() const
{
    return uint(m_lines.size());
}

QList<quint8> Vtl15CmaHistoryProjectionMeasurements::lineCodes(uint line) const
{
    return line < uint(m_lines.size()) ? m_lines.at(int(line)).codes() : QList<quint8>();
}

// Codes come in line order and, within a line, in group order. With 0, 4 and 235 available the
// result is 4, 235, 0, because the group of 4 stands first in the table.
QList<quint8> Vtl15CmaHistoryProjectionMeasurements::allCodes() const
{
    QList<quint8> codes;
    for (const Vtl15CmaHistoryProjectionMeasurementsLine& line : m_lines)
        codes += line.codes();
    return codes;
}

// Pairs each available code with its own name, so codes that share one line are listed separately,
// in the order of allCodes.
Vtl15ImaHistoryProjectionMeasurements::CodeNames
Vtl15CmaHistoryProjectionMeasurements::codeNames() const
{
    CodeNames names;
    for (const quint8 code : allCodes())
        names.append(qMakePair(code, codeName(code)));
    return names;
}

// Keeps the order and any duplicates of the given list; it does not depend on the archive or on
// update.
Vtl15ImaHistoryProjectionMeasurements::CodeNames
Vtl15CmaHistoryProjectionMeasurements::averagingNames(const QList<quint8>& averagings) const
{
    CodeNames names;
    for (const quint8 averaging : averagings)
        names.append(qMakePair(averaging, Vtl15CegValueTypeNamer::averagingText(averaging)));
    return names;
}

// Gets the bare subscript by passing the namer's placeholder as the whole text. Only zero or
// non-zero matters here, so methods 1 and 2 lead to the same call.
QString Vtl15CmaHistoryProjectionMeasurements::methodSubscript() const
{
    return Vtl15CegValueTypeNamer::insertMethodSubscript(
        Vtl15CegValueTypeNamer::methodPlaceholder(), m_reactivePowerMethod != 0, false);
}

// Resolves a name in three steps: the two codes that depend on the extended naming, then the table
// row, then the general measure type text for a code without a row. The result can contain
// rich-text subscripts, so it has to be shown by something that renders them.
QString Vtl15CmaHistoryProjectionMeasurements::codeName(quint8 code) const
{
    const QString pair = QStringLiteral("%1 %2");
    // Reads "Power P+" with the extended naming and "Power P" without it, before translation.
    if (code == 236)
        return pair.arg(tr("Power"), m_extendedNaming ? tr("P+") : tr("P"));
    if (code == 237) {
        // Extended naming gives "Power QL+". Otherwise the subscript of the reactive power method
        // follows the Q, as it does for code 6.
        if (m_extendedNaming)
            return QStringLiteral("%1 %2%3").arg(tr("Power"), tr("Q"), tr("L+"));
        return pair.arg(tr("Power"), insertedAfterFirst(tr("Q"), methodSubscript()));
    }
    // All texts of a name go into one arg() call, which fills the places in a single pass. A
    // percent sign in a translated word is therefore not taken for a place, as it could be with
    // chained calls.
    const NameRow* row = nameRowOf(code);
    if (row == nullptr)
        return measureTypeToText(code);
    const QString word = translated(row->word);
    const QString symbol = row->symbol ? translated(row->symbol) : QString();
    // There is no default branch, so a compiler that warns about unhandled enumerators can point
    // at a new form that lacks a case.
    switch (row->form) {
    case Form::Word: return word;
    case Form::WordSymbol: return pair.arg(word, symbol);
    case Form::WordSymbolSub:
        return QStringLiteral("%1 %2%3").arg(
            word, symbol, QStringLiteral("<sub>%1</sub>").arg(translated(row->extra)));
    case Form::WordSymbolMethod:
        return QStringLiteral("%1 %2%3").arg(word, symbol, methodSubscript());
    case Form::WordSymbolWord:
        return QStringLiteral("%1 %2 %3").arg(word, symbol, translated(row->extra));
    case Form::WordInsert:
        return pair.arg(
            word,
            insertedAfterFirst(symbol,
                               row->extra ? QString::fromLatin1(row->extra) : methodSubscript()));
    // No space is put between the two, so code 239 reads "tan(φ)L+".
    case Form::WordSuffix: return word + symbol;
    case Form::Pattern2: return QString::fromLatin1(row->extra).arg(word, symbol);
    case Form::Pattern3: return QString::fromLatin1(row->extra).arg(word, symbol, symbol);
    }
    // Reached only when the form matches none of the cases above, since each of them returns.
    return measureTypeToText(code);
}

// Searches the fixed table, not the current lines, so it answers for codes the archive lacks too.
// Code 113 gives key 18; code 200 is in no group and gives kNoLineKey.
int Vtl15CmaHistoryProjectionMeasurements::lineKeyOfCode(quint8 code)
{
    for (const LineGroup& group : lineGroups()) {
        if (group.codes.contains(code))
            return group.key;
    }
    return kNoLineKey;
}

// Convenience form for callers without a schema provider. The temporary provider lives until the
// other overload has returned.
void Vtl15CmaHistoryProjectionMeasurements::update(const Vtl15IeaArchiver& archive, int variant)
{
    update(archive, Vtl15CestSchemaProvider(archive, variant), variant);
}

void Vtl15CmaHistoryProjectionMeasurements::update(const Vtl15IeaArchiver& archive,
                                                   const Vtl15CestSchemaProvider& schemas,
                                                   int variant)
{
    // Lines, map and reader describe one archive together, so all three are dropped before
    // anything new is read.
    m_lines.clear();
    m_readerLines.clear();
    m_dotsReader.reset();

    const Vtl15CpsGeneral& general = schemas.general();
    const int analyzerType = general.analyzerType();
    // The cheap conditions come first, so the analyzer catalogue is consulted only if they hold.
    // Type 3 with variant 2 and extended harmonics goes on to the firmware test; type 5 or variant
    // 0 ends with false at once.
    m_extendedNaming = (analyzerType >= 2 && analyzerType <= 4) && (variant >= 1 && variant <= 3)
        && (general.isNormUnbalanceExtended() || general.isNormHarmonicsExtended())
        && isFirmwareForExtendedNaming(archive);
    // The namer's flag is set through a static call and not kept in this object. It is written on
    // every update, also with false, so that an earlier archive's setting does not linger.
    Vtl15CegValueTypeNamer::setQuadrantFlag(m_extendedNaming);

    // A set, because several columns can share one measure type. It has no useful order; the order
    // of the codes comes from the group table further down.
    QSet<quint8> available;
    // Without this schema no measure types are collected, and at most the oscillogram line can
    // appear.
    if (const Vtl15IestASchema* schema = schemas.a1Schema()) {
        // Held in a local so that the record outlives the loop over its columns.
        const Vtl15CmstAggregateColumnDescriptionRecord record = schema->columns();
        for (const Vtl15SmstColumnDescription& column : record.columns()) {
            const quint8 code = column.valueType().measureType();
            // A code needs both a column and the schema's confirmation; a column alone does not
            // make a line.
            if (schema->isAvailable(code))
                available.insert(code);
        }
    }
    // The oscillograms are recognised by the waveform value types of the other schema, so their
    // code is added separately.
    if (!schemas.o1Schema().waveformValueTypes().isEmpty())
        available.insert(kOscillogramCode);

    // Variants 1 to 3 fix the method at 1 whatever the archive's setting is; other variants take
    // the setting. The value affects only names, through methodSubscript.
    m_reactivePowerMethod = (variant >= 1 && variant <= 3) ? 1 : general.passivePowerMethod();

    // Runs parallel to m_lines: entry i holds the codes of line i. Both are appended in the same
    // pass and must stay in step, because the reader lines are matched to the lines by position.
    QVector<QByteArray> codeLists;
    for (const LineGroup& group : lineGroups()) {
        QList<quint8> codes;
        // Walking the group and not the set keeps the table's order. If 113 and 5 are available
        // the line gets {5, 113} and is named after 5.
        for (const quint8 code : group.codes) {
            if (available.contains(code))
                codes.append(code);
        }
        if (codes.isEmpty())
            continue;
        m_lines.append(Vtl15CmaHistoryProjectionMeasurementsLine(group.key, codes));
        QByteArray list;
        // The cast keeps the bits, but where char is signed a code such as 235 reads back as
        // negative, so it has to be converted to quint8 again before it is compared.
        for (const quint8 code : codes)
            list.append(char(code));
        codeLists.append(list);
    }

    const Vtl15CestAggregatedAD1DotLinesReaderFactory factory(archive, schemas, variant);
    m_dotsReader = factory.createLinesForMeasureTypes(codeLists);

    // The group of the oscillograms gets two reader lines, the marks first and then the rows of
    // its column; the projection shows the marks, and the lines after it read their own rows.
    int readerLine = 0;
    // Each line starts where the previous one's reader lines end. For the lines {4}, {253} and
    // {51} the map is 0, 1, 3 and the expected total is 4.
    for (const Vtl15CmaHistoryProjectionMeasurementsLine& line : m_lines) {
        m_readerLines.append(readerLine);
        readerLine += line.codes().contains(kOscillogramCode) ? 2 : 1;
    }
    // The total checks the assumption about the doubled line. If the reader in that example had 3
    // lines, the map would become 0, 1, 2; otherwise the last line would point past the reader's
    // end and show no dots.
    if (readerLine != m_dotsReader->lineCount()) {
        // A reader of another shape: line i reads reader line i.
        for (int i = 0; i < m_readerLines.size(); ++i)
            m_readerLines[i] = i;
    }
    // Comes last, so that a directly connected slot already sees the new lines, names and reader.
    // It is emitted on every update, even if the lines turn out the same.
    emit signalChanged();
}

} // namespace Vtl15
