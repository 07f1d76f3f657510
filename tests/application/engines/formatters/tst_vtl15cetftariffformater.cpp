// The names the tariff pages show for days, rate types and months: each code's text, nothing
// for a code outside its table, and the texts translated in the formatter's context.
#include "Vtl15CetfTariffFormater.h"
#include "VtlTest.h"

#include <QtCore/QTranslator>

using namespace Vtl15;

namespace {

// Answers every text of the formatter's context with a marked copy.
class MarkingTranslator final : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char* = nullptr,
                      int = -1) const override
    {
        // A null string tells Qt that this translator has no entry, so texts of other contexts
        // stay as they are.
        if (qstrcmp(context, "Vtl15CetfTariffFormater") != 0)
            return QString();
        return QStringLiteral("<%1>").arg(QLatin1String(sourceText));
    }
    // The base class reports an empty translator as long as no catalogue is loaded, and
    // installTranslator() then returns false without announcing a language change.
    bool isEmpty() const override { return false; }
};

} // namespace

class TstVtl15CetfTariffFormater : public QObject
{
    Q_OBJECT

private slots:
    // Days count from 1 (Monday) to 7, while rate types (0 to 3) and months (0 to 11) count from
    // 0. The rows take both ends of each table and the codes just outside them, where the name
    // must be empty.
    void names_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("Monday") << 0 << 1 << "Monday";
        QTest::newRow("Sunday") << 0 << 7 << "Sunday";
        QTest::newRow("day 0") << 0 << 0 << "";
        QTest::newRow("day 8") << 0 << 8 << "";
        QTest::newRow("morning peak") << 1 << 0 << "Morning peak tariff";
        QTest::newRow("off-peak") << 1 << 2 << "Off-peak/night tariff";
        QTest::newRow("hour rate") << 1 << 3 << "Hour rate";
        QTest::newRow("rate -1") << 1 << -1 << "";
        QTest::newRow("rate 4") << 1 << 4 << "";
        QTest::newRow("January") << 2 << 0 << "January";
        QTest::newRow("December") << 2 << 11 << "December";
        QTest::newRow("multi-zone type 12") << 2 << 12 << "";
        QTest::newRow("month -1") << 2 << -1 << "";
    }
    void names()
    {
        QFETCH(int, table);
        QFETCH(int, code);
        QFETCH(QString, name);
        // The row's table number picks the function: 0 for days, 1 for rate types, anything else
        // for months.
        const QString shown = table == 0 ? Vtl15CetfTariffFormater::dayName(code)
            : table == 1                 ? Vtl15CetfTariffFormater::rateTypeName(code)
                                         : Vtl15CetfTariffFormater::monthName(code);
        QCOMPARE(shown, name);
    }

    void namesAreTranslated()
    {
        MarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        // The texts must be fetched while the translator is installed, since they are looked up at
        // the call. Comparing after its removal keeps a failing QCOMPARE, which returns at once,
        // from skipping that removal. Day 3 is Wednesday and month 4 is May because only the days
        // count from 1.
        const QStringList shown{Vtl15CetfTariffFormater::dayName(3),
                                Vtl15CetfTariffFormater::rateTypeName(1),
                                Vtl15CetfTariffFormater::monthName(4)};
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(shown,
                 (QStringList{QStringLiteral("<Wednesday>"),
                              QStringLiteral("<Evening peak tariff>"), QStringLiteral("<May>")}));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CetfTariffFormater)
#include "tst_vtl15cetftariffformater.moc"
