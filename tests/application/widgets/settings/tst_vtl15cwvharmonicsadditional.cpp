// ctest-labels: gui
// The additional harmonics page over the presenter's documents: each aggregation widget shows
// its own measure, the K-factor event round-trips between document and page, a user edit stores
// at once without a second store from the reload, and only the local source is editable.
#include "FakeRecordingAnalyzer.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15Cps.h"
#include "Vtl15CwgAggregationCheck.h"
#include "Vtl15CwgCheckBox.h"
#include "Vtl15CwgDoubleSpinBox.h"
#include "Vtl15CwvHarmonicsAdditional.h"
#include "Vtl15MeasureType.h"
#include "VtlTest.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>

using namespace Vtl15;

namespace {

constexpr int kAverage = 130;

Vtl15CpsMeasurementPoint& point(int source)
{
    return Vtl15CagPresenterSettings::instance()->settings(source).currentMeasurementPoint();
}

int mask(const Vtl15CwvHarmonicsAdditional& page, const char* name)
{
    auto* frame = page.findChild<QFrame*>(QString::fromLatin1(name));
    return frame != nullptr ? static_cast<Vtl15CwgAggregationCheckPrivate*>(frame)->checkedMask()
                            : -1;
}

const char* const kAggregationWidgets[] = {"KFactorCheckBoxes", "AnglesCheckBoxes",
                                           "ActiveCheckBoxes", "ReactiveCheckBoxes"};

} // namespace

class TstVtl15CwvHarmonicsAdditional : public QObject
{
    Q_OBJECT

    FakeRecordingAnalyzer m_analyzer;

private slots:
    void init()
    {
        for (int source = 0; source < 3; ++source) {
            point(source).general().setAnalyzer(&m_analyzer);
            for (MeasureType measure :
                 {MTCurrentKFactor, MTAngleBetweenHarmonics, MTPHarmonics, MTQHarmonics})
                point(source).aggregate().setCheckedAllSources(measure, false);
            point(source).event().setEventChecked(MTCurrentKFactor, false);
        }
    }

    void formTexts()
    {
        Vtl15CwvHarmonicsAdditional page;
        QCOMPARE(page.objectName(), QStringLiteral("Vtl15CwvHarmonicsAdditional"));
        const QList<QPair<const char*, const char*>> titles = {
            {"groupKFactor", "K-factor"},
            {"groupAngles", "Phase angles between voltage and current harmonics"},
            {"groupActivePower", "Harmonics active power"},
            {"groupReactivePower", "Harmonics reactive power"}};
        for (const auto& title : titles) {
            auto* group = page.findChild<QGroupBox*>(QString::fromLatin1(title.first));
            QVERIFY2(group != nullptr, title.first);
            QCOMPARE(group->title(), QString::fromLatin1(title.second));
        }
        QCOMPARE(page.findChild<Vtl15CwgCheckBox*>("KFactorLogEvents")->text(),
                 QStringLiteral("Log events"));
        QCOMPARE(page.findChild<QLabel*>("label_121")->text(), QStringLiteral("Max"));
        QVERIFY(page.findChild<Vtl15CwgDoubleSpinBox*>("KFactorEventsMax")->minimumWidth() >= 104);
        for (const char* name : kAggregationWidgets)
            QVERIFY2(page.findChild<QFrame*>(QString::fromLatin1(name)) != nullptr, name);
    }

    void aggregationWidgetShowsItsMeasure_data()
    {
        QTest::addColumn<int>("measure");
        QTest::addColumn<int>("widget");
        QTest::newRow("K-factor") << int(MTCurrentKFactor) << 0;
        QTest::newRow("angles") << int(MTAngleBetweenHarmonics) << 1;
        QTest::newRow("active power") << int(MTPHarmonics) << 2;
        QTest::newRow("reactive power") << int(MTQHarmonics) << 3;
    }

    void aggregationWidgetShowsItsMeasure()
    {
        QFETCH(int, measure);
        QFETCH(int, widget);
        QVERIFY(point(0).aggregate().isSourceAvailable(MeasureType(measure), kAverage));
        Vtl15CwvHarmonicsAdditional page;
        page.refresh();
        QList<int> before;
        for (const char* name : kAggregationWidgets)
            before.append(mask(page, name));

        point(0).aggregate().setChecked(MeasureType(measure), kAverage, true);
        page.refresh();
        for (int i = 0; i < 4; ++i) {
            if (i == widget)
                QVERIFY2(mask(page, kAggregationWidgets[i]) != before.at(i),
                         kAggregationWidgets[i]);
            else
                QCOMPARE(mask(page, kAggregationWidgets[i]), before.at(i));
        }
    }

    void kFactorEventRoundTrip()
    {
        Vtl15CpsEvent& event = point(0).event();
        QVERIFY(event.isEventAvailable(MTCurrentKFactor));
        const DiscreteRange range = event.eventThresholdLimits(MTCurrentKFactor, 2, 254);
        const double shown = range.minimum() + (range.maximum() - range.minimum()) / 2.0;
        event.setEventThreshold(MTCurrentKFactor, 2, 254, range.minimum());

        Vtl15CwvHarmonicsAdditional page;
        page.refresh();
        auto* log = page.findChild<Vtl15CwgCheckBox*>("KFactorLogEvents");
        auto* box = page.findChild<Vtl15CwgDoubleSpinBox*>("KFactorEventsMax");
        auto* label = page.findChild<QLabel*>("label_121");
        QVERIFY(!log->isChecked());
        QVERIFY(!box->isEnabled());
        QVERIFY(!label->isEnabled());

        log->setChecked(true); // the user's change
        QVERIFY(event.isEventChecked(MTCurrentKFactor));
        QVERIFY(box->isEnabled());
        QVERIFY(label->isEnabled());

        box->setValue(shown);
        box->slotFinish(); // the end of the user's edit
        QVERIFY(box->value() - shown < 1e-6 && shown - box->value() < 1e-6);
        QCOMPARE(event.eventThreshold(MTCurrentKFactor, 2, 254), double(box->value()));
        QVERIFY(!page.signalsBlocked());
    }

    void onlyLocalSourceIsEditable_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<bool>("editable");
        QTest::newRow("local") << 0 << true;
        QTest::newRow("analyzer") << 1 << false;
        QTest::newRow("recording") << 2 << false;
    }

    void onlyLocalSourceIsEditable()
    {
        QFETCH(int, source);
        QFETCH(bool, editable);
        point(source).event().setEventChecked(MTCurrentKFactor, true);
        Vtl15CwvHarmonicsAdditional page;
        page.setEditable(Vtl15IwvSettings::SourceType(source));
        page.refresh();
        auto* log = page.findChild<Vtl15CwgCheckBox*>("KFactorLogEvents");
        QVERIFY(log->isChecked());
        // A click on a read-only page changes neither the box nor the document.
        QTest::mouseClick(log, Qt::LeftButton, {}, QPoint(5, log->height() / 2));
        QCOMPARE(log->isChecked(), !editable);
        QCOMPARE(point(source).event().isEventChecked(MTCurrentKFactor), !editable);
    }
};

VTL_TEST_MAIN(TstVtl15CwvHarmonicsAdditional)
#include "tst_vtl15cwvharmonicsadditional.moc"
