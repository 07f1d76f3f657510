// Every installed model's link side as the program installs it: the communicator's validator,
// device store and document controller, and the store's transports in their order, each named
// with the model and serving its medium.
#include "ModelModules.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15IaaSettings.h"
#include "Vtl15Icd.h"
#include "Vtl15IcgAnalyzerValidator.h"
#include "Vtl15IcgCommunicator.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15IctStorage.h"
#include "Vtl15IeimImportStrategy.h"
#include "Vtl15IeimImportStrategyFactory.h"
#include "Vtl15ImtcCapabilities.h"
#include "VtlTest.h"

#include <QtCore/QTemporaryDir>

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

using namespace Vtl15;

namespace {

// The class name of an object without a meta-object, with its namespace.
template <typename T>
QString dynamicClassName(const T& object)
{
    // Because the argument is a reference, typeid reports the class the object was created as,
    // provided T is polymorphic. Passing a base reference such as `*communicator->validator()`
    // therefore yields the model's own class and not the base class.
    int status = 0;
    // With a null output buffer, __cxa_demangle allocates the text with malloc, so this function
    // owns it and must release it with free and not delete[].
    char* name = abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status);
    // When demangling fails, the raw type name is used, so a comparison fails with a readable
    // mismatch instead of reading a null pointer. The text is copied into the QString before the
    // buffer goes away.
    const QString result = QString::fromLatin1(status == 0 && name ? name : typeid(object).name());
    // Freeing null is allowed, so the failed case needs no branch of its own.
    std::free(name);
    return result;
}

// Looks up the communicator by exact model name and returns null when the factory has no such
// module. The slots that take a model from a data row verify the result before they use it.
Vtl15IcgCommunicator* communicatorOf(const QString& model)
{
    Vtl15IcgMainModule* module = Vtl15CagModuleFactory::instance()->moduleByName(model);
    return module ? module->communicator() : nullptr;
}

using Media = QList<int>;
// Plain int copies of the enum values, so that the Media rows can be compared directly with the
// int casts collected from the transports.
constexpr int kUsb = Vtl15Imd::Medium_Usb;
constexpr int kRadio = Vtl15Imd::Medium_Radio;
constexpr int kSerial = Vtl15Imd::Medium_Serial;
constexpr int kGsm = Vtl15Imd::Medium_GSM;
constexpr int kWiFi = Vtl15Imd::Medium_WiFi;
constexpr int kCard = Vtl15Imd::Medium_SDCard;

} // namespace

// Drives one data row per model through the installed modules and compares class names as text, so
// no concrete transport, store or strategy header is needed here. A renamed or moved class has to
// be changed in these tables too, since the compiler can't notice the difference.
class TstModelStores : public QObject
{
    Q_OBJECT

private slots:
    // Has to succeed before the other slots run: they look modules up in the shared factory, which
    // the installation fills. When it fails, QtTest skips the remaining slots.
    void initTestCase() { QVERIFY(installProgramModels(true)); }

    // Each row pairs two lists by index, the class of a transport and the medium it serves. Adding
    // a transport to a model means inserting an entry at the same position in both.
    void transportsInTheirOrder_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QStringList>("transports");
        QTest::addColumn<Media>("media");
        const QString ns = QStringLiteral("Vtl15::");
        // Prepends the prefix only to names that carry no namespace yet.
        // "Vtl15CctR57SerialWireless" becomes "Vtl15::Vtl15CctR57SerialWireless", while
        // "Vtl::Vtl15CctR91Card" stays as it is, which lets one row mix both namespaces.
        auto names = [](const QString& prefix, const QStringList& classes) {
            QStringList full;
            for (const QString& each : classes)
                full << (each.contains(QLatin1String("::")) ? each : prefix + each);
            return full;
        };
        QTest::newRow("R18") << "OQT-R18" << names(ns, {"Vtl15CctR18SerialUsb", "Vtl15CctR18Card"})
                             << Media{kUsb, kCard};
        // The only transport is a TCP socket to the local host, and it declares GSM as its medium.
        // Code that selects a link by medium thus finds it under GSM, as with the R69P further
        // down.
        QTest::newRow("R18p") << "OQT-R18P" << names(ns, {"Vtl15CctR18pTcpSocketLocalhost"})
                              << Media{kGsm};
        // R26 and R26K are expected to have identical transports, so they share this list. A
        // change that concerns only one of them needs a separate list.
        const QStringList r26 = {"Vtl15CctR26SerialUsb", "Vtl15CctR26SerialWireless",
                                 "Vtl15CctR26Card"};
        QTest::newRow("R26") << "OQT-R26" << names(ns, r26) << Media{kUsb, kRadio, kCard};
        QTest::newRow("R26k") << "OQT-R26K" << names(ns, r26) << Media{kUsb, kRadio, kCard};
        // Has its own USB, radio, serial and TCP classes but keeps the card class of the R26, so a
        // change to that card class reaches this model as well.
        QTest::newRow("R26kx") << "OQT-R26Kx"
                               << names(ns,
                                        {"Vtl15CctR26kxSerialUsb", "Vtl15CctR26kxSerialWireless",
                                         "Vtl15CctR26kxSerial", "Vtl15CctR26kxTcpSocket",
                                         "Vtl15CctR26Card"})
                               << Media{kUsb, kRadio, kSerial, kGsm, kCard};
        // The TCP wrapper serves GSM while it wraps no socket.
        QTest::newRow("R35") << "OQT-R35"
                             << names(ns,
                                      {"Vtl15CctR35SerialUsb", "Vtl15CctR35Card",
                                       "Vtl15CctR35SerialWireless", "Vtl15CctR35TcpSocketWrapper"})
                             << Media{kUsb, kCard, kRadio, kGsm};
        // Differs from the R35 row only in the last class, the batch socket in place of the
        // wrapper. The media are the same, so only the class comparison can tell the two set-ups
        // apart.
        const QStringList r35ext = {"Vtl15CctR35SerialUsb", "Vtl15CctR35Card",
                                    "Vtl15CctR35SerialWireless", "Vtl15CctR35TcpSocketBatch"};
        QTest::newRow("R35b") << "OQT-R35B" << names(ns, r35ext)
                              << Media{kUsb, kCard, kRadio, kGsm};
        QTest::newRow("R35m") << "OQT-R35M" << names(ns, r35ext)
                              << Media{kUsb, kCard, kRadio, kGsm};
        // The loop value is the part of the class name that varies, not the model name. "R43"
        // gives the model "OQT-R43" and the class "Vtl15CctR43SerialUsb".
        for (const char* model : {"R43", "R57", "HQZR57"}) {
            const QString m = QString::fromLatin1(model);
            // HQZR57 is the exception: its class names have no hyphen, as in "Vtl15CctHQZR57Card",
            // but the module is registered as "HQZ-R57", so the model name can't be built with the
            // common prefix.
            const QString id = m == QLatin1String("HQZR57") ? QStringLiteral("HQZ-R57")
                                                            : QStringLiteral("OQT-") + m;
            QTest::newRow(qPrintable(id))
                << id
                << names(ns,
                         {"Vtl15Cct" + m + "SerialUsb", "Vtl15Cct" + m + "SerialWireless",
                          "Vtl15Cct" + m + "TcpSocketGsm", "Vtl15Cct" + m + "Card"})
                << Media{kUsb, kRadio, kGsm, kCard};
        }
        // These models place a Wi-Fi socket between the GSM link and the card, which makes five
        // transports. The row tag is the short form, "R64", while the model column holds
        // "OQT-R64".
        for (const char* model : {"R64", "R69", "R82"}) {
            const QString m = QString::fromLatin1(model);
            QTest::newRow(model) << "OQT-" + m
                                 << names(ns,
                                          {"Vtl15Cct" + m + "SerialUsb",
                                           "Vtl15Cct" + m + "SerialWireless",
                                           "Vtl15Cct" + m + "TcpSocketGsm",
                                           "Vtl15Cct" + m + "TcpSocketWiFi",
                                           "Vtl15Cct" + m + "Card"})
                                 << Media{kUsb, kRadio, kGsm, kWiFi, kCard};
        }
        QTest::newRow("R69p") << "OQT-R69P" << names(ns, {"Vtl15CctR69pTcpSocketLocalhost"})
                              << Media{kGsm};
        // The R91 family: its own USB serial and card links around the R57 radio and GSM ones.
        QTest::newRow("DVX-R91") << "DVX-R91"
                                 << names(ns,
                                          {"Vtl::Vtl15CctR91SerialUsb", "Vtl15CctR57SerialWireless",
                                           "Vtl15CctR57TcpSocketGsm", "Vtl::Vtl15CctR91Card"})
                                 << Media{kUsb, kRadio, kGsm, kCard};
        QTest::newRow("JMV-R91") << "JMV-R91"
                                 << names(ns,
                                          {"Vtl::Vtl15CctJmvR91SerialUsb",
                                           "Vtl15CctR57SerialWireless", "Vtl15CctR57TcpSocketGsm",
                                           "Vtl::Vtl15CctJmvR91Card"})
                                 << Media{kUsb, kRadio, kGsm, kCard};
        // Follows the same pattern as the other two R91 models: only the USB and card classes are
        // its own, and the radio and GSM classes are those of the R57. A change to either R57
        // class therefore affects five models: OQT-R57 and the three R91 rows use them directly,
        // while HQZ-R57 has its own.
        QTest::newRow("DVX-R91-PS")
            << "DVX-R91-PS"
            << names(ns,
                     {"Vtl::Vtl15CctR91psSerialUsb", "Vtl15CctR57SerialWireless",
                      "Vtl15CctR57TcpSocketGsm", "Vtl::Vtl15CctR91psCard"})
            << Media{kUsb, kRadio, kGsm, kCard};
    }
    // Walks the store's transports once and collects what they report, then compares whole lists.
    // A missing, additional or swapped transport fails, even if the set of classes is otherwise
    // right.
    void transportsInTheirOrder()
    {
        QFETCH(QString, model);
        QFETCH(QStringList, transports);
        QFETCH(Media, media);
        Vtl15IcgCommunicator* communicator = communicatorOf(model);
        QVERIFY(communicator);
        QStringList classes;
        Media served;
        for (Vtl15Ict* transport : communicator->storage()->transfers()) {
            // The meta-object gives the most derived class that declares Q_OBJECT. A transport
            // class without that macro would show up under the name of its base.
            classes << QString::fromLatin1(transport->metaObject()->className());
            served << int(transport->capabilities()->medium());
            // Checked inside the loop, so it holds for each transport. A class borrowed from
            // another model, such as the R57 radio link in a DVX-R91, must still carry the name of
            // the model that owns it.
            QCOMPARE(transport->name(), model);
        }
        // Classes are compared before media, so a wrong order is first reported with readable
        // class names instead of numbers.
        QCOMPARE(classes, transports);
        QCOMPARE(served, media);
    }

    // Expected classes of the three communicator parts for each model. Sharing is deliberate data
    // here: a part that several models have in common appears by the same name in several rows.
    void partsOfTheCommunicator_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("validator");
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("controller");
        auto row = [](const char* tag, const char* model, const char* validator, const char* store,
                      const char* controller) {
            // Same rule as in the transport table: a name without "::" gets the Vtl15 namespace,
            // and a qualified one is taken literally.
            auto full = [](const char* name) {
                const QString text = QString::fromLatin1(name);
                return text.contains(QLatin1String("::")) ? text : QStringLiteral("Vtl15::") + text;
            };
            QTest::newRow(tag) << QString::fromLatin1(model) << full(validator) << full(store)
                               << full(controller);
        };
        row("R18", "OQT-R18", "Vtl15CcgR18AnalyzerValidator", "Vtl15CctR18Storage", "Vtl15CcdR18");
        // Only the document controller is shared with the R18; the validator and the store are the
        // model's own.
        row("R18p", "OQT-R18P", "Vtl15CcgR18pAnalyzerValidator", "Vtl15CctR18pStorage",
            "Vtl15CcdR18");
        row("R26", "OQT-R26", "Vtl15CcgR26AnalyzerValidator", "Vtl15CctR26Storage", "Vtl15CcdR26");
        // R26k validates as itself but is searched, connected and downloaded as an R26.
        row("R26k", "OQT-R26K", "Vtl15CcgR26kAnalyzerValidator", "Vtl15CctR26Storage",
            "Vtl15CcdR26");
        row("R26kx", "OQT-R26Kx", "Vtl15CcgR26kxAnalyzerValidator", "Vtl15CctR26kxStorage",
            "Vtl15CcdR26");
        row("R35", "OQT-R35", "Vtl15CcgR35AnalyzerValidator", "Vtl15CctR35Storage", "Vtl15CcdR35");
        // R35B and R35M share this store class, while the R35 has a different one. Each of the
        // three validates through a class of its own, and all use the same controller class.
        row("R35b", "OQT-R35B", "Vtl15CcgR35bAnalyzerValidator", "Vtl15CctR35StorageExt",
            "Vtl15CcdR35");
        row("R35m", "OQT-R35M", "Vtl15CcgR35mAnalyzerValidator", "Vtl15CctR35StorageExt",
            "Vtl15CcdR35");
        row("R43", "OQT-R43", "Vtl15CcgR43AnalyzerValidator", "Vtl15CctR43Storage", "Vtl15CcdR43");
        row("R57", "OQT-R57", "Vtl15CcgR57AnalyzerValidator", "Vtl15CctR57Storage",
            "Vtl::CollectOQTR57DataInformation");
        row("R64", "OQT-R64", "Vtl15CcgR64AnalyzerValidator", "Vtl15CctR64Storage", "Vtl15CcdR64");
        row("R69", "OQT-R69", "Vtl15CcgR69AnalyzerValidator", "Vtl15CctR69Storage", "Vtl15CcdR69");
        row("R69p", "OQT-R69P", "Vtl15CcgR69pAnalyzerValidator", "Vtl15CctR69pStorage",
            "Vtl15CcdR69");
        row("R82", "OQT-R82", "Vtl15CcgR82AnalyzerValidator", "Vtl15CctR82Storage", "Vtl15CcdR82");
        row("HQZ-R57", "HQZ-R57", "Vtl15CcgHQZR57AnalyzerValidator", "Vtl15CctHQZR57Storage",
            "Vtl::CollectHQZR57DataInformation");
        // In the R91 rows the validator is a class named as settings; it is what the communicator
        // returns from validator(), not the settings adapter checked in partsOfTheModule.
        row("DVX-R91", "DVX-R91", "Vtl::DvxR91AnalyzerSpecificSettings", "Vtl::Vtl15CctR91Storage",
            "Vtl::CollectDVXR91DataInformation");
        row("JMV-R91", "JMV-R91", "Vtl::JmvR91AnalyzerSpecificSettings",
            "Vtl::Vtl15CctJmvR91Storage", "Vtl::CollectJmvR91DataInformation");
        row("DVX-R91-PS", "DVX-R91-PS", "Vtl::DvxR91psAnalyzerSpecificSettings",
            "Vtl::Vtl15CctR91psStorage", "Vtl::CollectDVXR91psDataInformation");
    }
    void partsOfTheCommunicator()
    {
        QFETCH(QString, model);
        QFETCH(QString, validator);
        QFETCH(QString, store);
        QFETCH(QString, controller);
        Vtl15IcgCommunicator* communicator = communicatorOf(model);
        QVERIFY(communicator);
        // The pointers are verified first because the comparisons below dereference them; a part
        // that was not installed then fails one row instead of ending the whole run.
        QVERIFY(communicator->validator());
        QVERIFY(communicator->storage());
        QVERIFY(communicator->documentController());
        // The validator is named through typeid, the store and controller through their
        // meta-objects. Both ways give the namespace, so the table can use one notation.
        QCOMPARE(dynamicClassName(*communicator->validator()), validator);
        QCOMPARE(QString::fromLatin1(communicator->storage()->metaObject()->className()), store);
        QCOMPARE(QString::fromLatin1(communicator->documentController()->metaObject()->className()),
                 controller);
        // The store must point back to the very module it was reached from. For R35B and R35M,
        // which share a store class, this catches a store that was wired to the wrong one.
        QCOMPARE(communicator->storage()->mainModule(),
                 Vtl15CagModuleFactory::instance()->moduleByName(model));
    }

    // The module's own parts: its availability constant, its settings adapter and the strategy
    // its import factory builds. The two simulated models import through strategies of their
    // own, which take the simulators' identities that the R18 and R69 strategies refuse.
    void partsOfTheModule_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("available");
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("strategy");
        auto row = [](const char* model, bool available, const char* settings,
                      const char* strategy) {
            auto full = [](const char* name) {
                const QString text = QString::fromLatin1(name);
                return text.contains(QLatin1String("::")) ? text : QStringLiteral("Vtl15::") + text;
            };
            // An empty strategy has to stay an empty string. Passed through full() it would become
            // "Vtl15::", and partsOfTheModule would no longer recognise it as "no strategy
            // expected".
            QTest::newRow(model) << QString::fromLatin1(model) << available << full(settings)
                                 << (*strategy ? full(strategy) : QString());
        };
        row("OQT-R18", false, "Vtl15CaaR18Settings", "Vtl15CeimR18ArchImportStrategy");
        // Shares the settings class of the R18 but not its import strategy. The R69P differs from
        // this, having a class of its own for both.
        row("OQT-R18P", false, "Vtl15CaaR18Settings", "Vtl15CeimR18pArchImportStrategy");
        row("OQT-R26", false, "Vtl15CaaR26Settings", "");
        row("OQT-R26K", false, "Vtl15CaaR26kSettings", "");
        row("OQT-R26Kx", false, "Vtl15CaaR26kxSettings", "");
        row("OQT-R35", true, "Vtl15CaaR35Settings", "Vtl15CeimR35ArchImportStrategy");
        row("OQT-R35B", true, "Vtl15CaaR35bSettings", "Vtl15CeimR35bArchImportStrategy");
        row("OQT-R35M", true, "Vtl15CaaR35mSettings", "Vtl15CeimR35mArchImportStrategy");
        row("OQT-R43", true, "Vtl15CaaR43Settings", "Vtl15CeimR43ArchImportStrategy");
        row("OQT-R57", true, "Vtl15CaaR57Settings", "Vtl15CeimR57ArchImportStrategy");
        row("OQT-R64", true, "Vtl15CaaR64Settings", "Vtl15CeimR64ArchImportStrategy");
        row("OQT-R69", true, "Vtl15CaaR69Settings", "Vtl15CeimR69ArchImportStrategy");
        row("OQT-R69P", true, "Vtl15CaaR69pSettings", "Vtl15CeimR69pArchImportStrategy");
        row("OQT-R82", true, "Vtl15CaaR82Settings", "Vtl15CeimR82ArchImportStrategy");
        row("HQZ-R57", true, "Vtl15CaaHQZR57Settings", "Vtl15CeimHQZR57ArchImportStrategy");
        row("DVX-R91", true, "Vtl::DvxR91Settings", "Vtl::DvxR91ArchImportStrategy");
        row("DVX-R91-PS", true, "Vtl::DvxR91psSettings", "Vtl::DvxR91psArchImportStrategy");
        row("JMV-R91", true, "Vtl::JmvR91Settings", "Vtl::JmvR91ArchImportStrategy");
    }
    void partsOfTheModule()
    {
        QFETCH(QString, model);
        QFETCH(bool, available);
        QFETCH(QString, settings);
        QFETCH(QString, strategy);
        Vtl15IcgMainModule* module = Vtl15CagModuleFactory::instance()->moduleByName(model);
        QVERIFY(module);
        QCOMPARE(module->isAvailable(), available);
        QVERIFY(module->settings());
        // Two calls must return the same pointer, so settings() may not build a new adapter each
        // time.
        QCOMPARE(module->settings(), module->settings());
        QCOMPARE(dynamicClassName(*module->settings()), settings);
        // Tested before the early return, so the R26 family must have a factory too, even though
        // no strategy is requested from it.
        QVERIFY(module->importStrategyFactory());
        // The R26 family's factory builds a strategy only for a source it recognises.
        if (strategy.isEmpty())
            return;
        // The source is an empty directory, so a strategy has to be built without any recording to
        // look at. The directory is removed with its contents at the end of the slot, after the
        // strategy, which is declared later and so destroyed first.
        QTemporaryDir dir;
        const std::unique_ptr<Vtl15IeimImportStrategy> created =
            module->importStrategyFactory()->createStrategy(
                dir.path(), dir.filePath(QStringLiteral("out.trvar20")), Vtl15CmtDateTimeRange(),
                0);
        QVERIFY(created);
        QCOMPARE(dynamicClassName(*created), strategy);
    }

    // Models that share a class of part each own an object of it.
    void sharedClassesAreSeparateObjects()
    {
        // Each pair below shares a class according to the tables above. The pointers must still
        // differ, because a store's transports carry one model's name and its mainModule() is one
        // module; a common object could satisfy only one of the two.
        QVERIFY(communicatorOf(QStringLiteral("OQT-R35B"))->storage()
                != communicatorOf(QStringLiteral("OQT-R35M"))->storage());
        QVERIFY(communicatorOf(QStringLiteral("OQT-R18"))->documentController()
                != communicatorOf(QStringLiteral("OQT-R18P"))->documentController());
        QVERIFY(communicatorOf(QStringLiteral("OQT-R26"))->storage()
                != communicatorOf(QStringLiteral("OQT-R26K"))->storage());
    }
};

VTL_TEST_MAIN_CORE(TstModelStores)
#include "tst_modelstores.moc"
