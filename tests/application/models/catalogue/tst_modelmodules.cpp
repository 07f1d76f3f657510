// The installed models through the program's own module factory: installation order, the
// description table, card layouts and the parts every module hands out.

#include "VtlTest.h"

#include "ModelModules.h"
#include "Vtl15CmgModelDescription.h"

#include "FileSystemHQZR57Provider.h"
#include "FileSystemJmvR91Provider.h"
#include "FileSystemR18Provider.h"
#include "FileSystemR26Provider.h"
#include "FileSystemR57Provider.h"
#include "FileSystemR91Provider.h"
#include "FileSystemR91psProvider.h"
#include "LinuxMeterFileLayoutSDCard.h"
#include "OQTR57MeterFileLayoutSDCard.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CmgR82ModuleDescription.h"
#include "Vtl15IaaSettings.h"
#include "Vtl15IcgAnalyzerValidator.h"
#include "Vtl15IcgCommunicator.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15ImgAnalyzerFeatures.h"
#include "Vtl15ImgDirTreeLayout.h"

using namespace Vtl15;

namespace {

// Lists are compared element by element, so position matters here as much as presence. It holds 18
// ids, and OQT-R82 sits between DVX-R91-PS and HQZ-R57 rather than at the end. A newly installed
// model needs its id inserted at the exact place where the installer adds it.
const QStringList kOrder = {"OQT-R18", "OQT-R18P", "OQT-R26",  "OQT-R26K", "OQT-R26Kx",
                            "OQT-R35", "OQT-R35B", "OQT-R35M", "OQT-R43",  "OQT-R57",
                            "OQT-R64", "OQT-R69",  "OQT-R69P", "DVX-R91",  "DVX-R91-PS",
                            "OQT-R82", "HQZ-R57",  "JMV-R91"};

// Looks the name up in the shared factory, so it gives a useful answer only after initTestCase()
// has filled that factory. An unknown name yields nullptr. The table-driven tests that use the
// result directly therefore need rows that name an installed module; OQT-R82, for example, would
// not do.
const Vtl15ImgModuleDescription* descriptionOf(const QString& name)
{
    const Vtl15IcgMainModule* module = Vtl15CagModuleFactory::instance()->moduleByName(name);
    return module ? module->moduleDescription() : nullptr;
}

// Takes the factory as a parameter so that the shared instance and a locally built one can be
// checked by the same code. The ids come out in the order of modules(), unsorted, which is what
// lets the result be compared with kOrder.
QStringList namesOf(const Vtl15CagModuleFactory& factory)
{
    QStringList names;
    for (const Vtl15IcgMainModule* module : factory.modules())
        names << module->moduleDescription()->moduleId();
    return names;
}

} // namespace

// Qt Test runs initTestCase() before the other slots, and they rely on the shared factory it
// fills. A slot ending in _data builds the table for the slot of the same name, which then runs
// once per row; the names given to QFETCH must match the column names. Because the shared factory
// stays filled for the whole run, a test that needs a different set of modules has to build its
// own factory, as installationOrder() does.
class TstModelModules : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void installationOrder();
    void descriptions_data();
    void descriptions();
    void r82Description();
    void mainsPictures_data();
    void mainsPictures();
    void layouts_data();
    void layouts();
    void partsOfEveryModule();
    void providersNameInstalledModels();
    void analyzersFindTheirModules_data();
    void analyzersFindTheirModules();
};

void TstModelModules::initTestCase()
{
    QVERIFY(installProgramModels(false));
    // A second installation has to be refused, even though it asks for a different set.
    // installationOrder() relies on this: it expects the shared factory still to lack OQT-R82, so
    // the refused call must leave nothing behind.
    QVERIFY(!installProgramModels(true));
}

void TstModelModules::installationOrder()
{
    // The expected list is derived from kOrder instead of being written out again, so the two
    // cannot drift apart: 18 ids less OQT-R82 leaves 17 in unchanged order.
    QStringList without = kOrder;
    without.removeAll(QStringLiteral("OQT-R82"));
    QCOMPARE(namesOf(*Vtl15CagModuleFactory::instance()), without);
    QVERIFY(Vtl15CagModuleFactory::instance()->moduleByName(QStringLiteral("OQT-R82")) == nullptr);

    // A separate factory shows the full set, OQT-R82 included, without touching the shared one
    // that the later slots read.
    Vtl15CagModuleFactory withR82;
    installModelModules(withR82, true, nullptr);
    QCOMPARE(namesOf(withR82), kOrder);
    // The loop below runs over this list and not over the factory itself, because removeModule()
    // changes the factory on each pass.
    const QList<Vtl15IcgMainModule*> modules = withR82.modules();
    for (Vtl15IcgMainModule* module : modules) {
        // Removal comes before deletion so that the factory is not left holding a pointer to a
        // destroyed module. The test disposes of these modules itself.
        withR82.removeModule(module);
        delete module;
    }
}

void TstModelModules::descriptions_data()
{
    // The table has one row for each of the 17 modules in the shared factory. Variants share a
    // family key, family name and, in many cases, a picture, but the type can still differ inside
    // a family: OQT-R35 and OQT-R35M are 5 while OQT-R35B is 6. The picture column holds the bare
    // file name; the test adds the resource folder.
    QTest::addColumn<QString>("module");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("familyKey");
    QTest::addColumn<QString>("familyName");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("available");
    QTest::newRow("R18") << "OQT-R18" << 0 << "oqtR18"
                         << "OQT-R18"
                         << "devices_images_oqt_R18.png" << false;
    QTest::newRow("R18p") << "OQT-R18P" << 0 << "oqtR18"
                          << "OQT-R18"
                          << "devices_images_oqt_R18.png" << false;
    QTest::newRow("R26") << "OQT-R26" << 2 << "oqtR26"
                         << "OQT-R26"
                         << "devices_images_oqt_R26.png" << false;
    QTest::newRow("R26k") << "OQT-R26K" << 2 << "oqtR26"
                          << "OQT-R26"
                          << "devices_images_oqt_R26_z.png" << false;
    QTest::newRow("R26kx") << "OQT-R26Kx" << 2 << "oqtR26"
                           << "OQT-R26"
                           << "devices_images_oqt_R26_zr.png" << false;
    QTest::newRow("R35") << "OQT-R35" << 5 << "oqtR35"
                         << "OQT-R35"
                         << "devices_images_oqt_R35.png" << true;
    QTest::newRow("R35b") << "OQT-R35B" << 6 << "oqtR35"
                          << "OQT-R35"
                          << "devices_images_oqt_R35.png" << true;
    QTest::newRow("R35m") << "OQT-R35M" << 5 << "oqtR35"
                          << "OQT-R35"
                          << "devices_images_oqt_R35.png" << true;
    QTest::newRow("R43") << "OQT-R43" << 8 << "oqtR43"
                         << "OQT-R43"
                         << "devices_images_oqt_R43.png" << true;
    QTest::newRow("R57") << "OQT-R57" << 9 << "oqtR57"
                         << "OQT-R57"
                         << "devices_images_oqt_R57.png" << true;
    QTest::newRow("R64") << "OQT-R64" << 10 << "oqtR64"
                         << "OQT-R64"
                         << "devices_images_oqt_R64.png" << true;
    QTest::newRow("R69") << "OQT-R69" << 11 << "oqtR69"
                         << "OQT-R69"
                         << "devices_images_oqt_R69.png" << true;
    QTest::newRow("R69p") << "OQT-R69P" << 11 << "oqtR69"
                          << "OQT-R69"
                          << "devices_images_oqt_R69.png" << true;
    // HQZ-R57 borrows the picture of OQT-R57 but has its own type, 16 against 9, and its own
    // family, so a shared picture does not imply a shared family.
    QTest::newRow("HQZ-R57") << "HQZ-R57" << 16 << "hqzR57"
                             << "HQZ-R57"
                             << "devices_images_oqt_R57.png" << true;
    QTest::newRow("DVX-R91") << "DVX-R91" << 14 << "dvxR91"
                             << "DVX-R91"
                             << "devices_images_oqt_R91.png" << true;
    QTest::newRow("DVX-R91-PS") << "DVX-R91-PS" << 15 << "dvxR91ps"
                                << "DVX-R91-PS"
                                << "devices_images_oqt_R91.png" << true;
    QTest::newRow("JMV-R91") << "JMV-R91" << 17 << "jmvR91"
                             << "JMV-R91"
                             << "devices_images_oqt_R91.png" << true;
}

void TstModelModules::descriptions()
{
    QFETCH(QString, module);
    QFETCH(int, type);
    QFETCH(QString, familyKey);
    QFETCH(QString, familyName);
    QFETCH(QString, picture);
    QFETCH(bool, available);
    // The module is kept as well as its description because availability is asked of the module,
    // while the other columns are checked against the description.
    const Vtl15IcgMainModule* found = Vtl15CagModuleFactory::instance()->moduleByName(module);
    QVERIFY(found != nullptr);
    const Vtl15ImgModuleDescription* description = found->moduleDescription();
    QCOMPARE(description->moduleId(), module);
    QCOMPARE(description->name(), module);
    QCOMPARE(description->analyzerType(), type);
    QCOMPARE(description->familyKey(), familyKey);
    QCOMPARE(description->familyName(), familyName);
    QCOMPARE(description->picture(), QStringLiteral(":/pixmaps/hardware/big/") + picture);
    QCOMPARE(found->isAvailable(), available);
}

// The R82 is installed only on request; its description is the same whether installed or not.
void TstModelModules::r82Description()
{
    // Built directly, because descriptionOf() would return nullptr for a model that the shared
    // factory does not hold.
    const Vtl15CmgR82ModuleDescription description;
    QCOMPARE(description.moduleId(), QStringLiteral("OQT-R82"));
    QCOMPARE(description.name(), QStringLiteral("OQT-R82"));
    QCOMPARE(int(description.analyzerType()), 13);
    QCOMPARE(description.familyKey(), QStringLiteral("oqtR82"));
    QCOMPARE(description.familyName(), QStringLiteral("OQT-R82"));
    QCOMPARE(description.picture(),
             QStringLiteral(":/pixmaps/hardware/big/devices_images_oqt_R82.png"));
    QCOMPARE(description.mainsPicture(4, 0),
             Vtl15CmgModelDescription::mainsPictureFolder() + QStringLiteral("mains_delta.png"));
    const Vtl15ImgDirTreeLayout* layout = description.dirTreeSpecs();
    QVERIFY(layout != nullptr);
    QCOMPARE(layout->logFileName(), QStringLiteral("OQTR82.LOG"));
    QCOMPARE(layout->pointLogFilePath(Vtl15CmgMeasurementPointNumber(3)),
             QStringLiteral("OQTR82.LOG"));
    QCOMPARE(layout->measurementPoints().size(), 4);
    QVERIFY(layout->hasNormConfigFile());
}

void TstModelModules::mainsPictures_data()
{
    // Rows pair a mains code with a frequency code, where 2 stands for DC and 0 for 50 Hz. The
    // OQT-R57 single phase picture changes with frequency, gaining a _DC suffix, whereas DVX-R91
    // keeps its plain single phase picture on DC. Code 12 is the last one, so 0 and 13 probe just
    // outside both ends.
    QTest::addColumn<QString>("module");
    QTest::addColumn<int>("mains");
    QTest::addColumn<int>("frequency");
    QTest::addColumn<QString>("file");
    QTest::newRow("R57 single phase DC")
        << "OQT-R57" << 1 << 2 << "hd_mains_singlephase_R57_DC.png";
    QTest::newRow("R57 single phase 50 Hz")
        << "OQT-R57" << 1 << 0 << "hd_mains_singlephase_R57.png";
    QTest::newRow("HQZ-R57 split DC") << "HQZ-R57" << 2 << 2 << "hd_mains_splitphase_R57_DC_M.png";
    QTest::newRow("R57 wye") << "OQT-R57" << 5 << 0 << "hd_mains_wye.png";
    QTest::newRow("R35 delta any frequency") << "OQT-R35" << 4 << 2 << "mains_delta.png";
    QTest::newRow("R35 code 0") << "OQT-R35" << 0 << 0 << "";
    QTest::newRow("R35 code 13") << "OQT-R35" << 13 << 0 << "";
    QTest::newRow("R57 code 13") << "OQT-R57" << 13 << 0 << "";
    QTest::newRow("DVX-R91 wye has none") << "DVX-R91" << 5 << 0 << "";
    QTest::newRow("JMV-R91 delta") << "JMV-R91" << 4 << 0 << "hd_mains_delta_R91.png";
    QTest::newRow("R57 split 50 Hz") << "OQT-R57" << 2 << 0 << "hd_mains_splitphase_R57.png";
    // DC does not select a separate picture for every OQT-R57 connection: wye with N keeps the
    // plain name, unlike single phase in the first row.
    QTest::newRow("R57 wye with N on DC") << "OQT-R57" << 3 << 2 << "hd_mains_wyen_R57.png";
    QTest::newRow("R57 last code") << "HQZ-R57" << 12 << 0 << "hd_mains_transducers_2pt_R57.png";
    QTest::newRow("R57 code 0") << "OQT-R57" << 0 << 2 << "";
    QTest::newRow("R35 single phase") << "OQT-R35" << 1 << 0 << "mains_singlephase.png";
    QTest::newRow("R18 last code") << "OQT-R18" << 12 << 0 << "mains_transducers_2pt_R57.png";
    QTest::newRow("DVX-R91-PS delta Aron")
        << "DVX-R91-PS" << 6 << 0 << "hd_mains_delta_aron_R91.png";
    QTest::newRow("DVX-R91 single phase on DC")
        << "DVX-R91" << 1 << 2 << "hd_mains_singlephase_R91.png";
    QTest::newRow("JMV-R91 wye Aron has none") << "JMV-R91" << 7 << 0 << "";
    QTest::newRow("DVX-R91 code 0") << "DVX-R91" << 0 << 0 << "";
    QTest::newRow("DVX-R91 code 13") << "DVX-R91" << 13 << 0 << "";
}

void TstModelModules::mainsPictures()
{
    QFETCH(QString, module);
    QFETCH(int, mains);
    QFETCH(int, frequency);
    QFETCH(QString, file);
    const QString picture = descriptionOf(module)->mainsPicture(quint8(mains), quint8(frequency));
    // An empty file column means that no picture is expected. The check is isNull() and not
    // isEmpty(), so a description that answered with an empty but non-null string, or with the
    // bare folder path, would fail.
    if (file.isEmpty())
        QVERIFY(picture.isNull());
    else
        QCOMPARE(picture, Vtl15CmgModelDescription::mainsPictureFolder() + file);
}

void TstModelModules::layouts_data()
{
    // Variants of a family share one log name, so OQT-R18P expects OQTR18.LOG. The normConfig
    // column separates the OQT-R26 family, which has no such file, from the other rows.
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("log");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("fourthFolder");
    QTest::addColumn<bool>("normConfig");
    QTest::newRow("R18") << "OQT-R18"
                         << "OQTR18.LOG" << 1 << "" << true;
    QTest::newRow("R18p") << "OQT-R18P"
                          << "OQTR18.LOG" << 1 << "" << true;
    QTest::newRow("R26") << "OQT-R26"
                         << "OQTR26.LOG" << 4 << "POINT4" << false;
    QTest::newRow("R26k") << "OQT-R26K"
                          << "OQTR26.LOG" << 4 << "POINT4" << false;
    QTest::newRow("R26kx") << "OQT-R26Kx"
                           << "OQTR26.LOG" << 4 << "POINT4" << false;
    QTest::newRow("R35") << "OQT-R35"
                         << "OQTR35.LOG" << 4 << "POINT4" << true;
    QTest::newRow("R35b") << "OQT-R35B"
                          << "OQTR35.LOG" << 4 << "POINT4" << true;
    QTest::newRow("R35m") << "OQT-R35M"
                          << "OQTR35.LOG" << 4 << "POINT4" << true;
    QTest::newRow("R43") << "OQT-R43"
                         << "OQTR43.LOG" << 4 << "POINT4" << true;
    QTest::newRow("R64") << "OQT-R64"
                         << "OQTR64.LOG" << 4 << "POINT4" << true;
    QTest::newRow("R69") << "OQT-R69"
                         << "OQTR69.LOG" << 4 << "POINT4" << true;
    QTest::newRow("R69p") << "OQT-R69P"
                          << "OQTR69.LOG" << 4 << "POINT4" << true;
}

void TstModelModules::layouts()
{
    QFETCH(QString, module);
    QFETCH(QString, log);
    QFETCH(int, points);
    QFETCH(QString, fourthFolder);
    QFETCH(bool, normConfig);
    const Vtl15ImgDirTreeLayout* layout = descriptionOf(module)->dirTreeSpecs();
    QVERIFY(layout != nullptr);
    QCOMPARE(layout->logFileName(), log);
    // The log belongs to the whole card, so its path carries no point folder. Point 2 is asked for
    // even on OQT-R18, which has a single point, so the answer must not depend on how many points
    // exist.
    QCOMPARE(layout->pointLogFilePath(Vtl15CmgMeasurementPointNumber(2)), log);
    QCOMPARE(layout->pointIdentityFilePath(Vtl15CmgMeasurementPointNumber(0)),
             QStringLiteral("ID.OQT"));
    // A mismatch here ends the test function, which keeps the later first() and last() calls from
    // running on an unexpectedly empty list.
    QCOMPARE(layout->measurementPoints().size(), points);
    // Point numbers start at 0 while folder names start at 1, so number 3 is the fourth point:
    // folder POINT4 and data file POINT4.PQC. A layout without a fourth point has to answer with
    // empty strings for both.
    QCOMPARE(layout->pointFolder(Vtl15CmgMeasurementPointNumber(3)), fourthFolder);
    QCOMPARE(layout->pointDataFileName(Vtl15CmgMeasurementPointNumber(3)),
             fourthFolder.isEmpty() ? QString() : fourthFolder + QStringLiteral(".PQC"));
    QCOMPARE(layout->pointFolder(Vtl15CmgMeasurementPointNumber(0)), QStringLiteral("POINT1"));
    QCOMPARE(layout->pointDataFileName(Vtl15CmgMeasurementPointNumber(0)),
             QStringLiteral("POINT1.PQC"));
    QCOMPARE(layout->measurementPoints().first().index(), 0);
    // With 4 points the last index is 3; with the single point of OQT-R18 the first and last are
    // the same, index 0.
    QCOMPARE(layout->measurementPoints().last().index(), points - 1);
    QCOMPARE(layout->identityFileName(), QStringLiteral("ID.OQT"));
    QVERIFY(layout->pointFolderPrefix().isEmpty());
    QVERIFY(layout->pointFileNames(Vtl15CmgMeasurementPointNumber(0)).isEmpty());
    QVERIFY(layout->pointFolderFileNames().isEmpty());
    QCOMPARE(layout->hasNormConfigFile(), normConfig);
}

void TstModelModules::partsOfEveryModule()
{
    for (Vtl15IcgMainModule* module : Vtl15CagModuleFactory::instance()->modules()) {
        const QString name = module->moduleDescription()->moduleId();
        QVERIFY2(module->communicator() != nullptr, qPrintable(name));
        // Asking twice must give the same pointer, so a module has to keep its communicator and
        // not create a new one per call.
        QCOMPARE(module->communicator(), module->communicator());
        QVERIFY2(module->communicator()->validator() != nullptr, qPrintable(name));
        QVERIFY2(module->settings() != nullptr, qPrintable(name));
        QVERIFY2(module->moduleDescription()->analyzerSpecs() != nullptr, qPrintable(name));
        QVERIFY2(module->moduleDescription()->dirTreeSpecs() != nullptr, qPrintable(name));
    }
    // The R91 family hands out its own card layout, never the inherited R57 one.
    for (const char* name : {"DVX-R91", "DVX-R91-PS", "JMV-R91"}) {
        // Both casts are needed. The second check alone would also pass for a null layout, and the
        // first alone would accept a class derived from both layouts.
        QVERIFY(dynamic_cast<const Vtl::LinuxMeterFileLayoutSDCard*>(
            descriptionOf(QString::fromLatin1(name))->dirTreeSpecs()));
        QVERIFY(!dynamic_cast<const Vtl::OQTR57MeterFileLayoutSDCard*>(
            descriptionOf(QString::fromLatin1(name))->dirTreeSpecs()));
    }
    // DVX-R91-PS names itself but answers with the DVX-R91 features.
    QCOMPARE(descriptionOf(QStringLiteral("DVX-R91-PS"))->analyzerSpecs()->minFirmwareFullSupport(),
             QStringLiteral("3.21"));
}

void TstModelModules::providersNameInstalledModels()
{
    // The providers are temporaries that live only while the list is built; the pairs hold their
    // own QString values, so the names stay valid in the loop.
    const QList<std::pair<QString, QString>> providers = {
        {Vtl::FileSystemR18Provider().modelName(), QStringLiteral("OQT-R18")},
        {Vtl::FileSystemR26Provider().modelName(), QStringLiteral("OQT-R26")},
        {Vtl::FileSystemR57Provider().modelName(), QStringLiteral("OQT-R57")},
        {Vtl::FileSystemHQZR57Provider().modelName(), QStringLiteral("HQZ-R57")},
        {Vtl::FileSystemR91Provider().modelName(), QStringLiteral("DVX-R91")},
        {Vtl::FileSystemR91psProvider().modelName(), QStringLiteral("DVX-R91-PS")},
        {Vtl::FileSystemJmvR91Provider().modelName(), QStringLiteral("JMV-R91")},
    };
    for (const auto& [name, expected] : providers) {
        QCOMPARE(name, expected);
        // The name must also resolve in the shared factory, which ties the providers to the
        // installed models: renaming a model on one side only fails here.
        QVERIFY2(descriptionOf(name) != nullptr, qPrintable(name));
        QVERIFY(descriptionOf(name)->dirTreeSpecs() != nullptr);
    }
}

void TstModelModules::analyzersFindTheirModules_data()
{
    // The named column is what the analyzer calls itself, and found is the id of the module that
    // should accept it. The rows show how the two clues combine: serial PB0001 leads to OQT-R35
    // although the name says OQT-R43, while DC0001 fits both JMV-R91 and DVX-R91 and the name
    // settles it.
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("found");
    QTest::newRow("R35") << "OQT-R35"
                         << "PA0001"
                         << "OQT-R35";
    QTest::newRow("R35 named wrongly") << "OQT-R43"
                                       << "PB0001"
                                       << "OQT-R35";
    QTest::newRow("JMV-R91 shares the DVX-R91 prefix") << "JMV-R91"
                                                       << "DC0001"
                                                       << "JMV-R91";
    QTest::newRow("DVX-R91 with that prefix") << "DVX-R91"
                                              << "DC0001"
                                              << "DVX-R91";
    QTest::newRow("HQZ-R57 shares the R57 prefix") << "HQZ-R57"
                                                   << "Q70001"
                                                   << "HQZ-R57";
    QTest::newRow("R18P simulator") << "OQT-R18P"
                                    << "RA0001"
                                    << "OQT-R18P";
    QTest::newRow("R26Kx") << "OQT-R26Kx"
                           << "280001"
                           << "OQT-R26Kx";
    QTest::newRow("unknown serial") << "OQT-R35"
                                    << "ZZ0001"
                                    << "";
}

void TstModelModules::analyzersFindTheirModules()
{
    QFETCH(QString, named);
    QFETCH(QString, serial);
    QFETCH(QString, found);
    // The row's name goes into two arguments, so the descriptor does not contradict itself and the
    // serial is the only other clue that varies between rows.
    const Vtl15Imd descriptor(named, serial, QString(""), QStringLiteral("1.50"), named, QString(),
                              Vtl15Imd::Medium_Usb);
    const Vtl15IcgMainModule* module =
        Vtl15CagModuleFactory::instance()->moduleAcceptingAnalyzer(descriptor);
    // When no module accepts the analyzer, the null QString compares equal to an empty found
    // column, so a row can expect a failed search without a separate branch.
    QCOMPARE(module ? module->moduleDescription()->moduleId() : QString(), found);
}

// The guiless main creates a QCoreApplication, so the test runs without a display. That is enough
// because pictures are compared as path strings and not loaded.
QTEST_GUILESS_MAIN(TstModelModules)
#include "tst_modelmodules.moc"
