// The proxy of the events table: which events are components of a polyphase event, the yellow
// Source cell of such a component over the events table model (and only in the Source column),
// the row numbers of the vertical header, and a plain source model that keeps its own data.

#include "Vtl15CmstEventsQProxyTableModel.h"
#include "Vtl15CmstEventsQTableModel.h"
#include "Vtl15CpaSelection.h"

#include "RecordedEvents.h"
#include "VtlTest.h"

#include <QtGui/QBrush>
#include <QtGui/QStandardItemModel>

using namespace Vtl15;
using VtlTest::EventArchiveFixture;
using VtlTest::RecordedEvent;
using VtlTest::RecordedEvents;

namespace {

// Just the measure type and the value byte vary; the channel, times and floats are fixed, so the
// result of isPolyphaseComponent() can be traced to those two.
Vtl15CmstSingleEvent eventOf(quint8 type, quint8 value)
{
    const Vtl15CmstEventId id(0, type, 1, 3, 0, 0, value, 100, 200, 1.0f, 1.0f);
    return Vtl15CmstSingleEvent(id, EventArchiveFixture::day(0), EventArchiveFixture::day(0));
}

} // namespace

class TestEventsQProxyTableModel : public QObject
{
    Q_OBJECT

private slots:
    void polyphaseComponents_data();
    void polyphaseComponents();
    void sourceCellOfAComponent();
    void plainSourceModel();
};

void TestEventsQProxyTableModel::polyphaseComponents_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("component");
    // For a voltage the value needs a variant bit and a phase together: 0x09 is 8 + 1 and 0x13 is
    // 16 + 3. The rows that follow drop one of the two, or use 4 (0x0C is 8 + 4), which is no
    // phase.
    QTest::newRow("voltage, phase 1 of variant 8") << 0 << 0x09 << true;
    QTest::newRow("voltage, phase 3 of variant 16") << 0 << 0x13 << true;
    QTest::newRow("voltage, phase 2 without variant") << 0 << 0x02 << false;
    QTest::newRow("voltage, variant 8 without phase") << 0 << 0x08 << false;
    QTest::newRow("voltage, phase bits 4") << 0 << 0x0C << false;
    // 0xF9 contains variant 8 and phase 1 by its bits, but it is a special code, so the bits must
    // not be read before such codes are ruled out.
    QTest::newRow("voltage, special code") << 0 << 0xF9 << false;
    // RVC follows another rule: 3 counts without a variant bit, while 0x0A, which is 8 + 2, does
    // not count although it would have both parts for a voltage.
    QTest::newRow("RVC on phase 3") << 37 << 0x03 << true;
    QTest::newRow("RVC on phase 2") << 37 << 0x0A << false;
    // 0x09 is a component for a voltage, so here the measure type alone turns the answer round.
    QTest::newRow("frequency") << 5 << 0x09 << false;
}

void TestEventsQProxyTableModel::polyphaseComponents()
{
    QFETCH(int, type);
    QFETCH(int, value);
    QFETCH(bool, component);
    QCOMPARE(
        Vtl15CmstEventsQProxyTableModel::isPolyphaseComponent(eventOf(quint8(type), quint8(value))),
        component);
}

void TestEventsQProxyTableModel::sourceCellOfAComponent()
{
    const Vtl15CmgValueMacroType component(0, 1, 0x09);
    const Vtl15CmgValueMacroType dip(0, 1, 1);
    RecordedEvents events({component, dip},
                          {{0, 0, 1, 0x09, 1000, 2000, 0}, {1, 0, 1, 1, 1000, 2000, 0}});
    // Without the recorded events the table would have no rows, and the later checks would fail
    // for a misleading reason.
    QVERIFY(events.ok);
    auto selection = QSharedPointer<Vtl15CpaSelection>::create(0, 0);
    selection->setRange(EventArchiveFixture::recording());
    Vtl15CmstEventsQTableModel model(selection, events.reader, {}, {}, {}, {}, {});
    model.setMacroTypes({component, dip});
    model.setDateTimeRange(EventArchiveFixture::recording());
    Vtl15CmstEventsQProxyTableModel proxy;
    // The proxy is declared after the model and so is destroyed before it; it does not outlive the
    // source it points to.
    proxy.setSourceModel(&model);
    QCOMPARE(proxy.rowCount(), 2);
    const QColor yellow(245, 242, 115);
    // The colour is read through the proxy's own indexes, so after a sort the row means the
    // position shown and not the row in the source model.
    const auto background = [&proxy](int row, int column) {
        return proxy.data(proxy.index(row, column), Qt::BackgroundRole).value<QBrush>().color();
    };
    QCOMPARE(background(0, 2), yellow);
    // Outside the Source column the proxy has to pass on the source model's own background,
    // whatever that is.
    QCOMPARE(background(0, 1),
             model.data(model.index(0, 1), Qt::BackgroundRole).value<QBrush>().color());
    // Value 1 has a phase but no variant bit, so the second event is not a component.
    QVERIFY(background(1, 2) != yellow);
    QCOMPARE(proxy.headerData(1, Qt::Vertical), QVariant(2));
    QCOMPARE(proxy.headerData(2, Qt::Horizontal), QVariant(QStringLiteral("Source")));

    // Sorted the other way, the component's cell moves with its row.
    proxy.sort(4, Qt::DescendingOrder);
    QCOMPARE(background(1, 2), yellow);
    // The vertical header counts positions from 1. Row 0 still shows 1 after the sort, although it
    // now holds the other event.
    QCOMPARE(proxy.headerData(0, Qt::Vertical), QVariant(1));
}

void TestEventsQProxyTableModel::plainSourceModel()
{
    QStandardItemModel plain(2, 3);
    // This label has to give way to the row number, whereas the horizontal label B below is passed
    // through.
    plain.setHeaderData(0, Qt::Vertical, QStringLiteral("first"));
    plain.setHeaderData(1, Qt::Horizontal, QStringLiteral("B"));
    // Column 2 is the column that turns yellow over the events table model. The red has to
    // survive, which shows that the proxy does not treat any source model as a table of events.
    plain.setData(plain.index(0, 2), QBrush(Qt::red), Qt::BackgroundRole);
    Vtl15CmstEventsQProxyTableModel proxy;
    proxy.setSourceModel(&plain);
    QCOMPARE(proxy.headerData(0, Qt::Vertical), QVariant(1));
    QCOMPARE(proxy.headerData(1, Qt::Horizontal), QVariant(QStringLiteral("B")));
    QCOMPARE(proxy.data(proxy.index(0, 2), Qt::BackgroundRole).value<QBrush>().color(),
             QColor(Qt::red));
}

VTL_TEST_MAIN(TestEventsQProxyTableModel)
#include "tst_vtl15cmsteventsqproxytablemodel.moc"
