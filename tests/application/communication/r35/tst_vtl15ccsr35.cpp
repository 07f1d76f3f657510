// ctest-links: vtl_simulator vtl_testr35module
// The R35 session's settings image against the simulator's analyzer, frame in and frame out,
// without a link: what one read fills, what a write sends, and how the media differ.
#include "FakeSessionDocuments.h"
#include "GetAutomaticAccessories.h"
#include "GetClampsOrientationTelegram.h"
#include "GetDateTimeTelegram.h"
#include "R35TestModule.h"
#include "ReadRemoteSettingsTelegram.h"
#include "ReadSettingsTelegram.h"
#include "ScriptedR35Processor.h"
#include "SetClampsOrientationTelegram.h"
#include "SetDateTimeTelegram.h"
#include "SimulatedR35Processor.h"
#include "Vtl15Action.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CcsR35.h"
#include "Vtl15CegProgressManager.h"
#include "Vtl15CenNormStreamer.h"
#include "Vtl15CmoR35TelegramList.h"
#include "Vtl15CmotAnalyzerCodeWrite.h"
#include "Vtl15CmotAnalyzerControl.h"
#include "Vtl15CmotAnalyzerSettingsRead.h"
#include "Vtl15CmotAnalyzerSettingsWrite.h"
#include "Vtl15CmotKeyboardCodeWrite.h"
#include "Vtl15CmtR35ProtocolConsts.h"
#include "Vtl15CmtcR35CapabilitiesSerialUsb.h"
#include "Vtl15CpsControl.h"
#include "Vtl15CtfR35Create.h"
#include "Vtl15CtfR35CurrentDirectoryChange.h"
#include "Vtl15CtfR35CurrentDirectoryList.h"
#include "Vtl15CtfR35CurrentDirectoryPrint.h"
#include "Vtl15CtfR35FileClose.h"
#include "Vtl15CtfR35FileRead.h"
#include "Vtl15CtfR35FileWrite.h"
#include "Vtl15CtfR35Remove.h"
#include "Vtl15CtoR35Transport.h"
#include "Vtl15CtsR35AnalyzerCode.h"
#include "Vtl15CtsR35KeyboardCode.h"
#include "Vtl15CtsR35RegistrationControl.h"
#include "Vtl15IasSettingsDocuments.h"
#include "Vtl15IegProgressDisplay.h"
#include "Vtl15ItsR35MeasurementPoint.h"
#include "VtlTest.h"
#include "WriteSelectedSettingsTelegram.h"
#include "WriteSettingsTelegram.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

using namespace Vtl15;
using Consts = Vtl15CmtR35ProtocolConsts;

namespace {

const QString kModule = QStringLiteral("OQT-R35");
constexpr quint16 kPin = SimulatedR35Processor::kPin;
constexpr int kPointCount = 4;
// A harmonics order no analyzer answers, so a document that still holds it was not filled.
constexpr int kUnfilledOrder = 7;

Vtl15CmgAnalyzerUnit unitOn(Vtl15Imd::Medium medium, const QString& module = kModule)
{
    // The test module accepts the serial numbers beginning with "R35".
    const Vtl15Imd descriptor(module, QStringLiteral("R35123"), QStringLiteral("a"),
                              QStringLiteral("1.30"), module, QStringLiteral("/dev/null"), medium);
    return Vtl15CmgAnalyzerUnit(descriptor, QVariant(int(kPin)));
}

void markUnfilled(Vtl15Cps& document)
{
    for (const Vtl15CmgMeasurementPointNumber& point : Vtl15CmgMeasurementPointNumber::all())
        document.measurementPoint(point).general().setHarmonicsOrder(kUnfilledOrder);
}

bool isFilled(const Vtl15Cps& document)
{
    for (const Vtl15CmgMeasurementPointNumber& point : Vtl15CmgMeasurementPointNumber::all()) {
        if (document.measurementPoint(point).general().harmonicsOrder() == kUnfilledOrder)
            return false;
    }
    return true;
}

// The session under test over the simulator's analyzer, which the present unit reaches on the
// given medium (the session takes its container rule from it); frame in and frame out, without a
// link. The card folder is the analyzer's card once inserted.
struct SimulatedSession
{
    explicit SimulatedSession(Vtl15Imd::Medium medium = Vtl15Imd::Medium_Usb)
    {
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(unitOn(medium));
    }

    // The analyzer keeps its files in the card folder; the session reaches them with the given
    // link's capabilities.
    void insertCard(const Vtl15ImtcCapabilities* capabilities)
    {
        processor.analyzer.setCardFolder(card.path());
        session.setCapabilities(capabilities);
    }

    // The analyzer's log on the card; false when it cannot be written.
    bool writeLog(const QByteArray& lines)
    {
        QFile log(card.filePath(QStringLiteral("OQTR35.LOG")));
        return log.open(QIODevice::WriteOnly) && log.write(lines) == lines.size();
    }

    // How many telegrams of the kind the analyzer received.
    int sent(Consts::TelegramIdentifier identifier) const
    {
        return processor.counter.count(int(identifier));
    }

    QTemporaryDir card;
    SimulatedR35Processor processor;
    Vtl15CcsR35 session{kModule, &processor};
};

// The file-system telegrams of a container the analyzer answered, in order, as the session put
// them in: a block with its seek window, a folder change with its name.
QStringList fileRequests(const Vtl15ItgR35& telegram)
{
    const auto nameOf = [](const Vtl15CmsR26FileName& name) {
        return name.name() + QLatin1Char('.') + name.extension();
    };
    QStringList texts;
    const auto* container = dynamic_cast<const Vtl15CtoR35Transport*>(&telegram);
    for (int i = 0; container && i < container->telegramList().count(); ++i) {
        const Vtl15ItgR35* member = container->telegramList().at(i);
        if (dynamic_cast<const Vtl15CtfR35CurrentDirectoryPrint*>(member))
            texts << QStringLiteral("print");
        else if (const auto* change =
                     dynamic_cast<const Vtl15CtfR35CurrentDirectoryChange*>(member))
            texts << (change->record().isRoot() ? QStringLiteral("root")
                                                : QStringLiteral("cd ") + change->record().name());
        else if (dynamic_cast<const Vtl15CtfR35CurrentDirectoryList*>(member))
            texts << QStringLiteral("list");
        else if (const auto* remove = dynamic_cast<const Vtl15CtfR35Remove*>(member))
            texts << QStringLiteral("remove ") + nameOf(remove->record());
        else if (const auto* create = dynamic_cast<const Vtl15CtfR35Create*>(member))
            texts << QStringLiteral("create ") + nameOf(create->record());
        else if (const auto* write = dynamic_cast<const Vtl15CtfR35FileWrite*>(member))
            texts << QStringLiteral("write %1 %2 %3")
                         .arg(nameOf(write->record().fileName()))
                         .arg(write->record().seekInfo().offset())
                         .arg(write->record().seekInfo().size());
        else if (const auto* close = dynamic_cast<const Vtl15CtfR35FileClose*>(member))
            texts << QStringLiteral("close ") + nameOf(close->record());
        else if (const auto* read = dynamic_cast<const Vtl15CtfR35FileRead*>(member))
            texts << QStringLiteral("read %1 %2 %3")
                         .arg(nameOf(read->record().fileName()))
                         .arg(read->record().seekInfo().offset())
                         .arg(read->record().seekInfo().size());
    }
    return texts;
}

// The last value and bar maximum the progress manager showed while an operation ran.
class LastShownProgress final : public Vtl15IegProgressDisplay
{
public:
    void update(const QPair<QString, QColor>&, bool active, uint value,
                uint displayMaximum) override
    {
        if (!active)
            return;
        lastValue = value;
        lastMaximum = displayMaximum;
    }
    uint lastValue = 0;
    uint lastMaximum = 0;
};

} // namespace

class TstVtl15CcsR35 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Vtl15CagModuleFactory::instance()->installModule(&m_module);
        Vtl15IasSettingsDocuments::setInstalled(&m_documents);
        // The documents begin as the analyzer's settings, as a read comes before any write: a
        // case that writes does not depend on one that read before it.
        SimulatedSession run;
        ReadSettingsTelegram read;
        QCOMPARE(run.session.process(read), Status_Ok);
    }

    void cleanupTestCase()
    {
        Vtl15IasSettingsDocuments::setInstalled(nullptr);
        Vtl15CagModuleFactory::instance()->removeModule(&m_module);
    }

    void init()
    {
        for (Vtl15Cps& document : m_documents.documents) {
            markUnfilled(document);
            document.setLoaded(false);
            for (const Vtl15CmgMeasurementPointNumber& point :
                 Vtl15CmgMeasurementPointNumber::all()) {
                document.measurementPoint(point).general().setEn50160(false);
                document.measurementPoint(point).general().setNormName(QString());
            }
        }
        m_documents.missingNormFiles.clear();
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(unitOn(Vtl15Imd::Medium_Usb));
    }

    void mediumDecidesContainers_data()
    {
        QTest::addColumn<int>("medium");
        QTest::addColumn<bool>("containers");
        QTest::addColumn<bool>("warned");
        QTest::newRow("usb") << int(Vtl15Imd::Medium_Usb) << true << false;
        QTest::newRow("gsm") << int(Vtl15Imd::Medium_GSM) << true << false;
        QTest::newRow("wifi") << int(Vtl15Imd::Medium_WiFi) << true << false;
        QTest::newRow("radio") << int(Vtl15Imd::Medium_Radio) << false << false;
        QTest::newRow("serial") << int(Vtl15Imd::Medium_Serial) << false << true;
        QTest::newRow("card") << int(Vtl15Imd::Medium_SDCard) << false << true;
    }

    // One container a step on USB, GSM and Wi-Fi; single telegrams elsewhere, with a warning for
    // a medium the family has no rule for. The write's progress follows: 2, or the plain steps
    // and three per norm point.
    void mediumDecidesContainers()
    {
        QFETCH(int, medium);
        QFETCH(bool, containers);
        QFETCH(bool, warned);
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(unitOn(Vtl15Imd::Medium(medium)));
        Vtl15CcsR35 session(kModule);
        if (warned)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("^invalid medium: Medium_")));
        QCOMPARE(session.usesContainerTelegrams(), containers);
        if (warned)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("^invalid medium: Medium_")));
        QCOMPARE(session.writeProgressMaximum(),
                 containers ? 2
                            : Vtl15CcsR35::kPlainWriteSteps
                         + Vtl15CcsR35::kNormStepsPerPoint * kPointCount);
    }

    void readFillsBothDocumentsInOneContainer_data()
    {
        QTest::addColumn<bool>("remoteOnly");
        QTest::newRow("read") << false;
        QTest::newRow("remote read") << true;
    }

    // The whole image in one exchange; the read fills documents 0 and 1, the remote read only 1,
    // and both mark document 1 loaded.
    void readFillsBothDocumentsInOneContainer()
    {
        QFETCH(bool, remoteOnly);
        SimulatedSession run;
        const int before = run.processor.exchanges;
        ReadSettingsTelegram read;
        ReadRemoteSettingsTelegram remote;
        Vtl15Imo& operation = remoteOnly ? static_cast<Vtl15Imo&>(remote) : read;
        QCOMPARE(run.session.process(operation), Status_Ok);

        QCOMPARE(run.processor.exchanges - before, 1);
        QCOMPARE(run.sent(Consts::TelegramIdentifier_Other_Transport), 1);
        QCOMPARE(run.sent(Consts::TelegramIdentifier_Settings_MeasurementPoint), kPointCount);
        QCOMPARE(run.session.analyzerState().pointConfigurations().size(), kPointCount);
        QVERIFY(m_documents.documents[1].isLoaded());
        QVERIFY(isFilled(m_documents.documents[1]));
        QCOMPARE(isFilled(m_documents.documents[0]), !remoteOnly);
        QVERIFY(!isFilled(m_documents.documents[2]));
        QVERIFY(!m_documents.documents[2].isLoaded());
    }

    // On the radio every telegram travels alone: four points, quota, disk and GPS.
    void radioReadsTelegramByTelegram()
    {
        SimulatedSession run(Vtl15Imd::Medium_Radio);
        const int before = run.processor.exchanges;
        ReadSettingsTelegram read;
        QCOMPARE(run.session.process(read), Status_Ok);
        QCOMPARE(run.processor.exchanges - before, kPointCount + 3);
        QCOMPARE(run.sent(Consts::TelegramIdentifier_Other_Transport), 0);
        QCOMPARE(run.session.analyzerState().pointConfigurations().size(), kPointCount);
    }

    // A point answer that carries another point fails the read and leaves the session's image
    // and the documents as they were.
    void foreignPointAnswerLeavesStateUntouched()
    {
        SimulatedSession run;
        run.processor.spoil = [](Vtl15ItgR35& telegram) {
            auto* container = dynamic_cast<Vtl15CtoR35Transport*>(&telegram);
            if (!container)
                return;
            auto* first =
                dynamic_cast<Vtl15ItsR35MeasurementPoint*>(container->telegramList().at(0));
            if (first)
                first->record().setPointNumber(Vtl15CmgMeasurementPointNumber::fromNumber(2));
        };
        ReadSettingsTelegram read;
        QTest::ignoreMessage(QtWarningMsg,
                             "unable to process points. status: Status_ArgumentInvalid");
        QTest::ignoreMessage(
            QtWarningMsg,
            "unable to read settings. transport telegrams: true status: Status_ArgumentInvalid");
        QCOMPARE(run.session.process(read), Status_ArgumentInvalid);
        QVERIFY(run.session.analyzerState().pointConfigurations().isEmpty());
        QVERIFY(!isFilled(m_documents.documents[0]));
        QVERIFY(!isFilled(m_documents.documents[1]));
        QVERIFY(!m_documents.documents[1].isLoaded());
    }

    void writeRoundTrip_data()
    {
        QTest::addColumn<int>("medium");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<int>("exchanges");
        // Points, quota and GPS in one container, or each alone; a selected point alone.
        QTest::newRow("usb whole") << int(Vtl15Imd::Medium_Usb) << false << 1;
        QTest::newRow("usb selected") << int(Vtl15Imd::Medium_Usb) << true << 1;
        QTest::newRow("radio whole") << int(Vtl15Imd::Medium_Radio) << false << kPointCount + 2;
        QTest::newRow("radio selected") << int(Vtl15Imd::Medium_Radio) << true << 1;
    }

    // What the edited document says reaches the analyzer: a value changed in document 0 is read
    // back from it into document 1; a selected write changes only its point.
    void writeRoundTrip()
    {
        QFETCH(int, medium);
        QFETCH(bool, selected);
        QFETCH(int, exchanges);
        SimulatedSession run{Vtl15Imd::Medium(medium)};
        ReadSettingsTelegram read;
        QCOMPARE(run.session.process(read), Status_Ok);

        const auto point2 = Vtl15CmgMeasurementPointNumber::fromNumber(2);
        const auto point3 = Vtl15CmgMeasurementPointNumber::fromNumber(3);
        Vtl15Cps& edited = m_documents.documents[0];
        const int averaging = edited.measurementPoint(point2).general().averagingCode();
        const quint8 changed = averaging == 4 ? 5 : 4;
        edited.measurementPoint(point2).general().setAveragingTime(changed);
        edited.measurementPoint(point3).general().setAveragingTime(changed);

        const int before = run.processor.exchanges;
        WriteSettingsTelegram whole;
        WriteSelectedSettingsTelegram one(point2);
        Vtl15Imo& write = selected ? static_cast<Vtl15Imo&>(one) : whole;
        QCOMPARE(run.session.process(write), Status_Ok);
        QCOMPARE(run.processor.exchanges - before, exchanges);

        ReadRemoteSettingsTelegram remote;
        QCOMPARE(run.session.process(remote), Status_Ok);
        const Vtl15Cps& fromAnalyzer = m_documents.documents[1];
        QCOMPARE(int(fromAnalyzer.measurementPoint(point2).general().averagingCode()),
                 int(changed));
        QCOMPARE(int(fromAnalyzer.measurementPoint(point3).general().averagingCode()),
                 selected ? averaging : int(changed));
    }

    void notConnected_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("warning");
        QTest::newRow("read") << int(Vtl15Imo::Operation_SettingsRead) << QString();
        QTest::newRow("write") << int(Vtl15Imo::Operation_SettingsWrite)
                               << QStringLiteral("analyzer not conntected");
    }

    // Nothing is sent without a connected unit.
    void notConnected()
    {
        QFETCH(int, kind);
        QFETCH(QString, warning);
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(Vtl15CmgAnalyzerUnit());
        ScriptedR35Processor processor;
        Vtl15CcsR35 session(kModule, &processor);
        ReadSettingsTelegram read;
        WriteSettingsTelegram write;
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        Vtl15Imo& operation =
            kind == int(Vtl15Imo::Operation_SettingsRead) ? static_cast<Vtl15Imo&>(read) : write;
        QCOMPARE(session.process(operation), Status_NotConnected);
        QVERIFY(processor.sent.empty());
    }

    void codesAreDigitsOnly_data()
    {
        QTest::addColumn<bool>("keyboard");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("sent");
        for (const bool keyboard : {false, true}) {
            const char* kind = keyboard ? "keyboard" : "analyzer";
            QTest::addRow("%s: digits", kind) << keyboard << QStringLiteral("012") << 12;
            QTest::addRow("%s: largest", kind) << keyboard << QStringLiteral("65535") << 65535;
            QTest::addRow("%s: too large", kind) << keyboard << QStringLiteral("65536") << -1;
            QTest::addRow("%s: leading blank", kind) << keyboard << QStringLiteral(" 12") << -1;
            QTest::addRow("%s: trailing blank", kind) << keyboard << QStringLiteral("12 ") << -1;
            QTest::addRow("%s: sign", kind) << keyboard << QStringLiteral("+12") << -1;
            QTest::addRow("%s: letter", kind) << keyboard << QStringLiteral("1a") << -1;
            QTest::addRow("%s: empty", kind) << keyboard << QString() << -1;
        }
    }

    // A code is sent only when it is made of digits and fits 16 bits; anything else is refused
    // before the analyzer is asked, and the log names the refusal without the code.
    void codesAreDigitsOnly()
    {
        QFETCH(bool, keyboard);
        QFETCH(QString, code);
        QFETCH(int, sent);
        ScriptedR35Processor processor;
        Vtl15CcsR35 session(kModule, &processor);
        Vtl15CmotAnalyzerCodeWrite analyzerCode;
        analyzerCode.setCode(code);
        Vtl15CmotKeyboardCodeWrite keyboardCode;
        keyboardCode.setCode(code);
        if (sent < 0)
            QTest::ignoreMessage(QtWarningMsg,
                                 keyboard ? "invalid keyboard code format: ****"
                                          : "invalid analyzer code format: ****");
        const Status status =
            keyboard ? session.process(keyboardCode) : session.process(analyzerCode);
        if (sent < 0) {
            QCOMPARE(status, Status_ArgumentInvalid);
            QVERIFY(processor.sent.empty());
            return;
        }
        QCOMPARE(status, Status_Ok);
        QCOMPARE(int(processor.sent.size()), 1);
        const Vtl15ItgR35* telegram = processor.sent.front().get();
        const auto* asKeyboard = dynamic_cast<const Vtl15CtsR35KeyboardCode*>(telegram);
        const auto* asAnalyzer = dynamic_cast<const Vtl15CtsR35AnalyzerCode*>(telegram);
        QVERIFY(keyboard ? asKeyboard != nullptr : asAnalyzer != nullptr);
        QCOMPARE(int(keyboard ? asKeyboard->record().code() : asAnalyzer->record().code()), sent);
    }

    // The clamps' orientation goes from the edited document to the analyzer and comes back.
    void clampsOrientationRoundTrip()
    {
        SimulatedSession run;
        Vtl15CpsClampsOrientation& clamps = m_documents.documents[0].clampsOrientation();
        clamps.setOpposite(Wire_L1, false);
        clamps.setOpposite(Wire_L2, true);
        SetClampsOrientationTelegram set;
        QCOMPARE(run.session.process(set), Status_Ok);
        clamps.setOpposite(Wire_L2, false);
        GetClampsOrientationTelegram get;
        QCOMPARE(run.session.process(get), Status_Ok);
        QVERIFY(clamps.isOpposite(Wire_L2));
        QVERIFY(!clamps.isOpposite(Wire_L1));
    }

    void singlePartsNeedTheConverter_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("clock read") << int(Vtl15Imo::Operation_DateTimeGet);
        QTest::newRow("clock set") << int(Vtl15Imo::Operation_DateTimeSet);
        QTest::newRow("clamps read") << int(Vtl15Imo::Operation_ClampsOrientationGet);
        QTest::newRow("clamps set") << int(Vtl15Imo::Operation_ClampsOrientationSet);
        QTest::newRow("accessories") << int(Vtl15Imo::Operation_AutomaticAccessoriesGet);
    }

    // Without documents to apply an answer to, nothing is asked of the analyzer.
    void singlePartsNeedTheConverter()
    {
        QFETCH(int, kind);
        Vtl15IasSettingsDocuments::setInstalled(nullptr);
        SimulatedSession run;
        GetDateTimeTelegram clockRead;
        SetDateTimeTelegram clockSet;
        GetClampsOrientationTelegram clampsRead;
        SetClampsOrientationTelegram clampsSet;
        GetAutomaticAccessories accessories;
        const QMap<int, Vtl15Imo*> operations{
            {int(Vtl15Imo::Operation_DateTimeGet), &clockRead},
            {int(Vtl15Imo::Operation_DateTimeSet), &clockSet},
            {int(Vtl15Imo::Operation_ClampsOrientationGet), &clampsRead},
            {int(Vtl15Imo::Operation_ClampsOrientationSet), &clampsSet},
            {int(Vtl15Imo::Operation_AutomaticAccessoriesGet), &accessories}};
        const int before = run.processor.exchanges;
        QTest::ignoreMessage(QtWarningMsg, "No adapter");
        const Status status = run.session.process(*operations.value(kind));
        Vtl15IasSettingsDocuments::setInstalled(&m_documents);
        QCOMPARE(status, Status_NoResources);
        QCOMPARE(run.processor.exchanges, before);
    }

    // The accessories the analyzer detects are asked for once.
    void accessoriesAsked()
    {
        SimulatedSession run;
        GetAutomaticAccessories accessories;
        QCOMPARE(run.session.process(accessories), Status_Ok);
        QCOMPARE(run.sent(Consts::TelegramIdentifier_Settings_AutomaticAccessoriesInfo), 1);
    }

    // Without settings documents there is no converter: the image is read, then "No adapter".
    void withoutDocumentsNoAdapter()
    {
        Vtl15IasSettingsDocuments::setInstalled(nullptr);
        SimulatedSession run;
        ReadSettingsTelegram read;
        QTest::ignoreMessage(QtWarningMsg, "No adapter");
        const Status status = run.session.process(read);
        Vtl15IasSettingsDocuments::setInstalled(&m_documents);
        QCOMPARE(status, Status_NoResources);
        QCOMPARE(run.session.analyzerState().pointConfigurations().size(), kPointCount);
    }

    void analyzerFlagsReadModifyWrite_data()
    {
        QTest::addColumn<QVariantMap>("write");
        QTest::addColumn<QString>("after");
        // Keys 0 to 7: anti-theft, XR-9, GSM, Wi-Fi, heater, auto-off, key lock, sleep.
        QTest::newRow("no keys rewrites the analyzer's own") << QVariantMap() << "00000000";
        QTest::newRow("heater and sleep")
            << QVariantMap{{QStringLiteral("4"), true}, {QStringLiteral("7"), true}} << "00001001";
        QTest::newRow("a key that is no boolean is ignored")
            << QVariantMap{{QStringLiteral("1"), QStringLiteral("yes")},
                           {QStringLiteral("2"), 1},
                           {QStringLiteral("6"), true}}
            << "00000010";
        QTest::newRow("unknown keys are ignored")
            << QVariantMap{{QStringLiteral("8"), true}, {QStringLiteral("0"), true}} << "10000000";
    }

    // The write reads the flags first and changes only the keys given as booleans.
    void analyzerFlagsReadModifyWrite()
    {
        QFETCH(QVariantMap, write);
        QFETCH(QString, after);
        SimulatedSession run;
        Vtl15CmotAnalyzerSettingsWrite change;
        for (auto key = write.cbegin(); key != write.cend(); ++key)
            change.valueRef(key.key().toInt()) = key.value();
        const int before = run.processor.exchanges;
        QCOMPARE(run.session.process(change), Status_Ok);
        QCOMPARE(run.processor.exchanges - before, 2);

        Vtl15CmotAnalyzerSettingsRead read;
        read.valueRef(9) = true;
        QCOMPARE(run.session.process(read), Status_Ok);
        QCOMPARE(read.values().size(), 8);
        QString flags;
        for (int key = 0; key < 8; ++key) {
            QCOMPARE(read.value(key).userType(), int(QMetaType::Bool));
            flags += read.value(key).toBool() ? QLatin1Char('1') : QLatin1Char('0');
        }
        QCOMPARE(flags, after);
    }

    void clockGuardedByTheLog_data()
    {
        QTest::addColumn<QString>("newTime");
        QTest::addColumn<int>("status");
        // The card's last recording ends 2026-03-02 10:00:00 UTC.
        QTest::newRow("before the last end")
            << "2026-03-02T09:59:59Z" << int(Status_Analyzer_TimeChangeForbidden);
        QTest::newRow("at the last end") << "2026-03-02T10:00:00Z" << int(Status_Ok);
        QTest::newRow("later") << "2027-01-01T12:00:00Z" << int(Status_Ok);
    }

    // The clock is set only after the analyzer's log allows it; a refused time sends no clock.
    void clockGuardedByTheLog()
    {
        QFETCH(QString, newTime);
        QFETCH(int, status);
        SimulatedSession run;
        QVERIFY(run.card.isValid());
        QVERIFY(run.writeLog(
            "M011 2026-03-01 08:00:00.000 start\nM111 2026-03-01 09:00:00.000 stop\n"
            "M012 2026-03-02 08:00:00.000 start\nM112 2026-03-02 10:00:00.000 stop\n"));
        run.insertCard(&m_usb);

        // The requested zone is one hour east: the wall clock is one hour ahead of UTC.
        const QDateTime utc = QDateTime::fromString(newTime, Qt::ISODate).toUTC();
        m_documents.clock.setRequestedTimeZone(60);
        m_documents.clock.setRequestedDst(false);
        QDateTime wall = utc.addSecs(3600);
        wall.setTimeSpec(Qt::LocalTime);
        m_documents.clock.setSendDateTime(wall);

        const int clocks = run.sent(Consts::TelegramIdentifier_Settings_RealTimeClock);
        SetDateTimeTelegram set;
        QCOMPARE(int(run.session.process(set)), status);
        QCOMPARE(run.session.clock().dateTime().toQDateTime(), utc);
        QCOMPARE(run.sent(Consts::TelegramIdentifier_Settings_RealTimeClock) - clocks,
                 status == int(Status_Ok) ? 1 : 0);
        if (status != int(Status_Ok))
            return;
        GetDateTimeTelegram get;
        QCOMPARE(run.session.process(get), Status_Ok);
        QVERIFY(qAbs(run.session.clock().dateTime().toQDateTime().secsTo(utc)) < 5);
    }

    void zoneOnlyChangeChecksTheAnalyzersTime_data()
    {
        QTest::addColumn<QString>("analyzerUtc");
        QTest::addColumn<QString>("lastReadUtc");
        QTest::addColumn<int>("status");
        // The card's last recording ends 2026-03-02 10:00:00 UTC. The reading the program kept
        // lies on the other side of it (as one from before a clock set does).
        QTest::newRow("analyzer after the last end") << "2026-06-01T12:00:00Z"
                                                     << "2026-03-02T07:00:00Z" << int(Status_Ok);
        QTest::newRow("analyzer before the last end")
            << "2026-03-02T09:00:00Z"
            << "2026-06-01T12:00:00Z" << int(Status_Analyzer_TimeChangeForbidden);
    }

    // A change of the zone or the summer-time flag alone gives no time, but the clock telegram
    // carries one (the analyzer refuses a clock without a date): the time the analyzer has now,
    // asked of it (not the reading the program kept), with the new zone, so the analyzer keeps its
    // clock. The log is checked against that time.
    void zoneOnlyChangeChecksTheAnalyzersTime()
    {
        QFETCH(QString, analyzerUtc);
        QFETCH(QString, lastReadUtc);
        QFETCH(int, status);
        SimulatedSession run;
        QVERIFY(run.card.isValid());
        QVERIFY(run.writeLog(
            "M012 2026-03-02 08:00:00.000 start\nM112 2026-03-02 10:00:00.000 stop\n"));
        run.insertCard(&m_usb);
        const QDateTime utc = QDateTime::fromString(analyzerUtc, Qt::ISODate).toUTC();
        run.processor.analyzer.setClockAheadMs(QDateTime::currentDateTimeUtc().msecsTo(utc));

        // Read two hours east with summer time: the wall clock is three hours ahead of UTC.
        const QDateTime lastRead = QDateTime::fromString(lastReadUtc, Qt::ISODate).toUTC();
        m_documents.clock.setTimeZone(120);
        m_documents.clock.setDst(true);
        m_documents.clock.setAnalyzerDateTime(lastRead.addSecs(3 * 3600));
        m_documents.clock.setSendDateTime(QDateTime());
        m_documents.clock.setRequestedTimeZone(-60);
        m_documents.clock.setRequestedDst(false);

        const int clocks = run.sent(Consts::TelegramIdentifier_Settings_RealTimeClock);
        SetDateTimeTelegram set;
        QCOMPARE(int(run.session.process(set)), status);
        // The analyzer's clock asked, then the zone written when the log allows it.
        QCOMPARE(run.sent(Consts::TelegramIdentifier_Settings_RealTimeClock) - clocks,
                 status == int(Status_Ok) ? 2 : 1);
        if (status != int(Status_Ok))
            return;
        QVERIFY(qAbs(run.session.clock().dateTime().toQDateTime().secsTo(utc)) < 5);
        GetDateTimeTelegram get;
        QCOMPARE(run.session.process(get), Status_Ok);
        QCOMPARE(int(run.session.clock().timeZoneOffset()), -60);
        QVERIFY(!run.session.clock().daylightSavingTime());
        // The zone alone leaves the clock where it was.
        QVERIFY(qAbs(run.session.clock().dateTime().toQDateTime().secsTo(utc)) < 5);
    }

    void clockWithoutLogNotSet_data()
    {
        QTest::addColumn<bool>("withCard");
        QTest::addColumn<bool>("withCapabilities");
        QTest::newRow("card without the log") << true << true;
        QTest::newRow("no card") << false << true;
        QTest::newRow("no transfer capabilities") << true << false;
    }

    // Without the log there is no check, so the clock stays as it is; the analyzer answered, so
    // the refusal is one the link survives (the log is missing), not a failed exchange. Without
    // the link's transfer capabilities the log cannot be asked for at all: that failure is told
    // as such, not as a missing log.
    void clockWithoutLogNotSet()
    {
        QFETCH(bool, withCard);
        QFETCH(bool, withCapabilities);
        SimulatedSession run;
        QVERIFY(run.card.isValid());
        if (withCard)
            run.processor.analyzer.setCardFolder(run.card.path());
        if (withCapabilities)
            run.session.setCapabilities(&m_usb);
        m_documents.clock.setSendDateTime(QDateTime(QDate(2030, 1, 1), QTime(0, 0)));
        const int clocks = run.sent(Consts::TelegramIdentifier_Settings_RealTimeClock);
        SetDateTimeTelegram set;
        if (!withCapabilities) {
            QTest::ignoreMessage(QtWarningMsg, "unable to obtain device capabilities");
            set.setStatus(run.session.process(set));
            QCOMPARE(set.status(), Status_NotFound);
            QCOMPARE(run.sent(Consts::TelegramIdentifier_Settings_RealTimeClock), clocks);
            return;
        }
        if (withCard)
            QTest::ignoreMessage(QtWarningMsg, "file not found: OQTR35.LOG");
        QTest::ignoreMessage(QtWarningMsg, "unable to read the analyzer log: OQTR35.LOG");
        set.setStatus(run.session.process(set));
        QCOMPARE(set.status(), Status_Analyzer_FileMissing);
        QVERIFY(!set.requiresDisconnect());
        QCOMPARE(run.sent(Consts::TelegramIdentifier_Settings_RealTimeClock), clocks);
    }

    void controlTakesTheEditedDocumentsPointAndCommand_data()
    {
        QTest::addColumn<int>("documentAction");
        QTest::addColumn<int>("documentPoint");
        QTest::addColumn<bool>("changePoint");
        QTest::addColumn<int>("operationPoint");
        QTest::addColumn<int>("sentAction");
        QTest::addColumn<int>("sentPoint");
        QTest::newRow("start on point 3") << int(Action_Start) << 3 << false << 1 << 2 << 3;
        QTest::newRow("stop on point 4") << int(Action_Stop) << 4 << false << 1 << 1 << 4;
        QTest::newRow("change to point 2") << int(Action_Start) << 3 << true << 2 << 0 << 2;
    }

    // Start and stop send the point and the command the window wrote into the edited document
    // (the operation carries a default point); a change of point sends the operation's point.
    void controlTakesTheEditedDocumentsPointAndCommand()
    {
        QFETCH(int, documentAction);
        QFETCH(int, documentPoint);
        QFETCH(bool, changePoint);
        QFETCH(int, operationPoint);
        QFETCH(int, sentAction);
        QFETCH(int, sentPoint);
        Vtl15CpsControl& control = m_documents.documents[0].control();
        control.setAction(documentAction);
        control.setMeasurementPoint(Vtl15CmgMeasurementPointNumber::fromNumber(documentPoint));
        ScriptedR35Processor processor;
        Vtl15CcsR35 session(kModule, &processor);
        Vtl15CmotAnalyzerControl operation(
            changePoint, documentAction == int(Action_Start),
            Vtl15CmgMeasurementPointNumber::fromNumber(operationPoint));
        QCOMPARE(session.process(operation), Status_Ok);
        QCOMPARE(int(processor.sent.size()), 1);
        const auto* sent =
            dynamic_cast<const Vtl15CtsR35RegistrationControl*>(processor.sent.front().get());
        QVERIFY(sent);
        QCOMPARE(int(sent->record().action()), sentAction);
        QCOMPARE(sent->record().point().number(), sentPoint);
    }

    void normFiles_data()
    {
        QTest::addColumn<int>("medium");
        QTest::addColumn<QString>("afterWrite");
        QTest::addColumn<int>("readStatus");
        QTest::addColumn<bool>("missing");
        const int usb = int(Vtl15Imd::Medium_Usb);
        const int radio = int(Vtl15Imd::Medium_Radio);
        QTest::newRow("usb round trip") << usb << "" << int(Status_Ok) << false;
        QTest::newRow("radio round trip") << radio << "" << int(Status_Ok) << false;
        QTest::newRow("file removed")
            << usb << "remove" << int(Status_Analyzer_NormFileError) << true;
        QTest::newRow("file removed, radio")
            << radio << "remove" << int(Status_Analyzer_NormFileError) << true;
        QTest::newRow("file holds no norm")
            << usb << "garble" << int(Status_Analyzer_NormFileError) << true;
    }

    // The norm of an EN 50160 point goes up with the write as NORM.CFG in its folder and comes
    // back with the next read; a point whose file is gone or unreadable is marked missing and
    // the read ends with Status_Analyzer_NormFileError, its settings still read.
    void normFiles()
    {
        QFETCH(int, medium);
        QFETCH(QString, afterWrite);
        QFETCH(int, readStatus);
        QFETCH(bool, missing);
        SimulatedSession run{Vtl15Imd::Medium(medium)};
        QVERIFY(run.card.isValid());
        for (int point = 1; point <= kPointCount; ++point)
            QVERIFY(QDir(run.card.path()).mkdir(QStringLiteral("POINT%1").arg(point)));
        run.insertCard(&m_usb);

        const auto point2 = Vtl15CmgMeasurementPointNumber::fromNumber(2);
        Vtl15Cps& edited = m_documents.documents[0];
        edited.measurementPoint(point2).general().setEn50160(true);
        edited.measurementPoint(point2).general().setNormName(QStringLiteral("TESTNORM"));
        WriteSettingsTelegram write;
        QCOMPARE(run.session.process(write), Status_Ok);

        QFile file(run.card.filePath(QStringLiteral("POINT2/NORM.CFG")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString name;
        QByteArray definition;
        QVERIFY(Vtl15CenNormStreamer::decodePayload(file.readAll(), name, definition));
        file.close();
        QCOMPARE(name, QStringLiteral("TESTNORM"));
        QVERIFY(!QFile::exists(run.card.filePath(QStringLiteral("POINT1/NORM.CFG"))));

        if (afterWrite == QLatin1String("remove"))
            QVERIFY(file.remove());
        if (afterWrite == QLatin1String("garble")) {
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("no norm in here");
            file.close();
        }
        m_documents.documents[1].measurementPoint(point2).general().setNormName(QString());
        ReadRemoteSettingsTelegram read;
        QCOMPARE(int(run.session.process(read)), readStatus);
        QVERIFY(m_documents.documents[1].isLoaded());
        QVERIFY(m_documents.documents[1].measurementPoint(point2).general().isEn50160());
        QCOMPARE(m_documents.normFileFlag(1, point2), missing);
        QVERIFY(!m_documents.normFileFlag(0, point2));
        QVERIFY(!m_documents.normFileFlag(1, Vtl15CmgMeasurementPointNumber::fromNumber(1)));
        QCOMPARE(m_documents.documents[1].measurementPoint(point2).general().normName(),
                 missing ? QString() : QStringLiteral("TESTNORM"));
    }

    void writeProgressReachesItsMaximum_data()
    {
        QTest::addColumn<int>("medium");
        QTest::addColumn<bool>("normPoint");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<uint>("maximum");
        // One container for the norm files and one for the settings; telegram by telegram four
        // point writes, disk quota and GPS and three norm steps for each of the four points.
        QTest::newRow("usb, norm point") << int(Vtl15Imd::Medium_Usb) << true << false << 2u;
        QTest::newRow("radio, norm point") << int(Vtl15Imd::Medium_Radio) << true << false << 18u;
        QTest::newRow("radio, no norm point")
            << int(Vtl15Imd::Medium_Radio) << false << false << 18u;
        // One point: its write and the three norm steps of that point alone.
        QTest::newRow("usb, one point") << int(Vtl15Imd::Medium_Usb) << true << true << 2u;
        QTest::newRow("radio, one point") << int(Vtl15Imd::Medium_Radio) << true << true << 4u;
    }

    // A write ends with its progress full: telegram by telegram the norm files count three steps
    // a point (into the folder, the file, out again) whether or not the point has a norm to write.
    void writeProgressReachesItsMaximum()
    {
        QFETCH(int, medium);
        QFETCH(bool, normPoint);
        QFETCH(bool, selected);
        QFETCH(uint, maximum);
        SimulatedSession run{Vtl15Imd::Medium(medium)};
        QVERIFY(run.card.isValid());
        for (int point = 1; point <= kPointCount; ++point)
            QVERIFY(QDir(run.card.path()).mkdir(QStringLiteral("POINT%1").arg(point)));
        run.insertCard(&m_usb);
        ReadSettingsTelegram read;
        QCOMPARE(run.session.process(read), Status_Ok);
        const auto point2 = Vtl15CmgMeasurementPointNumber::fromNumber(2);
        m_documents.documents[0].measurementPoint(point2).general().setEn50160(normPoint);
        m_documents.documents[0].measurementPoint(point2).general().setNormName(
            QStringLiteral("TESTNORM"));

        LastShownProgress shown;
        Vtl15CegProgressManager::instance()->addDisplay(&shown);
        WriteSettingsTelegram whole;
        WriteSelectedSettingsTelegram one(point2);
        Vtl15Imo& write = selected ? static_cast<Vtl15Imo&>(one) : whole;
        const Status written = run.session.process(write);
        Vtl15CegProgressManager::instance()->removeDisplay(&shown);
        QCOMPARE(written, Status_Ok);
        QCOMPARE(shown.lastMaximum, maximum);
        QCOMPARE(shown.lastValue, shown.lastMaximum);
        QCOMPARE(QFile::exists(run.card.filePath(QStringLiteral("POINT2/NORM.CFG"))), normPoint);
    }

    void normTransfersOnTheWire_data()
    {
        QTest::addColumn<QList<int>>("points");
        QTest::newRow("point 2") << QList<int>{2};
        QTest::newRow("points 2 and 4") << QList<int>{2, 4};
    }

    // The norm files' telegrams in the order the analyzer gets them. Up: where the analyzer is,
    // then per EN 50160 point into its folder from the root, NORM.CFG removed, created, written
    // block by block, closed, the folder listed and the file read back; back to the root at the
    // end. Down: where the analyzer is and each point's folder listed, then each file read from
    // its folder, and back to the root and into the folder the analyzer was in.
    void normTransfersOnTheWire()
    {
        QFETCH(QList<int>, points);
        SimulatedSession run;
        QVERIFY(run.card.isValid());
        for (int point = 1; point <= kPointCount; ++point)
            QVERIFY(QDir(run.card.path()).mkdir(QStringLiteral("POINT%1").arg(point)));
        run.insertCard(&m_usb);
        for (const int number : points) {
            const auto point = Vtl15CmgMeasurementPointNumber::fromNumber(number);
            m_documents.documents[0].measurementPoint(point).general().setEn50160(true);
            m_documents.documents[0].measurementPoint(point).general().setNormName(
                QStringLiteral("TESTNORM"));
        }
        QStringList sent;
        run.processor.spoil = [&sent](Vtl15ItgR35& telegram) { sent << fileRequests(telegram); };
        WriteSettingsTelegram write;
        QCOMPARE(run.session.process(write), Status_Ok);

        QStringList up{QStringLiteral("print")};
        QStringList listing{QStringLiteral("print")};
        QStringList reads;
        for (const int number : points) {
            const QString folder = QStringLiteral("POINT%1").arg(number);
            const qint64 size = QFileInfo(run.card.filePath(folder + "/NORM.CFG")).size();
            // One block each: a norm file is far below 4096 bytes.
            QVERIFY(size > 0 && size < 4096);
            const QString window = QStringLiteral("NORM.CFG 0 %1").arg(size);
            up << "root"
               << "cd " + folder << "remove NORM.CFG"
               << "create NORM.CFG"
               << "write " + window << "close NORM.CFG"
               << "list"
               << "read " + window;
            listing << "root"
                    << "cd " + folder << "list";
            reads << "root"
                  << "cd " + folder << "read " + window;
        }
        up << "root";
        QCOMPARE(sent, up);

        // The analyzer is left in a folder of its own before the read.
        run.processor.spoil = nullptr;
        Vtl15CtfR35CurrentDirectoryChange into;
        into.record().setName(QStringLiteral("POINT1"));
        QCOMPARE(run.processor.process(&into), Status_Ok);
        sent.clear();
        run.processor.spoil = [&sent](Vtl15ItgR35& telegram) { sent << fileRequests(telegram); };
        ReadRemoteSettingsTelegram read;
        QCOMPARE(run.session.process(read), Status_Ok);
        const QStringList down = listing + reads + QStringList{"root", "cd POINT1"};
        QCOMPARE(sent, down);
    }

    // What is read back must be what was written, byte for byte.
    void normReadBackMismatch()
    {
        SimulatedSession run;
        QVERIFY(run.card.isValid());
        QVERIFY(QDir(run.card.path()).mkdir(QStringLiteral("POINT2")));
        run.insertCard(&m_usb);
        const auto point2 = Vtl15CmgMeasurementPointNumber::fromNumber(2);
        m_documents.documents[0].measurementPoint(point2).general().setEn50160(true);
        m_documents.documents[0].measurementPoint(point2).general().setNormName(
            QStringLiteral("TESTNORM"));
        run.processor.spoil = [](Vtl15ItgR35& telegram) {
            auto* container = dynamic_cast<Vtl15CtoR35Transport*>(&telegram);
            for (int i = 0; container && i < container->telegramList().count(); ++i) {
                if (auto* read =
                        dynamic_cast<Vtl15CtfR35FileRead*>(container->telegramList().at(i))) {
                    QByteArray data = read->record().data();
                    data[0] = char(data.at(0) ^ 0x01);
                    read->record().setData(data);
                }
            }
        };
        const int points = run.sent(Consts::TelegramIdentifier_Settings_MeasurementPoint);
        WriteSettingsTelegram write;
        QTest::ignoreMessage(QtWarningMsg, "file contents mismatch");
        QTest::ignoreMessage(QtWarningMsg,
                             "unable to process file upload. status: Status_OperationError");
        QTest::ignoreMessage(QtWarningMsg,
                             "unable to upload norm files. status: Status_OperationError");
        QCOMPARE(run.session.process(write), Status_OperationError);
        // The settings are not written after a failed norm upload.
        QCOMPARE(run.sent(Consts::TelegramIdentifier_Settings_MeasurementPoint), points);
    }

    // The norm files travel as whole files: every block read asks for no more than the file
    // still holds, so the read-back of an upload and the download of the same file ask for
    // exactly its bytes, each once.
    void normReadsAskForTheFilesBytes()
    {
        SimulatedSession run;
        QVERIFY(run.card.isValid());
        QVERIFY(QDir(run.card.path()).mkdir(QStringLiteral("POINT2")));
        run.insertCard(&m_usb);
        const auto point2 = Vtl15CmgMeasurementPointNumber::fromNumber(2);
        m_documents.documents[0].measurementPoint(point2).general().setEn50160(true);
        m_documents.documents[0].measurementPoint(point2).general().setNormName(
            QStringLiteral("TESTNORM"));
        // The analyzer answers a block read with the request's seek record.
        qint64 asked = 0;
        qint64 answered = 0;
        run.processor.spoil = [&](Vtl15ItgR35& telegram) {
            auto* container = dynamic_cast<Vtl15CtoR35Transport*>(&telegram);
            for (int i = 0; container && i < container->telegramList().count(); ++i) {
                if (auto* read =
                        dynamic_cast<Vtl15CtfR35FileRead*>(container->telegramList().at(i))) {
                    asked += read->record().seekInfo().size();
                    answered += read->record().data().size();
                }
            }
        };
        WriteSettingsTelegram write;
        QCOMPARE(run.session.process(write), Status_Ok);
        const qint64 size = QFileInfo(run.card.filePath(QStringLiteral("POINT2/NORM.CFG"))).size();
        QVERIFY(size > 0);
        QCOMPARE(asked, size);
        ReadRemoteSettingsTelegram read;
        QCOMPARE(run.session.process(read), Status_Ok);
        QCOMPARE(asked, 2 * size);
        QCOMPARE(answered, 2 * size);
        QCOMPARE(m_documents.documents[1].measurementPoint(point2).general().normName(),
                 QStringLiteral("TESTNORM"));
    }

    void normBlockCutShort_data()
    {
        QTest::addColumn<bool>("onReadBack");
        QTest::newRow("read-back of the upload") << true;
        QTest::newRow("download") << false;
    }

    // A norm block that comes back one byte short is no norm file: the read-back fails the
    // upload as a different content, the download marks the point missing.
    void normBlockCutShort()
    {
        QFETCH(bool, onReadBack);
        SimulatedSession run;
        QVERIFY(run.card.isValid());
        QVERIFY(QDir(run.card.path()).mkdir(QStringLiteral("POINT2")));
        run.insertCard(&m_usb);
        const auto point2 = Vtl15CmgMeasurementPointNumber::fromNumber(2);
        m_documents.documents[0].measurementPoint(point2).general().setEn50160(true);
        m_documents.documents[0].measurementPoint(point2).general().setNormName(
            QStringLiteral("TESTNORM"));
        const auto cutShort = [](Vtl15ItgR35& telegram) {
            auto* container = dynamic_cast<Vtl15CtoR35Transport*>(&telegram);
            for (int i = 0; container && i < container->telegramList().count(); ++i) {
                if (auto* read =
                        dynamic_cast<Vtl15CtfR35FileRead*>(container->telegramList().at(i)))
                    read->record().setData(read->record().data().chopped(1));
            }
        };
        WriteSettingsTelegram write;
        if (onReadBack) {
            run.processor.spoil = cutShort;
            QTest::ignoreMessage(QtWarningMsg, "file contents mismatch");
            QCOMPARE(run.session.process(write), Status_OperationError);
            return;
        }
        QCOMPARE(run.session.process(write), Status_Ok);
        run.processor.spoil = cutShort;
        m_documents.documents[1].measurementPoint(point2).general().setNormName(QString());
        ReadRemoteSettingsTelegram read;
        QCOMPARE(run.session.process(read), Status_Analyzer_NormFileError);
        QVERIFY(m_documents.normFileFlag(1, point2));
        QCOMPARE(m_documents.documents[1].measurementPoint(point2).general().normName(), QString());
    }

    // Without capabilities of its own the session's file transfers take those of the present
    // unit's link. Where that gives none (no transport here has found the unit), the norm upload,
    // the norm download and the log read of a clock set each fail with that message: no norm
    // file, no settings and no clock are sent.
    void fileTransfersNeedThePresentLinksCapabilities()
    {
        SimulatedSession run;
        QVERIFY(run.card.isValid());
        QVERIFY(QDir(run.card.path()).mkdir(QStringLiteral("POINT2")));
        QVERIFY(run.writeLog(
            "M011 2026-03-01 08:00:00.000 start\nM111 2026-03-01 09:00:00.000 stop\n"));
        run.processor.analyzer.setCardFolder(run.card.path());
        const auto point2 = Vtl15CmgMeasurementPointNumber::fromNumber(2);
        m_documents.documents[0].measurementPoint(point2).general().setEn50160(true);
        m_documents.documents[0].measurementPoint(point2).general().setNormName(
            QStringLiteral("TESTNORM"));
        const QString normFile = run.card.filePath(QStringLiteral("POINT2/NORM.CFG"));
        {
            // The analyzer keeps an EN 50160 point, so that a read has a norm file to fetch.
            Vtl15CcsR35 given(kModule, &run.processor);
            given.setCapabilities(&m_usb);
            WriteSettingsTelegram write;
            QCOMPARE(given.process(write), Status_Ok);
            QVERIFY(QFile::remove(normFile));
        }

        const int points = run.sent(Consts::TelegramIdentifier_Settings_MeasurementPoint);
        const int clocks = run.sent(Consts::TelegramIdentifier_Settings_RealTimeClock);
        m_documents.clock.setSendDateTime(QDateTime(QDate(2027, 1, 1), QTime(12, 0)));
        WriteSettingsTelegram write;
        ReadRemoteSettingsTelegram read;
        SetDateTimeTelegram clock;
        for (Vtl15Imo* job : QList<Vtl15Imo*>{&write, &read, &clock}) {
            QTest::ignoreMessage(QtWarningMsg, "unable to obtain device capabilities");
            QVERIFY(run.session.process(*job) != Status_Ok);
        }
        QVERIFY(m_documents.documents[1].measurementPoint(point2).general().isEn50160());
        QVERIFY(!QFile::exists(normFile));
        // Only the read's point requests went out.
        QCOMPARE(run.sent(Consts::TelegramIdentifier_Settings_MeasurementPoint) - points,
                 kPointCount);
        QCOMPARE(run.sent(Consts::TelegramIdentifier_Settings_RealTimeClock), clocks);
    }

private:
    VtlTest::R35TestModule m_module{kModule};
    Vtl15CmtcR35CapabilitiesSerialUsb m_usb;
    FakeSessionDocuments m_documents;
};

VTL_TEST_MAIN_CORE(TstVtl15CcsR35)
#include "tst_vtl15ccsr35.moc"
