/*
 * Lays the THD and K-factor figures of the shown wire out as a one- or two-row summary grid whose
 * shape follows what the user has switched on. isVisible() answers from the current wire's
 * settings, and the column and row helpers turn that into positions, with -1 for anything hidden.
 * Counts, headers and cells go through the same helpers, so they agree on the layout. No value or
 * layout is stored, so slotReset() and slotValuesChanged() only make the views ask again.
 */
#include "Vtl15CmlHarmonicsThd.h"

#include "LiveTableTexts.h"
#include "Vtl15CplHarmonics.h"

namespace Vtl15 {

namespace {

constexpr int kVoltage = 15;
constexpr int kCurrent = 16;
constexpr int kKFactor = 24;
constexpr int kThdRow = 0;
constexpr int kBareUnitMode = 3;

} // namespace

Vtl15CmlHarmonicsThd::Vtl15CmlHarmonicsThd(const Vtl15CplHarmonics* presentation)
    : m_presentation(presentation)
{
    if (m_presentation != nullptr)
        connect(m_presentation, SIGNAL(signalConfigChanged()), this, SLOT(slotReset()));
}

void Vtl15CmlHarmonicsThd::slotValuesChanged()
{
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void Vtl15CmlHarmonicsThd::slotReset()
{
    // There is no cached state to refresh between the two calls; the pair alone makes the views
    // query counts, headers and cells anew.
    beginResetModel();
    endResetModel();
}

bool Vtl15CmlHarmonicsThd::isVisible(int measureType) const
{
    return m_presentation != nullptr
        && m_presentation->user(m_presentation->currentWire()).isWireVisible(measureType);
}

int Vtl15CmlHarmonicsThd::voltageColumn() const
{
    return isVisible(kVoltage) ? 1 : -1;
}

int Vtl15CmlHarmonicsThd::currentColumn() const
{
    if (!isVisible(kCurrent))
        return -1;
    return isVisible(kVoltage) ? 2 : 1;
}

int Vtl15CmlHarmonicsThd::kFactorRow() const
{
    return isVisible(kKFactor) ? 1 : -1;
}

int Vtl15CmlHarmonicsThd::rowCount(const QModelIndex&) const
{
    return kFactorRow() < 0 ? 1 : 2;
}

int Vtl15CmlHarmonicsThd::columnCount(const QModelIndex&) const
{
    return 1 + (isVisible(kVoltage) ? 1 : 0) + (isVisible(kCurrent) ? 1 : 0);
}

QVariant Vtl15CmlHarmonicsThd::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role == Qt::SizeHintRole)
        return kSummaryHeaderSize;
    if (role != Qt::DisplayRole || m_presentation == nullptr)
        return QVariant();
    if (orientation == Qt::Horizontal) {
        // A hidden quantity yields -1, which no real section equals, so its branch is skipped
        // without a separate visibility test.
        if (section == voltageColumn())
            return tr("U");
        if (section == currentColumn())
            return tr("I") + currentMark(m_presentation->currentWire());
        return QVariant();
    }
    if (section == kThdRow)
        return tr("THD");
    if (section == kFactorRow())
        return tr("K");
    return QVariant();
}

QVariant Vtl15CmlHarmonicsThd::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || m_presentation == nullptr)
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    const int row = index.row();
    const int column = index.column();
    const bool thdRow = row == kThdRow;
    // The row >= 0 test keeps the -1 of a hidden K row from ever counting as a match.
    const bool kRow = row == kFactorRow() && row >= 0;
    if (!thdRow && !kRow)
        return QVariant();
    const Wire wire = m_presentation->currentWire();
    const Vtl15CplHarmonicsUser& user = m_presentation->user(wire);
    const Vtl15CplHarmonicsData& values = m_presentation->data(wire);

    if (role == Qt::BackgroundRole) {
        if (column == 0)
            return QColor(Qt::transparent);
        // In the K row both value columns take the K-factor colour; only the THD row uses the
        // separate colours of U and I.
        if (column == voltageColumn())
            return paleOf(user.wireColor(thdRow ? kVoltage : kKFactor));
        if (column == currentColumn())
            return paleOf(user.wireColor(thdRow ? kCurrent : kKFactor));
        return QVariant();
    }
    if (role != Qt::DisplayRole)
        return QVariant();

    const Vtl15CegTextFormater thd = liveFormatter(QStringLiteral("%"), kBareUnitMode);
    if (thdRow) {
        if (column == 0)
            return bracketed(thd.valueWithUnit(values.thdU(user.chartMode())));
        if (column == voltageColumn())
            return thd.formatValue(values.thdU(user.chartMode()));
        if (column == currentColumn())
            return thd.formatValue(values.thdI(user.chartMode()));
        return QVariant();
    }
    // The K factor belongs to the current alone, so the unit and U cells of its row show the
    // no-value text.
    if (column == 0 || column == voltageColumn())
        return noValueText();
    if (column == currentColumn())
        return liveFormatter(QString(), kBareUnitMode).formatValue(values.kFactor());
    return QVariant();
}

} // namespace Vtl15
