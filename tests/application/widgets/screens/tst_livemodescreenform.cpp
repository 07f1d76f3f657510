// ctest-labels: gui
// The live-mode screen's form: the six tab pages in index order, each filled by one layout of its
// own name, kind and spacing without margins, holding the page's tab widget of its own name.
#include "Vtl15CwsLiveMode.h"
#include "Vtl15Iww.h"
#include "VtlTest.h"

#include <QtTest/QtTest>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include <memory>

using namespace Vtl15;

class TstLiveModeScreenForm : public QObject
{
    Q_OBJECT

    std::unique_ptr<Vtl15CwsLiveMode> m_screen;

private slots:
    void initTestCase() { m_screen = std::make_unique<Vtl15CwsLiveMode>(); }

    void cleanupTestCase() { m_screen.reset(); }

    void topWidgetAndTabs()
    {
        QCOMPARE(m_screen->objectName(), QStringLiteral("Vtl15CwsLiveMode"));
        QCOMPARE(m_screen->minimumSize(), QSize(760, 660));
        QCOMPARE(m_screen->layout()->objectName(), QStringLiteral("verticalLayout"));
        QTabWidget* tabs = m_screen->tabWidget();
        QCOMPARE(tabs->objectName(), QStringLiteral("tabWidget"));
        QCOMPARE(tabs->count(), 6);
        QCOMPARE(tabs->iconSize(), QSize(17, 17));
    }

    void everyPageHasItsLayout_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<bool>("box");
        QTest::addColumn<int>("horizontalSpacing");
        QTest::addColumn<int>("verticalSpacing");
        QTest::addColumn<QString>("widget");
        QTest::newRow("waveforms") << 0 << "tab_1"
                                   << "gridLayout" << false << 2 << 2 << "Waveforms";
        QTest::newRow("time plot") << 1 << "tab_2"
                                   << "gridLayout_2" << false << 2 << 2 << "TimePlot";
        QTest::newRow("measurements") << 2 << "tab_3"
                                      << "verticalLayout_3" << true << 0 << 0 << "Measurements";
        QTest::newRow("phasor") << 3 << "tab_4"
                                << "gridLayout_3" << false << 0 << 0 << "Phasor";
        QTest::newRow("harmonics") << 4 << "tab_5"
                                   << "gridLayout_4" << false << 0 << 2 << "Harmonics";
        QTest::newRow("interharmonics") << 5 << "tab_6"
                                        << "gridLayout_5" << false << 2 << 2 << "Interharmonics";
    }

    void everyPageHasItsLayout()
    {
        QFETCH(int, index);
        QFETCH(QString, page);
        QFETCH(QString, layout);
        QFETCH(bool, box);
        QFETCH(int, horizontalSpacing);
        QFETCH(int, verticalSpacing);
        QFETCH(QString, widget);

        QWidget* tabPage = m_screen->tabWidget()->widget(index);
        QCOMPARE(tabPage->objectName(), page);
        QLayout* pageLayout = tabPage->layout();
        QVERIFY(pageLayout);
        QCOMPARE(pageLayout->objectName(), layout);
        QCOMPARE(pageLayout->contentsMargins(), QMargins());
        if (box) {
            auto* vertical = qobject_cast<QVBoxLayout*>(pageLayout);
            QVERIFY(vertical);
            QCOMPARE(vertical->spacing(), verticalSpacing);
        } else {
            auto* grid = qobject_cast<QGridLayout*>(pageLayout);
            QVERIFY(grid);
            QCOMPARE(grid->horizontalSpacing(), horizontalSpacing);
            QCOMPARE(grid->verticalSpacing(), verticalSpacing);
        }
        QCOMPARE(pageLayout->count(), 1);
        QWidget* tabWidget = pageLayout->itemAt(0)->widget();
        QVERIFY(tabWidget);
        QCOMPARE(tabWidget->objectName(), widget);
        QCOMPARE(tabWidget, static_cast<QWidget*>(m_screen->tabWidgetAt(index)));
    }
};

VTL_TEST_MAIN(TstLiveModeScreenForm)
#include "tst_livemodescreenform.moc"
