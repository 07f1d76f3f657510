// ctest-labels: gui
#include "UserFolders.h"
#include "Vtl15CagRegisteredDevices.h"
#include "Vtl15CagSortFilterProxyModel.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CdbRegisteredDevicesTableModel.h"
#include "VtlTest.h"

#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>

using namespace Vtl15;

namespace {

using Model = Vtl15CdbRegisteredDevicesTableModel;

// Only the serial and the medium vary between entries built here. Everything else is constant, so
// a cell that differs between two rows comes from the serial or from what the test itself sets on
// the entry.
Vtl15CmgAnalyzerUnit registered(const QString& serial,
                                Vtl15Imd::Medium medium = Vtl15Imd::Medium_Usb)
{
    return Vtl15CmgAnalyzerUnit(Vtl15Imd(QStringLiteral("OQT-R35"), serial, QStringLiteral("1"),
                                         QStringLiteral("1.30"), QStringLiteral("OQT-R35"),
                                         QStringLiteral("/dev/x"), medium),
                                QVariant(QStringLiteral("123")));
}

// The registered list is a singleton shared by all tests in this program, so it is emptied first;
// otherwise entries of an earlier test would shift the rows. The order of the units becomes the
// row order of the model. The tests call this before they create a model or a spy, so the changes
// made here are not counted as resets.
void registerOnly(const QList<Vtl15CmgAnalyzerUnit>& units)
{
    Vtl15CagRegisteredDevices* devices = Vtl15CagRegisteredDevices::instance();
    devices->clear();
    for (const Vtl15CmgAnalyzerUnit& unit : units)
        devices->add(unit);
}

// Additional entries given as "key=text" pairs.
Vtl15CmgAnalyzerUnit withInfo(Vtl15CmgAnalyzerUnit unit, const QStringList& entries)
{
    for (const QString& entry : entries) {
        const int equals = entry.indexOf(QLatin1Char('='));
        unit.additionalInfo().setItem(entry.left(equals), entry.mid(equals + 1), false);
    }
    return unit;
}

} // namespace

// The registered-analyzer table: the cells computed from the list, the GSM link state against
// the connected analyzer, the row role through a sorting proxy and the resets on changes.
class TstVtl15CdbRegisteredDevicesTableModel : public QObject
{
    Q_OBJECT

    VtlTest::TemporaryUserFolders m_folders;

private slots:
    // Qt Test runs this after each test function and each data row. The present unit lives in a
    // singleton, so without this the analyzer connected by one gsmLinkState row would still be
    // connected in the next test and could change its link state cell. The registered list is not
    // emptied here; each test sets it through registerOnly.
    void cleanup() { Vtl15CagUnitsTransfer::instance()->setPresentUnit(Vtl15CmgAnalyzerUnit()); }

    void emptyListKeepsItsColumns()
    {
        // With no entries there are no rows, but the column count and the header texts must not
        // depend on the entries.
        registerOnly({});
        Model model;
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.columnCount(), 10);
        QCOMPARE(model.headerData(9, Qt::Horizontal).toString(),
                 QStringLiteral("Expiration reminder"));
        // The vertical header must be a valid variant that holds a null string. An invalid variant
        // also converts to a null string, so only the isValid check tells the two apart.
        const QVariant vertical = model.headerData(0, Qt::Vertical);
        QVERIFY(vertical.isValid());
        QVERIFY(vertical.toString().isNull());
        QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
    }

    // The link state in simState is 2 while the stored GSM address is incomplete, and 0 when
    // address and port are both stored but the analyzer is not connected. State 1 needs a
    // connected analyzer and is covered by gsmLinkState.
    void addressCells_data()
    {
        QTest::addColumn<QStringList>("info");
        QTest::addColumn<QString>("gsm");
        QTest::addColumn<int>("simState");
        QTest::addColumn<QString>("wifi");
        QTest::newRow("nothing stored") << QStringList() << "---" << 2 << "---";
        // An address alone is still shown, with the colon and nothing after it, but it does not
        // count as complete, so the link state stays 2.
        QTest::newRow("address without port")
            << QStringList{QStringLiteral("ip=10.0.0.1")} << "10.0.0.1:" << 2 << "---";
        // The reverse case is not symmetrical: a port alone gives the placeholder and not ":4001".
        QTest::newRow("port without address")
            << QStringList{QStringLiteral("port=4001")} << "---" << 2 << "---";
        QTest::newRow("complete, not connected")
            << QStringList{QStringLiteral("ip=10.0.0.1"), QStringLiteral("port=4001")}
            << "10.0.0.1:4001" << 0 << "---";
        // Address and port are both stored here, so the placeholder can only come from the flag
        // being FALSE. The next row differs only in that flag.
        QTest::newRow("external Wi-Fi off")
            << QStringList{QStringLiteral("wifi.ext.enabled=FALSE"),
                           QStringLiteral("wifi.ext.ip=192.168.1.5"),
                           QStringLiteral("wifi.ext.port=5000")}
            << "---" << 2 << "---";
        QTest::newRow("external Wi-Fi on") << QStringList{QStringLiteral("wifi.ext.enabled=TRUE"),
                                                          QStringLiteral("wifi.ext.ip=192.168.1.5"),
                                                          QStringLiteral("wifi.ext.port=5000")}
                                           << "---" << 2 << "192.168.1.5:5000";
        // The flag alone is not enough: as with GSM, a port without an address shows the
        // placeholder.
        QTest::newRow("external Wi-Fi on without address")
            << QStringList{QStringLiteral("wifi.ext.enabled=TRUE"),
                           QStringLiteral("wifi.ext.port=5000")}
            << "---" << 2 << "---";
    }
    // Nothing is connected while these rows run, so the link state depends on the stored entries
    // alone.
    void addressCells()
    {
        QFETCH(QStringList, info);
        QFETCH(QString, gsm);
        QFETCH(int, simState);
        QFETCH(QString, wifi);
        registerOnly({withInfo(registered(QStringLiteral("PA0001")), info)});
        Model model;
        QCOMPARE(model.index(0, Model::Column_GsmAddress).data().toString(), gsm);
        QCOMPARE(model.index(0, Model::Column_SimActive).data().toInt(), simState);
        QCOMPARE(model.index(0, Model::Column_WifiAddress).data().toString(), wifi);
    }

    void recordCells()
    {
        Vtl15CmgAnalyzerUnit unit = registered(QStringLiteral("PA0002"));
        unit.setNotes(QStringLiteral("Substation 4"));
        unit.setAutopin(true);
        unit.setRemind(false);
        Vtl15CmgAnalyzerUnit uncalibrated = registered(QStringLiteral("PA0003"));
        // A default-constructed date stands for a missing calibration, which the calibration cell
        // must show as "---".
        uncalibrated.setCalibration(Vtl15CmtDateTime());
        registerOnly({unit, uncalibrated});
        Model model;
        // The number column counts from 1, so row 1 shows 2.
        QCOMPARE(model.index(1, Model::Column_Number).data().toInt(), 2);
        QCOMPARE(model.index(0, Model::Column_Type).data().toString(), QStringLiteral("OQT-R35"));
        QCOMPARE(model.index(0, Model::Column_Serial).data().toString(), QStringLiteral("PA0002"));
        QCOMPARE(model.index(0, Model::Column_Description).data().toString(),
                 QStringLiteral("Substation 4"));
        QCOMPARE(model.index(0, Model::Column_AutoPin).data().toBool(), true);
        QCOMPARE(model.index(0, Model::Column_Reminder).data().toBool(), false);
        QCOMPARE(model.index(1, Model::Column_Calibration).data().toString(),
                 QStringLiteral("---"));
        // The number column is drawn like a header: 75 is QFont::Bold on the Qt 5 weight scale.
        // The type column gives no font at all, which leaves the choice to the view.
        QCOMPARE(model.index(0, Model::Column_Number).data(Qt::FontRole).value<QFont>().weight(),
                 75);
        QVERIFY(!model.index(0, Model::Column_Type).data(Qt::FontRole).isValid());
        // 0x84 is Qt::AlignVCenter (0x80) combined with Qt::AlignHCenter (0x04), that is
        // Qt::AlignCenter.
        QCOMPARE(model.index(0, Model::Column_Type).data(Qt::TextAlignmentRole).toUInt(), 0x84u);
        QCOMPARE(model.index(0, Model::Column_Number).data(Qt::BackgroundRole).value<QColor>(),
                 QColor(232, 235, 239));
        // Columns without a colour of their own must return an invalid variant; a default QColor
        // in a valid variant would not leave the background to the view.
        QVERIFY(!model.index(0, Model::Column_Serial).data(Qt::BackgroundRole).isValid());
        // A section past the last column has an empty header.
        QCOMPARE(model.headerData(10, Qt::Horizontal).toString(), QString());
    }

    // Only the connected analyzer, over its stored address, with a reachable modem shows 1.
    void gsmLinkState_data()
    {
        QTest::addColumn<QString>("presentSerial");
        QTest::addColumn<QString>("presentIp");
        QTest::addColumn<QString>("presentPort");
        QTest::addColumn<QString>("modemState");
        QTest::addColumn<int>("state");
        QTest::newRow("awaiting client") << "PA0004"
                                         << "10.0.0.1"
                                         << "4001"
                                         << "GsmModemState_AwaitingClient" << 1;
        QTest::newRow("connected") << "PA0004"
                                   << "10.0.0.1"
                                   << "4001"
                                   << "GsmModemState_Connected" << 1;
        QTest::newRow("modem off") << "PA0004"
                                   << "10.0.0.1"
                                   << "4001"
                                   << "GsmModemState_Off" << 0;
        QTest::newRow("other analyzer") << "PA0005"
                                        << "10.0.0.1"
                                        << "4001"
                                        << "GsmModemState_Connected" << 0;
        QTest::newRow("other port") << "PA0004"
                                    << "10.0.0.1"
                                    << "4002"
                                    << "GsmModemState_Connected" << 0;
        // The address must match as well as the port.
        QTest::newRow("other address") << "PA0004"
                                       << "10.0.0.2"
                                       << "4001"
                                       << "GsmModemState_Connected" << 0;
    }
    void gsmLinkState()
    {
        QFETCH(QString, presentSerial);
        QFETCH(QString, presentIp);
        QFETCH(QString, presentPort);
        QFETCH(QString, modemState);
        QFETCH(int, state);
        const Vtl15CmgAnalyzerUnit unit =
            withInfo(registered(QStringLiteral("PA0004")),
                     {QStringLiteral("ip=10.0.0.1"), QStringLiteral("port=4001")});
        registerOnly({unit});
        Model model;
        // The spy is created after the model, so it counts only what the change of the present
        // unit causes.
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        const Vtl15CmgAnalyzerUnit present =
            withInfo(registered(presentSerial),
                     {QStringLiteral("ip=") + presentIp, QStringLiteral("port=") + presentPort,
                      QStringLiteral("gsmModemState=") + modemState});
        // Every row expects exactly one reset, even when another analyzer is connected, because
        // the link state cells depend on the present unit and have to be read again after any
        // change of it.
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(present);
        QCOMPARE(resets.count(), 1);
        QCOMPARE(model.index(0, Model::Column_SimActive).data().toInt(), state);
    }

    // The row role gives the model's row, not the proxy's, and list changes reset the model.
    void rowRoleThroughSortingProxy()
    {
        // The serials are registered against their sort order: PB0009 is model row 0 and PA0001 is
        // model row 1. With entries already in order, proxy row and model row would be equal and
        // the role check would prove nothing.
        registerOnly({registered(QStringLiteral("PB0009")), registered(QStringLiteral("PA0001"))});
        Model model;
        Vtl15CagSortFilterProxyModel proxy;
        proxy.setSourceModel(&model);
        proxy.sort(Model::Column_Serial, Qt::AscendingOrder);
        QCOMPARE(proxy.index(0, Model::Column_Serial).data().toString(), QStringLiteral("PA0001"));
        // Proxy row 0 shows PA0001, so the role must give 1. It is read from column 4 and not from
        // the sorted column, as a caller may hold an index of another column.
        QCOMPARE(proxy.index(0, 4).data(Model::kRowRole).toInt(), 1);

        // One addition to the list must reach the model as a single reset. The new entry is
        // appended as model row 2, yet the proxy must show it at row 0, which proves that the
        // proxy keeps sorting after the reset.
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        Vtl15CagRegisteredDevices::instance()->add(registered(QStringLiteral("PA0000")));
        QCOMPARE(resets.count(), 1);
        QCOMPARE(proxy.rowCount(), 3);
        QCOMPARE(proxy.index(0, Model::Column_Serial).data().toString(), QStringLiteral("PA0000"));
    }

    // Removing rows 0 and 1 in one call must leave PA0003 as the only row.
    void removeRowsRemovesFromTheList()
    {
        registerOnly({registered(QStringLiteral("PA0001")), registered(QStringLiteral("PA0002")),
                      registered(QStringLiteral("PA0003"))});
        Model model;
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QVERIFY(model.removeRows(0, 2));
        // The whole range is announced by one rowsRemoved signal and without a reset, unlike an
        // addition made directly to the list. This matters to views, since a reset drops their
        // selection and persistent indexes.
        QCOMPARE(removed.count(), 1);
        QCOMPARE(resets.count(), 0);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.index(0, Model::Column_Serial).data().toString(), QStringLiteral("PA0003"));
    }
};

// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header.
VTL_TEST_MAIN(TstVtl15CdbRegisteredDevicesTableModel)
#include "tst_vtl15cdbregistereddevicestablemodel.moc"
