// ctest-labels: gui
// The additional harmonics page over the presenter's documents: its form widget by widget and
// its texts under the form's name, each aggregation widget shows its own measure, the K-factor
// event round-trips between document and page, a user edit stores at once without a second
// store from the reload, and only the local source is editable.
#include "FakeRecordingAnalyzer.h"
#include "FormPlaces.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15Cps.h"
#include "Vtl15CwgAggregationCheck.h"
#include "Vtl15CwgCheckBox.h"
#include "Vtl15CwgDoubleSpinBox.h"
#include "Vtl15CwvHarmonicsAdditional.h"
#include "Vtl15MeasureType.h"
#include "VtlTest.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>

using namespace Vtl15;

namespace {

// The same value goes to isSourceAvailable and to setChecked, so the box a test ticks is the one
// it has just found to be available.
constexpr int kAverage = 130;

// Returns a reference into the presenter's single settings instance, so whatever a test writes
// through it outlives that test. That is why init clears the entries the tests depend on.
Vtl15CpsMeasurementPoint& point(int source)
{
    return Vtl15CagPresenterSettings::instance()->settings(source).currentMeasurementPoint();
}

// Reads the ticks of one aggregation widget as a bit mask, or -1 when the page has no frame of
// that name. The widget is looked up as a QFrame and then cast without a runtime check, so the
// name must be one from kAggregationWidgets. A missing widget gives -1 both before and after a
// change, so the data row that expects its mask to move fails.
int mask(const Vtl15CwvHarmonicsAdditional& page, const char* name)
{
    auto* frame = page.findChild<QFrame*>(QString::fromLatin1(name));
    return frame != nullptr ? static_cast<Vtl15CwgAggregationCheckPrivate*>(frame)->checkedMask()
                            : -1;
}

// The meta-object would report a base class for an aggregation check, so that type is recognised
// by dynamic_cast first, and other widgets go on to the shared helper.
QString widgetClass(const QWidget* widget)
{
    // The aggregation check adds no meta-object of its own.
    if (dynamic_cast<const Vtl15CwgAggregationCheck*>(widget) != nullptr)
        return QStringLiteral("Vtl15CwgAggregationCheck");
    return FormPlaces::widgetClass(widget);
}

// The order matters: the widget column of aggregationWidgetShowsItsMeasure_data holds indexes into
// this array, so index 2 must stay the active power widget.
const char* const kAggregationWidgets[] = {"KFactorCheckBoxes", "AnglesCheckBoxes",
                                           "ActiveCheckBoxes", "ReactiveCheckBoxes"};

} // namespace

// The tests share the presenter's documents and one fake analyzer. The analyzer is a member
// because its address is handed to those documents and has to stay valid from one test to the
// next. Each test builds its own page, so no widget state is carried over.
class TstVtl15CwvHarmonicsAdditional : public QObject
{
    Q_OBJECT

    FakeRecordingAnalyzer m_analyzer;

private slots:
    // Qt Test runs this before each test function and again before each data row, so a tick left
    // by one row is gone when the next one starts.
    void init()
    {
        // The three documents are numbered as in the source column further down: 0 local, 1
        // analyzer, 2 recording. Clearing all of them lets a test set a value in one source and
        // know that the others do not hold it.
        for (int source = 0; source < 3; ++source) {
            point(source).general().setAnalyzer(&m_analyzer);
            for (MeasureType measure :
                 {MTCurrentKFactor, MTAngleBetweenHarmonics, MTPHarmonics, MTQHarmonics})
                point(source).aggregate().setCheckedAllSources(measure, false);
            point(source).event().setEventChecked(MTCurrentKFactor, false);
        }
    }

    // The page is checked straight after construction, without refresh, so these texts must come
    // from building the form and not from loading a document.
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
        // The lookup goes through QFrame because findChild matches by meta-object, and the
        // aggregation check has none of its own to match.
        for (const char* name : kAggregationWidgets)
            QVERIFY2(page.findChild<QFrame*>(QString::fromLatin1(name)) != nullptr, name);
    }

    // Every widget of the form by its object name: class, text and place.
    void formWidgets_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("widgetClass");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("place");
        // The object name doubles as the row's tag, so a failing row names the widget at fault.
        const auto row = [](const char* name, const char* widgetClass, const char* text,
                            const char* place) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(widgetClass)
                                << QString::fromLatin1(text) << QString::fromLatin1(place);
        };
        row("groupKFactor", "QGroupBox", "K-factor", "gridLayout (0, 0) span 2x1");
        row("KFactorCheckBoxes", "Vtl15CwgAggregationCheck", "", "verticalLayout_2 #0");
        row("line", "QFrame", "", "verticalLayout_2 #1");
        row("widget_12", "QWidget", "", "verticalLayout_2 #2");
        row("KFactorLogEvents", "Vtl15CwgCheckBox", "Log events", "gridLayout_2 (0, 0)");
        row("label_121", "QLabel", "Max", "gridLayout_2 (1, 0)");
        row("KFactorEventsMax", "Vtl15CwgDoubleSpinBox", "", "gridLayout_2 (1, 1)");
        row("groupAngles", "QGroupBox", "Phase angles between voltage and current harmonics",
            "gridLayout (0, 1) span 2x1");
        row("AnglesCheckBoxes", "Vtl15CwgAggregationCheck", "", "verticalLayout_3 #0");
        // Row 2 follows from the two groups above: each starts at row 0 and spans two rows,
        // filling rows 0 and 1.
        row("groupActivePower", "QGroupBox", "Harmonics active power", "gridLayout (2, 0)");
        row("ActiveCheckBoxes", "Vtl15CwgAggregationCheck", "", "verticalLayout_4 #0");
        row("groupReactivePower", "QGroupBox", "Harmonics reactive power", "gridLayout (2, 1)");
        row("ReactiveCheckBoxes", "Vtl15CwgAggregationCheck", "", "verticalLayout_5 #0");
    }

    void formWidgets()
    {
        QFETCH(QString, name);
        QFETCH(QString, widgetClass);
        QFETCH(QString, text);
        QFETCH(QString, place);
        Vtl15CwvHarmonicsAdditional page;
        const auto* widget = page.findChild<QWidget*>(name);
        QVERIFY(widget);
        // The fetched variable widgetClass hides the helper of the same name, and the leading ::
        // is what reaches the function.
        QCOMPARE(::widgetClass(widget), widgetClass);
        QCOMPARE(FormPlaces::widgetText(widget), text);
        QCOMPARE(FormPlaces::widgetPlace(widget), place);
        // Only the group boxes have their font compared, so rows of other classes end with the
        // place check.
        if (qobject_cast<const QGroupBox*>(widget) != nullptr) {
            QCOMPARE(widget->font().family(), QStringLiteral("Tahoma"));
            QCOMPARE(widget->font().weight(), 75);
        }
    }

    void formFrame()
    {
        Vtl15CwvHarmonicsAdditional page;
        // The page is not shown and sits in no window, so this is the size the form gives itself.
        QCOMPARE(page.size(), QSize(673, 519));
        QVERIFY(page.styleSheet().isEmpty());
        auto* top = qobject_cast<QGridLayout*>(page.layout());
        QVERIFY(top);
        QCOMPARE(top->objectName(), QStringLiteral("gridLayout"));
        QCOMPARE(top->spacing(), 5);
        QCOMPARE(top->contentsMargins(), QMargins());
        // The spacer sits in row 4, below the groups that fill rows 0 to 2. Comparing the whole
        // list also fails if a second spacer appears in the layout.
        QCOMPARE(FormPlaces::spacerPlaces(top), QStringList{"gridLayout (4, 0)"});
        QCOMPARE(FormPlaces::spacerPlaces(page.findChild<QGroupBox*>("groupAngles")->layout()),
                 QStringList{"verticalLayout_3 #1"});
        auto* panel = qobject_cast<QGridLayout*>(page.findChild<QWidget*>("widget_12")->layout());
        QVERIFY(panel);
        QCOMPARE(panel->horizontalSpacing(), 2);
        QCOMPARE(panel->verticalSpacing(), 9);
        QCOMPARE(panel->contentsMargins(), QMargins());

        // A page named by its window keeps the name across a change of language, and the texts
        // are translated under the form's name.
        page.setObjectName(QStringLiteral("additional"));
        {
            // The translator works only while this block lasts. Under it "Max" is expected as
            // "[Max]", which shows that the text was looked up in the context named here, although
            // the page itself is now called "additional".
            const FormPlaces::ContextTranslator translator("Vtl15CwvHarmonicsAdditional");
            page.retranslate();
            QCOMPARE(page.objectName(), QStringLiteral("additional"));
            QCOMPARE(page.findChild<QGroupBox*>("groupKFactor")->title(),
                     QStringLiteral("[K-factor]"));
            QCOMPARE(page.findChild<QLabel*>("label_121")->text(), QStringLiteral("[Max]"));
            QCOMPARE(page.findChild<QGroupBox*>("groupReactivePower")->title(),
                     QStringLiteral("[Harmonics reactive power]"));
        }
        // With the translator gone, a second call must bring back the plain texts, so retranslate
        // has to start from the source strings and not from what the labels show.
        page.retranslate();
        QCOMPARE(page.findChild<QGroupBox*>("groupKFactor")->title(), QStringLiteral("K-factor"));
    }

    // Each row pairs a measure with the index of the one widget that should react to it. The
    // measure travels as an int and is cast back in the test.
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
        // Checks the premise first: if the analyzer did not offer this measure, the test stops
        // here instead of blaming the widget further down.
        QVERIFY(point(0).aggregate().isSourceAvailable(MeasureType(measure), kAverage));
        Vtl15CwvHarmonicsAdditional page;
        page.refresh();
        // The masks are taken after a refresh, so they reflect the cleared document and serve as
        // the baseline for all four widgets.
        QList<int> before;
        for (const char* name : kAggregationWidgets)
            before.append(mask(page, name));

        // The tick is written to the document and not clicked on the page, so it can reach a
        // widget only through the following refresh.
        point(0).aggregate().setChecked(MeasureType(measure), kAverage, true);
        page.refresh();
        // For the "angles" row, index 1 must differ from its baseline while 0, 2 and 3 must equal
        // theirs. A page that wired two widgets to one measure fails on the second of them.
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
        // The threshold is read and written with the same two arguments, 2 and 254, throughout the
        // test. They must match, or the final comparison would look at a different threshold.
        const DiscreteRange range = event.eventThresholdLimits(MTCurrentKFactor, 2, 254);
        // The middle of the allowed range is valid whatever the limits are: limits of 1 and 11
        // give 1 + 10 / 2 = 6.
        const double shown = range.minimum() + (range.maximum() - range.minimum()) / 2.0;
        // Storing the minimum first makes the later edit a real change, as long as the range is
        // wider than a single value.
        event.setEventThreshold(MTCurrentKFactor, 2, 254, range.minimum());

        Vtl15CwvHarmonicsAdditional page;
        page.refresh();
        auto* log = page.findChild<Vtl15CwgCheckBox*>("KFactorLogEvents");
        auto* box = page.findChild<Vtl15CwgDoubleSpinBox*>("KFactorEventsMax");
        auto* label = page.findChild<QLabel*>("label_121");
        // init left the event unchecked, so the limit and its label must start disabled. This also
        // makes the setChecked below a true change, without which the check box would emit no
        // toggle.
        QVERIFY(!log->isChecked());
        QVERIFY(!box->isEnabled());
        QVERIFY(!label->isEnabled());

        log->setChecked(true); // the user's change
        // Nothing is stored or refreshed by hand in between, so the page must have written the
        // document from the check box's own signal.
        QVERIFY(event.isEventChecked(MTCurrentKFactor));
        QVERIFY(box->isEnabled());
        QVERIFY(label->isEnabled());

        box->setValue(shown);
        box->slotFinish(); // the end of the user's edit
        // The two differences together bound the error on both sides. They show that a reload
        // after the store did not put the old minimum back into the box.
        QVERIFY(box->value() - shown < 1e-6 && shown - box->value() < 1e-6);
        // Compares with what the box holds, not with shown, so a rounding within the tolerance
        // above is not counted as a storing error.
        QCOMPARE(event.eventThreshold(MTCurrentKFactor, 2, 254), double(box->value()));
        // If the page blocks its signals while it reloads, it must have released them by now, or
        // later edits would go unreported.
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
        // init cleared this event in the three documents, so only the chosen one has it ticked.
        // Finding the box checked after refresh therefore proves that the page loaded the right
        // source.
        point(source).event().setEventChecked(MTCurrentKFactor, true);
        Vtl15CwvHarmonicsAdditional page;
        // The source is chosen before refresh, because refresh is what fills the page from that
        // source's document.
        page.setEditable(Vtl15IwvSettings::SourceType(source));
        page.refresh();
        // The click below is aimed 5 pixels from the left edge at half height. The default target,
        // the widget's centre, could miss the box and its text when the widget is wide.
        auto* log = page.findChild<Vtl15CwgCheckBox*>("KFactorLogEvents");
        QVERIFY(log->isChecked());
        // A click on a read-only page changes neither the box nor the document.
        QTest::mouseClick(log, Qt::LeftButton, {}, QPoint(5, log->height() / 2));
        // The box starts checked, so a click that works leaves it unchecked. For the local source
        // editable is true and false is expected; for the other two the tick must survive.
        QCOMPARE(log->isChecked(), !editable);
        QCOMPARE(point(source).event().isEventChecked(MTCurrentKFactor), !editable);
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here, after the definition.
VTL_TEST_MAIN(TstVtl15CwvHarmonicsAdditional)
#include "tst_vtl15cwvharmonicsadditional.moc"
