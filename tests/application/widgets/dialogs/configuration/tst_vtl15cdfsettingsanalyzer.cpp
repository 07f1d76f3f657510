// ctest-labels: gui
// ctest-links: vtl_models_catalogue
// The default recording settings files page: one row per installed model, each row bound to the
// entry of its own model name in the working configuration (whatever the table's sorting or the
// entries' order), and the file dialog only for the models that take a settings file.
#include "EditedConfigurationSource.h"
#include "ModelModules.h"
#include "OptionFileChoice.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CdfSettingsAnalyzer.h"
#include "Vtl15Cpc.h"
#include "Vtl15CpcSettingsDefault.h"
#include "Vtl15CwgBoolean.h"
#include "VtlTest.h"

#include <QtTest/QtTest>
#include <QtWidgets/QTableWidget>

#include <memory>

using namespace Vtl15;

namespace {

// Hands the page whatever the public pointer holds, so a test can take the working copy away in
// the middle of a run by setting it to null. It does not own the configuration.
class ConfigurationSource : public EditedConfigurationSource
{
public:
    Vtl15Cpc* editedConfiguration() override { return configuration; }
    Vtl15CpaConfiguration* editedPresentationConfiguration() override { return nullptr; }

    Vtl15Cpc* configuration = nullptr;
};

// The file dialog: counts the questions and gives a fixed answer.
class FileChoice : public OptionFileChoice
{
public:
    // Records the type before answering, so an empty list proves that no file was asked for. An
    // empty answer plays the cancelled dialog.
    QString chooseFile(int type) override
    {
        types.append(type);
        return answer;
    }

    QList<int> types;
    QString answer;
};

} // namespace

// Each test gets a new configuration and a new page, while the two fakes are members that are
// reset and installed again in init(). The page is never given the fakes directly; it meets them
// through the static setInstalled() calls.
class TstVtl15CdfSettingsAnalyzer : public QObject
{
    Q_OBJECT

    ConfigurationSource m_source;
    FileChoice m_choice;
    std::unique_ptr<Vtl15Cpc> m_configuration;
    std::unique_ptr<Vtl15CdfSettingsAnalyzer> m_page;

    // Reads the fixture's own configuration and not m_source, so it still works while a test has
    // set the source's pointer to null. Valid only between init() and cleanup().
    Vtl15CpcSettingsDefault& group() { return m_configuration->settingsDefault(); }
    // Returns a copy, so it has to be called again after a click to see the changed entry.
    Vtl15CpcSettingsPathItem entryOf(const QString& model)
    {
        return group().pathItem(group().indexOfType(model));
    }
    // Sorting moves the rows, so a row number is good only until the next sort. Gives -1 for a
    // model without a row, and relies on every row having an item in column 0.
    int rowOf(const QString& model) const
    {
        QTableWidget* table = m_page->table();
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->item(row, 0)->text() == model)
                return row;
        }
        return -1;
    }
    // Null when the cell holds no widget or one of another type, so a check of the pointer also
    // checks the type.
    Vtl15CwgBoolean* fromFile(int row) const
    {
        return qobject_cast<Vtl15CwgBoolean*>(m_page->table()->cellWidget(row, 1));
    }

private slots:
    // The table rows come from the installed models, so this must run before any page is built. If
    // it fails, QtTest runs none of the tests.
    void initTestCase() { QVERIFY(installProgramModels(false)); }

    void init()
    {
        m_configuration = std::make_unique<Vtl15Cpc>();
        // Starting from no entries makes the later counts exact: whatever is found was added by
        // the page or by the test itself.
        group().clearPathItems();
        m_source.configuration = m_configuration.get();
        EditedConfigurationSource::setInstalled(&m_source);
        m_choice.types.clear();
        m_choice.answer.clear();
        OptionFileChoice::setInstalled(&m_choice);
        // Built last, so that both fakes are already in place for anything the constructor or a
        // later refresh asks for.
        m_page = std::make_unique<Vtl15CdfSettingsAnalyzer>();
    }

    void cleanup()
    {
        // The page goes first, while the fakes and the configuration it may use are still there.
        // The static pointers are then cleared before the configuration is destroyed.
        m_page.reset();
        OptionFileChoice::setInstalled(nullptr);
        EditedConfigurationSource::setInstalled(nullptr);
        m_configuration.reset();
    }

    void aRowPerModelAndAFreshEntryEach()
    {
        QTableWidget* table = m_page->table();
        const int models = Vtl15CagModuleFactory::instance()->modules().size();
        QCOMPARE(table->rowCount(), models);
        QCOMPARE(table->columnCount(), 3);
        QCOMPARE(table->horizontalHeaderItem(2)->text(), QString("File path"));
        QVERIFY(table->isSortingEnabled());
        QCOMPARE(table->columnWidth(0), 200);
        // The rows exist before any refresh. It is refresh() that fills the emptied group, from no
        // entries to one per model.
        m_page->refresh();
        QCOMPARE(group().pathItemCount(), models);
        for (int row = 0; row < models; ++row) {
            const Vtl15CpcSettingsPathItem entry = entryOf(table->item(row, 0)->text());
            QVERIFY(entry.path().isEmpty());
            QVERIFY(!entry.usePath());
            QVERIFY(fromFile(row));
        }
        // A second refresh adds nothing.
        m_page->refresh();
        QCOMPARE(group().pathItemCount(), models);
    }

    // Entries stored in another order than the rows, and rows re-sorted: each model keeps its
    // own path and flag.
    void rowsAndEntriesMeetByModelName()
    {
        // R69 is stored before R35, with a different path and the opposite flag, so pairing by
        // position instead of by name would show up in both columns.
        group().appendPathItem(Vtl15CpcSettingsPathItem("OQT-R69", "/b.settings", true));
        group().appendPathItem(Vtl15CpcSettingsPathItem("OQT-R35", "/a.settings", false));
        m_page->refresh();
        m_page->table()->sortItems(0, Qt::DescendingOrder);
        // After the descending sort R69 stands above R35. This second refresh must fill the moved
        // rows by name, and for the same reason the row numbers are looked up only afterwards.
        m_page->refresh();
        const int r69 = rowOf("OQT-R69");
        const int r35 = rowOf("OQT-R35");
        QVERIFY(r69 >= 0 && r35 >= 0);
        QCOMPARE(m_page->table()->item(r69, 2)->text(), QString("/b.settings"));
        QVERIFY(fromFile(r69)->isChecked());
        QCOMPARE(m_page->table()->item(r35, 2)->text(), QString("/a.settings"));
        QVERIFY(!fromFile(r35)->isChecked());
        // One click turns R35 on and the other turns R69 off. After each click the other model's
        // flag is checked too, so a write to the wrong entry fails.
        fromFile(r35)->click();
        QVERIFY(entryOf("OQT-R35").usePath());
        QCOMPARE(entryOf("OQT-R35").path(), QString("/a.settings"));
        QVERIFY(entryOf("OQT-R69").usePath());
        fromFile(r69)->click();
        QVERIFY(!entryOf("OQT-R69").usePath());
        QVERIFY(entryOf("OQT-R35").usePath());
    }

    void doubleClickChoosesAFile_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("answer");
        // Kept apart from the stored path because a cancelled dialog is asked for and yet stores
        // nothing, while the wrong column or a meter without a settings file must not ask at all.
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("stored");
        QTest::newRow("chosen") << "OQT-R35" << 2 << "/x.settings" << true << "/x.settings";
        QTest::newRow("cancelled") << "OQT-R35" << 2 << "" << true << "";
        QTest::newRow("model column") << "OQT-R35" << 0 << "/x.settings" << false << "";
        QTest::newRow("switch column") << "OQT-R35" << 1 << "/x.settings" << false << "";
        QTest::newRow("R91 meter") << "DVX-R91" << 2 << "/x.settings" << false << "";
        QTest::newRow("R57 meter") << "OQT-R57" << 2 << "/x.settings" << false << "";
    }
    void doubleClickChoosesAFile()
    {
        QFETCH(QString, model);
        QFETCH(int, column);
        QFETCH(QString, answer);
        QFETCH(bool, asked);
        QFETCH(QString, stored);
        // Creates the entries, so that the checks below read a stored entry of this model.
        m_page->refresh();
        m_choice.answer = answer;
        const int row = rowOf(model);
        QVERIFY(row >= 0);
        // Emitting the signal directly runs the page's handler without a shown window or a mouse
        // position inside the cell.
        emit m_page->table()->cellDoubleClicked(row, column);
        // Comparing the whole list checks the kind of dialog and also that it was opened no more
        // than once.
        QCOMPARE(m_choice.types,
                 asked ? QList<int>{OptionFileChoice::kOpenSettingsFile} : QList<int>{});
        QCOMPARE(entryOf(model).path(), stored);
        QCOMPARE(m_page->table()->item(row, 2)->text(), stored);
        // The flag is left as it was.
        QVERIFY(!entryOf(model).usePath());
    }

    void withoutAWorkingCopyNothingIsStored()
    {
        m_source.configuration = nullptr;
        m_page->refresh();
        // With no working copy the switch and the double click must both be harmless. The
        // configuration itself is still alive, so the count of 0 at the end shows that neither
        // they nor the refresh reached it.
        fromFile(0)->click();
        m_choice.answer = "/y.settings";
        emit m_page->table()->cellDoubleClicked(rowOf("OQT-R35"), 2);
        m_source.configuration = m_configuration.get();
        QCOMPARE(group().pathItemCount(), 0);
    }
};

QTEST_MAIN(TstVtl15CdfSettingsAnalyzer)
#include "tst_vtl15cdfsettingsanalyzer.moc"
