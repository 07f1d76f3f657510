/*
 * Presents an event data table to Qt views as a flat table model. Texts, headers and counts come
 * straight from the event data table, while icons and backgrounds are worked out here from the
 * event of the row. The flag byte of an event selects the icons that are joined into one pixmap.
 * The measure type and value of its id select a style, whose colour is made pale for the
 * background. The highlight range and macro type set by the slot take precedence over that colour.
 */
#include "Vtl15CmstEventsQTableModel.h"

#include "ScreenPictures.h"
#include "Vtl15CegColorModifier.h"
#include "Vtl15CmgMap.h"
#include "Vtl15CpaPlotEvent.h"
#include "Vtl15CpaPlotMeasurePhaseType.h"
#include "Vtl15IestEventsReader.h"

#include <QtCore/QStringList>
#include <QtCore/QVector>
#include <QtGui/QBrush>
#include <QtGui/QPainter>

#include <algorithm>

namespace Vtl15 {

namespace {

// The status icon of each flag bit, in the order they are drawn; the events icon stands for two
// bits.
struct FlagIcon
{
    quint8 bits;
    const char* path;
};

const QVector<FlagIcon>& flagIcons()
{
    // The order of the entries fixes the order of the icons from left to right. 0x41 is 0x40 and
    // 0x01 together: either bit, or both, gives one events icon. Bits 0x20 and 0x80 have no entry
    // and draw nothing.
    static const QVector<FlagIcon> icons{
        {0x08, ":/pixmaps/modules/analysis/table/icon_analyze_measurement_table_time_desynch.png"},
        {0x41, ":/pixmaps/modules/analysis/table/icon_analyze_measurement_table_events.png"},
        {0x02, ":/pixmaps/modules/analysis/table/icon_analyze_measurement_table_shape_desynch.png"},
        {0x10, ":/pixmaps/modules/analysis/table/icon_analyze_measurement_table_rtc_resynch.png"},
        {0x04, ":/pixmaps/modules/analysis/table/icon_analyze_measurement_table_overflow.png"}};
    return icons;
}

// The event style of each measure type but the voltage events.
const Vtl15CmgMap<quint8, int>& eventStyles()
{
    // Several measure types share a style, as 25 and 245 to 248 share style 5. Measure type 0 is
    // absent because eventColor looks up voltage events by kind instead.
    static const Vtl15CmgMap<quint8, int> table = Vtl15CmgMap<quint8, int>()
        << qMakePair(quint8(2), 4) << qMakePair(quint8(25), 5) << qMakePair(quint8(245), 5)
        << qMakePair(quint8(246), 5) << qMakePair(quint8(247), 5) << qMakePair(quint8(248), 5)
        << qMakePair(quint8(27), 6) << qMakePair(quint8(28), 7) << qMakePair(quint8(4), 8)
        << qMakePair(quint8(235), 8) << qMakePair(quint8(1), 9) << qMakePair(quint8(3), 10)
        << qMakePair(quint8(26), 11) << qMakePair(quint8(249), 11) << qMakePair(quint8(250), 11)
        << qMakePair(quint8(251), 11) << qMakePair(quint8(252), 11) << qMakePair(quint8(24), 12)
        << qMakePair(quint8(10), 13) << qMakePair(quint8(9), 14) << qMakePair(quint8(11), 15)
        << qMakePair(quint8(45), 15) << qMakePair(quint8(203), 15) << qMakePair(quint8(204), 15)
        << qMakePair(quint8(205), 15) << qMakePair(quint8(5), 16) << qMakePair(quint8(6), 17)
        << qMakePair(quint8(7), 18) << qMakePair(quint8(8), 19) << qMakePair(quint8(12), 20)
        << qMakePair(quint8(240), 20) << qMakePair(quint8(13), 21) << qMakePair(quint8(46), 21)
        << qMakePair(quint8(206), 21) << qMakePair(quint8(207), 21) << qMakePair(quint8(208), 21)
        << qMakePair(quint8(241), 21) << qMakePair(quint8(14), 22) << qMakePair(quint8(195), 22)
        << qMakePair(quint8(22), 23) << qMakePair(quint8(23), 24) << qMakePair(quint8(15), 25)
        << qMakePair(quint8(16), 26);
    return table;
}

// The event style of a voltage event by its kind (the value's low three bits); other kinds have
// none.
const Vtl15CmgMap<int, int>& voltageEventStyles()
{
    // Pairs are kind, then style: kind 2 takes style 1, kind 1 takes style 2 and kind 3 takes
    // style 3.
    static const Vtl15CmgMap<int, int> table = Vtl15CmgMap<int, int>()
        << qMakePair(2, 1) << qMakePair(1, 2) << qMakePair(3, 3);
    return table;
}

constexpr quint8 kVoltageMeasureType = 0;
constexpr int kEventKindBits = 7;
constexpr int kFlagsColumn = 3;

} // namespace

const QColor Vtl15CmstEventsQTableModel::kHighlightColor(QStringLiteral("#ffcf8c"));

// The sources go to the event data table and are also kept here, so that the getters can hand them
// out again.
Vtl15CmstEventsQTableModel::Vtl15CmstEventsQTableModel(
    const QSharedPointer<Vtl15CpaSelection>& selection,
    const QSharedPointer<Vtl15IestEventsReader>& events,
    const QSharedPointer<Vtl15CmstEventsMarkers>& markers, const WaveformReader& w1,
    const WaveformReader& w2, const WaveformReader& w3, const WaveformReader& w4, QObject* parent)
    : QAbstractTableModel(parent)
    , m_eventData(selection, events, markers, w1, w2, w3, w4)
    , m_selection(selection)
    , m_events(events)
    , m_markers(markers)
    , m_w1(w1)
    , m_w2(w2)
    , m_w3(w3)
    , m_w4(w4)
{
}

Vtl15CmstEventsQTableModel::~Vtl15CmstEventsQTableModel() = default;

int Vtl15CmstEventsQTableModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children, so it must report no
    // rows.
    return parent.isValid() ? 0 : m_eventData.rowCount();
}

int Vtl15CmstEventsQTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_eventData.columnCount(0);
}

QVariant Vtl15CmstEventsQTableModel::headerData(int section, Qt::Orientation orientation,
                                                int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return m_eventData.headerText(section);
}

QVariant Vtl15CmstEventsQTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole: return m_eventData.cellText(index.row(), index.column());
    case Qt::DecorationRole: {
        // Other columns pass no flags and so get a null pixmap, which draws nothing.
        const quint8 flags =
            index.column() == kFlagsColumn ? eventAt(index.row()).eventId().tag() : quint8(0);
        return statusPixmap(flags);
    }
    // Only the row is passed on, so all cells of a row share one background.
    case Qt::BackgroundRole: return background(index.row());
    default: return {};
    }
}

QVariant Vtl15CmstEventsQTableModel::background(int row) const
{
    const Vtl15CmstSingleEvent event = eventAt(row);
    const quint64 begin = event.begin().nanoseconds();
    const Vtl15CmgValueType valueType = event.eventId().valueType();
    // Both ends of the range count as inside. Only the begin of the event is tested, so an event
    // that starts before the range and reaches into it is not highlighted.
    if (m_highlightRange.begin().nanoseconds() <= begin
        && begin <= m_highlightRange.end().nanoseconds() && m_highlightMacroType.matches(valueType))
        return QBrush(kHighlightColor);
    return QBrush(eventColor(valueType), Qt::SolidPattern);
}

Vtl15CmstSingleEvent Vtl15CmstEventsQTableModel::eventAt(int row) const
{
    // Icons and backgrounds fetch their event through this virtual method, so an override changes
    // them; the cell texts are read from the event data table directly and do not follow it.
    return m_eventData.eventAt(row);
}

int Vtl15CmstEventsQTableModel::findRow(const Vtl15CmgValueMacroType& macroType,
                                        Vtl15CmtDateTime t) const
{
    // The row counts in this model; a view behind a sorting proxy has to map it to the proxy
    // first.
    return m_eventData.findRow(macroType, t);
}

void Vtl15CmstEventsQTableModel::setDateTimeRange(const Vtl15CmtDateTimeRange& range)
{
    m_eventData.setRange(range);
    beginResetModel();
    endResetModel();
}

void Vtl15CmstEventsQTableModel::setMacroTypes(const QSet<Vtl15CmgValueMacroType>& macroTypes)
{
    m_eventData.setFilter(macroTypes);
    beginResetModel();
    endResetModel();
}

void Vtl15CmstEventsQTableModel::slotSelectMacrotype(QSet<Vtl15CmgValueMacroType> macroTypes,
                                                     Vtl15CmtDateTimeRange dateTimeRange)
{
    // background() compares each event with this range and with the macro type stored next. One
    // macro type is kept; QSet has no defined order, so a caller that wants a certain one passes
    // it alone.
    m_highlightRange = dateTimeRange;
    // The undefined key matches no recorded quantity, so an empty set highlights nothing.
    m_highlightMacroType =
        macroTypes.isEmpty() ? Vtl15CmgValueMacroType() : *macroTypes.constBegin();
    emit dataChanged(QModelIndex(), QModelIndex(), {});
}

QStringList Vtl15CmstEventsQTableModel::statusPixmapPaths(quint8 flags)
{
    QStringList paths;
    for (const FlagIcon& icon : flagIcons()) {
        // Flags 0x0A, for example, match 0x08 and then 0x02, which gives the time icon followed by
        // the shape icon.
        if ((flags & icon.bits) != 0)
            paths.append(QString::fromLatin1(icon.path));
    }
    return paths;
}

QPixmap Vtl15CmstEventsQTableModel::statusPixmap(quint8 flags)
{
    // Has to come before the pixmaps are loaded from their resource paths; a path that Qt cannot
    // find gives a null pixmap of size 0 x 0.
    registerScreenPictures();
    QVector<QPixmap> parts;
    int width = 0;
    int height = 0;
    for (const QString& path : statusPixmapPaths(flags)) {
        const QPixmap part(path);
        parts.append(part);
        // Widths add up while the height is that of the tallest icon: 16 x 16 and 12 x 20 would
        // give 28 x 20.
        width += part.width();
        height = std::max(height, part.height());
    }
    QPixmap joined(width, height);
    // Without icons the size is 0 x 0 and the pixmap is null; a painter cannot be opened on it.
    if (joined.isNull())
        return joined;
    // A new pixmap has undefined content, and the area below a shorter icon is never painted over.
    joined.fill(Qt::transparent);
    QPainter painter(&joined);
    int x = 0;
    for (const QPixmap& part : parts) {
        // Icons are aligned at the top, each starting where the previous one ended.
        painter.drawPixmap(x, 0, part);
        x += part.width();
    }
    return joined;
}

QColor Vtl15CmstEventsQTableModel::eventColor(const Vtl15CmgValueType& valueType) const
{
    // Built once, on the first call, and used as long as no plot event has been set.
    static const Vtl15CpaPlotEvent defaults;
    const Vtl15CpaPlotEvent& plotEvent = m_plotEvent ? *m_plotEvent : defaults;
    const quint8 measureType = quint8(valueType.measureType());
    int style = 0;
    // The mask drops the higher bits of the value: 10 (8 + 2) is kind 2 and takes style 1.
    if (measureType == kVoltageMeasureType)
        style = voltageEventStyles().value(valueType.value() & kEventKindBits, 0);
    else
        style = eventStyles().value(measureType, 0);
    // Style 0 stands for no style and is never asked of the plot event.
    const QColor color = style > 0 ? plotEvent.eventStyle(style).color() : QColor(Qt::white);
    return Vtl15CegColorModifier().pale(color);
}

int lastColumn(const QAbstractItemModel& model)
{
    // The invalid index asks for the top-level columns. A model with one column also gives 0, so
    // the result does not tell it from an empty one.
    const int count = model.columnCount(QModelIndex());
    return count > 0 ? count - 1 : 0;
}

} // namespace Vtl15
