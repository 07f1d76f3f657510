/*
 * Presents the registered analyzers as a flat table whose cells are computed on request.
 * retranslate() fills m_columns with a header and a function from row to value for each column,
 * and data() looks up the column and calls that function, which fetches the record from the
 * adapter. Changes of the list or of the connected analyzer arrive in slotSourceChanged() and
 * reset the model, except while removeRows() announces its own change.
 */
#include "Vtl15CdbRegisteredDevicesTableModel.h"

#include "Vtl15AnalyzerWifi.h"
#include "Vtl15CagRegisteredDevicesWithoutSimulatorsAdapter.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CegDateTimeFormater.h"
#include "Vtl15CmgAnalyzerUnit.h"

#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtNetwork/QHostAddress>

namespace Vtl15 {

namespace {

const QString kIpKey = QStringLiteral("ip");
const QString kPortKey = QStringLiteral("port");
const QString kModemStateKey = QStringLiteral("gsmModemState");
const QString kNoValue = QStringLiteral("---");
// The modem states in which the analyzer is reachable over its GSM address.
const QString kModemAwaiting = QStringLiteral("GsmModemState_AwaitingClient");
const QString kModemConnected = QStringLiteral("GsmModemState_Connected");
constexpr int kBoldWeight = 75;
// The Qt alignment flags AlignHCenter (0x04) and AlignVCenter (0x80) combined.
constexpr unsigned kCentred = 0x84;

Vtl15CmgAnalyzerUnit record(int row)
{
    return Vtl15CagRegisteredDevicesWithoutSimulatorsAdapter::instance()->device(row);
}

QString gsmAddress(const Vtl15CmgAnalyzerUnit& unit)
{
    const QString ip = unit.additionalInfo().text(kIpKey);
    if (ip.isEmpty())
        return kNoValue;
    return ip + QLatin1Char(':') + unit.additionalInfo().text(kPortKey);
}

// The address is shown only if external Wi-Fi access is enabled in the record and the stored
// address is usable; in the other cases the cell reads as having no value, even if a port is
// stored.
QString wifiAddress(const Vtl15CmgAnalyzerUnit& unit)
{
    const Vtl15CmgAnalyzerAdditionalInfo& info = unit.additionalInfo();
    if (!isWifiExternalEnabled(info))
        return kNoValue;
    const QHostAddress address = wifiExternalAddress(info);
    const QString text = address.isNull() ? QString() : address.toString();
    if (text.isEmpty())
        return kNoValue;
    return text + QLatin1Char(':') + QString::number(wifiExternalPort(info));
}

} // namespace

Vtl15CdbRegisteredDevicesTableModel::Vtl15CdbRegisteredDevicesTableModel()
{
    connect(Vtl15CagRegisteredDevicesWithoutSimulatorsAdapter::instance(),
            &Vtl15CagRegisteredDevicesWithoutSimulatorsAdapter::signalChanged, this,
            &Vtl15CdbRegisteredDevicesTableModel::slotSourceChanged);
    connect(Vtl15CagUnitsTransfer::instance(), &Vtl15IagUnits::signalUnitPresentChanged, this,
            &Vtl15CdbRegisteredDevicesTableModel::slotSourceChanged);
    // Fills the column table; until then columnCount() would be 0 and the views would have nothing
    // to show.
    retranslate();
}

int Vtl15CdbRegisteredDevicesTableModel::gsmLinkState(const Vtl15CmgAnalyzerUnit& unit,
                                                      const Vtl15CmgAnalyzerUnit& present)
{
    const Vtl15CmgAnalyzerAdditionalInfo& info = unit.additionalInfo();
    if (info.text(kIpKey).isEmpty() || info.text(kPortKey).isEmpty())
        return 2;
    if (!present.isValid() || present.medium().serial() != unit.medium().serial())
        return 0;
    const Vtl15CmgAnalyzerAdditionalInfo& presentInfo = present.additionalInfo();
    // Address and port are compared as text, so two spellings of the same address count as
    // different.
    if (presentInfo.text(kIpKey) != info.text(kIpKey)
        || presentInfo.text(kPortKey) != info.text(kPortKey))
        return 0;
    const QString state = presentInfo.text(kModemStateKey);
    return state == kModemAwaiting || state == kModemConnected ? 1 : 0;
}

void Vtl15CdbRegisteredDevicesTableModel::retranslate()
{
    // The keys must run from 0 without gaps, because columnCount() reports the size of the map:
    // ten entries make columns 0 to 9. The functions capture nothing and fetch the record when
    // called, so they stay valid when the list changes.
    m_columns.clear();
    m_columns.insert(Column_Number, {tr("No."), [](int row) { return QVariant(row + 1); }});
    m_columns.insert(Column_Type, {tr("Analyzer type"), [](int row) {
                                       return QVariant(record(row).medium().module());
                                   }});
    m_columns.insert(Column_Serial, {tr("Serial number"), [](int row) {
                                         return QVariant(record(row).medium().serial());
                                     }});
    m_columns.insert(Column_Description,
                     {tr("Description"), [](int row) { return QVariant(record(row).notes()); }});
    m_columns.insert(Column_Calibration, {tr("Date of calibration"), [](int row) {
                                              return QVariant(Vtl15CegDateTimeFormater::format(
                                                  record(row).calibration(),
                                                  Vtl15CegDateTimeFormater::DateTimeFormat_Date));
                                          }});
    m_columns.insert(Column_AutoPin,
                     {tr("Auto PIN?"), [](int row) { return QVariant(record(row).autopin()); }});
    m_columns.insert(Column_SimActive,
                     {tr("SIM Active?"), [](int row) {
                          // The cell holds the number from gsmLinkState(), not a text, so whatever
                          // displays this column has to interpret 0, 1 and 2.
                          return QVariant(gsmLinkState(
                              record(row), Vtl15CagUnitsTransfer::instance()->presentUnit()));
                      }});
    m_columns.insert(Column_GsmAddress, {tr("GSM IP Address"), [](int row) {
                                             return QVariant(gsmAddress(record(row)));
                                         }});
    m_columns.insert(Column_WifiAddress, {tr("WiFi IP Address"), [](int row) {
                                              return QVariant(wifiAddress(record(row)));
                                          }});
    m_columns.insert(Column_Reminder, {tr("Expiration reminder"), [](int row) {
                                           return QVariant(record(row).remind());
                                       }});
}

int Vtl15CdbRegisteredDevicesTableModel::rowCount(const QModelIndex& parent) const
{
    // A table has no child rows; answering with the count here would make each cell look like the
    // parent of another table.
    if (parent.isValid())
        return 0;
    return Vtl15CagRegisteredDevicesWithoutSimulatorsAdapter::instance()->count();
}

int Vtl15CdbRegisteredDevicesTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_columns.size();
}

QVariant Vtl15CdbRegisteredDevicesTableModel::data(const QModelIndex& index, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
        // An unknown column, including the -1 of an invalid index, has to be caught before the
        // call: a default-made Column holds an empty std::function, and calling that throws.
        const auto column = m_columns.constFind(index.column());
        return column == m_columns.constEnd() ? QVariant() : column->value(index.row());
    }
    case Qt::FontRole:
        if (index.column() == Column_Number) {
            QFont font;
            font.setWeight(kBoldWeight);
            return font;
        }
        return QVariant();
    case Qt::TextAlignmentRole: return QVariant(kCentred);
    case Qt::BackgroundRole:
        return index.column() == Column_Number ? QVariant(QColor(232, 235, 239)) : QVariant();
    case kRowRole: return QVariant(index.row());
    default: return QVariant();
    }
}

QVariant Vtl15CdbRegisteredDevicesTableModel::headerData(int section, Qt::Orientation orientation,
                                                         int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical)
        return QVariant(QString());
    // For a section without an entry, value() returns a default-made Column, so the header is an
    // empty string.
    return QVariant(m_columns.value(section).header);
}

bool Vtl15CdbRegisteredDevicesTableModel::insertRows(int row, int count, const QModelIndex& parent)
{
    beginInsertRows(parent, row, row + count - 1);
    for (int i = 0; i < count; ++i)
        Vtl15CagRegisteredDevicesWithoutSimulatorsAdapter::instance()->insertEmpty(row);
    endInsertRows();
    return true;
}

bool Vtl15CdbRegisteredDevicesTableModel::removeRows(int row, int count, const QModelIndex& parent)
{
    // The last row is inclusive: removing 2 rows from row 3 announces rows 3 to 4.
    beginRemoveRows(parent, row, row + count - 1);
    // Each removal signals the list's change; a reset nested in the removal would leave the
    // views with a half-announced change, and the end of the removal tells them everything.
    // The rows after the first removed one move up, so the same row is removed count times.
    m_removing = true;
    for (int i = 0; i < count; ++i)
        Vtl15CagRegisteredDevicesWithoutSimulatorsAdapter::instance()->removeAt(row);
    // Must be cleared again before returning, or slotSourceChanged() would ignore all later
    // changes of the list.
    m_removing = false;
    endRemoveRows();
    return true;
}

Qt::DropActions Vtl15CdbRegisteredDevicesTableModel::supportedDragActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

void Vtl15CdbRegisteredDevicesTableModel::slotSourceChanged()
{
    if (m_removing)
        return;
    // Nothing stands between the two calls because the model holds no data of its own to refresh;
    // the reset makes the views ask for all cells again. It also invalidates persistent indexes,
    // so views lose their selection and current row.
    beginResetModel();
    endResetModel();
}

} // namespace Vtl15
