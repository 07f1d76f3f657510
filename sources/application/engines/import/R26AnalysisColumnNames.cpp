/*
 * Builds the column text for schema columns by looking up its parts in constant tables and joining
 * them. In columnName a fixed name wins; otherwise quantity number, phase, statistic and suffix
 * are combined in that order. The statistic part depends on more than the column itself, because
 * pairs also looks at the columns directly before and after it, so the list has to arrive in
 * schema order. Nothing is kept between calls except the tables, which are built on first use.
 */
#include "R26AnalysisColumnNames.h"

#include "Vtl15CmgMap.h"

#include <QtCore/QtDebug>

namespace Vtl15 {

namespace {

constexpr quint8 kLineVoltageType = 234;
constexpr quint8 kArrayMarkerDataType = 23;
constexpr quint8 k200msAveraging = 3;

using TextRow = QPair<quint8, QString>;

// Columns named by the table itself rather than by the quantity rule.
const Vtl15CmgMap<quint8, QString>& fixedNames()
{
    // Handed out by reference on purpose: columnName compares an iterator from one call with
    // constEnd() from another, which is valid only because both calls reach the same object.
    static const Vtl15CmgMap<quint8, QString> table = Vtl15CmgMap<quint8, QString>()
        << TextRow(230, QStringLiteral("uiTime")) << TextRow(231, QStringLiteral("ucbitStatus"))
        << TextRow(232, QStringLiteral("fVoltageFactor"))
        << TextRow(233, QStringLiteral("fCurrentFactor"));
    return table;
}

// Quantity numbers of the measure types that are not stored under their own number (1 to 28).
const Vtl15CmgMap<quint8, QString>& quantityNumbers()
{
    // Several types share a number: 25 and 245 to 248 all give "25", and the suffix table is what
    // keeps those names apart.
    static const Vtl15CmgMap<quint8, QString> table = [] {
        Vtl15CmgMap<quint8, QString> rows = Vtl15CmgMap<quint8, QString>()
            << TextRow(0, QStringLiteral("0")) << TextRow(128, QStringLiteral("6"))
            << TextRow(129, QStringLiteral("8")) << TextRow(234, QStringLiteral("0"))
            << TextRow(235, QStringLiteral("4")) << TextRow(236, QStringLiteral("5"))
            << TextRow(237, QStringLiteral("6")) << TextRow(238, QStringLiteral("7"))
            << TextRow(239, QStringLiteral("11")) << TextRow(240, QStringLiteral("12"))
            << TextRow(241, QStringLiteral("13")) << TextRow(245, QStringLiteral("25"))
            << TextRow(246, QStringLiteral("25")) << TextRow(247, QStringLiteral("25"))
            << TextRow(248, QStringLiteral("25")) << TextRow(249, QStringLiteral("26"))
            << TextRow(250, QStringLiteral("26")) << TextRow(251, QStringLiteral("26"))
            << TextRow(252, QStringLiteral("26"));
        // The rows above cover 0 and types from 128 up, so this loop adds no key a second time.
        for (quint8 own = 1; own <= 28; ++own)
            rows << TextRow(own, QString::number(own));
        return rows;
    }();
    return table;
}

const Vtl15CmgMap<quint8, QString>& phases()
{
    // Several channels lead to one phase (0, 4 and 7 all give "1"). A channel that is absent here,
    // such as 11 to 13, makes columnName refuse the column.
    static const Vtl15CmgMap<quint8, QString> table = Vtl15CmgMap<quint8, QString>()
        << TextRow(0, QStringLiteral("1")) << TextRow(1, QStringLiteral("2"))
        << TextRow(2, QStringLiteral("3")) << TextRow(3, QStringLiteral("N"))
        << TextRow(4, QStringLiteral("1")) << TextRow(5, QStringLiteral("2"))
        << TextRow(6, QStringLiteral("3")) << TextRow(7, QStringLiteral("1"))
        << TextRow(8, QStringLiteral("2")) << TextRow(9, QStringLiteral("3"))
        << TextRow(10, QStringLiteral("N")) << TextRow(14, QStringLiteral("N"));
    return table;
}

// Phases of the line-to-line voltages, by the phase of the first conductor.
const Vtl15CmgMap<QString, QString>& linePhases()
{
    static const Vtl15CmgMap<QString, QString> table = Vtl15CmgMap<QString, QString>()
        << qMakePair(QStringLiteral("1"), QStringLiteral("1_2"))
        << qMakePair(QStringLiteral("2"), QStringLiteral("2_3"))
        << qMakePair(QStringLiteral("3"), QStringLiteral("3_1"));
    return table;
}

const Vtl15CmgMap<qint32, QString>& statistics()
{
    // Keyed by the low byte of the packed value type, which columnName masks out.
    static const Vtl15CmgMap<qint32, QString> table = Vtl15CmgMap<qint32, QString>()
        << qMakePair(qint32(128), QStringLiteral("min"))
        << qMakePair(qint32(129), QStringLiteral("max"))
        << qMakePair(qint32(130), QStringLiteral("avg"))
        << qMakePair(qint32(131), QStringLiteral("cur"));
    return table;
}

const Vtl15CmgMap<quint8, QString>& suffixes()
{
    static const Vtl15CmgMap<quint8, QString> table = Vtl15CmgMap<quint8, QString>()
        << TextRow(12, QStringLiteral("_247")) << TextRow(13, QStringLiteral("_247"))
        << TextRow(25, QStringLiteral("_252")) << TextRow(26, QStringLiteral("_252"))
        << TextRow(234, QStringLiteral("_254")) << TextRow(240, QStringLiteral("_248"))
        << TextRow(241, QStringLiteral("_248")) << TextRow(245, QStringLiteral("_249"))
        << TextRow(249, QStringLiteral("_249")) << TextRow(246, QStringLiteral("_250"))
        << TextRow(250, QStringLiteral("_250")) << TextRow(247, QStringLiteral("_251"))
        << TextRow(251, QStringLiteral("_251")) << TextRow(248, QStringLiteral("_253"))
        << TextRow(252, QStringLiteral("_253"));
    return table;
}

// Measure types whose 200 ms values still carry their statistic in the name.
bool keepsStatisticAt200ms(quint8 measureType)
{
    return measureType == 12 || measureType == 13 || measureType == kLineVoltageType
        || measureType == 240 || measureType == 241;
}

bool isTanPhi(quint8 measureType)
{
    return measureType == 11 || measureType == 239;
}

// Whether the column is stored as one series with its neighbour (an array marker beside it, or
// the 200 ms frequency and voltage pairs).
bool pairsWith(const Vtl15SmstColumnDescription& column,
               const Vtl15SmstColumnDescription& neighbour)
{
    // The statistic is not compared, so two columns that differ only in it can still pair.
    const Vtl15CmgValueType& a = column.valueType();
    const Vtl15CmgValueType& b = neighbour.valueType();
    if (a.measureType() != b.measureType() || a.channel() != b.channel()
        || a.harmonicOrder() != b.harmonicOrder())
        return false;
    // The marker is looked for on the neighbour alone: a value column pairs with a marker beside
    // it, while the marker pairs back only under the second condition. That condition reads the
    // column's own averaging code, not the schema's, and covers measure types 0 and 1.
    return neighbour.dataType() == kArrayMarkerDataType
        || (column.averaging() == k200msAveraging && quint8(a.measureType()) < 2);
}

bool pairs(const QVector<Vtl15SmstColumnDescription>& columns, int i)
{
    // The bounds tests leave the first and the last column with one neighbour to check; a single
    // column pairs with nothing.
    if (i + 1 < columns.size() && pairsWith(columns.at(i), columns.at(i + 1)))
        return true;
    return i > 0 && pairsWith(columns.at(i), columns.at(i - 1));
}

QString columnName(const QVector<Vtl15SmstColumnDescription>& columns, int i,
                   quint8 schemaAveraging)
{
    const Vtl15CmgValueType& valueType = columns.at(i).valueType();
    const quint8 measureType = quint8(valueType.measureType());
    // Looked up before the channel, so types 230 to 233 get their name whatever channel they
    // carry.
    const auto fixed = fixedNames().constFind(measureType);
    if (fixed != fixedNames().constEnd())
        return fixed.value();

    const auto quantity = quantityNumbers().constFind(measureType);
    const auto phase = phases().constFind(quint8(valueType.channel()));
    if (quantity == quantityNumbers().constEnd() || phase == phases().constEnd()) {
        qWarning() << "Invalid valueType" << int(measureType) << int(valueType.channel());
        return QString();
    }
    QString phaseText = phase.value();
    // A phase without a conductor pair, such as "N", is passed through unchanged.
    if (measureType == kLineVoltageType)
        phaseText = linePhases().value(phaseText, phaseText);

    QString statistic;
    // Pairing outranks keepsStatisticAt200ms: even a type that keeps its statistic gets "val" when
    // a neighbour pairs with it.
    if ((schemaAveraging == k200msAveraging && !keepsStatisticAt200ms(measureType))
        || pairs(columns, i))
        statistic = QStringLiteral("val");
    else
        statistic = statistics().value(valueType.value() & 0xFF);

    // Type 234 on channel 1 with statistic 129 has quantity "0", phase "2" turned into "2_3",
    // "max" and "_254", which gives "_0_L2_3max_254".
    const QString name =
        QStringLiteral("_%1_L%2%3%4")
            .arg(quantity.value(), phaseText, statistic, suffixes().value(measureType));
    // Here the result is an expression and no longer a plain column name, so it must not be quoted
    // as an identifier.
    return isTanPhi(measureType) ? name + QStringLiteral(" / 100.0") : name;
}

} // namespace

QStringList r26AnalysisColumnNames(const QVector<Vtl15SmstColumnDescription>& columns,
                                   quint8 schemaAveraging)
{
    QStringList names;
    names.reserve(columns.size());
    // A refused column still adds its empty text, which keeps names and columns on the same index.
    for (int i = 0; i < columns.size(); ++i)
        names.append(columnName(columns, i, schemaAveraging));
    return names;
}

} // namespace Vtl15
