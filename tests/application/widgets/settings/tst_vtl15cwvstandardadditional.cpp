// ctest-labels: gui
// The additional parameters norm page over the built-in norms: its form, the groups each norm
// kind shows with every value the norm holds, edits (boxes, curve, switches) stored at once into
// the tracker's current norm, hidden values never stored, and the read-only page of the preview.
#include "FormPlaces.h"
#include "Norm.h"
#include "NormTracker.h"
#include "Vtl15CmgrCurveLine.h"
#include "Vtl15CmgrCurveSetSignals.h"
#include "Vtl15CwgCheckBox.h"
#include "Vtl15CwgCurveEditorSignals.h"
#include "Vtl15CwgDoubleSpinBox.h"
#include "Vtl15CwvStandardAdditional.h"
#include "VtlTest.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>

#include <cmath>

using namespace Vtl15;
using namespace FormPlaces;

namespace {

// Besides selecting norms, these names decide what is expected: expectedGroups picks the groups by
// the start of the file name, and loadsEveryBuiltInNorm first checks that the four files are among
// the built-in ones.
const QString kEn50160 = QStringLiteral("en50160_lv_default.xml");
const QString kGost = QStringLiteral("gost32144_lv_ru.xml");
const QString kChile = QStringLiteral("cl_lv_ld.xml");
const QString kMicro = QStringLiteral("microinstallations_50kW.xml");

// The order is that of the form, verticalLayout #0 to #4. shownGroups walks this list and the
// tests compare whole lists, so the lists in expectedGroups must keep the same order.
const QStringList kGroups = {"groupBox_controlSignals", "groupBox_tanFiCoefficient",
                             "groupBox_tanPhi4QuadrantCoefficient", "groupBox_3",
                             "groupBox_powerFactor"};

// A page with helpers that stand in for the user. The inherited constructors let a test make it
// alone or inside a window, as the focus test does.
class Page final : public Vtl15CwvStandardAdditional
{
public:
    using Vtl15CwvStandardAdditional::Vtl15CwvStandardAdditional;

    // The search goes through nested groups and gives null for an unknown name or another class.
    // Callers use the result without a check, so a misspelled name ends in a crash, not in a
    // failed comparison.
    Vtl15CwgDoubleSpinBox* box(const char* name) const
    {
        // Names are plain ASCII, so Latin-1 is enough here.
        return findChild<Vtl15CwgDoubleSpinBox*>(QString::fromLatin1(name));
    }
    // The user's edit of a box, as the finished edit reports it.
    void edit(const char* name, double value) { box(name)->setValue(value); }
    // The user drags a curve point to a level in % Un.
    void drag(int index, double level)
    {
        // The signal carries the curve and an index but no level. The point must therefore be
        // moved before the signal is emitted, or a listener would read the old position. The level
        // is turned into the curve's own scale with toY and narrowed to float, the type the checks
        // on y() use too.
        Vtl15CmgrCurveSignals& curve = curveSet().curve();
        curve.point(index).setY(float(Vtl15CmgrCurveSetSignals::toY(level)));
        emit form().widget->signalPointSelected(&curve, index);
    }
    // The groups shown, in form order.
    QStringList shownGroups() const
    {
        // isHidden reports the widget's own hidden flag. isVisible would be of no use here,
        // because the pages in these tests are mostly not on the screen and their children then
        // count as invisible.
        QStringList shown;
        for (const QString& name : kGroups) {
            if (!findChild<QGroupBox*>(name)->isHidden())
                shown.append(name);
        }
        return shown;
    }
};

// One instance serves the whole test program, so a norm changed in one test stays changed for the
// next. Tests that edit it keep a copy of its data and put it back with setData.
NormTracker* tracker()
{
    return NormTracker::instance();
}

// Gives a reference to the tracker's own norm, not a copy. Reading through it after an edit shows
// what the page stored, and writing through it changes the norm for the tests that follow.
Norm& selectNorm(const QString& file)
{
    tracker()->setCurrentItem(&tracker()->itemDefinitionForFile(file));
    return tracker()->currentNormProperties();
}

// The groups each kind of built-in norm shows.
QStringList expectedGroups(const QString& file)
{
    // The three prefixes exclude one another, so the order of the checks does not matter. A file
    // with none of them, such as en50160_lv_default.xml, falls through to the last line with three
    // groups.
    if (file.startsWith(QLatin1String("gost")))
        return {"groupBox_3"};
    if (file.startsWith(QLatin1String("cl_")))
        return {"groupBox_powerFactor"};
    if (file.startsWith(QLatin1String("microinstallations")))
        return {"groupBox_tanPhi4QuadrantCoefficient"};
    return {"groupBox_controlSignals", "groupBox_tanFiCoefficient", "groupBox_3"};
}

const char* const kSignalBoxes[] = {"oneTenthSpinBox", "fiveTenthSpinBox", "oneSpinBox",
                                    "tenSpinBox", "hundredSpinBox"};
// In the norm's quadrant order L+, L-, C+, C-.
const char* const kQuadrantBoxes[] = {"tanLPSpinBox", "tanLNSpinBox", "tanCPSpinBox",
                                      "tanCNSpinBox"};

} // namespace

// Each test function makes its own page, while the tracker and its norms are shared by all of
// them. The temporary folder belongs to the test object and is removed together with it.
class TstVtl15CwvStandardAdditional : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

private slots:
    // Runs once before the other tests, which select norms from the tracker and need it
    // initialised. If a check fails here, Qt Test runs none of the test functions.
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        tracker()->initialise(m_folder.path());
    }

    // A place is the layout's name followed by a running number (#0) or by row and column, with a
    // span of rows by columns where the widget covers more than one cell. Thus "gridLayout_3 (0,
    // 0) span 3x1" covers three rows of the first column.
    void formWidgets_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("place");
        // The name serves both as the row's tag, so a failure tells which widget is wrong, and as
        // the name to search for. Plain character strings are stored as QString, which matches the
        // column types.
        const auto row = [](const char* name, const char* kind, const QString& text,
                            const char* place) {
            QTest::newRow(name) << name << kind << text << place;
        };
        row("groupBox_controlSignals", "QGroupBox", "Control Signals", "verticalLayout #0");
        row("groupBox_tanFiCoefficient", "QGroupBox", QString::fromUtf8("tan(φ) coefficient"),
            "verticalLayout #1");
        row("groupBox_tanPhi4QuadrantCoefficient", "QGroupBox",
            QString::fromUtf8("15-minutes tan(φ) (4-quadrant)"), "verticalLayout #2");
        row("groupBox_3", "QGroupBox", "15-minutes coefficients", "verticalLayout #3");
        row("groupBox_powerFactor", "QGroupBox", "Power Factor", "verticalLayout #4");
        row("frame", "QFrame", "", "gridLayout_3 (0, 0) span 3x1");
        row("widget", "Vtl15CwgCurveEditorSignals", "", "gridLayout (0, 0)");
        row("frame_2", "QFrame", "", "gridLayout_3 (0, 1)");
        row("label", "QLabel", "Time interval", "gridLayout_4 (0, 0) span 1x2");
        row("timeIntervalSpinBox", "Vtl15CwgDoubleSpinBox", "", "gridLayout_4 (1, 0)");
        row("frame_3", "QFrame", "", "gridLayout_4 (1, 1)");
        row("label_13", "QLabel", "% of measurements", "horizontalLayout #0");
        row("label_1", "QLabel", "Signal", "gridLayout_4 (2, 0)");
        row("label_2", "QLabel", "Threshold", "gridLayout_4 (2, 1)");
        row("label_3", "QLabel", "[kHz]", "gridLayout_4 (3, 0)");
        row("label_4", "QLabel", "[% Un]", "gridLayout_4 (3, 1)");
        row("label_5", "QLabel", "0.1", "gridLayout_4 (4, 0)");
        row("oneTenthSpinBox", "Vtl15CwgDoubleSpinBox", "", "gridLayout_4 (4, 1)");
        row("label_6", "QLabel", "0.5", "gridLayout_4 (5, 0)");
        row("fiveTenthSpinBox", "Vtl15CwgDoubleSpinBox", "", "gridLayout_4 (5, 1)");
        row("label_7", "QLabel", "1", "gridLayout_4 (6, 0)");
        row("oneSpinBox", "Vtl15CwgDoubleSpinBox", "", "gridLayout_4 (6, 1)");
        row("label_8", "QLabel", "10", "gridLayout_4 (7, 0)");
        row("tenSpinBox", "Vtl15CwgDoubleSpinBox", "", "gridLayout_4 (7, 1)");
        row("label_9", "QLabel", "100", "gridLayout_4 (8, 0)");
        row("hundredSpinBox", "Vtl15CwgDoubleSpinBox", "", "gridLayout_4 (8, 1)");
        row("label_101", "QLabel", QString::fromUtf8("Coefficient tan(φ) less than"),
            "horizontalLayout_2 (0, 0)");
        row("tanCoefficientSpinBox", "Vtl15CwgDoubleSpinBox", "", "horizontalLayout_2 (0, 1)");
        row("label_10", "QLabel", "*Note, threshold set on 0.00 value means no evaluation.",
            "horizontalLayout_2 (1, 0) span 1x3");
        // On the form the quadrants follow their number: L+, C-, L-, C+. The norm counts them as
        // L+, L-, C+, C-, so the second row on the screen is index 3 of the norm. kQuadrantBoxes
        // bridges the two orders.
        row("label_121", "QLabel", QString::fromUtf8("15-minutes tan(φ)L+ (1st quarter) less than"),
            "gridLayout_2 (0, 0)");
        row("tanLPSpinBox", "Vtl15CwgDoubleSpinBox", "", "gridLayout_2 (0, 1)");
        row("label_14", "QLabel",
            QString::fromUtf8("15-minutes tan(φ)C- (2nd quarter) greater than"),
            "gridLayout_2 (1, 0)");
        row("tanCNSpinBox", "Vtl15CwgDoubleSpinBox", "", "gridLayout_2 (1, 1)");
        row("label_15", "QLabel", QString::fromUtf8("15-minutes tan(φ)L- (3rd quarter) less than"),
            "gridLayout_2 (2, 0)");
        row("tanLNSpinBox", "Vtl15CwgDoubleSpinBox", "", "gridLayout_2 (2, 1)");
        row("label_16", "QLabel",
            QString::fromUtf8("15-minutes tan(φ)C+ (4th quarter) greater than"),
            "gridLayout_2 (3, 0)");
        row("tanCPSpinBox", "Vtl15CwgDoubleSpinBox", "", "gridLayout_2 (3, 1)");
        row("label_12", "QLabel", "*Note, threshold set on 0.00 value means no evaluation.",
            "gridLayout_2 (4, 0) span 1x3");
        row("checkBox_power", "Vtl15CwgCheckBox", "15-minutes powers recording",
            "verticalLayout_3 #0");
        row("checkBox_tg", "Vtl15CwgCheckBox", QString::fromUtf8("15-minutes tan(φ) recording"),
            "verticalLayout_3 #1");
        row("label_11", "QLabel", QString::fromUtf8("10-minutes PF ≥"), "horizontalLayout_3 #0");
        row("powerFactorSpinBox", "Vtl15CwgDoubleSpinBox", "", "horizontalLayout_3 #1");
    }

    void formWidgets()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(QString, place);
        // The page is given no name, so it takes the form's. formOnItsOwn covers the opposite case
        // of a host that already has one.
        Page page;
        QCOMPARE(page.objectName(), QStringLiteral("Vtl15CwvStandardAdditional"));
        // The widget is looked up as a plain QWidget and its class compared afterwards. A widget
        // of the wrong class then fails with both class names instead of merely not being found.
        auto* widget = page.findChild<QWidget*>(name);
        QVERIFY(widget != nullptr);
        QCOMPARE(widgetClass(widget), kind);
        QCOMPARE(widgetText(widget), text);
        QCOMPARE(widgetPlace(widget), place);
    }

    // The signal frequencies beside the threshold boxes are numbers in the language chosen in
    // the program, on the page as built and after a language change: German 0,1 and 0,5 kHz.
    void signalFrequenciesFollowTheChosenLanguage()
    {
        // A default-constructed QLocale is a copy of the current default, kept here to be put
        // back.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Page page;
        QStringList built;
        QStringList retranslated;
        const QStringList names = {"label_5", "label_6", "label_7", "label_8", "label_9"};
        for (const QString& name : names)
            built << page.findChild<QLabel*>(name)->text();
        // The texts are read before and after this call because the labels are filled on two
        // occasions, when the page is built and on a language change. Either one could fall back
        // to "0.1" on its own.
        page.retranslate();
        for (const QString& name : names)
            retranslated << page.findChild<QLabel*>(name)->text();
        // Put back before the comparisons: a failing QCOMPARE leaves the function at once, and the
        // German number format would then reach the tests that follow.
        QLocale::setDefault(before);
        const QStringList expected = {"0,1", "0,5", "1", "10", "100"};
        QCOMPARE(built, expected);
        QCOMPARE(retranslated, expected);
    }

    // The bare form: a named host keeps its name; the capacitive limits and the power factor
    // have their own ranges; a language change retranslates every caption but the title.
    void formOnItsOwn()
    {
        // A plain QWidget carries the form here, without the page class, so what is checked comes
        // from the form alone.
        QWidget host;
        host.setObjectName(QStringLiteral("host"));
        Ui_Vtl15CwvStandardAdditional ui;
        ui.setupUi(&host);
        QCOMPARE(host.objectName(), QStringLiteral("host"));
        QCOMPARE(host.size(), QSize(867, 910));
        QCOMPARE(host.windowTitle(), QStringLiteral("Form"));
        for (Vtl15CwgDoubleSpinBox* box : {ui.tanCPSpinBox, ui.tanCNSpinBox}) {
            QCOMPARE(box->minimum(), -99.99);
            QCOMPARE(box->maximum(), 0.0);
            QCOMPARE(box->value(), 0.0);
        }
        // With a minimum of 0.01 the box cannot hold the usual starting value 0 of a spin box,
        // which is why it begins at 0.01.
        QCOMPARE(ui.powerFactorSpinBox->minimum(), 0.01);
        QCOMPARE(ui.powerFactorSpinBox->maximum(), 1.0);
        QCOMPARE(ui.powerFactorSpinBox->singleStep(), 0.01);
        QCOMPARE(ui.powerFactorSpinBox->value(), 0.01);
        // Spacers are not widgets and cannot be found as children by name, so they are gathered
        // from the host's layout and from the layout of each group.
        QStringList spacers = spacerPlaces(host.layout());
        for (QGroupBox* group : host.findChildren<QGroupBox*>())
            spacers += spacerPlaces(group->layout());
        // Sorting makes the result independent of the order in which the groups are found; the
        // expected list is in the same text order.
        spacers.sort();
        QCOMPARE(spacers,
                 QStringList({"gridLayout_2 (0, 2)", "gridLayout_2 (1, 2)", "gridLayout_2 (2, 2)",
                              "gridLayout_2 (3, 2)", "gridLayout_3 (1, 1) span 2x1",
                              "horizontalLayout_2 (0, 2)", "horizontalLayout_3 #2",
                              "verticalLayout #5"}));

        // The translator puts brackets round texts looked up in this context, so a caption without
        // them was not translated. In the bare form the frequencies are such captions too and give
        // "[0.1]", whereas the page shows them as numbers of the locale.
        const ContextTranslator translator("Vtl15CwvStandardAdditional");
        ui.retranslateUi(&host);
        QCOMPARE(ui.label_5->text(), QStringLiteral("[0.1]"));
        QCOMPARE(ui.label_9->text(), QStringLiteral("[100]"));
        QCOMPARE(ui.groupBox_3->title(), QStringLiteral("[15-minutes coefficients]"));
        QCOMPARE(ui.checkBox_power->text(), QStringLiteral("[15-minutes powers recording]"));
        QCOMPARE(ui.label_13->text(), QStringLiteral("[% of measurements]"));
        QCOMPARE(host.windowTitle(), QStringLiteral("Form"));
    }

    // As built: five curve points at 0.1 to 100 kHz joined by four straight lines, both
    // switches disabled, the power factor hidden, no help page of its own.
    void pageAsBuilt()
    {
        Page page;
        const Vtl15CmgrCurveSignals& curve = page.curveSet().curve();
        QCOMPARE(curve.pointCount(), 5);
        QCOMPARE(curve.lineCount(), 4);
        const double frequencies[] = {0.1, 0.5, 1, 10, 100};
        for (int index = 0; index < 5; ++index) {
            // The frequency axis is logarithmic and runs from 0 to 1 over three decades. 0.1 kHz
            // gives log10(1) / 3 = 0, 1 kHz gives log10(10) / 3 = 1/3 and 100 kHz gives
            // log10(1000) / 3 = 1.
            QCOMPARE(curve.pointAt(index).x(), float(std::log10(10 * frequencies[index]) / 3));
            QCOMPARE(curve.pointAt(index).y(), 0.0f);
        }
        for (int index = 0; index < 4; ++index)
            QCOMPARE(curve.lineAt(index).type(), int(Vtl15CmgrCurveLine::LineType_Line));
        // Compares addresses: the editor must draw the page's own curve set, since drag moves
        // points in that set and expects the editor's signal to refer to it.
        QCOMPARE(page.form().widget->curveSet(), &page.curveSet());
        QVERIFY(!page.form().checkBox_power->isEnabled());
        QVERIFY(!page.form().checkBox_tg->isEnabled());
        QVERIFY(page.form().groupBox_powerFactor->isHidden());
        QCOMPARE(page.helpPage(), QString());
    }

    // Every built-in norm: the groups of its kind, each shown value as the norm holds it (range
    // first, then value), the curve at the control-signal thresholds, the switches with the
    // norm's flags (usable for GOST norms only). Loading never emits and never writes.
    void loadsEveryBuiltInNorm()
    {
        const QStringList files = NormTracker::normFiles(NormTracker::defaultNormFamilies());
        // Without this check a shorter file list would let the loop pass while leaving out a whole
        // kind of norm.
        for (const QString& expected : {kEn50160, kGost, kChile, kMicro})
            QVERIFY(files.contains(expected));
        for (const QString& file : files) {
            // A new page for each file, so that a value left from the previous norm cannot hide
            // one that was not loaded. The spy exists before the first load and therefore counts
            // changes reported during it.
            Page page;
            QSignalSpy changes(&page, &Vtl15CwvStandardAdditional::signalDataChanged);
            Norm& norm = selectNorm(file);
            // A copy of the data, to be compared after both loads.
            const Norms::NormData before = norm.data();
            page.reload(norm);
            const QStringList shown = page.shownGroups();
            QCOMPARE(shown, expectedGroups(file));
            const NormTolerances& tolerances = norm.tolerances();
            if (shown.contains("groupBox_controlSignals")) {
                const int type = Norms::NormParameters::ControlSignalsPartial;
                // The range has to be set before the value, because a spin box forces a value into
                // the range it has at that moment. A value outside the old range would be cut and
                // the comparison would fail.
                QCOMPARE(page.box("timeIntervalSpinBox")->value(),
                         norm.timeInterval().timeInterval(type));
                QCOMPARE(page.box("timeIntervalSpinBox")->range(), norm.timeInterval().range(type));
                for (int index = 0; index < 5; ++index) {
                    const double limit = tolerances.controlSignalTolerance(index);
                    // A spin box cannot show NaN or infinity, so the limit must be a real number
                    // before it is compared. The message names the file, as the loop has no row
                    // tags.
                    QVERIFY2(std::isfinite(limit), qPrintable(file));
                    QCOMPARE(page.box(kSignalBoxes[index])->value(), limit);
                    QCOMPARE(page.box(kSignalBoxes[index])->range(),
                             tolerances.controlSignalRange());
                    // The curve is compared through the same conversion and the same narrowing to
                    // float that the page's scale uses, so no tolerance is needed.
                    QCOMPARE(page.curveSet().curve().pointAt(index).y(),
                             float(Vtl15CmgrCurveSetSignals::toY(limit)));
                }
            }
            if (shown.contains("groupBox_tanFiCoefficient")) {
                QCOMPARE(page.box("tanCoefficientSpinBox")->value(), norm.tanPhi());
                QCOMPARE(page.box("tanCoefficientSpinBox")->range(), norm.tanPhiRange());
                // For the built-in norms that show this group the limit can be read but not
                // changed. voltageHarmonicsNormsByRevision has the case where the box is enabled.
                QVERIFY(!page.box("tanCoefficientSpinBox")->isEnabled());
            }
            if (shown.contains("groupBox_tanPhi4QuadrantCoefficient")) {
                for (int index = 0; index < 4; ++index)
                    QCOMPARE(page.box(kQuadrantBoxes[index])->value(),
                             tolerances.tangentTolerance(index));
                // Inductive and capacitive limits have separate ranges, so one box of each sort is
                // compared.
                QCOMPARE(page.box("tanLNSpinBox")->range(), tolerances.tangentRangeInductive());
                QCOMPARE(page.box("tanCNSpinBox")->range(), tolerances.tangentRangeCapacitive());
            }
            if (shown.contains("groupBox_powerFactor")) {
                QCOMPARE(page.box("powerFactorSpinBox")->value(), norm.powerFactor());
                QCOMPARE(page.box("powerFactorSpinBox")->range(), norm.powerFactorRange());
            }
            // The flags are compared for the other kinds of norm even where the page shows just
            // the power factor, as for the files starting with "cl_".
            if (!file.startsWith(QLatin1String("microinstallations"))) {
                QCOMPARE(page.form().checkBox_power->isChecked(),
                         norm.fifteenMinutesPowerRegistration());
                QCOMPARE(page.form().checkBox_tg->isChecked(),
                         norm.fifteenMinutesTanPhiRegistration());
            }
            // Being usable depends on the kind of norm and being checked on its flag, so a
            // disabled switch can still be checked.
            QCOMPARE(page.form().checkBox_power->isEnabled(), norm.isGost());
            QCOMPARE(page.form().checkBox_tg->isEnabled(), norm.isGost());
            // The second load meets boxes that already hold the norm's values. The count below
            // covers both loads, and the data must equal the copy made before the first.
            page.reload(norm);
            QCOMPARE(changes.count(), 0);
            QVERIFY(norm.data() == before);
        }
    }

    // The voltage-harmonics norms that are neither micro-installation nor extended-threshold
    // norms show the control signals with the tan(phi) limit before revision 4 and with the
    // four quadrants from revision 4 on; their tan(phi) box is enabled.
    void voltageHarmonicsNormsByRevision_data()
    {
        // Revisions 3 and 4 are the two sides of the change, so a comparison that is off by one
        // fails in one of the rows.
        QTest::addColumn<int>("revision");
        QTest::addColumn<QString>("limits");
        QTest::newRow("revision 3") << 3 << "groupBox_tanFiCoefficient";
        QTest::newRow("revision 4") << 4 << "groupBox_tanPhi4QuadrantCoefficient";
    }

    void voltageHarmonicsNormsByRevision()
    {
        QFETCH(int, revision);
        QFETCH(QString, limits);
        // The data are a copy of the built-in norm and go into a local Norm, so the tracker is not
        // touched and there is nothing to put back.
        Norms::NormData data = NormTracker::builtInNorm(kEn50160).data();
        data.availability().setAvailable(Norms::NormParameters::VoltageHarmonicsExtended, true);
        data.setRevision(revision);
        // Set on a norm that is not GOST, to see that the switch shows the flag although the user
        // cannot change it.
        data.setFifteenMinutesPowerRegistration(true);
        const Norm norm(data);
        Page page;
        page.reload(norm);
        QCOMPARE(page.shownGroups(),
                 QStringList({"groupBox_controlSignals", limits, "groupBox_3"}));
        // This holds for both rows: at revision 4 the box is enabled as well, although its group
        // is hidden.
        QVERIFY(page.box("tanCoefficientSpinBox")->isEnabled());
        QVERIFY(page.form().checkBox_power->isChecked());
        QVERIFY(!page.form().checkBox_power->isEnabled());
        QCOMPARE(page.box("oneSpinBox")->value(), norm.tolerances().controlSignalTolerance(2));
        // Just the value of the group that is shown gets compared; index 0 is L+.
        if (revision >= 4)
            QCOMPARE(page.box("tanLPSpinBox")->value(), norm.tolerances().tangentTolerance(0));
        else
            QCOMPARE(page.box("tanCoefficientSpinBox")->value(), norm.tanPhi());
    }

    // Edits of an EN 50160 norm: the time interval, a threshold box and a dragged curve point
    // each reach the current norm at once.
    void controlSignalEditsStoreAtOnce()
    {
        Page page;
        Norm& norm = selectNorm(kEn50160);
        const Norms::NormData original = norm.data();
        page.reload(norm);
        const int type = Norms::NormParameters::ControlSignalsPartial;
        // Hosts listening to the base's signal hear the page's changes too.
        QSignalSpy hostChanges(&page, &Vtl15Iwv50160::signalDataChanged);

        // Setting the value counts as the finished edit. One edit must give exactly one report,
        // and the norm must hold 97.5 without a separate call to store it.
        page.edit("timeIntervalSpinBox", 97.5);
        QCOMPARE(norm.timeInterval().timeInterval(type), 97.5);
        QCOMPARE(hostChanges.count(), 1);
        page.edit("hundredSpinBox", 0.7);
        QCOMPARE(norm.tolerances().controlSignalTolerance(4), 0.7);
        // An edit in a box also moves its curve point; the box for 100 kHz belongs to point 4.
        QCOMPARE(page.curveSet().curve().pointAt(4).y(), float(Vtl15CmgrCurveSetSignals::toY(0.7)));

        // The third point is 1 kHz.
        page.drag(2, 3.5);
        // This is the way back: the dragged point fills its box and the norm together. Index 2 is
        // the box for 1 kHz.
        QCOMPARE(page.box("oneSpinBox")->value(), 3.5);
        QCOMPARE(norm.tolerances().controlSignalTolerance(2), 3.5);
        // A selection outside the five points changes nothing.
        const Norms::NormData edited = norm.data();
        // Valid indexes are 0 to 4, so 5 is just past the end. The second call has neither a curve
        // nor a usable index, so the handler must check both before reading a point.
        emit page.form().widget->signalPointSelected(&page.curveSet().curve(), 5);
        emit page.form().widget->signalPointSelected(nullptr, -1);
        QVERIFY(norm.data() == edited);
        // Indexes 4 and 2 were edited above. The other three must still equal the norm as it was,
        // which shows that an edit stores just its own threshold.
        for (int index : {0, 1, 3})
            QCOMPARE(norm.tolerances().controlSignalTolerance(index),
                     Norm(original).tolerances().controlSignalTolerance(index));
        // The norm is the shared one of the tracker, so the original data go back for the tests
        // that follow.
        norm.setData(original);
    }

    // The quadrant boxes, the power factor and the registration switches each store their own
    // norm value.
    void limitEditsStoreAtOnce_data()
    {
        // The quadrant is the index in the norm, and -1 marks the row that edits the power factor
        // instead.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("box");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("quadrant");
        QTest::newRow("L+") << kMicro << "tanLPSpinBox" << 0.55 << 0;
        QTest::newRow("L-") << kMicro << "tanLNSpinBox" << 0.65 << 1;
        QTest::newRow("C+") << kMicro << "tanCPSpinBox" << 0.25 << 2;
        QTest::newRow("C-") << kMicro << "tanCNSpinBox" << 0.35 << 3;
        QTest::newRow("power factor") << kChile << "powerFactorSpinBox" << 0.9 << -1;
    }

    void limitEditsStoreAtOnce()
    {
        QFETCH(QString, file);
        QFETCH(QString, box);
        QFETCH(double, value);
        QFETCH(int, quadrant);
        Page page;
        Norm& norm = selectNorm(file);
        const Norms::NormData original = norm.data();
        page.reload(norm);
        page.edit(qPrintable(box), value);
        // The expected norm is the original with one value replaced. Comparing the whole data
        // proves both that this value was stored and that nothing else moved.
        Norm expected(original);
        if (quadrant >= 0)
            expected.tolerances().setTangentTolerance(quadrant, value);
        else
            expected.setPowerFactor(value);
        // Makes sure that the new value differs from the built-in one; otherwise the next check
        // would pass without anything being stored.
        QVERIFY(expected.data() != original);
        QVERIFY(norm.data() == expected.data());
        norm.setData(original);
    }

    void gostSwitchesStoreAtOnce()
    {
        Page page;
        Norm& norm = selectNorm(kGost);
        const Norms::NormData original = norm.data();
        page.reload(norm);
        // click() acts as the user would: it toggles the box and emits clicked. Both flags of this
        // norm start off, so the first click turns the power recording on and must leave the
        // tan(phi) flag alone.
        page.form().checkBox_power->click();
        QVERIFY(norm.fifteenMinutesPowerRegistration());
        QVERIFY(!norm.fifteenMinutesTanPhiRegistration());
        page.form().checkBox_tg->click();
        QVERIFY(norm.fifteenMinutesTanPhiRegistration());
        page.form().checkBox_power->click();
        QVERIFY(!norm.fifteenMinutesPowerRegistration());
        norm.setData(original);
    }

    // A hidden box still shows the norm loaded before; editing what is shown must not carry it
    // into the current norm.
    void hiddenValuesAreNeverStored()
    {
        // Values that the later norms do not have are put into a copy: 7.7 for the five thresholds
        // and 1.5 for tan(phi). If one of them turns up in a later norm, it came from a hidden
        // box.
        Norms::NormData earlier = NormTracker::builtInNorm(kEn50160).data();
        for (int index = 0; index < 5; ++index)
            earlier.tolerances().setControlSignalLimit(index, 7.7);
        earlier.setTanPhi(1.5);
        Page page;
        page.reload(Norm(earlier));

        // This norm shows just the power factor, so the boxes with 7.7 and 1.5 are hidden from
        // here on. An edit that stored the whole form would write them into it.
        Norm& norm = selectNorm(kChile);
        const Norms::NormData original = norm.data();
        page.reload(norm);
        page.edit("powerFactorSpinBox", 0.8);
        Norm expected(original);
        expected.setPowerFactor(0.8);
        QVERIFY(norm.data() == expected.data());

        // The same page goes on to a third kind of norm, so values of two earlier norms can be
        // left in its hidden boxes.
        Norm& micro = selectNorm(kMicro);
        const Norms::NormData microOriginal = micro.data();
        page.reload(micro);
        page.edit("tanLPSpinBox", 0.45);
        Norm microExpected(microOriginal);
        microExpected.tolerances().setTangentTolerance(0, 0.45);
        QVERIFY(micro.data() == microExpected.data());

        micro.setData(microOriginal);
        // The Chilean norm is selected again to get a reference for it, because the
        // micro-installation norm has been the current one in the meantime.
        selectNorm(kChile).setData(original);
    }

    // The preview's page: read-only boxes, a disabled control-signal group and switches, and
    // nothing it shows or is sent reaches the current norm.
    void readOnlyPageWritesNothing()
    {
        Page page;
        // Set before the load, so that the load itself has to respect it. GOST is the kind whose
        // switches are otherwise usable; finding them disabled below is due to the read-only page.
        page.setEditable(false);
        Norm& current = selectNorm(kGost);
        const Norms::NormData before = current.data();
        page.reload(current);
        QVERIFY(!page.form().groupBox_controlSignals->isEnabled());
        QVERIFY(!page.form().checkBox_power->isEnabled());
        // These boxes are made read-only one by one and lose their arrows, while the control
        // signals are locked through their group.
        for (const char* name : {"tanCoefficientSpinBox", "powerFactorSpinBox", "tanLPSpinBox",
                                 "tanLNSpinBox", "tanCPSpinBox", "tanCNSpinBox"}) {
            QVERIFY(page.box(name)->isReadOnly());
            QCOMPARE(page.box(name)->buttonSymbols(), QAbstractSpinBox::NoButtons);
        }
        // A disabled check box ignores click(), so the signal is emitted directly to reach the
        // page's handler.
        emit page.form().checkBox_power->clicked(true);
        // Copies of other norms are loaded while the GOST norm stays the current one. A handler
        // that stored without asking whether the page is editable would change the current norm,
        // not the one on the page.
        for (const QString& file : {kEn50160, kMicro, kChile}) {
            page.reload(Norm(tracker()->normProperties(file)));
            page.drag(2, 4.0);
            emit page.form().checkBox_tg->clicked(true);
        }
        QVERIFY(current.data() == before);

        // Turning editing on again and loading must undo the locks, so the same page can serve
        // both uses.
        page.setEditable(true);
        page.reload(current);
        QVERIFY(page.form().groupBox_controlSignals->isEnabled());
        QVERIFY(page.form().checkBox_power->isEnabled());
        QVERIFY(!page.box("tanLPSpinBox")->isReadOnly());
    }

    void showingThePageTakesTheFocus()
    {
        // Another widget holds the focus first, so the page has to take it over. The page is
        // hidden before the window is shown, because a child that is not hidden would appear with
        // its window and the later show() would do nothing.
        QWidget window;
        auto* other = new QLabel(&window);
        other->setFocusPolicy(Qt::StrongFocus);
        auto* page = new Page(&window);
        page->hide();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        other->setFocus();
        page->show();
        // The focus may change only after events have been handled, so the check is repeated for a
        // while instead of being made once.
        QTRY_VERIFY(page->hasFocus());
    }
};

// Makes the QApplication that widgets need and runs the tests. The class is declared in a source
// file, so its generated meta-object code has to be included at the end.
QTEST_MAIN(TstVtl15CwvStandardAdditional)
#include "tst_vtl15cwvstandardadditional.moc"
