// ctest-labels: gui
// The voltage events norm page over the built-in norms: its form, every threshold, limit and
// class bound as the norm holds it, the single limit or the five classes and the RVC group by the
// norm's parameters, edits stored at once into the tracker's current norm (class boundaries
// through either of their two edits, RVC ranges following the thresholds), norms without class
// limits left without them, and the read-only page of the preview.
#include "FormPlaces.h"
#include "Norm.h"
#include "NormTracker.h"
#include "RestyledLabels.h"
#include "Vtl15CesStyler.h"
#include "Vtl15CwgDoubleSpinBox.h"
#include "Vtl15CwvStandardEvents.h"
#include "VtlTest.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>

#include <cmath>

using namespace Vtl15;
using namespace FormPlaces;

namespace {

const QString kEn50160 = QStringLiteral("en50160_lv_default.xml");
// Polish variant: the five interruption classes.
const QString kClasses = QStringLiteral("en50160_lv_pl.xml");
const QString kGost = QStringLiteral("gost32144_lv_ru.xml");

constexpr int kSwell = 0;
constexpr int kDip = 1;
constexpr int kInterruption = 2;
constexpr int kRvc = 3;

class Page final : public Vtl15CwvStandardEvents
{
public:
    using Vtl15CwvStandardEvents::Vtl15CwvStandardEvents;

    Vtl15CwgDoubleSpinBox* box(const QString& name) const
    {
        return findChild<Vtl15CwgDoubleSpinBox*>(name);
    }
    // The user's edit of a box: the value it reports.
    void edit(const QString& name, double value) { box(name)->setValue(value); }
    // What the user reads in a box (inverted boxes show the negated value).
    double shown(const QString& name) const { return box(name)->QDoubleSpinBox::value(); }
};

NormTracker* tracker()
{
    return NormTracker::instance();
}

Norm& selectNorm(const QString& file)
{
    tracker()->setCurrentItem(&tracker()->itemDefinitionForFile(file));
    return tracker()->currentNormProperties();
}

QString edit(int type, char bound)
{
    return QStringLiteral("InterruptionsThreshold_edit_%1%2").arg(type).arg(QLatin1Char(bound));
}

DiscreteRange narrowed(const DiscreteRange& range)
{
    return DiscreteRange(range.minimum() + range.step(), range.maximum() - range.step(),
                         range.step());
}

const QStringList kClassWidgets = {
    "InterruptionsThreshold_edit_0u",    "InterruptionsThreshold_edit_1l",
    "InterruptionsThreshold_edit_1u",    "InterruptionsThreshold_edit_2l",
    "InterruptionsThreshold_edit_2u",    "InterruptionsThreshold_edit_3l",
    "InterruptionsThreshold_edit_3u",    "InterruptionsThreshold_edit_4l",
    "InterruptionsThreshold_label_0",    "InterruptionsThreshold_label_4",
    "InterruptionsThreshold_relation_0", "InterruptionsThreshold_relation_4",
    "InterruptionsThreshold_unit_0",     "InterruptionsThreshold_unit_4"};
const QStringList kSingleLimitWidgets = {
    "InterruptionsThreshold_edit", "InterruptionsThreshold_label", "InterruptionsThreshold_unit"};

} // namespace

class TstVtl15CwvStandardEvents : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        tracker()->initialise(m_folder.path());
    }

    void formWidgets_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("place");
        QTest::addColumn<bool>("bold");
        const auto row = [](const char* name, const char* kind, const QString& text,
                            const char* place, bool bold) {
            QTest::newRow(name) << name << kind << text << place << bold;
        };
        const char* box = "Vtl15CwgDoubleSpinBox";
        const QString minus = QString(QChar(0x2212));
        row("groupSwells", "QGroupBox", "Swells", "verticalLayout_2 #0", true);
        row("SwellsThresholdLabel", "QLabel", "Threshold", "gridLayout_2 (0, 0)", true);
        row("label_3", "QLabel", "+", "gridLayout_2 (0, 1)", false);
        row("SwellsTolerance", box, "", "gridLayout_2 (0, 2)", false);
        row("label_12", "QLabel", "% Un", "gridLayout_2 (0, 3)", false);
        row("groupInterruptions", "QGroupBox", "Interruptions", "verticalLayout_2 #1", true);
        row("InterruptionsThresholdLabel", "QLabel", "Threshold", "gridLayout_8 (0, 0) span 1x3",
            true);
        row("InterruptionsThreshold_relation_5", "QLabel", minus, "gridLayout_8 (0, 3)", false);
        row("InterruptionsTolerance", box, "", "gridLayout_8 (0, 4)", false);
        row("label_15", "QLabel", "% Un", "gridLayout_8 (0, 5)", false);
        row("InterruptionsThreshold_label", "QLabel", "Short term/long term interruption threshold",
            "gridLayout_8 (1, 0) span 1x4", false);
        row("InterruptionsThreshold_edit", box, "", "gridLayout_8 (1, 4)", false);
        row("InterruptionsThreshold_unit", "QLabel", "[s]", "gridLayout_8 (1, 5)", false);
        row("InterruptionsThreshold_label_0", "QLabel", "Transient interruption threshold",
            "gridLayout_8 (2, 0) span 1x2", false);
        row("InterruptionsThreshold_relation_0", "QLabel", "i <", "gridLayout_8 (2, 3)", false);
        row("InterruptionsThreshold_edit_0u", box, "", "gridLayout_8 (2, 4)", false);
        row("InterruptionsThreshold_unit_0", "QLabel", "[s]", "gridLayout_8 (2, 5)", false);
        row("InterruptionsThreshold_label_1", "QLabel", "Short term interruption threshold",
            "gridLayout_8 (3, 0) span 1x2", false);
        row("InterruptionsThreshold_edit_1l", box, "", "gridLayout_8 (3, 2)", false);
        row("InterruptionsThreshold_relation_1", "QLabel", QString::fromUtf8("≤ i <"),
            "gridLayout_8 (3, 3)", false);
        row("InterruptionsThreshold_edit_1u", box, "", "gridLayout_8 (3, 4)", false);
        row("InterruptionsThreshold_unit_1", "QLabel", "[s]", "gridLayout_8 (3, 5)", false);
        row("InterruptionsThreshold_label_2", "QLabel", "Long term interruption threshold",
            "gridLayout_8 (4, 0) span 1x2", false);
        row("InterruptionsThreshold_edit_2l", box, "", "gridLayout_8 (4, 2)", false);
        row("InterruptionsThreshold_relation_2", "QLabel", QString::fromUtf8("≤ i <"),
            "gridLayout_8 (4, 3)", false);
        row("InterruptionsThreshold_edit_2u", box, "", "gridLayout_8 (4, 4)", false);
        row("InterruptionsThreshold_label_3", "QLabel", "Very long term interruption threshold",
            "gridLayout_8 (5, 0) span 1x2", false);
        row("InterruptionsThreshold_edit_3l", box, "", "gridLayout_8 (5, 2)", false);
        row("InterruptionsThreshold_edit_3u", box, "", "gridLayout_8 (5, 4)", false);
        row("InterruptionsThreshold_unit_3", "QLabel", "[s]", "gridLayout_8 (5, 5)", false);
        row("InterruptionsThreshold_label_4", "QLabel", "Catastrophic interruption threshold",
            "gridLayout_8 (6, 0) span 1x2", false);
        row("InterruptionsThreshold_edit_4l", box, "", "gridLayout_8 (6, 2)", false);
        row("InterruptionsThreshold_relation_4", "QLabel", QString::fromUtf8("≤ i"),
            "gridLayout_8 (6, 3)", false);
        row("InterruptionsThreshold_unit_4", "QLabel", "[s]", "gridLayout_8 (6, 5)", false);
        row("groupDips", "QGroupBox", "Dips", "verticalLayout #0", true);
        row("DipsThresholdLabel", "QLabel", "Threshold", "gridLayout_4 (0, 0)", true);
        row("label_8", "QLabel", minus, "gridLayout_4 (0, 1)", false);
        row("DipsTolerance", box, "", "gridLayout_4 (0, 2)", false);
        row("label_14", "QLabel", "% Un", "gridLayout_4 (0, 3)", false);
        row("rvc_groupBox", "QGroupBox", "Rapid Voltage Changes (RVC)", "verticalLayout #1", true);
        row("label_5", "QLabel", "Threshold", "gridLayout (0, 0)", true);
        row("label_9", "QLabel", QString::fromUtf8("±"), "gridLayout (0, 1)", false);
        row("RVCTolerance", box, "", "gridLayout (0, 2)", false);
        row("label_10", "QLabel", "% Un", "gridLayout (0, 3)", false);
        row("label_11", "QLabel", "Hysteresis", "gridLayout (1, 0)", false);
        row("RVCHysteresis", box, "", "gridLayout (1, 2)", false);
        row("label_13", "QLabel", "% Un", "gridLayout (1, 3)", false);
    }

    void formWidgets()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(QString, place);
        QFETCH(bool, bold);
        Page page;
        QCOMPARE(page.objectName(), QStringLiteral("Vtl15CwvStandardEvents"));
        auto* widget = page.findChild<QWidget*>(name);
        QVERIFY(widget != nullptr);
        QCOMPARE(widgetClass(widget), kind);
        QCOMPARE(widgetText(widget), text);
        QCOMPARE(widgetPlace(widget), place);
        QCOMPARE(widget->font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(widget->font().bold(), bold);
        if (auto* box = qobject_cast<Vtl15CwgDoubleSpinBox*>(widget)) {
            QCOMPARE(box->layoutDirection(), Qt::LeftToRight);
            QCOMPARE(box->minimumWidth(), 89);
        }
    }

    // The bare form: a named host keeps its name, the boxes keep the spin-box defaults, the
    // first class has no lower and the last no upper bound, and a language change retranslates
    // every text but the four signs.
    void formOnItsOwn()
    {
        QWidget host;
        host.setObjectName(QStringLiteral("host"));
        Ui_Vtl15CwvStandardEvents ui;
        ui.setupUi(&host);
        QCOMPARE(host.objectName(), QStringLiteral("host"));
        QCOMPARE(host.size(), QSize(974, 471));
        for (Vtl15CwgDoubleSpinBox* box : host.findChildren<Vtl15CwgDoubleSpinBox*>()) {
            QCOMPARE(box->value(), 0.0);
            QCOMPARE(box->minimum(), 0.0);
            QCOMPARE(box->maximum(), 99.99);
        }
        QCOMPARE(host.findChildren<Vtl15CwgDoubleSpinBox*>().size(), 14);
        QVERIFY(ui.gridLayout_8->itemAtPosition(2, 2) == nullptr);
        QVERIFY(ui.gridLayout_8->itemAtPosition(6, 4) == nullptr);
        // The boxes lie in a scroll area: a window narrower than the page scrolls, it does not
        // squeeze their texts.
        QCOMPARE(spacerPlaces(ui.scrollAreaWidgetContents->layout()),
                 QStringList({"verticalLayout_2 #2", "verticalLayout #2"}));

        const ContextTranslator translator("Vtl15CwvStandardEvents");
        ui.retranslateUi(&host);
        QCOMPARE(ui.groupSwells->title(), QStringLiteral("[Swells]"));
        QCOMPARE(ui.rvc_groupBox->title(), QStringLiteral("[Rapid Voltage Changes (RVC)]"));
        QCOMPARE(ui.InterruptionsThreshold_relation_1->text(), QString::fromUtf8("[≤ i <]"));
        QCOMPARE(ui.label_11->text(), QStringLiteral("[Hysteresis]"));
        QCOMPARE(ui.InterruptionsThreshold_unit_4->text(), QStringLiteral("[[s]]"));
        QCOMPARE(ui.label_3->text(), QStringLiteral("+"));
        QCOMPARE(ui.label_8->text(), QString(QChar(0x2212)));
        QCOMPARE(ui.InterruptionsThreshold_relation_5->text(), QString(QChar(0x2212)));
        QCOMPARE(ui.label_9->text(), QString(QChar(0x00b1)));
    }

    // Under the application's style sheet and a sheet of the page's own, no label is styled
    // again while the page is made: the page takes its sheet before its widgets are made, and
    // the contents of its scroll area are made in the viewport, where they stay.
    void madeInPlaceUnderItsOwnSheet()
    {
        QTemporaryDir styles;
        QVERIFY(styles.isValid());
        QFile sheet(styles.filePath(QStringLiteral("Vtl15___Vtl15CwvStandardEvents.qss")));
        QVERIFY(sheet.open(QIODevice::WriteOnly));
        sheet.write("Vtl15--Vtl15CwvStandardEvents QLabel { margin: 1px; }");
        sheet.close();
        Vtl15CesStyler* styler = Vtl15CesStyler::instance();
        const QString folder = styler->styleSheetFolder();
        styler->setStyleSheetFolder(styles.path());
        const int restyles = VtlTest::labelRestylesWhileMaking([] {
            Vtl15CwvStandardEvents page;
            QVERIFY(!page.styleSheet().isEmpty());
        });
        styler->setStyleSheetFolder(folder);
        QCOMPARE(restyles, 0);
    }

    // As built: dip and interruption boxes inverted, the style property of every box, the help
    // page, editable boxes and the page's own style sheet.
    void pageAsBuilt()
    {
        QTemporaryDir styles;
        QVERIFY(styles.isValid());
        QFile sheet(styles.filePath(QStringLiteral("Vtl15___Vtl15CwvStandardEvents.qss")));
        QVERIFY(sheet.open(QIODevice::WriteOnly));
        sheet.write("Vtl15--Vtl15CwvStandardEvents { margin: 1px; }");
        sheet.close();
        Vtl15CesStyler* styler = Vtl15CesStyler::instance();
        const QString folder = styler->styleSheetFolder();
        styler->setStyleSheetFolder(styles.path());
        Vtl15CwvStandardEvents page;
        styler->setStyleSheetFolder(folder);
        QCOMPARE(page.styleSheet(),
                 QStringLiteral("Vtl15--Vtl15CwvStandardEvents { margin: 1px; }"));

        const Ui_Vtl15CwvStandardEvents& ui = page.form();
        QVERIFY(ui.DipsTolerance->isInverted());
        QVERIFY(ui.InterruptionsTolerance->isInverted());
        QVERIFY(!ui.SwellsTolerance->isInverted());
        QVERIFY(!ui.RVCTolerance->isInverted());
        for (Vtl15CwgDoubleSpinBox* box : page.findChildren<Vtl15CwgDoubleSpinBox*>()) {
            const bool bound =
                box->objectName().startsWith(QLatin1String("InterruptionsThreshold_edit_"));
            QCOMPARE(box->property("style").toString(),
                     bound ? QStringLiteral("narrow") : QStringLiteral("wide"));
            QVERIFY(!box->isReadOnly());
            QCOMPARE(box->buttonSymbols(), QAbstractSpinBox::UpDownArrows);
        }
        QCOMPARE(page.helpPage(),
                 QStringLiteral("qthelp://oqt/doc/html/"
                                "analyzer_configuration_Chapter2.2.html#50160_events"));
    }

    void classEdits_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("upper");
        QTest::newRow("transient") << 0 << "" << edit(0, 'u');
        QTest::newRow("short") << 1 << edit(1, 'l') << edit(1, 'u');
        QTest::newRow("long") << 2 << edit(2, 'l') << edit(2, 'u');
        QTest::newRow("very long") << 3 << edit(3, 'l') << edit(3, 'u');
        QTest::newRow("catastrophic") << 4 << edit(4, 'l') << "";
    }

    void classEdits()
    {
        QFETCH(int, type);
        QFETCH(QString, lower);
        QFETCH(QString, upper);
        Page page;
        const auto nameOf = [](const QWidget* widget) {
            return widget != nullptr ? widget->objectName() : QString();
        };
        QCOMPARE(nameOf(page.classEdit(type, false)), lower);
        QCOMPARE(nameOf(page.classEdit(type, true)), upper);
    }

    void classEditOutsideTheClasses()
    {
        Page page;
        for (int type : {-1, 5}) {
            QTest::ignoreMessage(
                QtWarningMsg,
                qPrintable(QStringLiteral("Invalid voltage interruption type: %1").arg(type)));
            QVERIFY(page.classEdit(type, true) == nullptr);
        }
    }

    // Every built-in norm: each threshold (range, then value; dips and interruptions shown
    // positive), the single limit, the RVC group and either the single limit or the classes by
    // the norm's parameters, and the class bounds: every boundary in both its edits, the lower
    // one within the narrowed range of the class before, the upper one within its own.
    void loadsEveryBuiltInNorm()
    {
        const QStringList files = NormTracker::normFiles(NormTracker::defaultNormFamilies());
        QVERIFY(files.contains(kEn50160));
        QVERIFY(files.contains(kClasses));
        for (const QString& file : files) {
            Page page;
            QSignalSpy changes(&page, &Vtl15Iwv50160::signalDataChanged);
            Norm& norm = selectNorm(file);
            const Norms::NormData before = norm.data();
            page.reload(norm);
            const NormEvents& events = norm.events();
            const QString thresholdBoxes[] = {"SwellsTolerance", "DipsTolerance",
                                              "InterruptionsTolerance", "RVCTolerance"};
            for (int type = kSwell; type <= kRvc; ++type) {
                const double threshold = events.threshold(type);
                QVERIFY2(std::isfinite(threshold), qPrintable(file));
                QCOMPARE(page.box(thresholdBoxes[type])->value(), threshold);
                QCOMPARE(page.box(thresholdBoxes[type])->range(), events.thresholdRange(type));
            }
            QCOMPARE(page.shown("DipsTolerance"), -events.threshold(kDip));
            QVERIFY(page.shown("InterruptionsTolerance") > 0);
            QCOMPARE(page.box("RVCHysteresis")->value(), events.hysteresis());
            QCOMPARE(page.box("RVCHysteresis")->range(), events.hysteresisRange());
            QCOMPARE(page.box("InterruptionsThreshold_edit")->value(), events.interruptionLimit());
            QCOMPARE(page.box("InterruptionsThreshold_edit")->range(),
                     events.interruptionLimitRange());

            QCOMPARE(!page.form().rvc_groupBox->isHidden(),
                     norm.availability().isAvailable(Norms::NormParameters::RVC));
            const bool classes = file == kClasses || file.contains(QLatin1String("_pl"));
            QCOMPARE(norm.availability().isAvailable(
                         Norms::NormParameters::VoltageInterruptionsTypeDuration),
                     classes);
            for (const QString& name : kClassWidgets)
                QCOMPARE(!page.findChild<QWidget*>(name)->isHidden(), classes);
            for (const QString& name : kSingleLimitWidgets)
                QCOMPARE(!page.findChild<QWidget*>(name)->isHidden(), !classes);

            for (int type = 0; type < 4; ++type) {
                const double limit = events.classLimit(type);
                const DiscreteRange range = narrowed(events.classLimitRange(type));
                for (const QString& name : {edit(type, 'u'), edit(type + 1, 'l')}) {
                    QCOMPARE(page.box(name)->value(), limit);
                    QCOMPARE(page.box(name)->range(), range);
                    QCOMPARE(page.box(name)->decimals(), 2);
                }
            }
            page.reload(norm);
            QCOMPARE(changes.count(), 0);
            QVERIFY(norm.data() == before);
        }
    }

    // Either edit of a class boundary changes the stored limit; both edits then show it, and a
    // later edit elsewhere keeps it.
    void classBoundariesStoreThroughEitherEdit()
    {
        Page page;
        Norm& norm = selectNorm(kClasses);
        const Norms::NormData original = norm.data();
        page.reload(norm);
        const double limit1 = norm.events().classLimit(1);
        const double limit4 = norm.events().classLimit(4);

        page.edit(edit(2, 'l'), limit1 + 20);
        QCOMPARE(norm.events().classLimit(1), limit1 + 20);
        QCOMPARE(page.box(edit(1, 'u'))->value(), limit1 + 20);
        // The neighbours' ranges follow the moved boundary.
        QCOMPARE(page.box(edit(2, 'u'))->minimum(), limit1 + 20 + 0.1);

        const double limit2 = norm.events().classLimit(2);
        page.edit(edit(2, 'u'), limit2 - 100);
        QCOMPARE(norm.events().classLimit(2), limit2 - 100);
        QCOMPARE(norm.events().classLimit(1), limit1 + 20);
        QCOMPARE(page.box(edit(3, 'l'))->value(), limit2 - 100);

        // When both edits of a boundary differ, the upper one wins.
        const double limit0 = norm.events().classLimit(0);
        page.blockSignals(true);
        page.edit(edit(0, 'u'), limit0 + 1);
        page.edit(edit(1, 'l'), limit0 + 2);
        page.blockSignals(false);
        page.store();
        QCOMPARE(norm.events().classLimit(0), limit0 + 1);
        QCOMPARE(norm.events().classLimit(4), limit4);

        page.reload(norm);
        QCOMPARE(page.box(edit(1, 'l'))->value(), limit0 + 1);
        norm.setData(original);
    }

    // Thresholds are stored at once (dips negative as the user sees them positive), the single
    // limit once its edit is finished, and the RVC ranges follow the thresholds: a wider gap
    // between swell and dip widens the RVC range, a lower RVC threshold narrows the hysteresis
    // and clamps it, and the clamped value is stored.
    void thresholdEditsStoreAndReRange()
    {
        Page page;
        Norm& norm = selectNorm(kEn50160);
        const Norms::NormData original = norm.data();
        page.reload(norm);
        const double dip = norm.events().threshold(kDip);

        const double rvcMaximum = page.box("RVCTolerance")->maximum();
        page.edit("SwellsTolerance", norm.events().threshold(kSwell) + 2);
        QCOMPARE(page.box("RVCTolerance")->maximum(), rvcMaximum + 2);
        page.edit("DipsTolerance", dip - 3);
        QCOMPARE(norm.events().threshold(kDip), dip - 3);
        QCOMPARE(page.shown("DipsTolerance"), -(dip - 3));
        QCOMPARE(page.box("RVCTolerance")->maximum(), rvcMaximum + 5);
        QCOMPARE(page.box("RVCTolerance")->range(), norm.events().thresholdRange(kRvc));

        page.edit("RVCHysteresis", 2.0);
        QCOMPARE(norm.events().hysteresis(), 2.0);
        page.edit("RVCTolerance", 1.5);
        QCOMPARE(norm.events().threshold(kRvc), 1.5);
        QCOMPARE(page.box("RVCHysteresis")->maximum(), 1.49);
        QCOMPARE(page.box("RVCHysteresis")->value(), 1.49);
        QCOMPARE(norm.events().hysteresis(), 1.49);

        page.edit("InterruptionsTolerance", -50);
        QCOMPARE(norm.events().threshold(kInterruption), -50.0);

        QSignalSpy changes(&page, &Vtl15Iwv50160::signalDataChanged);
        page.box("InterruptionsThreshold_edit")->setValue(60);
        QCOMPARE(changes.count(), 0);
        page.box("InterruptionsThreshold_edit")->slotFinish();
        QCOMPARE(changes.count(), 1);
        QCOMPARE(norm.events().interruptionLimit(), 60.0);
        norm.setData(original);
    }

    // A norm file without class limits keeps none when another value is edited: the class edits
    // hold nothing of that norm.
    void normWithoutClassesGainsNone()
    {
        Norms::NormData data = Norms::NormData::empty();
        data.events().setThreshold(kSwell, 10);
        Norm& norm = selectNorm(kGost);
        const Norms::NormData original = norm.data();
        norm.setData(data);
        Page page;
        page.reload(norm);
        page.edit("SwellsTolerance", 12);
        QCOMPARE(norm.events().threshold(kSwell), 12.0);
        for (int type = 0; type < 5; ++type)
            QVERIFY(!std::isfinite(norm.events().classLimit(type)));
        norm.setData(original);
    }

    // The preview's page: read-only boxes without buttons, and whatever it shows or is set never
    // reaches the current norm.
    void readOnlyPageWritesNothing()
    {
        Page page;
        page.setEditable(false);
        for (Vtl15CwgDoubleSpinBox* box : page.findChildren<Vtl15CwgDoubleSpinBox*>()) {
            QVERIFY(box->isReadOnly());
            QCOMPARE(box->buttonSymbols(), QAbstractSpinBox::NoButtons);
        }
        Norm& current = selectNorm(kClasses);
        const Norms::NormData before = current.data();
        for (const QString& file : {kEn50160, kGost, kClasses}) {
            page.reload(Norm(tracker()->normProperties(file)));
            page.edit("SwellsTolerance", 3);
            page.edit(edit(2, 'l'), 200);
        }
        QVERIFY(current.data() == before);
        page.setEditable(true);
        QVERIFY(!page.box("RVCHysteresis")->isReadOnly());
    }

    void showingThePageTakesTheFocus()
    {
        QWidget window;
        auto* other = new QLabel(&window);
        other->setFocusPolicy(Qt::StrongFocus);
        auto* page = new Page(&window);
        page->hide();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        other->setFocus();
        page->show();
        QTRY_VERIFY(page->hasFocus());
    }
};

QTEST_MAIN(TstVtl15CwvStandardEvents)
#include "tst_vtl15cwvstandardevents.moc"
