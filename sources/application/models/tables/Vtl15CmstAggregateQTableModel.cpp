/*
 * Presents a measurement table to Qt views, with cell texts, row icons and colours, and finds rows
 * by time. Texts and headers come from m_table, while flags, times and column types are read from
 * the shared reader. That reader has one current row, so a method seeks to its row before reading
 * values and cannot count on the position left by an earlier call. The waveforms are opened on
 * construction and closed on destruction.
 */
#include "Vtl15CmstAggregateQTableModel.h"

#include "ScreenPictures.h"
#include "Vtl15CegColorModifier.h"
#include "Vtl15IestTableReader.h"
#include "Vtl15IestWaveformReader.h"
#include "Vtl15MeasureType.h"

#include <QtCore/QDebug>
#include <QtGui/QBrush>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>

#include <cmath>

namespace Vtl15 {

namespace {

const QString kIconPrefix =
    QStringLiteral(":/pixmaps/modules/analysis/table/icon_analyze_measurement_table_");

// An icon of the flags column: the bits of the flag value that show it and its name.
struct FlagIcon
{
    // When several bits share an icon, one of them set is enough to draw it.
    int bits;
    const char* name;
};

// Status flags, in the order their icons are drawn.
constexpr FlagIcon kStatusIcons[] = {
    {0x08, "time_desynch"},  {0x01 | 0x40 | 0x100, "events"},
    {0x02, "shape_desynch"}, {0x10, "rtc_resynch"},
    {0x04, "overflow"},
};

// Flicker flags (no fast-stream variant).
constexpr FlagIcon kFlickerIcons[] = {
    {0x07, "flicker_pst"},
    {0x38, "flicker_plt"},
};

const QColor kFlaggedRow(255, 0, 0);
const QColor kEvenRow(187, 192, 202);
const QColor kOddRow(206, 210, 219);
constexpr int kOddRowLighterFactor = 150;

MeasureType measureTypeOf(Vtl15IestTableReader& reader, int column)
{
    return reader.columnValueType(column).valueType().measureType();
}

} // namespace

// m_table is handed both pointers before they are moved into the members. Members are initialised
// in declaration order, so m_table has to stay declared ahead of m_reader and m_waveforms.
Vtl15CmstAggregateQTableModel::Vtl15CmstAggregateQTableModel(
    QObject* parent, std::shared_ptr<Vtl15IestTableReader> reader,
    std::shared_ptr<Vtl15IestWaveformReader> waveforms, int extraColumnMask, qint64 timeShift,
    int timeShiftMode, int subscriptIndex, int powerPrefixCode, int energyPrefixCode,
    bool digitLimitedMode, bool aggregationCheck, int fastStreamMode,
    MeasurementColour measurementColour)
    : QAbstractTableModel(parent)
    , m_table(reader, waveforms, extraColumnMask, false, timeShift, timeShiftMode, subscriptIndex,
              powerPrefixCode, energyPrefixCode, digitLimitedMode, aggregationCheck, fastStreamMode)
    , m_reader(std::move(reader))
    , m_waveforms(std::move(waveforms))
    , m_fastStreamMode(fastStreamMode)
    , m_measurementColour(std::move(measurementColour))
{
    // A failed open is only logged; the model is still built and keeps the waveform reader.
    if (m_waveforms && m_waveforms->open() != Status_Ok)
        qWarning() << "Attach for oscillogramsReader is error!";
}

Vtl15CmstAggregateQTableModel::~Vtl15CmstAggregateQTableModel()
{
    if (m_reader)
        m_reader->detach();
    if (m_waveforms)
        m_waveforms->close();
}

int Vtl15CmstAggregateQTableModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    // Views see at most kRowLimit rows, however many m_table holds.
    return qMin(m_table.rowCount(), kRowLimit);
}

int Vtl15CmstAggregateQTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_table.columnCount(0);
}

QVariant Vtl15CmstAggregateQTableModel::headerData(int section, Qt::Orientation orientation,
                                                   int role) const
{
    // Column titles are answered under this role only. A request for the horizontal DisplayRole
    // gets an empty value.
    if (role == kHeaderTitleRole && orientation == Qt::Horizontal)
        return m_table.headerText(section);
    if (role == Qt::DisplayRole && orientation == Qt::Vertical)
        return section + 1;
    return QVariant();
}

bool Vtl15CmstAggregateQTableModel::isExtraModelColumn(int column) const
{
    // Column 0 is ruled out before its reader column is looked up.
    return column > 0 && m_table.isExtraColumn(m_table.readerColumn(column));
}

QVariant Vtl15CmstAggregateQTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const int row = index.row();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        // Rows from kMarkerRow on show a down arrow in place of values; the alignment case below
        // centres it.
        return row < kMarkerRow ? m_table.cellText(row, column) : QStringLiteral("\u2193");
    case Qt::TextAlignmentRole:
        if (row >= kMarkerRow)
            return int(Qt::AlignHCenter | Qt::AlignVCenter);
        return column == 0 ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
    case Qt::DecorationRole: return column == 0 ? decoration(row) : QVariant();
    case Qt::BackgroundRole: return QBrush(Vtl15CegColorModifier().pale(baseColour(row, column)));
    default: return QVariant();
    }
}

QStringList Vtl15CmstAggregateQTableModel::iconPathsOfRow(int row) const
{
    QStringList paths;
    if (!m_reader)
        return paths;
    // Must come before rowFlag() and value(), which speak for the row last sought.
    m_reader->seekToIndex(row);
    const bool fastStreamRow = m_reader->rowFlag();
    const int leading = m_table.leadingSpecialColumnCount();
    // Status icons of every time-flags column first, then the flicker icons.
    for (const MeasureType type : {MTTimeFlags, MTFlickerFlags}) {
        for (int j = 0; j < leading; ++j) {
            if (measureTypeOf(*m_reader, j) != type)
                continue;
            const double value = m_reader->value(j);
            // Skipped before the cast below, because converting a NaN to int is undefined.
            if (std::isnan(value))
                continue;
            // A flags column counts only when its averaging fits the row: fast-stream rows use the
            // columns for which isShortAlternateAverage is true, other rows use the rest.
            if (m_reader->columnValueType(j).isShortAlternateAverage(m_fastStreamMode)
                != fastStreamRow) {
                continue;
            }
            const int flags = int(value);
            if (type == MTTimeFlags) {
                // Icons follow the order of the table, not of the bits: 0x0A gives time_desynch
                // (0x08) and then shape_desynch (0x02).
                for (const FlagIcon& icon : kStatusIcons) {
                    if (flags & icon.bits) {
                        paths << kIconPrefix + QLatin1String(icon.name)
                                + (fastStreamRow ? QStringLiteral("_fastStream.png")
                                                 : QStringLiteral(".png"));
                    }
                }
            } else {
                // The two masks are tested separately, so 0x09 adds both the pst icon (0x01) and
                // the plt icon (0x08).
                for (const FlagIcon& icon : kFlickerIcons) {
                    if (flags & icon.bits)
                        paths << kIconPrefix + QLatin1String(icon.name) + QStringLiteral(".png");
                }
            }
        }
    }
    return paths;
}

QVariant Vtl15CmstAggregateQTableModel::decoration(int row) const
{
    const QStringList paths = iconPathsOfRow(row);
    if (paths.isEmpty())
        return QVariant();
    // Has to run before the pixmaps below are loaded from their resource paths.
    registerScreenPictures();
    QList<QPixmap> icons;
    int width = 0;
    int height = 0;
    for (const QString& path : paths) {
        const QPixmap icon(path);
        // The icons will stand side by side: sizes 16 by 16 and 20 by 18 need a strip of 36 by 18.
        width += icon.width();
        height = qMax(height, icon.height());
        icons << icon;
    }
    QPixmap strip(width, height);
    strip.fill(Qt::transparent);
    // The strip is null when no icon could be loaded, since its size is then 0 by 0, and a painter
    // cannot draw on it.
    if (!strip.isNull()) {
        QPainter painter(&strip);
        int x = 0;
        for (const QPixmap& icon : icons) {
            painter.drawPixmap(x, 0, icon);
            x += icon.width();
        }
    }
    return strip;
}

QColor Vtl15CmstAggregateQTableModel::baseColour(int row, int column) const
{
    const bool odd = row % 2 == 1;
    if (column == 0) {
        if (m_reader) {
            m_reader->seekToIndex(row);
            for (int j = 0; j < m_table.leadingSpecialColumnCount(); ++j) {
                // One leading column above zero colours the row as flagged, even if iconPathsOfRow
                // would skip that column. A NaN compares false and does not count.
                if (m_reader->value(j) > 0)
                    return kFlaggedRow;
            }
        }
        return odd ? kOddRow : kEvenRow;
    }
    const quint8 type = isExtraModelColumn(column)
        ? quint8(MTOscillogram)
        : quint8(valueTypeOfColumn(column).first.measureType());
    // An empty colour function and an invalid colour both end in white, which lighter() leaves
    // white on odd rows.
    QColor colour = m_measurementColour ? m_measurementColour(type) : QColor();
    if (!colour.isValid())
        colour = Qt::white;
    return odd ? colour.lighter(kOddRowLighterFactor) : colour;
}

Vtl15CmstAggregateQTableModel::ColumnValueType
Vtl15CmstAggregateQTableModel::valueTypeOfColumn(int column) const
{
    if (!m_reader)
        return ColumnValueType(Vtl15CmgValueType(), 0);
    if (isExtraModelColumn(column)) {
        return ColumnValueType(
            Vtl15CmgValueType(MTOscillogram, 254, Vtl15CmgValueType::kValueAny, 0), quint8(255));
    }
    const int readerIndex = column == 0 ? 0 : m_table.readerColumn(column);
    // Guards the reader against an index outside its columns; the caller then gets a default type
    // with averaging 0.
    if (readerIndex < 0 || readerIndex >= m_reader->columnCount())
        return ColumnValueType(Vtl15CmgValueType(), 0);
    const Vtl15CmgValueTypeWithUnit valueType = m_reader->columnValueType(readerIndex);
    return ColumnValueType(valueType.valueType(), quint8(valueType.averaging()));
}

QList<Vtl15CmstAggregateQTableModel::ColumnValueType>
Vtl15CmstAggregateQTableModel::valueTypesOfColumns() const
{
    QList<ColumnValueType> result;
    const int columns = columnCount();
    for (int c = 0; c < columns; ++c)
        result << valueTypeOfColumn(c);
    return result;
}

Vtl15CmtDateTime Vtl15CmstAggregateQTableModel::rowDateTime(int row) const
{
    // The seek itself returns the time of the row, and leaves the reader standing there.
    return m_reader ? m_reader->seekToIndex(row) : Vtl15CmtDateTime();
}

Vtl15CmtDateTimeSpan Vtl15CmstAggregateQTableModel::rowDuration(int row) const
{
    if (!m_reader)
        return Vtl15CmtDateTimeSpan();
    m_reader->seekToIndex(row);
    return m_reader->rowDuration();
}

int Vtl15CmstAggregateQTableModel::rowAtOrAfter(Vtl15CmtDateTime t) const
{
    if (!m_reader)
        return -1;
    // With no row at or after t the answer is one past the last row. A range that begins after all
    // data then comes out inverted, because rowAtOrBefore gives the last row.
    if (!m_reader->seekFirstNotBefore(t).isValid())
        return m_table.rowCount();
    return int(qMax<qint64>(0, m_reader->currentIndex()));
}

int Vtl15CmstAggregateQTableModel::rowAtOrBefore(Vtl15CmtDateTime t) const
{
    if (!m_reader)
        return -1;
    const Vtl15CmtDateTime reached = m_reader->seekFirstNotBefore(t);
    if (!reached.isValid())
        return m_table.rowCount() - 1;
    const int index = int(m_reader->currentIndex());
    // A row starting exactly at t counts, otherwise the one before it is taken. With rows at 10,
    // 20 and 30, t = 20 gives 1, t = 25 reaches index 2 and gives 1, and t = 5 gives -1, meaning
    // no such row.
    return reached == t ? index : index - 1;
}

} // namespace Vtl15
