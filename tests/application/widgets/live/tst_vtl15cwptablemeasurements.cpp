// ctest-labels: gui
// The live measurements table's groups: the strip above the table filled with the informations
// the live measurements keep for the groups and named in the current language, the empty page
// shown while every group is hidden, each visibility change announced, and indexes outside the
// seven groups refused.
#include "Vtl15CmlMeasurementTable.h"
#include "Vtl15CmlProxyMeasurementTable.h"
#include "Vtl15CpcWaveformConfiguration.h"
#include "Vtl15CpcWaveformInfo.h"
#include "Vtl15CplMeasurementsUser.h"
#include "Vtl15CwgrVisibilityAndColorModifier.h"
#include "Vtl15CwpTableMeasurements.h"
#include "Vtl15IagSingleton.h"
#include "Vtl15LiveModeVariant.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QStackedWidget>

using namespace Vtl15;

// Drives the live measurements table through its setters and reads the outcome back from its
// parts: the strip's modifier, the stacked pages, the proxy and the model. The waveform
// informations go once into a shared configuration before the first test, and each test function
// then builds its own table. The widget takes group indexes from 0 while the proxy and the model
// number groups from 1, so an expected group is one higher than the index passed in.
class TestVtl15CwpTableMeasurements : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Temperature (6) has no information: the strip shows six groups.
        auto* configuration = Vtl15IagSingleton<Vtl15CpcWaveformConfiguration>::instance();
        for (int index = 0; index < 6; ++index)
            configuration->registerWaveformInfo(
                liveModeVariantName(LiveModeVariant_Measurements),
                QSharedPointer<Vtl15CpcWaveformInfo>::create(measurementGroupValueType(index), true,
                                                             Qt::red, 1, 1, QString()));
    }

    void stripShowsTheNamedGroups()
    {
        Vtl15CwpTableMeasurements table;
        QCOMPARE(table.modifier()->objectName(), QStringLiteral("modifier"));
        QCOMPARE(table.modifier()->count(), 6);
        const QStringList names = {"Voltage", "Current", "Power", "Energy", "Factor", "Unbalance"};
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(table.modifier()->waveformInfoAt(i)->name(), names.at(i));
        QCOMPARE(table.stackedWidget()->currentIndex(), 0);
    }

    void hidingEveryGroupShowsTheEmptyPage()
    {
        Vtl15CwpTableMeasurements table;
        QSignalSpy announced(&table, &Vtl15Iwp::signalVisibility);
        // Index 6 has no entry in the strip but still counts as a visible group: after 0 to 5 are
        // hidden the page stays at 0, and hiding 6 turns it to 1.
        for (uint group = 0; group < 7; ++group) {
            table.setGroupVisibility(false, group);
            QCOMPARE(table.stackedWidget()->currentIndex(), group < 6 ? 0 : 1);
        }
        QCOMPARE(announced.count(), 7);
        QCOMPARE(announced.last(), (QList<QVariant>{false, 6u}));
        // One visible group is enough to leave the empty page.
        table.setGroupVisibility(true, 4);
        QCOMPARE(table.stackedWidget()->currentIndex(), 0);
        QVERIFY(table.proxy()->isGroupVisible(Vtl15CmlMeasurementTable::Group(5)));
    }

    void indexOutsideTheGroupsIsRefused()
    {
        Vtl15CwpTableMeasurements table;
        // Hiding the groups first puts the table on page 1, so a show request wrongly accepted for
        // index 7 could be seen as a change of page.
        for (uint group = 0; group < 7; ++group)
            table.setGroupVisibility(false, group);
        // The spy is created after the loop, otherwise its seven announcements would be counted
        // with the refused calls.
        QSignalSpy announced(&table, &Vtl15Iwp::signalVisibility);
        // An expected message must be registered before the call that prints it; it covers one
        // message, and the test fails if that message does not come.
        QTest::ignoreMessage(QtWarningMsg, "invalid index: 7");
        table.setGroupVisibility(true, 7);
        QTest::ignoreMessage(QtWarningMsg, "invalid index: 7");
        table.setGroupColor(Qt::blue, 7);
        QCOMPARE(announced.count(), 0);
        QCOMPARE(table.stackedWidget()->currentIndex(), 1);
    }

    // The view writes value columns 0 to 7 after the unit column; groups count from 1.
    void cellsAndColoursReachTheModel()
    {
        Vtl15CwpTableMeasurements table;
        Vtl15CmlMeasurementTable* model = table.model();
        table.setUnitText(0, QStringLiteral("V"));
        table.setCellText(0, 0, QStringLiteral("230.1"));
        table.setCellText(0, 7, QStringLiteral("0.5"));
        QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("V"));
        QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("230.1"));
        QCOMPARE(model->index(0, 8).data().toString(), QStringLiteral("0.5"));
        // The lowest and the highest index are used, so a wrong offset at either end is noticed.
        table.setGroupColor(Qt::green, 0);
        table.setGroupColor(Qt::blue, 6);
        QCOMPARE(model->groupColor(Vtl15CmlMeasurementTable::Group(1)), QColor(Qt::green));
        QCOMPARE(model->groupColor(Vtl15CmlMeasurementTable::Group(7)), QColor(Qt::blue));
    }

    void groupNamesAndTypes_data()
    {
        QTest::addColumn<uint>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<uint>("type");
        QTest::newRow("voltage") << 0u << "Voltage" << 1u;
        QTest::newRow("temperature") << 6u << "Temperature" << 7u;
        QTest::newRow("outside") << 7u << QString() << 0u;
    }
    void groupNamesAndTypes()
    {
        QFETCH(uint, index);
        QFETCH(QString, name);
        QFETCH(uint, type);
        Vtl15CwpTableMeasurements table;
        const VtlTest::DebugOutputOn debugOutput("vtl.widgets.live");
        // The refused index is reported once by groupName() and once by groupType(), hence two
        // expectations. The text holds the number 7, so another row outside the groups would need
        // its own text.
        if (index > 6) {
            QTest::ignoreMessage(QtDebugMsg, "index not supported: 7");
            QTest::ignoreMessage(QtDebugMsg, "index not supported: 7");
        }
        QCOMPARE(table.groupName(index), name);
        // The type is the index plus one, 0 giving 1 and 6 giving 7, which leaves 0 free for an
        // index outside the groups.
        QCOMPARE(Vtl15CwpTableMeasurements::groupType(index), type);
    }
};

VTL_TEST_MAIN(TestVtl15CwpTableMeasurements)
#include "tst_vtl15cwptablemeasurements.moc"
