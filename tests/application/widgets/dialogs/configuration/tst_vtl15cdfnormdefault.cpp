// ctest-labels: gui
// The default-norm option page over the norm tracker's table of built-in norms: one switch per
// row, exactly one on after a user action with row 0 as the fallback, the chosen file name in the
// working configuration, and the "RESTORE" cell that gives a modified norm its built-in values.
#include "EditedConfigurationSource.h"
#include "NormTracker.h"
#include "Vtl15CdfNormDefault.h"
#include "Vtl15CmxnDefaultModel.h"
#include "Vtl15Cpc.h"
#include "Vtl15Cpc50160DefaultNorm.h"
#include "Vtl15CwgBoolean.h"
#include "VtlTest.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableView>

#include <memory>

using namespace Vtl15;

namespace {

// Gives the page a working configuration (or none), as the open configuration window does.
class ConfigurationSource : public EditedConfigurationSource
{
public:
    Vtl15Cpc* editedConfiguration() override { return configuration; }
    Vtl15CpaConfiguration* editedPresentationConfiguration() override { return nullptr; }

    Vtl15Cpc* configuration = nullptr;
};

} // namespace

class TstVtl15CdfNormDefault : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    ConfigurationSource m_source;
    std::unique_ptr<Vtl15Cpc> m_configuration;
    std::unique_ptr<Vtl15CdfNormDefault> m_page;

    QList<int> markedRows() const
    {
        QList<int> rows;
        for (int row = 0; row < rowCount(); ++row) {
            if (m_page->rowSwitch(row)->isChecked())
                rows.append(row);
        }
        return rows;
    }
    int rowCount() const { return m_page->tableView()->model()->rowCount(); }
    QString fileOf(int row) const
    {
        return m_page->tableView()->model()->index(row, 0).data(Qt::UserRole).toString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        NormTracker::instance()->initialise(m_folder.path());
        QVERIFY(NormTracker::instance()->defaultModel()->rowCount() > 3);
    }

    void init()
    {
        m_configuration = std::make_unique<Vtl15Cpc>();
        m_source.configuration = m_configuration.get();
        EditedConfigurationSource::setInstalled(&m_source);
        m_page = std::make_unique<Vtl15CdfNormDefault>();
    }

    void cleanup()
    {
        m_page.reset();
        EditedConfigurationSource::setInstalled(nullptr);
        m_configuration.reset();
    }

    void formHasASwitchPerRow()
    {
        QCOMPARE(m_page->objectName(), QString("Vtl15CdfNormDefault"));
        QTableView* table = m_page->tableView();
        QCOMPARE(table->model(), NormTracker::instance()->defaultModel());
        QCOMPARE(table->iconSize(), QSize(60, 60));
        // The form's 47 pixels, or more where the column's title needs more.
        QVERIFY(table->columnWidth(1) >= 47);
        const QString title = table->model()->headerData(1, Qt::Horizontal).toString();
        QVERIFY(table->horizontalHeader()->fontMetrics().horizontalAdvance(title)
                < table->columnWidth(1));
        QCOMPARE(table->horizontalHeader()->sectionResizeMode(1), QHeaderView::Fixed);
        QVERIFY(table->horizontalHeader()->stretchLastSection());
        QCOMPARE(table->focusPolicy(), Qt::NoFocus);
        for (int row = 0; row < rowCount(); ++row)
            QVERIFY(m_page->rowSwitch(row));
    }

    void refreshMarksTheStoredNorm_data()
    {
        QTest::addColumn<int>("storedRow");
        QTest::newRow("first") << 0;
        QTest::newRow("third") << 2;
        QTest::newRow("a name no row has") << -1;
    }
    void refreshMarksTheStoredNorm()
    {
        QFETCH(int, storedRow);
        m_configuration->defaultNorm().setNormName(storedRow < 0 ? QString("no_such_norm.xml")
                                                                 : fileOf(storedRow));
        QSignalSpy changed(&m_configuration->defaultNorm(), SIGNAL(signalConfigChanged()));
        m_page->refresh();
        QCOMPARE(markedRows(), storedRow < 0 ? QList<int>{} : QList<int>{storedRow});
        // Setting the switches writes nothing back.
        QCOMPARE(changed.count(), 0);
    }

    // The switch clicked, starting from the default in row 1: what is marked and stored.
    void switchesAreOneChoice_data()
    {
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<int>("marked");
        QTest::newRow("another row") << QList<int>{3} << 3;
        QTest::newRow("the default off") << QList<int>{1} << 0;
        QTest::newRow("row 0 off again") << QList<int>{1, 0} << 0;
        QTest::newRow("two others") << QList<int>{2, 3} << 3;
    }
    void switchesAreOneChoice()
    {
        QFETCH(QList<int>, clicks);
        QFETCH(int, marked);
        m_configuration->defaultNorm().setNormName(fileOf(1));
        m_page->refresh();
        for (int row : clicks)
            m_page->rowSwitch(row)->click();
        QCOMPARE(markedRows(), QList<int>{marked});
        QCOMPARE(m_configuration->defaultNorm().normName(), fileOf(marked));
    }

    void withoutAWorkingCopyOnlyTheSwitchesMove()
    {
        m_configuration->defaultNorm().setNormName(fileOf(1));
        m_page->refresh();
        m_source.configuration = nullptr;
        m_page->rowSwitch(2)->click();
        QCOMPARE(markedRows(), QList<int>{2});
        m_page->refresh();
        QCOMPARE(markedRows(), QList<int>{2});
        QCOMPARE(m_configuration->defaultNorm().normName(), fileOf(1));
        Vtl15CwgBoolean stray;
        m_page->slotDefaultChanged(&stray);
        m_page->slotDefaultChanged(nullptr);
        QCOMPARE(markedRows(), QList<int>{2});
    }

    // A click on "RESTORE" gives the modified norm its built-in values; other columns do nothing.
    void restoreCellRestoresTheNorm()
    {
        NormTracker* tracker = NormTracker::instance();
        QAbstractItemModel* model = m_page->tableView()->model();
        const int row = 1;
        const QString file = fileOf(row);
        tracker->setCurrentItem(&tracker->itemDefinitionForFile(file));
        tracker->currentNormProperties().setTanPhi(0.2);
        tracker->commitEditedNorms();
        QCOMPARE(model->index(row, 2).data().toString(), QString("RESTORE"));
        m_page->slotTableClicked(model->index(row, 3));
        m_page->slotTableClicked(model->index(row, 1));
        QCOMPARE(model->index(row, 2).data().toString(), QString("RESTORE"));
        m_page->slotTableClicked(model->index(row, 2));
        QVERIFY(model->index(row, 2).data().isNull());
        QVERIFY(!tracker->isModified(file));
    }

    // Every built-in norm of the default families has its row, in the families' order, and each
    // modified one is given its built-in values back by its own row's "RESTORE" cell.
    void everyBuiltInNormCanBeRestoredFromItsRow()
    {
        NormTracker* tracker = NormTracker::instance();
        const QStringList files = NormTracker::normFiles(NormTracker::defaultNormFamilies());
        QCOMPARE(rowCount(), files.size());
        QAbstractItemModel* model = m_page->tableView()->model();
        for (int row = 0; row < rowCount(); ++row) {
            const QString file = files.at(row);
            QCOMPARE(fileOf(row), file);
            tracker->setCurrentItem(&tracker->itemDefinitionForFile(file));
            Norm& edited = tracker->currentNormProperties();
            edited.setTanPhi(qFuzzyCompare(edited.tanPhi(), 0.2) ? 0.3 : 0.2);
            tracker->commitEditedNorms();
            QVERIFY2(tracker->isModified(file), qPrintable(file));
        }
        for (int row = 0; row < rowCount(); ++row) {
            QVERIFY2(model->index(row, 2).data().toString() == QString("RESTORE"),
                     qPrintable(fileOf(row)));
            m_page->slotTableClicked(model->index(row, 2));
            QVERIFY2(model->index(row, 2).data().isNull(), qPrintable(fileOf(row)));
            QVERIFY2(tracker->normProperties(fileOf(row)) == NormTracker::builtInNorm(fileOf(row)),
                     qPrintable(fileOf(row)));
            // The rows below keep their own modification.
            if (row + 1 < rowCount())
                QVERIFY(tracker->isModified(fileOf(row + 1)));
        }
    }
};

QTEST_MAIN(TstVtl15CdfNormDefault)
#include "tst_vtl15cdfnormdefault.moc"
