// ctest-labels: gui
// The norm base page over the built-in norms: its form, every limit and frequency threshold of
// each norm shown with the norm's ranges, the groups each kind of norm shows, user edits stored
// at once into the tracker's current norm (inverted minus tolerances, the GOST and
// micro-installation boxes of doubled values, the two boxes of a frequency threshold), values
// the boxes cannot show kept in the norm until edited, the read-only page of the preview, the
// norm title, the averaging periods and the synchronous-frequency title.
#include "AveragingFormater.h"
#include "FormPlaces.h"
#include "Norm.h"
#include "NormTracker.h"
#include "RestyledLabels.h"
#include "Vtl15Averaging.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CwgDoubleSpinBox.h"
#include "Vtl15CwvStandardBase.h"
#include "VtlTest.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QPixmap>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>

#include <cmath>

using namespace Vtl15;
using namespace FormPlaces;
using Type = Norms::NormParameters::Type;

namespace {

// One file for each kind of norm the page tells apart, and two national variants of EN 50160.
// shownByAvailability lists the groups and rows expected for each of them.
const QString kEn50160 = QStringLiteral("en50160_lv_default.xml");
const QString kPoland = QStringLiteral("en50160_lv_pl.xml");
const QString kEcuador = QStringLiteral("en50160_lv_ec.xml");
const QString kGost = QStringLiteral("gost32144_lv_ru.xml");
const QString kMicro = QStringLiteral("microinstallations_50kW.xml");
const QString kNec = QStringLiteral("nec22087_default.xml");
const QString kIeee = QStringLiteral("ieee519_lv.xml");
const QString kAustralia = QStringLiteral("as61000_3_100_230V.xml");
const QString kChile = QStringLiteral("cl_lv_ld.xml");

// These are indexes for the side of a tolerance, not factors. The sign is part of the stored
// value: a lower limit of 2 is kept in the norm as -2 under kMinus.
constexpr int kPlus = 0;
constexpr int kMinus = 1;

// One limit box with the norm value it shows, as the page binds them.
struct Limit
{
    // The object name of the box in the form.
    const char* box;
    // Chooses the norm's table: true reads the share of measurements from timeInterval(), false
    // reads a limit from tolerances().
    bool time;
    int type;
    // Has no effect for time limits, which have one value per type; their rows carry kPlus as a
    // filler.
    int sign;
};

// Several boxes are bound to the same norm value. VoltageAsymetryFactorTimeLimit and
// VoltageAsymetryFactorNegativeTimeLimit both show UnbalanceNegativePartial, and the plain and
// Extended flicker boxes share the Pst and Plt types. When loading, they show the same value; when
// editing, the kind of norm decides which of them stores, as editsAreStoredAtOnce shows.
const Limit kLimits[] = {
    {"MainsFrequencyTimeLimit", true, Type::FrequencyPartial, kPlus},
    {"MainsFrequencyTolerancePlus", false, Type::FrequencyPartial, kPlus},
    {"MainsFrequencyToleranceMinus", false, Type::FrequencyPartial, kMinus},
    {"MainsFrequency100TolerancePlus", false, Type::FrequencyWeek, kPlus},
    {"MainsFrequency100ToleranceMinus", false, Type::FrequencyWeek, kMinus},
    {"MainsFrequencyNoSyncTimeLimit", true, Type::FrequencyNoSyncPartial, kPlus},
    {"MainsFrequencyNoSyncTolerancePlus", false, Type::FrequencyNoSyncPartial, kPlus},
    {"MainsFrequencyNoSyncToleranceMinus", false, Type::FrequencyNoSyncPartial, kMinus},
    {"MainsFrequencyNoSync100TolerancePlus", false, Type::FrequencyNoSyncWeek, kPlus},
    {"MainsFrequencyNoSync100ToleranceMinus", false, Type::FrequencyNoSyncWeek, kMinus},
    {"SlowVoltageChangesTimeLimit", true, Type::VoltagePartial, kPlus},
    {"SlowVoltageChangesTolerancePlus", false, Type::VoltagePartial, kPlus},
    {"SlowVoltageChangesToleranceMinus", false, Type::VoltagePartial, kMinus},
    {"SlowVoltageChanges100TolerancePlus", false, Type::VoltageWeek, kPlus},
    {"SlowVoltageChanges100ToleranceMinus", false, Type::VoltageWeek, kMinus},
    {"SlowVoltageChangesPercentile1", false, Type::VoltagePercentile, kMinus},
    {"SlowVoltageChangesPercentile99", false, Type::VoltagePercentile, kPlus},
    {"VoltageAsymetryFactorTimeLimit", true, Type::UnbalanceNegativePartial, kPlus},
    {"VoltageAsymetryFactorTolerancePlus", false, Type::UnbalanceNegativePartial, kPlus},
    {"VoltageAsymetryFactorNegativeTimeLimit", true, Type::UnbalanceNegativePartial, kPlus},
    {"VoltageAsymetryFactorNegativeTolerancePlus", false, Type::UnbalanceNegativePartial, kPlus},
    {"VoltageAsymetryFactorNegative100TolerancePlus", false, Type::UnbalanceNegativeWeek, kPlus},
    {"VoltageAsymetryFactorZeroTimeLimit", true, Type::UnbalanceZeroPartial, kPlus},
    {"VoltageAsymetryFactorZeroTolerancePlus", false, Type::UnbalanceZeroPartial, kPlus},
    {"VoltageAsymetryFactorZero100TolerancePlus", false, Type::UnbalanceZeroWeek, kPlus},
    {"ShortTermFlickerTimeLimit", true, Type::PstPartial, kPlus},
    {"ShortTermFlickerTolerancePlus", false, Type::PstPartial, kPlus},
    {"LongTermFlickerTimeLimit", true, Type::PltPartial, kPlus},
    {"LongTermFlickerTolerancePlus", false, Type::PltPartial, kPlus},
    {"ShortTermFlickerWeekTolerancePlus", false, Type::PstWeek, kPlus},
    {"LongTermFlickerWeekTolerancePlus", false, Type::PltWeek, kPlus},
    {"ShortTermFlickerExtendedTimeLimit", true, Type::PstPartial, kPlus},
    {"ShortTermFlickerExtendedThresholdPartial", false, Type::PstPartial, kPlus},
    {"ShortTermFlickerExtendedThresholdWeek", false, Type::PstWeek, kPlus},
    {"LongTermFlickerExtendedTimeLimit", true, Type::PltPartial, kPlus},
    {"LongTermFlickerExtendedThresholdPartial", false, Type::PltPartial, kPlus},
    {"LongTermFlickerExtendedThresholdWeek", false, Type::PltWeek, kPlus},
    {"AsymmetryU2U1TimeLimit", true, Type::UnbalanceU2U1Partial, kPlus},
    {"AsymmetryU2U1ThresholdPartial", false, Type::UnbalanceU2U1Partial, kPlus},
    {"AsymmetryU2U1ThresholdWeek", false, Type::UnbalanceU2U1Week, kPlus},
    {"AsymmetryU0U1TimeLimit", true, Type::UnbalanceU0U1Partial, kPlus},
    {"AsymmetryU0U1ThresholdPartial", false, Type::UnbalanceU0U1Partial, kPlus},
    {"AsymmetryU0U1ThresholdWeek", false, Type::UnbalanceU0U1Week, kPlus},
};

// The number is the row of the form, "l" its lower edge and "u" its upper one. Threshold t is the
// upper edge of row t and the lower edge of row t + 1, so threshold 1 is in edit_1u and edit_2l.
// The first row has no lower edge and the last no upper one, which makes eight boxes for four
// thresholds.
const QStringList kIntervalBoxes = {"FrequencyThreshold_edit_0u", "FrequencyThreshold_edit_1l",
                                    "FrequencyThreshold_edit_1u", "FrequencyThreshold_edit_2l",
                                    "FrequencyThreshold_edit_2u", "FrequencyThreshold_edit_3l",
                                    "FrequencyThreshold_edit_3u", "FrequencyThreshold_edit_4l"};

// In the order of the form. shownOf keeps the order of the list it is given, so the expected lists
// in shownByAvailability_data must follow it too.
const QStringList kGroups = {"groupFrequency",
                             "groupFrequencyNoSync",
                             "groupVoltage",
                             "groupShortTermFlickerExtended",
                             "groupLongTermFlickerExtended",
                             "groupAsymmetryU2U1",
                             "groupAsymmetryU0U1",
                             "groupAsymmetryGost",
                             "groupAsymmetry",
                             "groupPst",
                             "groupPlt",
                             "groupPstPlt",
                             "groupFrequencyInterval"};

// A page with helpers for what the user sees and types. Inverted boxes make the difference
// important: a box showing 2 gives -2 from its own value(), so shown() calls the Qt class's
// value() by its qualified name to get the number on the screen.
class Page final : public Vtl15CwvStandardBase
{
public:
    using Vtl15CwvStandardBase::Vtl15CwvStandardBase;

    // Gives null for an unknown name or another class, and the callers use it without a check, so
    // the names must match the form exactly.
    Vtl15CwgDoubleSpinBox* box(const QString& name) const
    {
        return findChild<Vtl15CwgDoubleSpinBox*>(name);
    }
    QString text(const QString& name) const { return widgetText(findChild<QWidget*>(name)); }
    // What the user sees in a box.
    double shown(const QString& name) const { return box(name)->QDoubleSpinBox::value(); }
    // The user types a value (as shown) into a box and presses Enter.
    void type(const QString& name, double value) const
    {
        // Selecting the old text first makes the keys replace it. The number is written with two
        // decimals, as many as the boxes have, and with the decimal sign of the box's own locale,
        // so 7.5 is typed as "7.50" or "7,50". Enter finishes the edit.
        Vtl15CwgDoubleSpinBox* target = box(name);
        target->selectAll();
        QTest::keyClicks(target, target->locale().toString(value, 'f', 2));
        QTest::keyClick(target, Qt::Key_Enter);
    }
};

// The one tracker is shared by the tests, so an edited norm has to be put back before the test
// ends.
NormTracker* tracker()
{
    return NormTracker::instance();
}

// Makes the norm of the file the current one, into which the page stores, and gives a reference to
// it. Changes the page makes can be read through this reference without asking the tracker again.
Norm& selectNorm(const QString& file)
{
    tracker()->setCurrentItem(&tracker()->itemDefinitionForFile(file));
    return tracker()->currentNormProperties();
}

// Gives the value with the norm's sign, so a lower tolerance comes out negative or 0. It can also
// be NaN or infinite for a value the norm does not have, which the callers test with isfinite.
double normValue(const Norm& norm, const Limit& limit)
{
    return limit.time ? norm.timeInterval().timeInterval(limit.type)
                      : norm.tolerances().tolerance(limit.type, limit.sign);
}

// The counterpart of normValue for the range, again in the norm's sign and not as an inverted box
// shows it.
DiscreteRange normRange(const Norm& norm, const Limit& limit)
{
    return limit.time ? norm.timeInterval().range(limit.type)
                      : norm.tolerances().range(limit.type, limit.sign);
}

// isHidden looks at the widget's own flag, so it works for a page that is not on the screen. For
// the same reason a row can be reported as shown although the group round it is hidden.
QStringList shownOf(const Page& page, const QStringList& names)
{
    QStringList shown;
    for (const QString& name : names) {
        if (!page.findChild<QWidget*>(name)->isHidden())
            shown.append(name);
    }
    return shown;
}

} // namespace

// Each test function makes its own page; the tracker, its norms and the presenter settings are
// shared. Tests that edit the tracker's norm keep its data first and set them back at the end.
class TstVtl15CwvStandardBase : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

private slots:
    // Runs once before the other tests, which take their norms from the tracker. A failure here
    // keeps Qt Test from running the test functions at all.
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        tracker()->initialise(m_folder.path());
    }

    // Under the application's style sheet no label is styled again while the page is made: the
    // contents of its scroll area are made in the viewport, where they stay.
    void madeInPlace()
    {
        // The page is made and destroyed inside the call, so the count covers its construction. A
        // label moved to another parent afterwards would be styled again and make the result
        // greater than 0.
        QCOMPARE(VtlTest::labelRestylesWhileMaking([] { Vtl15CwvStandardBase page; }), 0);
    }

    // A sample of the form's widgets from every group: class, text, place and weight.
    void formWidgets_data()
    {
        // The place names the layout with a running number or with row and column, and a span of
        // rows by columns where there is more than one cell.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("place");
        QTest::addColumn<bool>("bold");
        // The texts pass through UTF-8 because of signs such as "≤"; names, classes and places are
        // plain ASCII. The name is also the tag of the row, so a failure tells which widget is
        // meant.
        const auto row = [](const char* name, const char* kind, const char* text, const char* place,
                            bool bold) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(kind)
                                << QString::fromUtf8(text) << QString::fromLatin1(place) << bold;
        };
        row("groupFrequency", "QGroupBox", "Mains frequency", "verticalLayout_13 #1", true);
        row("label_3", "QLabel", "Time interval", "groupFrequencyLayout (1, 0)", true);
        // An empty frame is listed as bold too: a child widget takes over its parent's font unless
        // it sets its own, so the frame hands the weight on to the labels inside it.
        row("frame_3", "QFrame", "", "groupFrequencyLayout (1, 3)", true);
        row("label_Delta_1", "QLabel", "+&Delta;f [Hz]", "frame_3Layout #2", true);
        row("MainsFrequencyTimeLimit", "Vtl15CwgDoubleSpinBox", "", "frame_6Layout #0", false);
        row("label_T1_4", "QLabel", "% of measurements (T1)", "frame_2Layout #1", false);
        row("MainsFrequencyToleranceMinus", "Vtl15CwgDoubleSpinBox", "",
            "groupFrequencyLayout (4, 5)", false);
        row("line_5", "QFrame", "", "groupFrequencyLayout (5, 3) span 1x3", true);
        row("frame", "QFrame", "", "groupFrequencyLayout (6, 0) span 1x2", true);
        row("label_T2_4", "QLabel", "100% of measurements (T2)", "frameLayout (0, 1)", false);
        row("groupFrequencyNoSync", "QGroupBox", "Mains frequency (no synchronous connection)",
            "verticalLayout_13 #2", true);
        row("MainsFrequencyNoSync100ToleranceMinus", "Vtl15CwgDoubleSpinBox", "",
            "groupFrequencyNoSyncLayout (6, 5)", false);
        row("en50160_settins_container", "QFrame", "", "groupVoltageLayout (0, 0) span 1x6", true);
        row("label_Delta_Voltage_2", "QLabel", "-&delta;U [%]", "frame_9Layout #2", true);
        row("line_8", "QFrame", "", "en50160_settins_containerLayout (3, 2) span 1x3", true);
        row("SlowVoltageChanges100TolerancePlus", "Vtl15CwgDoubleSpinBox", "",
            "en50160_settins_containerLayout (4, 2)", false);
        row("australian_settings_container", "QFrame", "", "groupVoltageLayout (2, 0) span 1x6",
            true);
        row("label_24", "QLabel", "Tolerance U<sub>1%</sub>", "frame_tolerance_1Layout #0", true);
        row("SlowVoltageChangesPercentile99", "Vtl15CwgDoubleSpinBox", "",
            "australian_settings_containerLayout (2, 2)", false);
        row("groupShortTermFlickerExtended", "QGroupBox", "Short term flicker severity Pst",
            "verticalLayout_13 #4", true);
        row("label_fns_34", "QLabel", "[---]", "frame_fns_27Layout #1", true);
        row("LongTermFlickerExtendedThresholdWeek", "Vtl15CwgDoubleSpinBox", "",
            "groupLongTermFlickerExtendedLayout (6, 3)", false);
        row("label_fns_12", "QLabel", "% of measurements", "frame_fns_8Layout #0", false);
        row("groupAsymmetryU0U1", "QGroupBox", "Voltage unbalance U0/U1", "verticalLayout_13 #7",
            true);
        row("label_K0U_1", "QLabel", "+K<sub>0U</sub> [%]", "frame_18Layout #1", true);
        row("VoltageAsymetryFactorZero100TolerancePlus", "Vtl15CwgDoubleSpinBox", "",
            "gost_settings_asymmetry_containerLayout (9, 2)", false);
        row("label_7", "QLabel", "100% of measurements (T2)", "frame_11Layout (0, 0)", false);
        row("groupAsymmetry", "QGroupBox", "Voltage unbalance", "verticalLayout_13 #9", true);
        row("label_28", "QLabel", "%", "groupAsymmetryLayout (0, 9)", false);
        row("line_14", "QFrame", "", "groupPstLayout (0, 4) span 2x1", true);
        row("LongTermFlickerTolerancePlus", "Vtl15CwgDoubleSpinBox", "", "groupPltLayout (0, 7)",
            false);
        row("label_Plt", "QLabel", "P<sub>LT</sub>", "groupPstPltLayout #11", true);
        row("groupFrequencyInterval", "QGroupBox", "Frequency", "verticalLayout_13 #13", true);
        row("FrequencyThreshold_label_0", "QLabel", "Under extreme",
            "FrequencyThresholdLayout (0, 0) span 1x2", false);
        row("FrequencyThreshold_relation_2", "QLabel", "≤ f <", "FrequencyThresholdLayout (2, 3)",
            false);
        row("FrequencyThreshold_edit_4l", "Vtl15CwgDoubleSpinBox", "",
            "FrequencyThresholdLayout (4, 2)", false);
        row("FrequencyThreshold_relation_4", "QLabel", "≤ f", "FrequencyThresholdLayout (4, 3)",
            false);
    }

    void formWidgets()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(QString, place);
        QFETCH(bool, bold);
        // A new page for each row keeps the rows independent of one another.
        Page page;
        auto* widget = page.findChild<QWidget*>(name);
        QVERIFY(widget != nullptr);
        QCOMPARE(widgetClass(widget), kind);
        QCOMPARE(widgetText(widget), text);
        QCOMPARE(widgetPlace(widget), place);
        QCOMPARE(widget->font().family(), QStringLiteral("Tahoma"));
        // The weight is what separates headings from the captions and boxes below them, while the
        // family is the same for all the widgets sampled here.
        QCOMPARE(widget->font().bold(), bold);
    }

    // The page and its scroll area, the title and averaging groups in the application font, the
    // rich-text captions, and the 51 boxes as the form makes them.
    void formFrame()
    {
        Page page;
        QCOMPARE(page.objectName(), QStringLiteral("Vtl15CwvStandardBase"));
        // The size given by the form, before any layout of a window has changed it.
        QCOMPARE(page.size(), QSize(797, 1360));
        QCOMPARE(page.sizePolicy().horizontalPolicy(), QSizePolicy::Maximum);
        auto* scroll = page.findChild<QScrollArea*>("scrollArea");
        QVERIFY(scroll->widgetResizable());
        // The scroll area must carry the very widget that the form fills with the groups.
        QCOMPARE(scroll->widget(), page.form().scrollAreaWidgetContents);
        QCOMPARE(widgetPlace(page.form().groupNormName),
                 QStringLiteral("groupNormNameWithAverange #0"));
        QCOMPARE(widgetPlace(page.form().groupNormAverange),
                 QStringLiteral("groupNormNameWithAverange #1"));
        // The title's labels hold placeholders until showNormTitle fills them. The groups stay
        // hidden until then, as construction checks.
        QCOMPARE(page.text("normFlag"), QStringLiteral("##FLAG##"));
        QCOMPARE(page.text("normName"), QStringLiteral("##NORM_NAME##"));
        QCOMPARE(page.text("label_base"), QStringLiteral("Basic:"));
        QCOMPARE(page.text("label_additional"), QStringLiteral("Additional:"));
        QCOMPARE(page.form().groupNormAverange->maximumHeight(), 51);
        // These are compared with the page's own font instead of a fixed family, since the title
        // and the averaging group follow the application.
        for (const char* name : {"groupNormName", "normName", "groupNormAverange", "label_base"})
            QCOMPARE(page.findChild<QWidget*>(name)->font(), page.font());
        // These captions contain tags or entities such as "+&Delta;f [Hz]", and rich text is set
        // explicitly so that Qt does not have to guess from the content. The two labels after the
        // loop keep the automatic choice.
        for (const char* name : {"label_Delta_1", "label_Delta_Voltage_1", "label_K2U_1",
                                 "label_K0U_1", "label_5_T1", "label_36"})
            QCOMPARE(page.findChild<QLabel*>(name)->textFormat(), Qt::RichText);
        QCOMPARE(page.findChild<QLabel*>("label_Pst")->textFormat(), Qt::AutoText);
        QCOMPARE(page.findChild<QLabel*>("label_T1_4")->textFormat(), Qt::AutoText);

        const QList<Vtl15CwgDoubleSpinBox*> boxes = page.findChildren<Vtl15CwgDoubleSpinBox*>();
        // The 43 rows of kLimits and the 8 interval boxes make 51. A box added to the form but not
        // to one of the two lists fails here.
        QCOMPARE(boxes.size(), 51);
        for (const Limit& limit : kLimits)
            QCOMPARE(page.box(limit.box)->minimumWidth(), 104);
        for (const QString& name : kIntervalBoxes)
            QCOMPARE(page.box(name)->minimumWidth(), 63);
        for (const Vtl15CwgDoubleSpinBox* box : boxes) {
            QCOMPARE(box->font().family(), QStringLiteral("Tahoma"));
            QVERIFY(!box->font().bold());
            QCOMPARE(box->layoutDirection(), Qt::LeftToRight);
            // With two decimals a finer norm value is shown rounded, 1.234 as 1.23. This is the
            // reason why the page must not simply write back what its boxes show.
            QCOMPARE(box->decimals(), 2);
        }
    }

    // The caption columns keep their minimum widths, so that the boxes of the groups line up:
    // 290 for the left column of the grids, 200 for the one-row captions and 111 for the flicker
    // severity's, which is wider where its text needs more.
    void captionColumnsKeepTheirWidths_data()
    {
        // A row is a widget and its least width in pixels.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("width");
        for (const char* name :
             {"line_7", "frame", "line_fns_0", "frame_fns_4", "line_2",
              "SlowVoltageChanges100_frame", "SlowVoltageChanges100_label", "line_fns_13",
              "frame_fns_28", "line_fns_17", "frame_fns_36", "line_fns_2", "frame_fns_9",
              "line_fns_11", "frame_fns_24", "line_11", "frame_11", "line_10", "frame_17"})
            QTest::newRow(name) << QString::fromLatin1(name) << 290;
        for (const char* name : {"label_26", "label_34", "label_32"})
            QTest::newRow(name) << QString::fromLatin1(name) << 200;
        // This label has a lower bound, not a fixed number, so the test function treats it
        // separately.
        QTest::newRow("label_40") << QStringLiteral("label_40") << 111;
    }

    void captionColumnsKeepTheirWidths()
    {
        QFETCH(QString, name);
        QFETCH(int, width);
        Page page;
        auto* widget = page.findChild<QWidget*>(name);
        QVERIFY(widget != nullptr);
        auto* caption = qobject_cast<QLabel*>(widget);
        // The width of the text depends on the font of the machine, so it is measured here in the
        // same font: a text of 90 pixels leaves the minimum at 111, one of 130 raises it to 130.
        // The return skips the plain comparison, which would fail in the second case.
        if (caption && caption->objectName() == QLatin1String("label_40")) {
            const int text = caption->fontMetrics().horizontalAdvance(caption->text());
            QCOMPARE(caption->minimumWidth(), qMax(width, text));
            return;
        }
        QCOMPARE(widget->minimumWidth(), width);
    }

    // Retranslation marks every caption in the page's context and keeps the placeholders.
    void retranslationUsesThePageContext()
    {
        Page page;
        // Installed after the page was made, so the captions are still plain at this point and the
        // brackets seen below come from retranslate.
        const ContextTranslator translator("Vtl15CwvStandardBase");
        // A marker that the form does not set itself. Retranslation assigns an empty accessible
        // name, so its disappearance shows that the whole form was gone through.
        page.setAccessibleName(QStringLiteral("named"));
        page.retranslate();
        QCOMPARE(page.accessibleName(), QString());
        QCOMPARE(page.text("groupFrequency"), QStringLiteral("[Mains frequency]"));
        QCOMPARE(page.text("groupNormAverange"), QStringLiteral("[Averaging period]"));
        QCOMPARE(page.text("label_fns_13"), QStringLiteral("[100% of measurements]"));
        QCOMPARE(page.text("FrequencyThreshold_relation_1"), QString::fromUtf8("[≤ f <]"));
        // The caption is "[Hz]" to begin with, so the translator's brackets come on top of it.
        QCOMPARE(page.text("FrequencyThreshold_unit_4"), QStringLiteral("[[Hz]]"));
        QCOMPARE(page.text("normFlag"), QStringLiteral("##FLAG##"));
        QCOMPARE(page.text("label_base_value"), QString());
        const QList<QLabel*> labels = page.findChildren<QLabel*>();
        for (const QLabel* label : labels) {
            // Labels for the title and the averaging values show data, not captions. They are left
            // out by their names, so a new label of that sort needs a matching name.
            if (label->objectName().startsWith(QLatin1String("norm"))
                || label->objectName().endsWith(QLatin1String("_value")))
                continue;
            QVERIFY2(label->text().startsWith(QLatin1Char('[')), qPrintable(label->objectName()));
        }
    }

    // As built: no title or averaging, the seven minus boxes inverted, the interval boxes
    // "narrow", every box editable, and the help page.
    void construction()
    {
        Page page;
        QVERIFY(page.form().groupNormName->isHidden());
        QVERIFY(page.form().groupNormAverange->isHidden());
        QStringList inverted;
        // Walks through the boxes that are really there instead of a list, so an inverted or
        // read-only box missing from the tables is noticed as well.
        for (const Vtl15CwgDoubleSpinBox* box : page.findChildren<Vtl15CwgDoubleSpinBox*>()) {
            if (box->isInverted())
                inverted.append(box->objectName());
            const bool interval = kIntervalBoxes.contains(box->objectName());
            // The property marks the narrow boxes for the style sheet. An invalid QVariant means
            // that the property was not set at all on the others.
            QCOMPARE(box->property("style"),
                     interval ? QVariant(QStringLiteral("narrow")) : QVariant());
            QVERIFY(!box->isReadOnly());
            QCOMPARE(box->buttonSymbols(), QAbstractSpinBox::UpDownArrows);
        }
        // The boxes are found in the order of the object tree; sorting makes the comparison
        // independent of it.
        inverted.sort();
        QCOMPARE(
            inverted,
            QStringList({"MainsFrequency100ToleranceMinus", "MainsFrequencyNoSync100ToleranceMinus",
                         "MainsFrequencyNoSyncToleranceMinus", "MainsFrequencyToleranceMinus",
                         "SlowVoltageChanges100ToleranceMinus", "SlowVoltageChangesPercentile1",
                         "SlowVoltageChangesToleranceMinus"}));
        QCOMPARE(page.helpPage(),
                 QStringLiteral("qthelp://oqt/doc/html/"
                                "analyzer_configuration_Chapter2.2.html#50160_basic"));
    }

    // Every built-in norm: each limit box carries the norm's range and shows its value, each
    // frequency threshold shows in both its boxes inside its neighbours; loading emits nothing,
    // and a store straight after loading leaves the norm as it was.
    void loadsEveryBuiltInNorm()
    {
        const QStringList files = NormTracker::normFiles(NormTracker::defaultNormFamilies());
        // The two files stand for special cases, the frequency thresholds and the extended flicker
        // and unbalance groups. Without them the loop could pass while leaving those parts out.
        QVERIFY(files.contains(kChile));
        QVERIFY(files.contains(kMicro));
        for (const QString& file : files) {
            // A new page for each norm, so that nothing shown by the previous one can pass for a
            // loaded value.
            Page page;
            // Connected before the first load, so a report during loading is counted as well.
            QSignalSpy changes(&page, &Vtl15Iwv50160::signalDataChanged);
            Norm& norm = selectNorm(file);
            const Norms::NormData before = norm.data();
            page.reload(norm);
            for (const Limit& limit : kLimits) {
                const Vtl15CwgDoubleSpinBox* box = page.box(limit.box);
                // Many checks run in one test function, so the message carries the file and the
                // box.
                const QByteArray where = (file + QLatin1Char(' ') + limit.box).toLatin1();
                // Checked for the whole table, hidden boxes included. Both sides are in the norm's
                // sign, so an inverted box has to turn its range back before giving it out.
                QVERIFY2(box->range() == normRange(norm, limit), where.constData());
                const double value = normValue(norm, limit);
                // A value the norm does not have is not finite and cannot be shown, so it is
                // skipped. The check below closes the gap: a limit of an available type must be a
                // real number.
                if (std::isfinite(value))
                    QVERIFY2(box->value() == value, where.constData());
                if (norm.availability().isAvailable(Type(limit.type)))
                    QVERIFY2(std::isfinite(value), where.constData());
            }
            if (norm.availability().isAvailable(Type::FrequencyInterval)) {
                const NormTolerances& tolerances = norm.tolerances();
                // There are five norm values, 0 to 4, but the loop ends at 3: the last one has no
                // box and serves as the upper neighbour of threshold 3.
                for (int type = 0; type < 4; ++type) {
                    const double threshold = tolerances.frequencyIntervalTolerance(type);
                    // The lowest threshold has no neighbour below, and 0 takes its place, so its
                    // boxes start at 0.1.
                    const double below =
                        type == 0 ? 0.0 : tolerances.frequencyIntervalTolerance(type - 1);
                    const double above = tolerances.frequencyIntervalTolerance(type + 1);
                    // Both boxes of a threshold must agree in value and in range, the upper edge
                    // of one row and the lower edge of the next.
                    for (Vtl15CwgDoubleSpinBox* box :
                         {page.frequencyIntervalEdit(type, true),
                          page.frequencyIntervalEdit(type + 1, false)}) {
                        QCOMPARE(box->value(), threshold);
                        // One step of 0.1 is kept on either side, so that a threshold cannot reach
                        // its neighbour. With neighbours at 47 and 51 the boxes run from 47.1 to
                        // 50.9.
                        QCOMPARE(box->minimum(), below + 0.1);
                        QCOMPARE(box->maximum(), above - 0.1);
                    }
                }
            }
            // No box was edited, so storing must leave the data exactly as they were, including
            // values that a box shows rounded or moved into its range.
            page.store();
            QVERIFY2(norm.data() == before, qPrintable(file));
            // Loading the same norm again must be silent too; the count covers both loads and the
            // store between them.
            page.reload(norm);
            QCOMPARE(changes.count(), 0);
        }
    }

    // The range and step a limit box offers, as the user sees it (minus tolerances negated,
    // the 1 % limit reaching below 0), whatever norm is loaded: the inverted boxes, the finer
    // step of the Pst week limits and the U0/U1 limits that may be 0.
    void shownRanges_data()
    {
        // The numbers are those on the screen, not those in the norm.
        QTest::addColumn<QString>("box");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("step");
        const auto row = [](const char* box, double minimum, double maximum, double step) {
            QTest::newRow(box) << QString::fromLatin1(box) << minimum << maximum << step;
        };
        row("MainsFrequencyTimeLimit", 0.1, 100, 0.1);
        row("MainsFrequencyTolerancePlus", 0.1, 40, 0.1);
        // Typing 2 into this box stores -2, so the range 0 to 10 seen here stands for -10 to 0 in
        // the norm.
        row("MainsFrequencyToleranceMinus", 0, 10, 0.1);
        row("MainsFrequency100ToleranceMinus", 0, 20, 0.1);
        row("SlowVoltageChangesTolerancePlus", 0.1, 20, 0.1);
        row("SlowVoltageChangesToleranceMinus", 0, 100, 0.1);
        // Inverted as well: -0.1 to 20 on the screen stands for -20 to 0.1 in the norm, so this
        // limit may lie slightly above the nominal value.
        row("SlowVoltageChangesPercentile1", -0.1, 20, 0.1);
        row("VoltageAsymetryFactorTolerancePlus", 0.1, 10, 0.1);
        // The step of this box is 0.01, while the Plt week limit in the next row keeps 0.1.
        row("ShortTermFlickerWeekTolerancePlus", 0.1, 20, 0.01);
        row("LongTermFlickerWeekTolerancePlus", 0.1, 20, 0.1);
        row("ShortTermFlickerExtendedThresholdWeek", 0.1, 20, 0.01);
        row("AsymmetryU0U1ThresholdPartial", 0, 10, 0.1);
        row("AsymmetryU0U1ThresholdWeek", 0, 10, 0.1);
    }

    void shownRanges()
    {
        QFETCH(QString, box);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(double, step);
        // Two norms of different kinds are loaded, one after the other on new pages, and must give
        // the same ranges.
        for (const QString& file : {kEn50160, kMicro}) {
            Page page;
            page.reload(selectNorm(file));
            // The pointer to the Qt class matters: minimum() and maximum() are not virtual, so the
            // calls give the bounds as displayed and not those an inverted box reports in the
            // norm's sign.
            const QDoubleSpinBox* shown = page.box(box);
            QCOMPARE(shown->minimum(), minimum);
            QCOMPARE(shown->maximum(), maximum);
            QCOMPARE(shown->singleStep(), step);
        }
    }

    // The groups and rows each kind of norm shows.
    void shownByAvailability_data()
    {
        // The last column is a limit taken out of the norm before loading, or -1 for none.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("groups");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("withdrawn");
        QTest::newRow("EN 50160") << kEn50160
                                  << QStringList{"groupFrequency", "groupFrequencyNoSync",
                                                 "groupVoltage", "groupAsymmetry", "groupPlt"}
                                  << QStringList{"en50160_settins_container", "frame_container",
                                                 "SlowVoltageChanges100_frame", "label"}
                                  << -1;
        QTest::newRow("Poland") << kPoland
                                << QStringList{"groupFrequency", "groupFrequencyNoSync",
                                               "groupVoltage", "groupAsymmetry", "groupPlt"}
                                << QStringList{"en50160_settins_container", "frame_container",
                                               "SlowVoltageChanges100_frame", "label"}
                                << -1;
        QTest::newRow("Ecuador") << kEcuador
                                 << QStringList{"groupVoltage", "groupAsymmetry", "groupPst"}
                                 << QStringList{"en50160_settins_container", "frame_container",
                                                "label"}
                                 << -1;
        QTest::newRow("GOST") << kGost
                              << QStringList{"groupFrequency", "groupFrequencyNoSync",
                                             "groupVoltage", "groupAsymmetryGost", "groupPstPlt"}
                              << QStringList{"en50160_settins_container",
                                             "SlowVoltageChanges100_frame", "label_T1_4",
                                             "label_Pst"}
                              << -1;
        QTest::newRow("micro-installations")
            << kMicro
            << QStringList{"groupFrequency", "groupVoltage", "groupShortTermFlickerExtended",
                           "groupAsymmetryU2U1", "groupAsymmetryU0U1"}
            << QStringList{"en50160_settins_container", "frame_container",
                           "SlowVoltageChanges100_frame", "label"}
            << -1;
        // No group of the list is shown for this norm, yet the row "label" counts as shown,
        // because shownOf looks at a widget's own flag and not at its parents.
        QTest::newRow("NEC 22087") << kNec << QStringList() << QStringList{"label"} << -1;
        QTest::newRow("IEEE 519") << kIeee << QStringList() << QStringList{"label"} << -1;
        // The Ecuadorian variant shows the Pst group even without the Pst limit.
        QTest::newRow("Ecuador without Pst")
            << kEcuador << QStringList{"groupVoltage", "groupAsymmetry", "groupPst"}
            << QStringList{"en50160_settins_container", "frame_container", "label"}
            << int(Type::PstPartial);
        QTest::newRow("Australia")
            << kAustralia
            << QStringList{"groupFrequency", "groupVoltage", "groupAsymmetry", "groupPlt"}
            << QStringList{"australian_settings_container", "label"} << -1;
        // Of the norms listed here, this one shows the frequency intervals, so the threshold tests
        // use it.
        QTest::newRow("Chile") << kChile
                               << QStringList{"groupFrequency", "groupVoltage", "groupAsymmetry",
                                              "groupPst", "groupFrequencyInterval"}
                               << QStringList{"en50160_settins_container", "frame_container",
                                              "label"}
                               << -1;
    }

    void shownByAvailability()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, groups);
        QFETCH(QStringList, rows);
        QFETCH(int, withdrawn);
        // The result comes in this order, so the expected rows have to be listed the same way.
        const QStringList checkedRows = {"en50160_settins_container",
                                         "australian_settings_container",
                                         "frame_container",
                                         "SlowVoltageChanges100_frame",
                                         "label",
                                         "label_T1_4",
                                         "label_Pst"};
        Page page;
        // Loaded after a norm that shows everything it can, so that hiding is seen as well.
        page.reload(tracker()->normProperties(kMicro));
        page.reload(tracker()->normProperties(kGost));
        // A copy, so that withdrawing a limit below does not change the tracker's norm.
        Norm norm(tracker()->normProperties(file));
        if (withdrawn >= 0) {
            // The limit must be available before it is withdrawn, or the row would not test a
            // change.
            QVERIFY(norm.availability().isAvailable(Type(withdrawn)));
            norm.availability().setAvailable(Type(withdrawn), false);
        }
        page.reload(norm);
        // The whole lists are compared, so a group left over from the micro-installation or GOST
        // norm fails as surely as a missing one.
        QCOMPARE(shownOf(page, kGroups), groups);
        QCOMPARE(shownOf(page, checkedRows), rows);
        // The page was not asked to show the averaging, so the group stays hidden even for the
        // micro-installation norm.
        QVERIFY(page.form().groupNormAverange->isHidden());
        // Only the micro-installation norm locks its U0/U1 limits.
        QCOMPARE(page.box("AsymmetryU0U1ThresholdWeek")->isEnabled(), file != kMicro);
    }

    // A user's edit is stored at once into the tracker's current norm, and nothing else
    // changes; a box that does not hold the current norm's value of its kind stores nothing.
    void editsAreStoredAtOnce_data()
    {
        // "typed" is the number on the screen and "stored" the one in the norm, with opposite
        // signs for an inverted box. NaN in "stored" means that the norm must stay as it is.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("box");
        QTest::addColumn<double>("typed");
        QTest::addColumn<bool>("time");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("sign");
        QTest::addColumn<double>("stored");
        const auto row = [](const char* name, const QString& file, const char* box, double typed,
                            bool time, int type, int sign, double stored) {
            QTest::newRow(name) << file << QString::fromLatin1(box) << typed << time << type << sign
                                << stored;
        };
        // No edited value equals the one in the built-in norm, which the test function makes sure
        // of; otherwise an edit that stored nothing would go unnoticed.
        row("frequency plus", kEn50160, "MainsFrequencyTolerancePlus", 2, false,
            Type::FrequencyPartial, kPlus, 2);
        row("frequency minus, inverted", kEn50160, "MainsFrequencyToleranceMinus", 2, false,
            Type::FrequencyPartial, kMinus, -2);
        row("no-sync week minus", kEn50160, "MainsFrequencyNoSync100ToleranceMinus", 10, false,
            Type::FrequencyNoSyncWeek, kMinus, -10);
        row("voltage time", kEn50160, "SlowVoltageChangesTimeLimit", 90, true, Type::VoltagePartial,
            kPlus, 90);
        row("voltage week plus", kEn50160, "SlowVoltageChanges100TolerancePlus", 12, false,
            Type::VoltageWeek, kPlus, 12);
        row("unbalance", kEn50160, "VoltageAsymetryFactorTolerancePlus", 3, false,
            Type::UnbalanceNegativePartial, kPlus, 3);
        row("Plt time", kEn50160, "LongTermFlickerTimeLimit", 90, true, Type::PltPartial, kPlus,
            90);
        // The box is inverted, so 5 on the screen is -5 in the norm. The 99 % limit in the next
        // row is not, and keeps its sign.
        row("percentile 1 %, inverted", kAustralia, "SlowVoltageChangesPercentile1", 5, false,
            Type::VoltagePercentile, kMinus, -5);
        row("percentile 99 %", kAustralia, "SlowVoltageChangesPercentile99", 7.5, false,
            Type::VoltagePercentile, kPlus, 7.5);
        row("GOST K2U time", kGost, "VoltageAsymetryFactorNegativeTimeLimit", 90, true,
            Type::UnbalanceNegativePartial, kPlus, 90);
        row("GOST K2U", kGost, "VoltageAsymetryFactorNegativeTolerancePlus", 1.5, false,
            Type::UnbalanceNegativePartial, kPlus, 1.5);
        row("GOST K0U week", kGost, "VoltageAsymetryFactorZero100TolerancePlus", 5, false,
            Type::UnbalanceZeroWeek, kPlus, 5);
        row("GOST Pst week", kGost, "ShortTermFlickerWeekTolerancePlus", 1.25, false, Type::PstWeek,
            kPlus, 1.25);
        row("micro Pst", kMicro, "ShortTermFlickerExtendedThresholdPartial", 1.5, false,
            Type::PstPartial, kPlus, 1.5);
        row("micro Pst time", kMicro, "ShortTermFlickerExtendedTimeLimit", 90, true,
            Type::PstPartial, kPlus, 90);
        row("micro U2/U1 week", kMicro, "AsymmetryU2U1ThresholdWeek", 4, false,
            Type::UnbalanceU2U1Week, kPlus, 4);
        // Boxes of the other kind of norm, and of values the norm does not check.
        row("GOST, factor box", kGost, "VoltageAsymetryFactorTolerancePlus", 3, false,
            Type::UnbalanceNegativePartial, kPlus, qQNaN());
        // This box is bound to the same type as VoltageAsymetryFactorTimeLimit, which is the one
        // in use for EN 50160. Just the box belonging to the kind of norm may store, or the hidden
        // twin could overwrite the visible one.
        row("EN 50160, GOST box", kEn50160, "VoltageAsymetryFactorNegativeTimeLimit", 90, true,
            Type::UnbalanceNegativePartial, kPlus, qQNaN());
        row("micro, Pst box", kMicro, "ShortTermFlickerTolerancePlus", 1.5, false, Type::PstPartial,
            kPlus, qQNaN());
        row("micro, no-sync box", kMicro, "MainsFrequencyNoSyncTimeLimit", 90, true,
            Type::FrequencyNoSyncPartial, kPlus, qQNaN());
    }

    void editsAreStoredAtOnce()
    {
        QFETCH(QString, file);
        QFETCH(QString, box);
        QFETCH(double, typed);
        QFETCH(bool, time);
        QFETCH(int, type);
        QFETCH(int, sign);
        QFETCH(double, stored);
        Page page;
        Norm& norm = selectNorm(file);
        // A copy of the data, needed both to build the expected norm and to put the shared one
        // back.
        const Norms::NormData original = norm.data();
        // The page writes into the tracker's current norm, not into the one it was given.
        const Norm given(norm);
        page.reload(given);
        // Connected after the load, so that it counts the edit alone.
        QSignalSpy changes(&page, &Vtl15Iwv50160::signalDataChanged);

        page.type(box, typed);
        QCOMPARE(page.shown(box), typed);
        // The change is reported once in the rows with NaN as well, where nothing is stored:
        // reporting does not depend on storing.
        QCOMPARE(changes.count(), 1);
        // Starts from the original and changes at most one value, so comparing the whole data also
        // shows that no other limit moved.
        Norm expected(original);
        if (std::isfinite(stored)) {
            if (time)
                expected.timeInterval().setTimeInterval(type, stored);
            else
                expected.tolerances().setTolerance(type, sign, stored);
            // Guards against a row whose value is already in the norm, for which the comparison
            // below would prove nothing.
            QVERIFY(expected.data() != original);
        }
        QVERIFY(norm.data() == expected.data());
        // The norm handed to the page must be left alone, although it held the same values as the
        // current one.
        QVERIFY(given.data() == original);
        norm.setData(original);
    }

    // The two boxes of one threshold offer the range between its neighbours; an edit in either
    // is stored at once, the other box shows the old value until the next load and never writes
    // it back.
    void frequencyThresholds()
    {
        Norm& norm = selectNorm(kChile);
        const Norms::NormData original = norm.data();
        NormTolerances& tolerances = norm.tolerances();
        // Sets the five thresholds to 47, 49, 51, 53 and 60, which gives round numbers for the
        // ranges checked below.
        for (const auto& threshold : {qMakePair(4, 60.0), qMakePair(3, 53.0), qMakePair(2, 51.0),
                                      qMakePair(1, 49.0), qMakePair(0, 47.0)})
            tolerances.setFrequencyIntervalTolerance(threshold.first, threshold.second);
        // Checks the preparation itself: the norm has to hold 49.0 before it makes sense to ask
        // what the page shows.
        QCOMPARE(tolerances.frequencyIntervalTolerance(1), 49.0);
        Page page;
        page.reload(norm);
        for (const char* name : {"FrequencyThreshold_edit_1u", "FrequencyThreshold_edit_2l"}) {
            // Threshold 1 lies between 47 and 51, and one step of 0.1 inside gives 47.1 to 50.9,
            // the same for both of its boxes.
            QCOMPARE(page.box(name)->minimum(), 47.1);
            QCOMPARE(page.box(name)->maximum(), 50.9);
            QCOMPARE(page.box(name)->value(), 49.0);
        }
        // The lowest threshold has 0 as its lower bound, so the box starts at 0.1.
        QCOMPARE(page.box("FrequencyThreshold_edit_0u")->minimum(), 0.1);
        // The lower edge of the last row is threshold 3, that is 53. Its upper bound comes from
        // the last value, 60 - 0.1 = 59.9, which has no box of its own.
        QCOMPARE(page.box("FrequencyThreshold_edit_4l")->value(), 53.0);
        QCOMPARE(page.box("FrequencyThreshold_edit_4l")->maximum(), 59.9);

        // The lower edge of row 2 is threshold 1. From here on the two boxes differ, 49.5 in this
        // one and 49.0 in FrequencyThreshold_edit_1u.
        page.type("FrequencyThreshold_edit_2l", 49.5);
        QCOMPARE(tolerances.frequencyIntervalTolerance(1), 49.5);
        QCOMPARE(page.shown("FrequencyThreshold_edit_1u"), 49.0);
        // A later edit elsewhere keeps the new threshold.
        page.type("MainsFrequencyTolerancePlus", 2);
        // This edit stores while the stale box still shows 49.0. If storing read both boxes of a
        // threshold, the old value could win over the 49.5 just entered.
        QCOMPARE(tolerances.tolerance(Type::FrequencyPartial, kPlus), 2.0);
        QCOMPARE(tolerances.frequencyIntervalTolerance(1), 49.5);
        // The stale box writes again once the user edits it.
        page.type("FrequencyThreshold_edit_1u", 48.5);
        // The box edited last decides, so 48.5 replaces the 49.5 that came from the other box.
        QCOMPARE(tolerances.frequencyIntervalTolerance(1), 48.5);
        page.type("FrequencyThreshold_edit_3u", 52.0);
        QCOMPARE(tolerances.frequencyIntervalTolerance(3), 52.0);
        // Two thresholds were edited, 1 and 3; the remaining three must hold the values set at the
        // start.
        const QList<double> thresholds = {47.0, 48.5, 51.0, 52.0, 60.0};
        for (int type = 0; type < 5; ++type)
            QCOMPARE(tolerances.frequencyIntervalTolerance(type), thresholds.at(type));
        // The load brings the pairs together again: edit_2l takes over 48.5. The ranges follow the
        // new neighbours too, so threshold 2 in edit_3l now ends at 52 - 0.1 = 51.9.
        page.reload(norm);
        QCOMPARE(page.shown("FrequencyThreshold_edit_2l"), 48.5);
        QCOMPARE(page.box("FrequencyThreshold_edit_3l")->maximum(), 51.9);
        norm.setData(original);
    }

    // A norm value a box cannot show as it is (a threshold at its neighbour, shown one step
    // inside; a limit finer than two decimals, shown rounded) stays in the norm through stores
    // of other edits and through change reports without a new value, and is replaced only when
    // the user edits that box.
    void valuesTheBoxesCannotShowStayUntilEdited()
    {
        Norm& norm = selectNorm(kChile);
        const Norms::NormData original = norm.data();
        NormTolerances& tolerances = norm.tolerances();
        // Threshold 1 is set equal to threshold 0. The boxes offer it from one step above that
        // neighbour, so they have to show the value plus 0.1, which is not what the norm holds.
        const double under = tolerances.frequencyIntervalTolerance(0);
        tolerances.setFrequencyIntervalTolerance(1, under);
        tolerances.setTolerance(Type::PstPartial, kPlus, 1.234);
        // Confirms that the norm itself accepts both values; otherwise the checks below would be
        // about something the norm had already changed.
        QCOMPARE(tolerances.frequencyIntervalTolerance(1), under);
        QCOMPARE(tolerances.tolerance(Type::PstPartial, kPlus), 1.234);
        Page page;
        // The unchanged norm is loaded first, so the box has an ordinary value when the pointer
        // enters.
        page.reload(Norm(original));
        // The pointer rests on the Pst box while the norm is loaded, then leaves it: the box
        // reports a change it did not get from the user.
        Vtl15CwgDoubleSpinBox* pointed = page.box("ShortTermFlickerTolerancePlus");
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(pointed, &enter);
        // Replaces the value while the pointer is on the box. When the pointer leaves, the box
        // finds a different value from the one at entering and reports it, although the user did
        // nothing.
        page.reload(norm);
        QSignalSpy reported(pointed, &Vtl15CwgDoubleSpinBox::signalChanged);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(pointed, &leave);
        // The report must really have been sent, otherwise the checks that nothing was stored
        // would pass for the wrong reason.
        QCOMPARE(reported.count(), 1);
        QCOMPARE(page.box("FrequencyThreshold_edit_1u")->value(), under + 0.1);
        QCOMPARE(page.box("FrequencyThreshold_edit_2l")->value(), under + 0.1);
        QCOMPARE(pointed->value(), 1.23);
        // The box shows 1.23 and has just reported a change, and yet the norm keeps 1.234. A
        // report alone is not enough to store; the value in the box must differ from the one
        // loaded.
        QCOMPARE(tolerances.tolerance(Type::PstPartial, kPlus), 1.234);

        // Two real edits in other boxes make the page store. The two values it cannot show must
        // come through both of them.
        page.type("MainsFrequencyTolerancePlus", 2);
        page.type("FrequencyThreshold_edit_3u", 52.0);
        QCOMPARE(tolerances.tolerance(Type::FrequencyPartial, kPlus), 2.0);
        QCOMPARE(tolerances.frequencyIntervalTolerance(3), 52.0);
        QCOMPARE(tolerances.frequencyIntervalTolerance(1), under);
        QCOMPARE(tolerances.tolerance(Type::PstPartial, kPlus), 1.234);

        // Now the user does edit the boxes, so the exact values give way: 1.234 becomes 1.2 and
        // the threshold moves to half a hertz above its neighbour.
        page.type("ShortTermFlickerTolerancePlus", 1.2);
        QCOMPARE(tolerances.tolerance(Type::PstPartial, kPlus), 1.2);
        page.type("FrequencyThreshold_edit_2l", under + 0.5);
        QCOMPARE(tolerances.frequencyIntervalTolerance(1), under + 0.5);
        norm.setData(original);
    }

    // The preview's page: no arrows, read-only, interval boxes right-aligned; a change it
    // reports (the pointer leaving a box whose value a reload replaced) stores nothing into the
    // tracker's current norm.
    void readOnlyPageWritesNothing()
    {
        Page page;
        // Takes effect without a norm being loaded, as the boxes are checked right afterwards.
        page.setEditable(false);
        for (const Vtl15CwgDoubleSpinBox* box : page.findChildren<Vtl15CwgDoubleSpinBox*>()) {
            QVERIFY(box->isReadOnly());
            QCOMPARE(box->buttonSymbols(), QAbstractSpinBox::NoButtons);
            const bool interval = kIntervalBoxes.contains(box->objectName());
            QCOMPARE(box->alignment(),
                     interval ? Qt::Alignment(Qt::AlignRight) : (Qt::AlignLeft | Qt::AlignVCenter));
        }
        // The current norm and the one on the page are of different kinds, so something stored by
        // mistake would land in the EN 50160 norm and be seen in the comparison below.
        Norm& current = selectNorm(kEn50160);
        const Norms::NormData before = current.data();
        const Norm recording(tracker()->normProperties(kGost));
        Vtl15CwgDoubleSpinBox* box = page.box("MainsFrequencyTolerancePlus");
        QEvent enter(QEvent::Enter);
        // The pointer enters before the load and leaves after it, the same sequence that makes an
        // editable box report a change.
        QCoreApplication::sendEvent(box, &enter);
        page.reload(recording);
        QSignalSpy changes(box, &Vtl15CwgDoubleSpinBox::signalChanged);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(box, &leave);
        // Proves that the read-only box did report, so it is the page that has to refuse to store.
        QCOMPARE(changes.count(), 1);
        // Typing goes to a box that belongs to the GOST norm now on the page; the box is
        // read-only, so the keys must have no effect.
        page.type("VoltageAsymetryFactorNegativeTolerancePlus", 3);
        // Changing between the current norm and the recorded one must not carry values from one to
        // the other.
        page.reload(current);
        page.reload(recording);
        QVERIFY(current.data() == before);

        // The same boxes get back their arrows and left alignment at once, without another load.
        page.setEditable(true);
        for (const QString& name : kIntervalBoxes) {
            QVERIFY(!page.box(name)->isReadOnly());
            QCOMPARE(page.box(name)->buttonSymbols(), QAbstractSpinBox::UpDownArrows);
            QCOMPARE(page.box(name)->alignment(), Qt::Alignment(Qt::AlignLeft));
        }
    }

    // Norms with non-synchronous limits title the first group as synchronous, in the
    // application-wide context; the next norm without them restores the form's title at once.
    void synchronousFrequencyTitle()
    {
        Page page;
        // With this translator alone, brackets round the title show that it was looked up in the
        // "QObject" context and not in the page's.
        const ContextTranslator common("QObject");
        page.reload(tracker()->normProperties(kEn50160));
        QCOMPARE(page.text("groupFrequency"),
                 QStringLiteral("[Mains frequency (synchronous connection)]"));
        // Added for the next step, where the form's own title has to come back and is looked up in
        // the page's context. Both translators stay installed until the function ends.
        const ContextTranslator own("Vtl15CwvStandardBase");
        page.reload(tracker()->normProperties(kMicro));
        QCOMPARE(page.text("groupFrequency"), QStringLiteral("[Mains frequency]"));
        QVERIFY(page.form().groupFrequencyNoSync->isHidden());
        page.reload(tracker()->normProperties(kGost));
        QCOMPARE(page.text("groupFrequency"),
                 QStringLiteral("[Mains frequency (synchronous connection)]"));
        // Retranslation sets the form's captions again, including the plain title of this group.
        // The page must then put the synchronous title back without waiting for another load.
        page.retranslate();
        QCOMPARE(page.text("groupFrequency"),
                 QStringLiteral("[Mains frequency (synchronous connection)]"));
    }

    // The title group shows the tracker's title of the norm item, marked once the norm differs
    // from the built-in one, and the flag of its country.
    void normTitle()
    {
        Page page;
        // A copy, so that the change made further down does not reach the tracker's norm.
        Norm norm(tracker()->normProperties(kPoland));
        page.showNormTitle(kPoland, norm);
        QVERIFY(!page.form().groupNormName->isHidden());
        // The title is asked of the tracker instead of being spelled out here; the check that it
        // is not empty keeps two empty texts from counting as equal.
        const QString title = tracker()->normTitle(kPoland, norm);
        QVERIFY(!title.isEmpty());
        QCOMPARE(page.text("normName"), title);
        const QPixmap flag(tracker()->flagForFile(kPoland));
        // Pixmaps have no comparison of their content, so both are turned into images first.
        QCOMPARE(page.form().normFlag->pixmap(Qt::ReturnByValue).toImage(), flag.toImage());
        // Setting a pixmap on a label clears its text, so the placeholder must be gone.
        QCOMPARE(page.text("normFlag"), QString());

        norm.tolerances().setTolerance(Type::PltPartial, kPlus, 1.5);
        page.showNormTitle(kPoland, norm);
        QCOMPARE(page.text("normName"), tracker()->normTitle(kPoland, norm));
        QVERIFY(page.text("normName") != title);
        // The mark is added after the title: the new text differs from the old one and still
        // begins with it.
        QVERIFY(page.text("normName").startsWith(title));
    }

    // The averaging group shows only for a micro-installation norm when the owner wants it:
    // the basic 10-minute period and the recording's additional averaging time.
    void averagingPeriods()
    {
        // A reference into the shared presenter settings, so the averaging time set next is what
        // the page reads.
        Vtl15CpsMeasurementPoint& point =
            Vtl15CagPresenterSettings::instance()->recordingMeasurementPoint();
        point.general().setAdditionalAveragingTime(Averaging_3s);
        Page page;
        selectNorm(kMicro);
        page.reload(tracker()->normProperties(kMicro));
        // Having the right kind of norm is not enough; the owner has not asked for the group yet.
        QVERIFY(page.form().groupNormAverange->isHidden());

        // Shows the group at once, without loading the norm again.
        page.setAveragingVisible(true);
        QVERIFY(!page.form().groupNormAverange->isHidden());
        const QString basic = Reports::AveragingFormater::toText(13);
        QVERIFY(!basic.isEmpty());
        QCOMPARE(page.text("label_base_value"), basic);
        QCOMPARE(page.text("label_additional_value"),
                 Reports::AveragingFormater::toText(Averaging_3s));
        // The two labels must differ, or a page that wrote the basic period into both would pass.
        QVERIFY(page.text("label_additional_value") != basic);

        // Another kind of norm hides the group although the tracker's current norm is still the
        // micro-installation one: when loading, the norm given to the page decides. The labels
        // keep their text.
        page.reload(tracker()->normProperties(kEn50160));
        QVERIFY(page.form().groupNormAverange->isHidden());
        QCOMPARE(page.text("label_base_value"), basic);
        // The group comes back without a new request, so the owner's wish outlives a norm for
        // which it could not be met.
        page.reload(tracker()->normProperties(kMicro));
        QVERIFY(!page.form().groupNormAverange->isHidden());
        page.setAveragingVisible(false);
        QVERIFY(page.form().groupNormAverange->isHidden());
        // The page still shows the micro-installation norm, but the tracker's current one is now
        // EN 50160. The request leaves the group hidden, so setAveragingVisible goes by the
        // current norm and not by the one last loaded.
        selectNorm(kEn50160);
        page.setAveragingVisible(true);
        QVERIFY(page.form().groupNormAverange->isHidden());
    }

    void frequencyIntervalBoxes_data()
    {
        // "lower" and "upper" are the names of the boxes at the two edges of a row. An empty name
        // stands for no box, that is for a null pointer.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("upper");
        QTest::newRow("under extreme") << 0 << QString() << "FrequencyThreshold_edit_0u";
        QTest::newRow("under") << 1 << "FrequencyThreshold_edit_1l"
                               << "FrequencyThreshold_edit_1u";
        QTest::newRow("normal") << 2 << "FrequencyThreshold_edit_2l"
                                << "FrequencyThreshold_edit_2u";
        QTest::newRow("over") << 3 << "FrequencyThreshold_edit_3l"
                              << "FrequencyThreshold_edit_3u";
        QTest::newRow("over extreme") << 4 << "FrequencyThreshold_edit_4l" << QString();
        // The valid types are 0 to 4; this row and the next take the first number on either side
        // of them.
        QTest::newRow("below") << -1 << QString() << QString();
        QTest::newRow("above") << 5 << QString() << QString();
    }

    void frequencyIntervalBoxes()
    {
        QFETCH(int, type);
        QFETCH(QString, lower);
        QFETCH(QString, upper);
        Page page;
        // Turns a null pointer into an empty name, so that a missing box can be compared with the
        // table like the others.
        const auto nameOf = [](const Vtl15CwgDoubleSpinBox* box) {
            return box != nullptr ? box->objectName() : QString();
        };
        const bool valid = type >= 0 && type <= 4;
        // The message has to be announced before the call that causes it, and the test fails if it
        // does not appear. One announcement covers one message, so it is repeated for the second
        // call below.
        if (!valid)
            QTest::ignoreMessage(
                QtWarningMsg,
                qPrintable(QStringLiteral("Invalid frequency interval type: %1").arg(type)));
        QCOMPARE(nameOf(page.frequencyIntervalEdit(type, false)), lower);
        if (!valid)
            QTest::ignoreMessage(
                QtWarningMsg,
                qPrintable(QStringLiteral("Invalid frequency interval type: %1").arg(type)));
        // A missing edge of a valid row, such as the upper one of type 4, is also null, but it is
        // not announced as an invalid type.
        QCOMPARE(nameOf(page.frequencyIntervalEdit(type, true)), upper);
    }

    void showingThePageTakesTheFocus()
    {
        // The label gets the focus first, so the page has to take it away. Hiding the page before
        // the window is shown makes the later show() a real change; otherwise the page would
        // already be visible with its window.
        QWidget window;
        auto* other = new QLabel(&window);
        other->setFocusPolicy(Qt::StrongFocus);
        auto* page = new Page(&window);
        page->hide();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        other->setFocus();
        page->show();
        // Checked repeatedly, since the focus may move only after pending events have been
        // handled.
        QTRY_VERIFY(page->hasFocus());
    }
};

// Supplies the QApplication for the widgets and runs the tests. The generated meta-object code is
// included below because the class is declared in this source file.
QTEST_MAIN(TstVtl15CwvStandardBase)
#include "tst_vtl15cwvstandardbase.moc"
