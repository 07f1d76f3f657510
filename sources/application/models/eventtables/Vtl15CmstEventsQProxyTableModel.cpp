/*
 * Tints the Source cell of polyphase event parts and numbers the rows as shown after sorting and
 * filtering. A background request is mapped to the source model, the event of that row is fetched
 * there, and its macro type decides the colour. All other requests go to the base proxy.
 */
#include "Vtl15CmstEventsQProxyTableModel.h"

#include "Vtl15CmstEventsQTableModel.h"
#include "Vtl15CmstSingleEvent.h"
#include "Vtl15IestEventsReader.h"

#include <QtGui/QBrush>
#include <QtGui/QColor>

namespace Vtl15 {

namespace {

// The Source column of the on-screen event table form.
constexpr int kSourceColumn = 2;
constexpr quint8 kVoltageMeasureType = 0;
constexpr quint8 kRvcMeasureType = 37;
constexpr qint32 kPhaseBits = 7;
constexpr qint32 kVariant8Bit = 8;
constexpr qint32 kVariant16Bit = 16;
constexpr qint32 kFirstSpecialCode = 240;

} // namespace

Vtl15CmstEventsQProxyTableModel::Vtl15CmstEventsQProxyTableModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
}

Vtl15CmstEventsQProxyTableModel::~Vtl15CmstEventsQProxyTableModel() = default;

bool Vtl15CmstEventsQProxyTableModel::isPolyphaseComponent(const Vtl15CmstSingleEvent& event)
{
    // Only the macro type of the event id is examined, so flags and times play no part.
    const Vtl15CmgValueMacroType macroType = Vtl15IestEventsReader::macroTypeOf(event.eventId());
    const quint8 measureType = quint8(macroType.measureType());
    const qint32 value = macroType.value();
    const qint32 phase = value & kPhaseBits;
    if (measureType == kVoltageMeasureType) {
        // Value 9 (8 + 1) is phase 1 with the variant-8 bit and passes; plain 1 has no variant bit
        // and fails. 241 has phase 1 and the variant-16 bit but is rejected because its low byte
        // is not below 240.
        const bool variant = (value & (kVariant8Bit | kVariant16Bit)) != 0;
        return phase >= 1 && phase <= 3 && variant && (value & 0xFF) < kFirstSpecialCode;
    }
    return measureType == kRvcMeasureType && phase == 3;
}

QVariant Vtl15CmstEventsQProxyTableModel::data(const QModelIndex& index, int role) const
{
    // The cast gives null for an unset source model or one of another class; the cell then keeps
    // the base background.
    const auto* events = dynamic_cast<const Vtl15CmstEventsQTableModel*>(sourceModel());
    if (events && role == Qt::BackgroundRole && index.isValid()) {
        // eventAt counts rows of the source model, which differ from the proxy's once it is sorted
        // or filtered.
        const QModelIndex source = mapToSource(index);
        if (source.column() == kSourceColumn && isPolyphaseComponent(events->eventAt(source.row())))
            return QBrush(QColor(kComponentRed, kComponentGreen, kComponentBlue));
    }
    return QSortFilterProxyModel::data(index, role);
}

QVariant Vtl15CmstEventsQProxyTableModel::headerData(int section, Qt::Orientation orientation,
                                                     int role) const
{
    // Counts proxy rows, so the numbers run from 1 without gaps in any sort order; the base class
    // would show the number of the source row.
    if (role == Qt::DisplayRole && orientation == Qt::Vertical)
        return section + 1;
    return QSortFilterProxyModel::headerData(section, orientation, role);
}

} // namespace Vtl15
