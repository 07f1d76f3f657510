// ctest-labels: gui integration journey
// ctest-links: vtl_testjourney
// A user whose saved configuration holds a multi-zone tariff whose zones claim the same days (an
// older program let that through, or the file was edited by hand) is told so once the main window
// is up: the conflict message names each conflicting pair, the first matching zone is used, and
// the tariffs are kept as they were saved.
#include "UserJourney.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15Cpc.h"
#include "Vtl15CpcTariffs.h"
#include "Vtl15CsxmApplicationFile.h"
#include "Vtl15CwsMain.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtTest/QtTest>

#include <memory>

using namespace Vtl15;
using Settings = Vtl15CetfTariffsSettings;

namespace {

// Answers the messages of the start, which runs before the test object exists.
std::unique_ptr<VtlTest::MessageAnswers>& startMessages()
{
    static std::unique_ptr<VtlTest::MessageAnswers> answers;
    return answers;
}

constexpr int kYear = 2026;
const QString kTariffName = QStringLiteral("Works M-12");

} // namespace

class TstUserJobTariffConflicts : public QObject
{
    Q_OBJECT

public:
    explicit TstUserJobTariffConflicts(VtlTest::JourneyProgram& program)
        : m_program(program)
    {
    }

    // The user's saved configuration, in the folder the program reads it from: three multi-zone
    // zones over the whole of March on every weekday, so each pair overlaps.
    static bool prepareStart(VtlTest::JourneyProgram& program)
    {
        Vtl15Cpc configuration;
        Vtl15CpcTariffMultiZone& tariff = configuration.tariffs().multiZone();
        tariff.setName(kTariffName);
        tariff.setVisibleBillingZoneCount(3);
        const QSet<Qt::DayOfWeek> weekdays{Qt::Monday, Qt::Tuesday, Qt::Wednesday, Qt::Thursday,
                                           Qt::Friday};
        for (Settings::ZoneType type : Settings::multiZoneTypes()) {
            Vtl15CpcBillingZone& zone = tariff.billingZone(type);
            zone.setYear(kYear);
            zone.setDates(QDate(kYear, 3, 1), QDate(kYear, 3, 31));
            zone.setDays(weekdays);
        }
        const QString folder = program.home() + QStringLiteral("/.Vantrel 3");
        Vtl15CsxmApplication::Groups groups;
        groups.configuration = &configuration;
        Vtl15CsxmApplicationFile file(groups, nullptr);
        if (!QDir().mkpath(folder)
            || file.save(folder + QStringLiteral("/DefaultUser.config")) != Status_Ok)
            return false;
        startMessages() = std::make_unique<VtlTest::MessageAnswers>();
        return true;
    }

private:
    VtlTest::JourneyProgram& m_program;

private slots:
    void startUpNamesTheConflicts()
    {
        QVERIFY(Vtl15CagUserInterface::instance()->mainWindow());
        const VtlTest::MessageAnswers& messages = *startMessages();
        QCOMPARE(messages.asked().count(int(Message_TariffConflicts)), 1);
        const QString text = messages.textOf(Message_TariffConflicts);
        QVERIFY2(text.contains(QStringLiteral("Conflicts:")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("The first match will be used.")), qPrintable(text));

        // One line per overlapping pair, at most three, each naming its zones' conflict.
        const Vtl15CpcTariffMultiZone& tariff =
            Vtl15CagPresenterConfiguration::instance()->configuration()->tariffs().multiZone();
        QCOMPARE(tariff.name(), kTariffName);
        const QStringList warnings = tariff.warnings();
        QCOMPARE(warnings.size(), 3);
        for (const QString& warning : warnings)
            QVERIFY2(text.contains(warning), qPrintable(warning));
    }
};

VTL_JOURNEY_MAIN_WITH_START(TstUserJobTariffConflicts)
#include "tst_userjobtariffconflicts.moc"
