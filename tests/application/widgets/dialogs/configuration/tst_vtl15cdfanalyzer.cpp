// ctest-labels: gui
// ctest-links: vtl_models_catalogue
// The default analyzer type page: the listed models in the module factory's order, the working
// copy's type selected when shown, a choice written into the working copy at once, and nothing
// written without a working copy.
#include "EditedConfigurationSource.h"
#include "ModelModules.h"
#include "ModuleNames.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CdfAnalyzer.h"
#include "Vtl15Cpc.h"
#include "Vtl15CpcAnalyzer.h"
#include "Vtl15CwgComboBox.h"
#include "VtlTest.h"

#include <QtTest/QtTest>
#include <QtWidgets/QLabel>

#include <memory>

using namespace Vtl15;

namespace {

// The tests drive one analyzer page per case against a single working copy, which the page reaches
// through the installed source and not through its constructor. This source hands out whatever the
// configuration pointer holds. One source and one configuration serve the whole run: initTestCase
// connects and installs them, and cleanupTestCase uninstalls the source. A type written by one
// test is therefore still there for the next, so the tests that depend on the type set it first.
class ConfigurationSource : public EditedConfigurationSource
{
public:
    Vtl15Cpc* editedConfiguration() override { return configuration; }
    Vtl15CpaConfiguration* editedPresentationConfiguration() override { return nullptr; }

    Vtl15Cpc* configuration = nullptr;
};

// Keeps the factory's order, so comparing it with the combo box checks order as well as content.
QStringList listedNames()
{
    QStringList names;
    for (const Vtl15IcgMainModule* module : Vtl15CagModuleFactory::instance()->listedModules())
        names << moduleIdOf(module);
    return names;
}

QStringList entries(const Vtl15CdfAnalyzer& page)
{
    QStringList texts;
    for (int i = 0; i < page.comboBox()->count(); ++i)
        texts << page.comboBox()->itemText(i);
    return texts;
}

} // namespace

class TstVtl15CdfAnalyzer : public QObject
{
    Q_OBJECT

    ConfigurationSource m_source;
    Vtl15Cpc m_configuration;

private slots:
    void initTestCase()
    {
        // Goes first because the factory's list, which both the page and listedNames depend on,
        // needs the models installed.
        QVERIFY(installProgramModels(false));
        m_source.configuration = &m_configuration;
        EditedConfigurationSource::setInstalled(&m_source);
    }
    void cleanupTestCase() { EditedConfigurationSource::setInstalled(nullptr); }

    void offersTheListedModels()
    {
        Vtl15CdfAnalyzer page;
        // These two checks pin the expected list itself; without them, two equally empty lists
        // would pass the comparison below.
        QVERIFY(listedNames().contains(QStringLiteral("OQT-R35")));
        QVERIFY(!listedNames().contains(QStringLiteral("OQT-R57")));
        QCOMPARE(entries(page), listedNames());
        const QLabel* picture = page.findChild<QLabel*>(QStringLiteral("label_25"));
        QVERIFY(!picture->pixmap(Qt::ReturnByValue).isNull());
    }

    // The configured type when the page is shown, and the entry then selected; the type itself
    // is left as it was.
    void showingSelectsTheConfiguredType_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("selected");
        QTest::newRow("listed model") << QStringLiteral("OQT-R35") << QStringLiteral("OQT-R35");
        QTest::newRow("another listed model")
            << QStringLiteral("OQT-R64") << QStringLiteral("OQT-R64");
        // Neither names an entry: the entry current before stays.
        QTest::newRow("hidden variant") << QStringLiteral("OQT-R57") << QStringLiteral("OQT-R43");
        QTest::newRow("unknown") << QStringLiteral("XYZ") << QStringLiteral("OQT-R43");
    }
    void showingSelectsTheConfiguredType()
    {
        QFETCH(QString, type);
        QFETCH(QString, selected);
        Vtl15CdfAnalyzer page;
        // The start entry is chosen before the type is set, because choosing an entry writes its
        // type to the working copy at once. In the other order, "XYZ" would be overwritten with
        // "OQT-R43" before the page is shown.
        page.comboBox()->setCurrentIndex(page.comboBox()->findText(QStringLiteral("OQT-R43")));
        m_configuration.analyzer().setType(type);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QCOMPARE(page.comboBox()->currentText(), selected);
        QCOMPARE(m_configuration.analyzer().type(), type);
    }

    void choosingWritesTheTypeAtOnce()
    {
        Vtl15CdfAnalyzer page;
        m_configuration.analyzer().setType(QStringLiteral("OQT-R35"));
        // Puts the combo box on OQT-R35 first, so that the next selection is a real change of
        // index.
        page.refresh();
        page.comboBox()->setCurrentIndex(page.comboBox()->findText(QStringLiteral("OQT-R64")));
        QCOMPARE(m_configuration.analyzer().type(), QStringLiteral("OQT-R64"));
    }

    void withoutWorkingCopyNothingIsWritten()
    {
        Vtl15CdfAnalyzer page;
        m_configuration.analyzer().setType(QStringLiteral("OQT-R35"));
        EditedConfigurationSource::setInstalled(nullptr);
        page.refresh();
        page.comboBox()->setCurrentIndex(page.comboBox()->findText(QStringLiteral("OQT-R64")));
        // Installed again before the comparisons, since a failing QCOMPARE returns at once and
        // would leave later tests without a source.
        EditedConfigurationSource::setInstalled(&m_source);
        QCOMPARE(m_configuration.analyzer().type(), QStringLiteral("OQT-R35"));
        // The combo box still follows the choice; just the write is dropped.
        QCOMPARE(page.comboBox()->currentText(), QStringLiteral("OQT-R64"));
    }
};

VTL_TEST_MAIN(TstVtl15CdfAnalyzer)
#include "tst_vtl15cdfanalyzer.moc"
