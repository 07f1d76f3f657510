/*
 * Splits the combined flags and time cell of the inherited table into two columns, which moves
 * each later column one place to the right. Headers and cells therefore subtract 1 from the column
 * before they ask the inherited functions.
 */
#include "Vtl15CmaAggregatedDataTxt.h"

#include "FlagTimeTokens.h"
#include "Vtl15IestTableReader.h"

#include <QtCore/QCoreApplication>

namespace Vtl15 {

namespace {

// The leading "Flags" column and the time column come before the shown columns.
constexpr int kLeadingColumns = 2;

} // namespace

Vtl15CmaAggregatedDataTxt::Vtl15CmaAggregatedDataTxt(
    std::shared_ptr<Vtl15IestTableReader> reader,
    std::shared_ptr<Vtl15IestWaveformReader> waveforms, int extraColumnMask, bool flagTimeMode,
    qint64 timeShift, int timeShiftMode, int subscriptIndex, int powerPrefixCode,
    int energyPrefixCode, bool digitLimitedMode, int fastStreamMode, QObject* parent)
    : Vtl15CmaAggregatedData(std::move(reader), std::move(waveforms), extraColumnMask, flagTimeMode,
                             timeShift, timeShiftMode, subscriptIndex, powerPrefixCode,
                             energyPrefixCode, digitLimitedMode, true, false, fastStreamMode,
                             parent)
{
}

int Vtl15CmaAggregatedDataTxt::fixedColumnCount() const
{
    return kLeadingColumns;
}

int Vtl15CmaAggregatedDataTxt::columnCount(int target) const
{
    // A negative cache means not counted yet; the first result is then kept for the life of the
    // object.
    if (m_columnCountCache < 0) {
        const int shown = Vtl15CmaAggregatedData::columnCount(target);
        // Five inherited columns become six, but zero stays zero, so an empty table does not get a
        // lone flags column.
        m_columnCountCache = shown > 0 ? shown + 1 : 0;
    }
    return m_columnCountCache;
}

QString Vtl15CmaAggregatedDataTxt::headerText(int column) const
{
    if (column == 0)
        return QCoreApplication::translate("Vtl15::Vtl15CmaAggregatedDataTxt", "Flags");
    if (column == 1) {
        return QCoreApplication::translate("Vtl15::Vtl15CmaAggregatedDataTxt", "Time")
            + timeZoneSuffix();
    }
    return headerFor(column - 1, kNameStylePlain, kUnitWithPrefix);
}

QString Vtl15CmaAggregatedDataTxt::cellText(int row, int column) const
{
    if (column >= kLeadingColumns)
        return cellFor(row, column - 1);
    const QString text = cellFor(row, 0);
    const QStringList tokens = flagTimeTokens(text);
    const int k = tokens.size();
    // Read after cellFor(), because rowFlag() has no row argument and depends on the reader's
    // state.
    const bool fastStreamRow = reader() && reader()->rowFlag();
    if (column == 0)
        return flagField(tokens, fastStreamRow, false);
    if (k <= 1)
        return text;
    // The last two tokens make up the time: of four tokens, numbers 2 and 3 are joined here. The
    // test above keeps k - 2 from going negative.
    return tokens.at(k - 2) + QLatin1Char(' ') + tokens.at(k - 1);
}

} // namespace Vtl15
