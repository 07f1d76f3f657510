// ctest-labels: gui integration journey slow
// ctest-links: vtl_testjourney
// The voltage-tolerance curves as the user edits them in the program options: on the data
// analysis page's CBEMA and ANSI pages a point is picked with the mouse and given a new voltage
// in the bar; Save keeps both curves in the program configuration and the reopened options show
// them; "Reset plot" on the ANSI page brings back its default points, and after Save the
// program has the default ANSI curves and still the edited CBEMA curve.
#include "UserJourney.h"
#include "Vtl15CagCurvesTracker.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CdfCurveANSI.h"
#include "Vtl15CdfCurveCBEMA.h"
#include "Vtl15CdfImport.h"
#include "Vtl15CmgrDoubleRange.h"
#include "Vtl15Cpc.h"
#include "Vtl15CpcCurves.h"
#include "Vtl15CwgCurveEditorBar.h"
#include "Vtl15CwgCurveEditorView.h"
#include "Vtl15CwiConfiguration.h"
#include "Vtl15CwsConfig.h"
#include "Vtl15CwsMain.h"
#include "VtlTest.h"

#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>

using namespace Vtl15;

namespace {

constexpr int kCbemaRow = 1;
constexpr int kAnsiRow = 2;
// The middle point of the CBEMA upper curve (50 % of 300 %) and the third point of the ANSI
// upper curve (about 140 % of 200 %), each moved within its neighbours.
constexpr int kCbemaPoint = 1;
constexpr double kCbemaVoltage = 160;
constexpr int kAnsiPoint = 2;
constexpr double kAnsiVoltage = 130;
// A typed voltage lands on a whole pixel of the plot.
constexpr double kVoltageTolerance = 1.5;

Vtl15CagUserInterface* ui()
{
    return Vtl15CagUserInterface::instance();
}

const Vtl15CmgrCurveLimits& programCurves()
{
    return Vtl15CagPresenterConfiguration::instance()->configuration()->curves().curveLimits();
}

// The voltage in % that a curve fraction stands for on the page's axis.
double voltageOf(const Vtl15CwgCurveEditor* page, float y)
{
    const Vtl15CmgrDoubleRange& range = page->view()->verticalRange();
    return range.from() + double(y) * (range.to() - range.from());
}

// Clicks the point in the page's view, as the user picks it.
void clickPoint(Vtl15CwgCurveEditor* page, const Vtl15CmgrCurvePoint& point)
{
    Vtl15CwgCurveEditorView* view = page->view();
    const QMargins& margins = view->margins();
    const QPoint position(qRound(margins.left() + double(point.x()) * view->plotWidth()),
                          qRound(margins.top() + (1.0 - double(point.y())) * view->plotHeight()));
    QTest::mouseClick(view, Qt::LeftButton, {}, position);
}

void typeVoltage(Vtl15CwgCurveEditor* page, double voltage)
{
    QDoubleSpinBox* box = page->bar()->voltageSpinBox();
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QString::number(voltage));
    QTest::keyClick(box, Qt::Key_Return);
}

} // namespace

class TstUserJobToleranceCurves : public QObject
{
    Q_OBJECT

public:
    explicit TstUserJobToleranceCurves(VtlTest::JourneyProgram& program)
        : m_program(program)
    {
    }

private:
    VtlTest::JourneyProgram& m_program;

    Vtl15CwsMain* window() { return ui()->mainWindow(); }

    // The program options from the main window on their data analysis page; null when they did
    // not open.
    Vtl15CdfImport* openDataAnalysisOptions()
    {
        window()->action(QStringLiteral("actionConfiguration"))->trigger();
        Vtl15CwsConfig* screen = nullptr;
        if (!QTest::qWaitFor(
                [&screen] {
                    screen = qobject_cast<Vtl15CwsConfig*>(ui()->existingScreen(ScreenType_Config));
                    return screen && screen->isVisible();
                },
                VtlTest::kWaitTimeoutMs))
            return nullptr;
        screen->configuration()->findChild<QAction*>(QStringLiteral("actionTB5"))->trigger();
        Vtl15CdfImport* page = screen->configuration()->importPage();
        return QTest::qWaitFor([page] { return page->hasChildObjects() && page->isVisible(); },
                               VtlTest::kWaitTimeoutMs)
            ? page
            : nullptr;
    }

    // Clicks the tree's entry of a curve page; true when the page is shown and laid out.
    static bool showCurvePage(Vtl15CdfImport* options, int row, Vtl15CwgCurveEditor* page)
    {
        auto* tree = options->findChild<QTreeWidget*>(QStringLiteral("treeWidget"));
        QTreeWidgetItem* item = tree->topLevelItem(row);
        tree->scrollToItem(item);
        // Laid out: the entry lies inside the tree's viewport.
        if (!QTest::qWaitFor(
                [tree, item] {
                    const QRect rect = tree->visualItemRect(item);
                    return rect.isValid() && tree->viewport()->rect().contains(rect.center());
                },
                VtlTest::kWaitTimeoutMs))
            return false;
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          tree->visualItemRect(item).center());
        const bool shown = QTest::qWaitFor(
            [options, row, page] {
                return options->currentStackPage() == row && page->isVisible()
                    && page->view()->plotHeight() > 0;
            },
            VtlTest::kWaitTimeoutMs);
        if (!shown)
            qWarning() << "curve page not shown" << options->currentStackPage() << page->isVisible()
                       << page->view()->plotHeight();
        return shown;
    }

    static QToolButton* saveButton()
    {
        return ui()->configScreen()->configuration()->findChild<QToolButton*>(
            QStringLiteral("toolButton_save"));
    }

    static bool save()
    {
        saveButton()->click();
        return QTest::qWaitFor([] { return !ui()->isScreenOpen(ScreenType_Config); },
                               VtlTest::kWaitTimeoutMs);
    }

private slots:
    void editSaveReopenAndReset()
    {
        Vtl15CdfImport* options = openDataAnalysisOptions();
        QVERIFY(options);
        Vtl15CmgrCurveLimits* edited = &options->editedCurves().curveLimits();
        const Vtl15CagCurvesTracker* defaults = Vtl15CagCurvesTracker::instance();

        // CBEMA: the middle point of the upper curve to 160 %.
        Vtl15CdfCurveCBEMA* cbema = options->cbemaPage();
        QVERIFY(showCurvePage(options, kCbemaRow, cbema));
        QCOMPARE(cbema->curveLimits(), edited);
        clickPoint(cbema, edited->cbema().upperCurve().pointAt(kCbemaPoint));
        QCOMPARE(edited->cbema().selectedCurve(), &edited->cbema().upperCurve());
        QCOMPARE(edited->cbema().selectedIndex(), kCbemaPoint);
        typeVoltage(cbema, kCbemaVoltage);
        QVERIFY(qAbs(voltageOf(cbema, edited->cbema().upperCurve().pointAt(kCbemaPoint).y())
                     - kCbemaVoltage)
                < kVoltageTolerance);
        VtlTest::screenshot(QStringLiteral("tolerance-curves-cbema"));

        // ANSI: the third point of the upper curve to 130 %.
        Vtl15CdfCurveANSI* ansi = options->ansiPage();
        QVERIFY(showCurvePage(options, kAnsiRow, ansi));
        QCOMPARE(ansi->curveLimits(), edited);
        clickPoint(ansi, edited->ansi().upperCurve().pointAt(kAnsiPoint));
        QCOMPARE(edited->ansi().selectedCurve(), &edited->ansi().upperCurve());
        typeVoltage(ansi, kAnsiVoltage);
        QVERIFY(qAbs(voltageOf(ansi, edited->ansi().upperCurve().pointAt(kAnsiPoint).y())
                     - kAnsiVoltage)
                < kVoltageTolerance);
        const Vtl15CmgrCurvePoint ansiEdited = edited->ansi().upperCurve().pointAt(kAnsiPoint);
        const Vtl15CmgrCurvePoint cbemaEdited = edited->cbema().upperCurve().pointAt(kCbemaPoint);
        VtlTest::screenshot(QStringLiteral("tolerance-curves-ansi"));

        // Before Save the program's curves are untouched; after it they hold both edits.
        QVERIFY(programCurves().ansi().upperCurve().pointAt(kAnsiPoint) != ansiEdited);
        QVERIFY(save());
        QCOMPARE(programCurves().ansi().upperCurve().pointAt(kAnsiPoint), ansiEdited);
        QCOMPARE(programCurves().cbema().upperCurve().pointAt(kCbemaPoint), cbemaEdited);

        // Reopened, the pages show the saved points in the bar.
        options = openDataAnalysisOptions();
        QVERIFY(options);
        edited = &options->editedCurves().curveLimits();
        cbema = options->cbemaPage();
        QVERIFY(showCurvePage(options, kCbemaRow, cbema));
        clickPoint(cbema, edited->cbema().upperCurve().pointAt(kCbemaPoint));
        QVERIFY(qAbs(cbema->bar()->voltageSpinBox()->value() - kCbemaVoltage) < kVoltageTolerance);
        ansi = options->ansiPage();
        QVERIFY(showCurvePage(options, kAnsiRow, ansi));
        QCOMPARE(edited->ansi().upperCurve().pointAt(kAnsiPoint), ansiEdited);
        clickPoint(ansi, edited->ansi().upperCurve().pointAt(kAnsiPoint));
        QVERIFY(qAbs(ansi->bar()->voltageSpinBox()->value() - kAnsiVoltage) < kVoltageTolerance);

        // "Reset plot" on the ANSI page: its default points are back, the CBEMA edit stays.
        ansi->bar()->resetButton()->click();
        QCOMPARE(edited->ansi().upperCurve().pointAt(kAnsiPoint),
                 defaults->ansiCurves().upperCurve().pointAt(kAnsiPoint));
        VtlTest::screenshot(QStringLiteral("tolerance-curves-ansi-reset"));
        QVERIFY(save());
        for (int i = 0; i < defaults->ansiCurves().upperCurve().pointCount(); ++i)
            QCOMPARE(programCurves().ansi().upperCurve().pointAt(i),
                     defaults->ansiCurves().upperCurve().pointAt(i));
        QCOMPARE(programCurves().ansi().lowerCurve().pointCount(),
                 defaults->ansiCurves().lowerCurve().pointCount());
        QCOMPARE(programCurves().cbema().upperCurve().pointAt(kCbemaPoint), cbemaEdited);
    }
};

VTL_JOURNEY_MAIN(TstUserJobToleranceCurves)
#include "tst_userjobtolerancecurves.moc"
