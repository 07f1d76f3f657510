// ctest-labels: gui integration journey slow
// ctest-links: vtl_testjourney vtl_simulator vtl_testcuttexts
// What the user reads on the analysis pages of a recording read from the registered simulated
// OQT-R69P: the measurements page's quantity tree names every group it offers by its averaging
// period, and the configuration page shows the recording's settings whole at the main window's
// first size.
#include "AnalysisJourney.h"
#include "CutTexts.h"
#include "GettextSetup.h"
#include "MeasureTree.h"
#include "ScriptedRunWidgets.h"
#include "SimThread.h"
#include "UserJourney.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwvMeasurementsPreview.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QScopeGuard>
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTreeWidget>

#include <memory>

using namespace Vtl15;
using namespace Vtl15::SemiFunctionalTestingSpace;

namespace {

// Reading the simulator's day of recording and importing it.
constexpr int kJobTimeoutMs = 120000;

} // namespace

class TstUserJobAnalysisPages : public QObject
{
    Q_OBJECT

public:
    explicit TstUserJobAnalysisPages(VtlTest::JourneyProgram& program)
        : m_program(program)
    {
    }

private:
    VtlTest::JourneyProgram& m_program;
    std::unique_ptr<Vtl::SimThread> m_simulator;
    // The report texts' gettext catalogues of the build were found (they stand beside the
    // program, not beside the tests).
    bool m_catalogues = false;

private slots:
    void initTestCase()
    {
        const QString catalogues =
            QCoreApplication::applicationDirPath() + QStringLiteral("/../sources/vantrel/tr");
        if (QDir(catalogues).exists()) {
            Vtl15::setTranslationsPath(QFile::encodeName(catalogues));
            Vtl15::setGettextLanguage(1);
            m_catalogues = true;
        }
        VtlTest::RunCommandStart start;
        start.overrides = QStringList{QStringLiteral("--recording-days"), QStringLiteral("1")};
        m_simulator = VtlTest::startRunCommandSimulator(m_program, start);
        QVERIFY(m_simulator);
        QVERIFY(VtlTest::connectToRunCommandAnalyzer());
        QVERIFY(VtlTest::readPointIntoAnalysis(m_program.home() + QStringLiteral("/day.oqtR35"),
                                               kJobTimeoutMs));
    }

    void cleanupTestCase()
    {
        if (Vtl15CagUnitsTransfer::instance()->presentUnit().isValid())
            QVERIFY(VtlTest::disconnectFromMainWindow());
        m_simulator.reset();
    }

    // Every group of the quantity tree (one per averaging of the recording) has its name.
    void quantityTreeNamesItsGroups()
    {
        QAbstractButton* measurements =
            ScriptedRunWidgets::selectorButton(QStringLiteral("toolButton_Measurements"));
        QVERIFY(measurements);
        QTest::mouseClick(measurements, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(ScriptedRunWidgets::measurementsPreview(),
                                 VtlTest::kWaitTimeoutMs);
        Vtl15CwvMeasurementsPreview* preview = ScriptedRunWidgets::measurementsPreview();
        QTRY_VERIFY_WITH_TIMEOUT(
            preview->activeTree() && preview->activeTree()->treeWidget()->topLevelItemCount() > 0,
            VtlTest::kWaitTimeoutMs);
        QTreeWidget* tree = preview->activeTree()->treeWidget();
        QStringList names;
        for (int group = 0; group < tree->topLevelItemCount(); ++group) {
            const QString name = tree->topLevelItem(group)->text(0);
            QVERIFY2(!name.trimmed().isEmpty(), qPrintable(QString::number(group)));
            // With the catalogues the period reads in words, never as a key.
            if (m_catalogues)
                QVERIFY2(!name.contains(QRegularExpression(QStringLiteral("[a-z]+_[a-z]+"))),
                         qPrintable(name));
            names << name;
        }
        VtlTest::screenshot(QStringLiteral("analysis-quantity-tree"));
        qInfo().noquote() << "groups:" << names.join(QStringLiteral(", "));
    }

    // The recording's settings on the configuration page keep the room their texts and fields
    // need, however narrow the analysis window is: what does not fit is scrolled to, not squeezed.
    void configurationPageShowsItsSettingsWhole()
    {
        QAbstractButton* settings =
            ScriptedRunWidgets::selectorButton(QStringLiteral("toolButton_Settings"));
        QVERIFY(settings);
        QTest::mouseClick(settings, Qt::LeftButton);
        QWidget* top = Vtl15CagUserInterface::instance()->mainWindow();
        QWidget* preview = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (preview = top->findChild<QWidget*>(QStringLiteral("m_pSettingsPreview")))
                && preview->isVisible(),
            VtlTest::kWaitTimeoutMs);
        QVERIFY(VtlTest::settle(preview, top));
        VtlTest::screenshot(QStringLiteral("analysis-configuration"));
        QVERIFY(VtlTest::noneCut(VtlTest::cutTexts(preview, top)));
    }

    // A page of the recording's settings opens at its left edge and its top: scrolled on one
    // page, the user opening another from the settings menu sees its beginning, not the place the
    // previous page was scrolled to.
    void configurationPagesOpenAtTheirBeginning()
    {
        QAbstractButton* settings =
            ScriptedRunWidgets::selectorButton(QStringLiteral("toolButton_Settings"));
        QVERIFY(settings);
        QTest::mouseClick(settings, Qt::LeftButton);
        QWidget* top = Vtl15CagUserInterface::instance()->mainWindow();
        QTreeWidget* menu = nullptr;
        for (auto* tree : top->findChildren<QTreeWidget*>(QStringLiteral("treeWidget"))) {
            if (tree->parentWidget()
                && tree->parentWidget()->objectName() == QStringLiteral("settingsMenu"))
                menu = tree;
        }
        auto* area = top->findChild<QScrollArea*>(QStringLiteral("settingsArea"));
        QVERIFY(menu && area);
        QTRY_VERIFY_WITH_TIMEOUT(menu->isVisible() && area->isVisible(), VtlTest::kWaitTimeoutMs);
        menu->expandAll();
        // An entry clicked as the user clicks it, once it is in view.
        const auto open = [menu](QTreeWidgetItem* entry) {
            menu->scrollToItem(entry);
            if (!QTest::qWaitFor(
                    [&] {
                        return menu->viewport()->rect().contains(
                            menu->visualItemRect(entry).center());
                    },
                    VtlTest::kWaitTimeoutMs))
                return false;
            QTest::mouseClick(menu->viewport(), Qt::LeftButton, {},
                              menu->visualItemRect(entry).center());
            return true;
        };
        // The window narrowed and lowered until the pages scroll both ways.
        const QSize size = top->size();
        const auto restore = qScopeGuard([top, size] { top->resize(size); });
        top->resize(size.width() / 2, size.height() / 2);
        QTreeWidgetItem* configuration = menu->topLevelItem(1);
        QVERIFY(configuration && configuration->childCount() > 2);
        QVERIFY(open(configuration->child(1)));
        QScrollBar* across = area->horizontalScrollBar();
        QScrollBar* down = area->verticalScrollBar();
        QTRY_VERIFY_WITH_TIMEOUT(across->maximum() > 0 && down->maximum() > 0,
                                 VtlTest::kWaitTimeoutMs);
        across->setValue(across->maximum());
        down->setValue(down->maximum());
        QVERIFY(across->value() > 0 && down->value() > 0);
        for (QTreeWidgetItem* next : {configuration->child(2), menu->topLevelItem(0)}) {
            QVERIFY(open(next));
            QVERIFY(VtlTest::settle(area, top));
            QCOMPARE(across->value(), 0);
            QCOMPARE(down->value(), 0);
            across->setValue(across->maximum());
            down->setValue(down->maximum());
        }
    }
};

VTL_JOURNEY_MAIN(TstUserJobAnalysisPages)
#include "tst_userjobanalysispages.moc"
