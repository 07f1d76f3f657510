// ctest-links: vtl_simulator vtl_testr35module
// The R18 session's settings image against the simulator's analyzer, frame in and frame out,
// without a link: one point and the disk information, no disk quota and no GPS, the point
// checked in a container answer, the point layout chosen by the firmware for a selected write,
// and the keyboard code refused without an exchange.
#include "FakeSessionDocuments.h"
#include "R35PointTelegrams.h"
#include "R35TestModule.h"
#include "ReadSettingsTelegram.h"
#include "ScriptedR35Processor.h"
#include "SimulatedR35Processor.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CcsR18.h"
#include "Vtl15CmotAnalyzerControl.h"
#include "Vtl15CmotAnalyzerSettingsRead.h"
#include "Vtl15CmotAnalyzerSettingsWrite.h"
#include "Vtl15CmotKeyboardCodeWrite.h"
#include "Vtl15CmtR35ProtocolConsts.h"
#include "Vtl15CtoR35Transport.h"
#include "Vtl15CtsR35AnalyzerConfigurationRead.h"
#include "Vtl15CtsR35AnalyzerConfigurationWrite.h"
#include "Vtl15CtsR35RegistrationControl.h"
#include "Vtl15IasSettingsDocuments.h"
#include "Vtl15ItsR35MeasurementPoint.h"
#include "VtlTest.h"
#include "WriteSelectedSettingsTelegram.h"
#include "WriteSettingsTelegram.h"

#include <typeinfo>

using namespace Vtl15;
using Consts = Vtl15CmtR35ProtocolConsts;

namespace {

const QString kModule = QStringLiteral("OQT-R18");

Vtl15CmgAnalyzerUnit unitOn(Vtl15Imd::Medium medium, const QString& firmware)
{
    // The test module accepts the serial numbers beginning with "R35".
    const Vtl15Imd descriptor(kModule, QStringLiteral("R35123"), QStringLiteral("a"), firmware,
                              kModule, QStringLiteral("/dev/null"), medium);
    return Vtl15CmgAnalyzerUnit(descriptor, QVariant(int(SimulatedR35Processor::kPin)));
}

int sentOf(const SimulatedR35Processor& processor, Consts::TelegramIdentifier identifier)
{
    return processor.counter.count(int(identifier));
}

// The telegrams of that kind handed to the exchange, alone or inside a container.
int sentOf(const ScriptedR35Processor& processor, Consts::TelegramIdentifier identifier)
{
    int count = 0;
    for (const std::unique_ptr<Vtl15ItgR35>& telegram : processor.sent) {
        if (telegram->identifier() == identifier)
            ++count;
        if (const auto* container = dynamic_cast<const Vtl15CtoR35Transport*>(telegram.get())) {
            for (int i = 0; i < container->telegramList().count(); ++i) {
                if (container->telegramList().at(i)->identifier() == identifier)
                    ++count;
            }
        }
    }
    return count;
}

} // namespace

class TstVtl15CcsR18 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Vtl15CagModuleFactory::instance()->installModule(&m_module);
        Vtl15IasSettingsDocuments::setInstalled(&m_documents);
    }

    void cleanupTestCase()
    {
        Vtl15IasSettingsDocuments::setInstalled(nullptr);
        Vtl15CagModuleFactory::instance()->removeModule(&m_module);
    }

    void init()
    {
        for (Vtl15Cps& document : m_documents.documents) {
            document.setLoaded(false);
            for (const Vtl15CmgMeasurementPointNumber& point :
                 Vtl15CmgMeasurementPointNumber::all())
                document.measurementPoint(point).general().setEn50160(false);
        }
    }

    void readAndWrite_data()
    {
        QTest::addColumn<int>("medium");
        QTest::addColumn<int>("containers");
        QTest::newRow("usb") << int(Vtl15Imd::Medium_Usb) << 1;
        QTest::newRow("radio") << int(Vtl15Imd::Medium_Radio) << 0;
    }

    // A read asks for the one point and the disk information, a whole write sends the point
    // alone (EN 50160 off: no norm file); with containers each is one exchange. The write's progress has 2 steps with
    // containers, else one for the point and three per norm point.
    void readAndWrite()
    {
        QFETCH(int, medium);
        QFETCH(int, containers);
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(
            unitOn(Vtl15Imd::Medium(medium), QStringLiteral("1.03")));
        SimulatedR35Processor processor(SimulatedR35Processor::identity(kModule, "1.03"));
        const int login = processor.exchanges;
        Vtl15CcsR18 session(kModule, &processor);

        ReadSettingsTelegram read;
        QCOMPARE(session.process(read), Status_Ok);
        QCOMPARE(processor.exchanges - login, containers ? 1 : 2);
        QCOMPARE(sentOf(processor, Consts::TelegramIdentifier_Settings_MeasurementPoint), 1);
        QCOMPARE(sentOf(processor, Consts::TelegramIdentifier_Settings_DiskInfo), 1);
        QCOMPARE(session.analyzerState().pointConfigurations().size(), 1);
        QVERIFY(session.analyzerState().pointConfigurations().contains(
            Vtl15CmgMeasurementPointNumber()));
        QVERIFY(m_documents.documents[1].isLoaded());

        QCOMPARE(sentOf(processor, Consts::TelegramIdentifier_Settings_DiskQuota), 0);
        QCOMPARE(sentOf(processor, Consts::TelegramIdentifier_Settings_GpsConfiguration), 0);

        // The test module has no R18 features, so the write goes to a scripted exchange.
        ScriptedR35Processor scripted;
        Vtl15CcsR18 writer(kModule, &scripted);
        WriteSettingsTelegram write;
        QCOMPARE(writer.process(write), Status_Ok);
        QCOMPARE(int(scripted.sent.size()), 1);
        QCOMPARE(sentOf(scripted, Consts::TelegramIdentifier_Settings_MeasurementPoint), 1);
        QCOMPARE(sentOf(scripted, Consts::TelegramIdentifier_Other_Transport), containers);
        QCOMPARE(sentOf(scripted, Consts::TelegramIdentifier_Settings_DiskQuota), 0);
        QCOMPARE(sentOf(scripted, Consts::TelegramIdentifier_Settings_GpsConfiguration), 0);
        const int normPoints =
            m_module.moduleDescription()->dirTreeSpecs()->measurementPoints().size();
        QCOMPARE(writer.writeProgressMaximum(),
                 containers ? 2 : 1 + Vtl15CcsR35::kNormStepsPerPoint * normPoints);
    }

    // A container answer for another point fails the read and leaves the state as it was.
    void containerAnswerOfAnotherPoint()
    {
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(
            unitOn(Vtl15Imd::Medium_Usb, QStringLiteral("1.03")));
        SimulatedR35Processor processor(SimulatedR35Processor::identity(kModule, "1.03"));
        processor.spoil = [](Vtl15ItgR35& telegram) {
            auto* container = dynamic_cast<Vtl15CtoR35Transport*>(&telegram);
            if (!container)
                return;
            auto* point = const_cast<Vtl15ItsR35MeasurementPoint*>(
                dynamic_cast<const Vtl15ItsR35MeasurementPoint*>(container->telegramList().at(0)));
            if (!point)
                return;
            Vtl15CmsR35MeasurementPoint record = point->record();
            record.setPointNumber(Vtl15CmgMeasurementPointNumber(1));
            point->setRecord(record);
        };
        Vtl15CcsR18 session(kModule, &processor);
        QTest::ignoreMessage(QtWarningMsg, "invalid measurement point number");
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^unable to read settings\\.")));
        ReadSettingsTelegram read;
        QCOMPARE(session.process(read), Status_ArgumentInvalid);
        QVERIFY(session.analyzerState().pointConfigurations().isEmpty());
    }

    void selectedWriteLayout_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<int>("chainIndex");
        QTest::newRow("1.03: layout 1") << "1.03" << 0;
        QTest::newRow("1.04: layout 2") << "1.04" << 1;
        QTest::newRow("1.10: layout 2") << "1.10" << 1;
    }

    // A selected write goes through the family's point telegrams with the R18's one threshold.
    void selectedWriteLayout()
    {
        QFETCH(QString, firmware);
        QFETCH(int, chainIndex);
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(unitOn(Vtl15Imd::Medium_Radio, firmware));
        ScriptedR35Processor processor;
        Vtl15CcsR18 session(kModule, &processor);
        WriteSelectedSettingsTelegram write(Vtl15CmgMeasurementPointNumber::fromNumber(1));
        QCOMPARE(session.process(write), Status_Ok);
        QCOMPARE(int(processor.sent.size()), 1);
        const std::unique_ptr<Vtl15ItsR35MeasurementPoint> expected =
            R35PointTelegrams::createWrite(chainIndex);
        const Vtl15ItgR35& sent = *processor.sent.front();
        QCOMPARE(typeid(sent).name(), typeid(*expected).name());
    }

    void keyboardCodeRefused()
    {
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(
            unitOn(Vtl15Imd::Medium_Usb, QStringLiteral("1.03")));
        ScriptedR35Processor processor;
        Vtl15CcsR18 session(kModule, &processor);
        const QSet<Vtl15Imo::Operation> supported = session.supportedOperations();
        QVERIFY(!supported.contains(Vtl15Imo::Operation_KeyboardCodeWrite));
        QVERIFY(supported.contains(Vtl15Imo::Operation_AnalyzerCodeWrite));
        QVERIFY(supported.contains(Vtl15Imo::Operation_SettingsRead));
        Vtl15CmotKeyboardCodeWrite code;
        code.setCode(QStringLiteral("1234"));
        QCOMPARE(session.process(code), Status_NotSupported);
        QVERIFY(processor.sent.empty());
    }

    // The R18 has four of the eight flags (keys 4 to 7: heater, auto-off, key lock, sleep): a read
    // gives only those, and a write changes only those; the other four go back as the analyzer
    // sent them.
    void analyzerFlagsOfTheR18Only()
    {
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(
            unitOn(Vtl15Imd::Medium_Usb, QStringLiteral("1.10")));
        ScriptedR35Processor processor;
        processor.answer = [](Vtl15ItgR35& telegram) {
            if (auto* read = dynamic_cast<Vtl15CtsR35AnalyzerConfigurationRead*>(&telegram)) {
                Vtl15CmsR35AnalyzerConfiguration flags;
                flags.setAntiTheft(true);
                flags.setModuleXr9(true);
                flags.setModuleGsm(true);
                flags.setModuleWifi(true);
                flags.setHeater(true);
                read->setRecord(flags);
            }
        };
        Vtl15CcsR18 session(kModule, &processor);

        Vtl15CmotAnalyzerSettingsRead read;
        read.valueRef(0) = false;
        QCOMPARE(session.process(read), Status_Ok);
        QCOMPARE(read.values().keys(), (QList<int>{4, 5, 6, 7}));
        QCOMPARE(read.value(4).toBool(), true);
        QCOMPARE(read.value(7).toBool(), false);

        Vtl15CmotAnalyzerSettingsWrite write;
        for (int key = 0; key < 8; ++key)
            write.valueRef(key) = key != 4;
        processor.sent.clear();
        QCOMPARE(session.process(write), Status_Ok);
        QCOMPARE(int(processor.sent.size()), 2);
        const auto* sent =
            dynamic_cast<const Vtl15CtsR35AnalyzerConfigurationWrite*>(processor.sent.back().get());
        QVERIFY(sent);
        const Vtl15CmsR35AnalyzerConfiguration& flags = sent->record();
        // Keys 0 to 3 (false in the operation) keep the analyzer's true.
        QVERIFY(flags.antiTheft() && flags.moduleXr9() && flags.moduleGsm() && flags.moduleWifi());
        QVERIFY(!flags.heater());
        QVERIFY(flags.autoOff() && flags.keyLock() && flags.sleepMode());
    }

    // The R18 cannot change its active point remotely: nothing is sent; start goes out as on the
    // R35.
    void noRemoteChangeOfPoint()
    {
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(
            unitOn(Vtl15Imd::Medium_Usb, QStringLiteral("1.10")));
        ScriptedR35Processor processor;
        Vtl15CcsR18 session(kModule, &processor);
        Vtl15CmotAnalyzerControl change(true, true, Vtl15CmgMeasurementPointNumber::fromNumber(1));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^unable to preprate model")));
        QCOMPARE(session.process(change), Status_NotSupported);
        QVERIFY(processor.sent.empty());

        Vtl15CmotAnalyzerControl start(false, true, Vtl15CmgMeasurementPointNumber::fromNumber(1));
        QCOMPARE(session.process(start), Status_Ok);
        QCOMPARE(int(processor.sent.size()), 1);
        QVERIFY(dynamic_cast<const Vtl15CtsR35RegistrationControl*>(processor.sent.front().get()));
    }

private:
    VtlTest::R35TestModule m_module{kModule};
    FakeSessionDocuments m_documents;
};

VTL_TEST_MAIN_CORE(TstVtl15CcsR18)
#include "tst_vtl15ccsr18.moc"
