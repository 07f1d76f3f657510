// ctest-links: vtl_testr35module
// What the sessions of the R57 line send for their settings: the single point alone, so reads and writes carry no disk quota, disk information or GPS telegram and no
// norm file travels, even for a point whose EN 50160 flag is set.
#include "FakeSessionDocuments.h"
#include "R35TestModule.h"
#include "ReadSettingsTelegram.h"
#include "ScriptedR35Processor.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CcsHQZR57.h"
#include "Vtl15CcsR57.h"
#include "Vtl15CmtR35ProtocolConsts.h"
#include "Vtl15CtoR35Transport.h"
#include "Vtl15IasSettingsDocuments.h"
#include "Vtl15ItsR35MeasurementPoint.h"
#include "VtlTest.h"
#include "WriteSettingsTelegram.h"

#include <memory>

using namespace Vtl15;
using Consts = Vtl15CmtR35ProtocolConsts;

namespace {

// These names serve both as the module names installed in the factory and as the key by which
// sessionOf() picks the session class.
const QString kR57 = QStringLiteral("OQT-R57");
const QString kHqz = QStringLiteral("HQZ-R57");

// Only the medium and the module differ between the units built here; the other descriptor fields
// are fixed.
Vtl15CmgAnalyzerUnit unitOn(Vtl15Imd::Medium medium, const QString& module)
{
    // The test module accepts the serial numbers beginning with "R35".
    const Vtl15Imd descriptor(module, QStringLiteral("R35123"), QStringLiteral("a"),
                              QStringLiteral("1.30"), module, QStringLiteral("/dev/null"), medium);
    return Vtl15CmgAnalyzerUnit(descriptor, QVariant(123));
}

// Any module other than kHqz gets the plain R57 session. The processor is lent and has to outlive
// the session returned.
std::unique_ptr<Vtl15CcsR35> sessionOf(const QString& module, Vtl15IetR35Processor* processor)
{
    if (module == kHqz)
        return std::make_unique<Vtl15CcsHQZR57>(module, processor);
    return std::make_unique<Vtl15CcsR57>(module, processor);
}

// The telegrams of that kind handed to the exchange, alone or inside a container.
int sentOf(const ScriptedR35Processor& processor, Consts::TelegramIdentifier identifier)
{
    int count = 0;
    for (const std::unique_ptr<Vtl15ItgR35>& telegram : processor.sent) {
        // A container is counted under its own identifier here and then opened below, so one
        // container holding a point telegram adds one to either count. The search goes one level
        // deep: a container inside a container would be counted but not opened.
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

class TstR57LineSession : public QObject
{
    Q_OBJECT

private slots:
    // The modules are installed before any test makes a unit naming them the present one. The
    // factory and the documents' registry are given addresses of members, which is why
    // cleanupTestCase() takes them out again while this object still lives.
    void initTestCase()
    {
        Vtl15CagModuleFactory::instance()->installModule(&m_r57);
        Vtl15CagModuleFactory::instance()->installModule(&m_hqz);
        Vtl15IasSettingsDocuments::setInstalled(&m_documents);
    }

    void cleanupTestCase()
    {
        Vtl15IasSettingsDocuments::setInstalled(nullptr);
        Vtl15CagModuleFactory::instance()->removeModule(&m_hqz);
        Vtl15CagModuleFactory::instance()->removeModule(&m_r57);
    }

    // The containers column is the number of transport containers expected per exchange: one over
    // USB, none over radio, where the point's telegram goes out bare.
    void pointAlone_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<int>("medium");
        QTest::addColumn<int>("containers");
        QTest::newRow("R57 usb") << kR57 << int(Vtl15Imd::Medium_Usb) << 1;
        QTest::newRow("R57 radio") << kR57 << int(Vtl15Imd::Medium_Radio) << 0;
        QTest::newRow("HQZ-R57 usb") << kHqz << int(Vtl15Imd::Medium_Usb) << 1;
        QTest::newRow("HQZ-R57 radio") << kHqz << int(Vtl15Imd::Medium_Radio) << 0;
    }

    // A read and a whole write are one exchange each, with the point's telegram and nothing else.
    void pointAlone()
    {
        QFETCH(QString, module);
        QFETCH(int, medium);
        QFETCH(int, containers);
        // The fixture's documents are shared by all rows, so the loaded mark of an earlier row is
        // cleared first; otherwise the check after the read could pass without the read having
        // done anything.
        for (Vtl15Cps& document : m_documents.documents) {
            document.setLoaded(false);
            document.measurementPoint(Vtl15CmgMeasurementPointNumber(0)).general().setEn50160(true);
        }
        // The medium reaches the session only through the present unit, as sessionOf() is not told
        // it. It therefore has to be set before process() runs.
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(unitOn(Vtl15Imd::Medium(medium), module));
        ScriptedR35Processor processor;
        const std::unique_ptr<Vtl15CcsR35> session = sessionOf(module, &processor);

        ReadSettingsTelegram read;
        QCOMPARE(session->process(read), Status_Ok);
        // This counts exchanges, not telegrams: a container with its contents is one entry. A
        // separate request for anything else would make it two.
        QCOMPARE(int(processor.sent.size()), 1);
        QVERIFY(m_documents.documents[1].isLoaded());
        QCOMPARE(session->analyzerState().pointConfigurations().size(), 1);

        WriteSettingsTelegram write;
        QCOMPARE(session->process(write), Status_Ok);
        // The list is never emptied between the two operations, so the total of two means that the
        // write added exactly one exchange.
        QCOMPARE(int(processor.sent.size()), 2);

        // One point telegram comes from the read and one from the write. Over USB the containers
        // add up to 2 * 1 = 2, over radio to 2 * 0 = 0.
        QCOMPARE(sentOf(processor, Consts::TelegramIdentifier_Settings_MeasurementPoint), 2);
        QCOMPARE(sentOf(processor, Consts::TelegramIdentifier_Other_Transport), 2 * containers);
        // Since sentOf() also looks inside containers, these zeros rule out a telegram packed next
        // to the point's as well as one sent alone.
        QCOMPARE(sentOf(processor, Consts::TelegramIdentifier_Settings_DiskQuota), 0);
        QCOMPARE(sentOf(processor, Consts::TelegramIdentifier_Settings_DiskInfo), 0);
        QCOMPARE(sentOf(processor, Consts::TelegramIdentifier_Settings_GpsConfiguration), 0);
    }

    // The same rows are reused so that the wrong answer is tried both inside a container and bare.
    void answerForAnotherPoint_data() { pointAlone_data(); }

    // The analyzer answers the read of point 1 with the configuration of point 2: the read ends
    // with Status_ArgumentInvalid and nothing reaches the documents.
    void answerForAnotherPoint()
    {
        QFETCH(QString, module);
        QFETCH(int, medium);
        // pointAlone() leaves documents[1] loaded, which would fail the last check here if it were
        // not cleared.
        for (Vtl15Cps& document : m_documents.documents)
            document.setLoaded(false);
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(unitOn(Vtl15Imd::Medium(medium), module));
        ScriptedR35Processor processor;
        // The callback alters the sent telegram in place, which makes it the answer the session
        // then reads. Point numbers start at zero, so number 1 is point 2.
        processor.answer = [](Vtl15ItgR35& telegram) {
            const auto moveToPoint2 = [](Vtl15ItgR35* sent) {
                if (auto* point = dynamic_cast<Vtl15ItsR35MeasurementPoint*>(sent))
                    point->record().setPointNumber(Vtl15CmgMeasurementPointNumber(1));
            };
            if (auto* container = dynamic_cast<Vtl15CtoR35Transport*>(&telegram)) {
                for (int i = 0; i < container->telegramList().count(); ++i)
                    moveToPoint2(container->telegramList().at(i));
            } else {
                moveToPoint2(&telegram);
            }
        };
        const std::unique_ptr<Vtl15CcsR35> session = sessionOf(module, &processor);
        // The message about processing the points is expected on the USB rows only; announcing it
        // for radio would fail those rows, as an expected message has to appear.
        if (medium == int(Vtl15Imd::Medium_Usb))
            QTest::ignoreMessage(QtWarningMsg,
                                 "unable to process points. status: Status_ArgumentInvalid");
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression("^unable to read settings\\..*Status_ArgumentInvalid$"));
        ReadSettingsTelegram read;
        QCOMPARE(session->process(read), Status_ArgumentInvalid);
        // The status alone would not show that the document stayed untouched, so its loaded mark
        // is checked too.
        QVERIFY(!m_documents.documents[1].isLoaded());
    }

private:
    // The modules and documents are members rather than locals because their addresses stay
    // registered from initTestCase() to cleanupTestCase(), across all tests.
    VtlTest::R35TestModule m_r57{kR57};
    VtlTest::R35TestModule m_hqz{kHqz};
    FakeSessionDocuments m_documents;
};

VTL_TEST_MAIN_CORE(TstR57LineSession)
#include "tst_r57linesession.moc"
