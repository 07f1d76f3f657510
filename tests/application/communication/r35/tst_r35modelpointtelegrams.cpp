/*
 * Checks how a point telegram is chosen from a session, a firmware version and an analyzer model,
 * and how an answer is checked against that choice. Two helpers turn the names in the test tables
 * into objects: one makes the telegram a layout name stands for, the other the session of a model.
 * The selection test compares the created telegram's class with the expected one, the threshold
 * test looks at the version lists behind the choice, and the answer test feeds made-up answers to
 * the check. Each row builds its own session, so the tests share no state and can run in any
 * order.
 */
#include "R35ModelPointTelegrams.h"
#include "R35PointTelegrams.h"
#include "Vtl15CcsHQZR57.h"
#include "Vtl15CcsR43.h"
#include "Vtl15CcsR57.h"
#include "Vtl15CcsR64.h"
#include "Vtl15CcsR69.h"
#include "Vtl15CcsR82.h"
#include "Vtl15CtsHQZR57MeasurementPointRead.h"
#include "Vtl15CtsHQZR57MeasurementPointWrite.h"
#include "Vtl15CtsR57MeasurementPointRead.h"
#include "Vtl15CtsR57MeasurementPointWrite.h"
#include "Vtl15ItsR35MeasurementPoint.h"
#include "VtlTest.h"

#include <typeinfo>

using namespace Vtl15;

namespace {

// The telegram a layout name stands for; null for "none".
std::unique_ptr<Vtl15ItsR35MeasurementPoint> expectedTelegram(const QString& layout, bool write)
{
    // The position in this list, not the digit in the name, is the index handed to the factory
    // functions: "v6" is 3 and "frame" is 5. Reordering the names would change which telegram
    // every row expects.
    static const QStringList chain = {"v1", "v2", "v3", "v6", "v7", "frame"};
    if (chain.contains(layout))
        return write ? R35PointTelegrams::createWrite(chain.indexOf(layout))
                     : R35PointTelegrams::createRead(chain.indexOf(layout));
    // The two branches make pointers to different classes, so the first is converted to the base
    // pointer by hand to give the conditional a common type.
    if (layout == QLatin1String("R57"))
        return write ? std::unique_ptr<Vtl15ItsR35MeasurementPoint>(
                   std::make_unique<Vtl15CtsR57MeasurementPointWrite>())
                     : std::make_unique<Vtl15CtsR57MeasurementPointRead>();
    if (layout == QLatin1String("HQZ"))
        return write ? std::unique_ptr<Vtl15ItsR35MeasurementPoint>(
                   std::make_unique<Vtl15CtsHQZR57MeasurementPointWrite>())
                     : std::make_unique<Vtl15CtsHQZR57MeasurementPointRead>();
    // Any name not handled above ends here too, so a misspelt layout in a row would be taken as
    // "none".
    return nullptr;
}

// The session the model's spooler makes, with the module name of its link.
// The session of the model's class (by the model's module name), constructed with the given
// module name (the model's own when empty).
std::unique_ptr<Vtl15CcsR35> sessionOf(const QString& model, const QString& name = QString())
{
    // The model alone picks the class below, while this name goes only to the constructor. That
    // lets a test build one model's session under another model's name.
    const QString module = name.isEmpty() ? model : name;
    if (model == QLatin1String("OQT-R43"))
        return std::make_unique<Vtl15CcsR43>(module);
    if (model == QLatin1String("OQT-R64"))
        return std::make_unique<Vtl15CcsR64>(module);
    if (model == QLatin1String("OQT-R69"))
        return std::make_unique<Vtl15CcsR69>(module);
    if (model == QLatin1String("OQT-R82"))
        return std::make_unique<Vtl15CcsR82>(module);
    if (model == QLatin1String("OQT-R57"))
        return std::make_unique<Vtl15CcsR57>(module);
    if (model == QLatin1String("HQZ-R57"))
        return std::make_unique<Vtl15CcsHQZR57>(module);
    // Every name without a branch above gets the R35 session, not just "OQT-R35".
    return std::make_unique<Vtl15CcsR35>(module);
}

} // namespace

// Which point telegram each model's session chooses for an analyzer's firmware: the six-layout
// models fall back to the frame, the R57 and HQZ-R57 choose none from "1.34" on (or for another
// analyzer model), and then nothing is created and the answer check says so with a status.
class TstR35ModelPointTelegrams : public QObject
{
    Q_OBJECT

private slots:
    void selection_data()
    {
        QTest::addColumn<QString>("session");
        QTest::addColumn<QString>("analyzer");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("layout");
        // The first version in the R35 session's list is "1.01" (see thresholds_data), so "1.00"
        // reaches none of the thresholds and stays at the first layout.
        QTest::newRow("R35 1.00") << "OQT-R35"
                                  << "OQT-R35"
                                  << "1.00"
                                  << "v1";
        QTest::newRow("R35 1.09") << "OQT-R35"
                                  << "OQT-R35"
                                  << "1.09"
                                  << "v2";
        // A threshold counts as reached when the firmware equals it: "1.09" has passed only "1.01"
        // and gives "v2", while "1.10" has passed two entries and gives "v3".
        QTest::newRow("R35 1.10") << "OQT-R35"
                                  << "OQT-R35"
                                  << "1.10"
                                  << "v3";
        QTest::newRow("R35 1.34") << "OQT-R35"
                                  << "OQT-R35"
                                  << "1.34"
                                  << "frame";
        QTest::newRow("R35 2.00") << "OQT-R35"
                                  << "OQT-R35"
                                  << "2.00"
                                  << "frame";
        // The R43 list starts with "0.00", which every firmware reaches, so the lowest layout for
        // this model is "v2" where the R35 has "v1" for the same version.
        QTest::newRow("R43 1.00") << "OQT-R43"
                                  << "OQT-R43"
                                  << "1.00"
                                  << "v2";
        QTest::newRow("R64 0.17") << "OQT-R64"
                                  << "OQT-R64"
                                  << "0.17"
                                  << "v2";
        QTest::newRow("R64 0.18") << "OQT-R64"
                                  << "OQT-R64"
                                  << "0.18"
                                  << "v3";
        // By version alone "0.17" would give "v2", as two rows above. The analyzer model differs
        // from the session's, and that leads to the frame.
        QTest::newRow("R64 other analyzer") << "OQT-R64"
                                            << "OQT-R69"
                                            << "0.17"
                                            << "frame";
        // "1.17" reaches "0.00", "0.18" and "1.17" of the R69 list. Three entries passed give
        // index 3 of the layout names, which is "v6".
        QTest::newRow("R69 1.17") << "OQT-R69"
                                  << "OQT-R69"
                                  << "1.17"
                                  << "v6";
        QTest::newRow("R69 1.33") << "OQT-R69"
                                  << "OQT-R69"
                                  << "1.33"
                                  << "v7";
        // Four of the five R82 thresholds are "0.00", so any firmware has passed them and the
        // choice is only between "v7" and, from "0.12" on, the frame.
        QTest::newRow("R82 0.11") << "OQT-R82"
                                  << "OQT-R82"
                                  << "0.11"
                                  << "v7";
        QTest::newRow("R82 0.12") << "OQT-R82"
                                  << "OQT-R82"
                                  << "0.12"
                                  << "frame";
        QTest::newRow("R82 1.17") << "OQT-R82"
                                  << "OQT-R82"
                                  << "1.17"
                                  << "frame";
        QTest::newRow("R57 1.33") << "OQT-R57"
                                  << "OQT-R57"
                                  << "1.33"
                                  << "R57";
        // The third and last threshold of this list is "1.34". Unlike the six-layout models there
        // is no frame to fall back to, so passing it leaves no telegram.
        QTest::newRow("R57 1.34") << "OQT-R57"
                                  << "OQT-R57"
                                  << "1.34"
                                  << "none";
        QTest::newRow("R57 2.00") << "OQT-R57"
                                  << "OQT-R57"
                                  << "2.00"
                                  << "none";
        // The version would do for an R57, so it is the other analyzer model that leaves nothing
        // to choose.
        QTest::newRow("R57 other analyzer") << "OQT-R57"
                                            << "HQZ-R57"
                                            << "1.00"
                                            << "none";
        QTest::newRow("HQZ-R57 1.20") << "HQZ-R57"
                                      << "HQZ-R57"
                                      << "1.20"
                                      << "HQZ";
        QTest::newRow("HQZ-R57 1.34") << "HQZ-R57"
                                      << "HQZ-R57"
                                      << "1.34"
                                      << "none";
    }

    void selection()
    {
        QFETCH(QString, session);
        QFETCH(QString, analyzer);
        QFETCH(QString, firmware);
        QFETCH(QString, layout);
        const std::unique_ptr<Vtl15CcsR35> factory = sessionOf(session);
        // Reading and writing have separate telegram classes, and the same row must hold for both.
        for (const bool write : {false, true}) {
            // Starts with a value that is neither of the two expected below, so a call that left
            // the status unset would fail the comparison.
            Status status = Status_Undefined;
            const auto telegram =
                R35ModelPointTelegrams::create(*factory, firmware, analyzer, write, status);
            const auto expected = expectedTelegram(layout, write);
            // Comes before the dereferencing below: if one pointer is null and the other is not,
            // the test ends here.
            QCOMPARE(telegram != nullptr, expected != nullptr);
            QCOMPARE(status, expected ? Status_Ok : Status_NotSupported);
            if (expected) {
                // Applied to a reference to a polymorphic object, typeid gives the class of the
                // object itself; applied to the pointers it would give only their declared type,
                // the same for every layout.
                const Vtl15ItsR35MeasurementPoint& chosen = *telegram;
                const Vtl15ItsR35MeasurementPoint& wanted = *expected;
                QCOMPARE(typeid(chosen).name(), typeid(wanted).name());
            }
        }
    }

    void thresholds_data()
    {
        QTest::addColumn<QString>("session");
        // The session class by its model's module name; empty: the one the model's spooler makes.
        QTest::addColumn<QString>("sessionClass");
        QTest::addColumn<QStringList>("versions");
        // Each list is in rising order, and the number of entries a firmware has reached is the
        // index of its layout. A "0.00" is reached by every version, so it skips the layout before
        // it.
        const QStringList sixLayouts = {"0.00", "1.01", "1.17", "1.25", "1.34"};
        const QStringList wiFi = {"0.00", "0.18", "1.17", "1.25", "1.34"};
        // Two zeros and one real threshold: every firmware below "1.34" has passed exactly two
        // entries, which leaves a single usable layout.
        const QStringList singlePoint = {"0.00", "0.00", "1.34"};
        const QStringList r82 = {"0.00", "0.00", "0.00", "0.00", "0.12"};
        // Under its own name the R35 session starts at "1.01" and "1.10". The same class under the
        // name OQT-R64, further down, answers "0.00" and "1.01" instead, so its list depends on
        // the module name.
        QTest::newRow("R35") << "OQT-R35"
                             << "OQT-R35" << QStringList{"1.01", "1.10", "1.17", "1.25", "1.34"};
        QTest::newRow("R43") << "OQT-R43" << QString() << sixLayouts;
        QTest::newRow("R64") << "OQT-R64" << QString() << wiFi;
        QTest::newRow("R69") << "OQT-R69" << QString() << wiFi;
        QTest::newRow("R82") << "OQT-R82" << QString() << r82;
        QTest::newRow("R57") << "OQT-R57" << QString() << singlePoint;
        QTest::newRow("HQZ-R57") << "HQZ-R57" << QString() << singlePoint;
        // The R64's list is its own session's, not the R35 session's for the R64's name.
        QTest::newRow("R35 session named OQT-R64") << "OQT-R64"
                                                   << "OQT-R35" << sixLayouts;
        // The R43, R69 and R82 sessions answer their class's list whatever their module name (the
        // R69 session also serves the simulated R69P).
        QTest::newRow("R43 session named OQT-R35") << "OQT-R35"
                                                   << "OQT-R43" << sixLayouts;
        // The class has to be given here: sessionOf() has no branch for "OQT-R69P" and would make
        // an R35 session from the name alone.
        QTest::newRow("R69 session named OQT-R69P") << "OQT-R69P"
                                                    << "OQT-R69" << wiFi;
        QTest::newRow("R82 session named OQT-R35") << "OQT-R35"
                                                   << "OQT-R82" << r82;
    }

    void thresholds()
    {
        QFETCH(QString, session);
        QFETCH(QString, sessionClass);
        QFETCH(QStringList, versions);
        // With no class given, the session name picks the class as well as the module name.
        const std::unique_ptr<Vtl15CcsR35> made =
            sessionOf(sessionClass.isEmpty() ? session : sessionClass, session);
        // The session answers through its telegram-factory part.
        const Vtl15CcsTelegramFactory& factory = *made;
        QCOMPARE(factory.settingsFormatVersions(), versions);
        // The name given at construction must be kept even where the class belongs to another
        // model.
        QCOMPARE(factory.moduleName(), session);
    }

    void verifyAnswers_data()
    {
        QTest::addColumn<QString>("session");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("answered");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("status");
        using C = Vtl15CmtR35ProtocolConsts;
        QTest::newRow("R57 answer") << "OQT-R57"
                                    << "1.20"
                                    << "R57" << int(C::TelegramErrorCode_Ok) << int(Status_Ok);
        // The layout fits but the analyzer reported an error. The answer is still handed out, as
        // the last check of verifyAnswers() expects.
        QTest::newRow("R57 refused")
            << "OQT-R57"
            << "1.20"
            << "R57" << int(C::TelegramErrorCode_OperationError) << int(Status_OperationError);
        // "none" puts nothing into the list, so index 0 lies outside it and the error code of the
        // row is never used.
        QTest::newRow("R57 no answer")
            << "OQT-R57"
            << "1.20"
            << "none" << int(C::TelegramErrorCode_Ok) << int(Status_ArgumentInvalid);
        // From "1.34" on no telegram is chosen for the R57, so there is nothing to compare the
        // answer with, and the status stays Undefined even for a good one.
        QTest::newRow("R57 from 1.34")
            << "OQT-R57"
            << "1.34"
            << "R57" << int(C::TelegramErrorCode_Ok) << int(Status_Undefined);
        // "0.17" calls for "v2" on an R64, so an answer in the neighbouring layout is a mismatch
        // although its error code is Ok.
        QTest::newRow("R64 layout 3 for version 2")
            << "OQT-R64"
            << "0.17"
            << "v3" << int(C::TelegramErrorCode_Ok) << int(Status_NoMatch);
        QTest::newRow("R64 version 2") << "OQT-R64"
                                       << "0.17"
                                       << "v2" << int(C::TelegramErrorCode_Ok) << int(Status_Ok);
    }

    void verifyAnswers()
    {
        QFETCH(QString, session);
        QFETCH(QString, firmware);
        QFETCH(QString, answered);
        QFETCH(int, code);
        QFETCH(int, status);
        Vtl15CmoR35TelegramList answers;
        // The read telegram stands in for the analyzer's answer, with the row's error code set on
        // it.
        if (const auto answer = expectedTelegram(answered, false)) {
            answer->setErrorCode(Vtl15CmtR35ProtocolConsts::TelegramErrorCode(code));
            answers.append(*answer);
        }
        // Each status other than Ok and Undefined comes with a warning that ends in the answer's
        // index. An expected message that never arrives fails the test, so it is announced only
        // for those rows.
        if (status != Status_Ok && status != Status_Undefined)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("index: 0$"));
        Vtl15ItsR35MeasurementPoint* out = nullptr;
        // The session name is passed as the analyzer model too, so the two always match and a row
        // can differ only by firmware and answer. The false asks for the read telegram, and 0 is
        // the index in the list.
        QCOMPARE(int(R35ModelPointTelegrams::verify(*sessionOf(session), firmware, session, false,
                                                    answers, 0, out)),
                 status);
        // The answer is handed out whenever its layout fits, even if the analyzer refused; with
        // the other statuses the pointer stays null.
        QCOMPARE(out != nullptr, status == Status_Ok || status == Status_OperationError);
    }
};

VTL_TEST_MAIN_CORE(TstR35ModelPointTelegrams)
#include "tst_r35modelpointtelegrams.moc"
