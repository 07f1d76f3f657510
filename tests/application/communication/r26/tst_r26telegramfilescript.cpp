// The R26 file handler against a scripted exchange: the listing drops the volume label only
// when it is the first entry, has no extension and is empty, never lists "." or "..", and
// builds full paths with sizes up to 4 GiB; the format waits at most 30 times for the
// analyzer's word, ends at once on a refusal, and refuses to start while the analyzer records.

#include "Vtl15CcfR26Telegram.h"
#include "Vtl15CmgR26DirTreeLayout.h"
#include "Vtl15CmotDirectoryList.h"
#include "Vtl15CmotDiskFormat.h"
#include "Vtl15CtcR26StateGet.h"
#include "Vtl15CtgR26OperationProgress.h"
#include "Vtl15CtgR26StatusAnswer.h"
#include "Vtl15CttR26CurrentDirectoryChange.h"
#include "Vtl15CttR26DataCarrierFormat.h"
#include "Vtl15CttR26DirectoryList.h"
#include "Vtl15CttR26TriggerFormat.h"
#include "Vtl15IetR26Processor.h"
#include "VtlTest.h"

using namespace Vtl15;

namespace {

using Entry = Vtl15CmsR26FileNameSizeDateTime;

Entry entry(const QString& name, const QString& extension, quint32 size)
{
    return Entry(Vtl15CmsR26FileName(name, extension),
                 Vtl15CmsR26FileSizeDateTime(size, Vtl15CmsDateTime(2024, 1, 2, 3, 4, 6)));
}

// Answers the handler's telegrams from a script and counts them by kind.
class ScriptedExchange final : public Vtl15IetR26Processor
{
public:
    QString currentPath;
    QList<Entry> entries;
    // The results of the waits for the analyzer's word after "FF", in turn; then time-outs.
    QList<Status> waits;
    // The progress answers to "OR", in turn; then the last one again.
    QList<int> progress{100};
    int state = Vtl15CmsR26AnalyzerState::AnalyzerState_Stopped;
    QMap<QString, int> sent;

    Status process(Vtl15ItgR26* telegram) override
    {
        if (auto* change = dynamic_cast<Vtl15CttR26CurrentDirectoryChange*>(telegram)) {
            ++sent["FC"];
            Vtl15CmaR26DirectoryChange record = change->directoryChange();
            record.setPath(currentPath);
            change->setDirectoryChange(record);
        } else if (auto* list = dynamic_cast<Vtl15CttR26DirectoryList*>(telegram)) {
            ++sent["FD"];
            Vtl15CmaR26DirectoryList record;
            record.setEntries(entries);
            list->setDirectoryList(record);
        } else if (dynamic_cast<Vtl15CttR26DataCarrierFormat*>(telegram)) {
            ++sent["FF"];
        } else if (dynamic_cast<Vtl15CttR26TriggerFormat*>(telegram)) {
            ++sent["Ff"];
        } else if (dynamic_cast<Vtl15CtgR26StatusAnswer*>(telegram)) {
            ++sent["wait"];
            return waits.isEmpty() ? Status_TimedOut : waits.takeFirst();
        } else if (auto* poll = dynamic_cast<Vtl15CtgR26OperationProgress*>(telegram)) {
            ++sent["OR"];
            Vtl15CmsR26OperationProgress record = poll->operationProgress();
            record.setProgress(
                quint8(progress.size() > 1 ? progress.takeFirst() : progress.first()));
            poll->setOperationProgress(record);
        } else if (auto* get = dynamic_cast<Vtl15CtcR26StateGet*>(telegram)) {
            ++sent["OS"];
            Vtl15CmsR26AnalyzerState record;
            record.setState(Vtl15CmsR26AnalyzerState::AnalyzerState(state));
            get->setAnalyzerState(record);
        }
        return Status_Ok;
    }
};

class VersionedFiles final : public Vtl15CcfR26Telegram
{
public:
    VersionedFiles(Vtl15IetR26Processor* processor, const QString& firmware)
        : Vtl15CcfR26Telegram(processor, 4096, &m_layout)
        , m_firmware(Vtl15CmgVersion::fromString(firmware))
    {
        setFormatPollIntervalMs(1);
    }

protected:
    Status firmwareVersion(Vtl15CmgVersion& version) const override
    {
        version = m_firmware;
        return Status_Ok;
    }

private:
    const Vtl15CmgR26DirTreeLayout m_layout;
    Vtl15CmgVersion m_firmware;
};

} // namespace

class TstR26TelegramFileScript : public QObject
{
    Q_OBJECT

private slots:
    void listing_data()
    {
        QTest::addColumn<QString>("currentPath");
        QTest::addColumn<QList<Entry>>("entries");
        QTest::addColumn<QStringList>("listed");
        const Entry label = entry("OQT_R26", "", 0);
        QTest::newRow("label first, root")
            << QString() << QList<Entry>{label, entry("FILE", "TXT", 10)}
            << QStringList{"/FILE.TXT 10 file"};
        QTest::newRow("label not first")
            << QString() << QList<Entry>{entry("FILE", "TXT", 10), label}
            << QStringList{"/FILE.TXT 10 file", "/OQT_R26 0 file"};
        QTest::newRow("label with a size")
            << QString() << QList<Entry>{entry("OQT_R26", "", 1)} << QStringList{"/OQT_R26 1 file"};
        QTest::newRow("label with an extension")
            << QString() << QList<Entry>{entry("OQT_R26", "X", 0)}
            << QStringList{"/OQT_R26.X 0 file"};
        QTest::newRow("dots and a folder")
            << QString()
            << QList<Entry>{entry(".", "DIR", 0), entry("..", "DIR", 0), entry("SUB", "DIR", 0)}
            << QStringList{"/SUB 0 directory"};
        QTest::newRow("in a folder, largest size")
            << "/SUB" << QList<Entry>{entry("NAME", "EXT", 0xFFFFFFFFu), entry("PLAIN", "", 5)}
            << QStringList{"/SUB/NAME.EXT 4294967295 file", "/SUB/PLAIN 5 file"};
    }

    void listing()
    {
        QFETCH(QString, currentPath);
        QFETCH(QList<Entry>, entries);
        QFETCH(QStringList, listed);
        ScriptedExchange exchange;
        exchange.currentPath = currentPath;
        exchange.entries = entries;
        Vtl15CcfR26Telegram files(&exchange, 4096);
        Vtl15CmotDirectoryList list;
        QCOMPARE(files.process(list), Status_Ok);
        QStringList got;
        for (const Vtl15CmgFileInfo& info : list.entries())
            got << QStringLiteral("%1 %2 %3")
                       .arg(info.path())
                       .arg(info.size())
                       .arg(info.isFile() ? QStringLiteral("file") : QStringLiteral("directory"));
        QCOMPARE(got, listed);
    }

    // Firmware 1.2.0 formats on "FF" and then only waits for the analyzer's status answer.
    void formatWaitsForTheAnalyzersWord_data()
    {
        QTest::addColumn<QList<Status>>("waits");
        QTest::addColumn<Status>("status");
        QTest::addColumn<int>("waited");
        QTest::newRow("word on the third wait")
            << QList<Status>{Status_TimedOut, Status_TimedOut, Status_Ok} << Status_Ok << 3;
        QTest::newRow("refusal ends it")
            << QList<Status>{Status_TimedOut, Status_OperationError} << Status_OperationError << 2;
        QTest::newRow("thirty silent waits") << QList<Status>() << Status_TimedOut << 30;
    }

    void formatWaitsForTheAnalyzersWord()
    {
        QFETCH(QList<Status>, waits);
        QFETCH(Status, status);
        QFETCH(int, waited);
        ScriptedExchange exchange;
        exchange.waits = waits;
        VersionedFiles files(&exchange, QStringLiteral("1.2.0"));
        if (status == Status_TimedOut)
            QTest::ignoreMessage(QtWarningMsg, "Timed-out...");
        if (status == Status_OperationError)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^unable to format disk"));
        Vtl15CmotDiskFormat format(false);
        QCOMPARE(files.process(format), status);
        QCOMPARE(exchange.sent.value("FF"), 1);
        QCOMPARE(exchange.sent.value("wait"), waited);
    }

    // Firmware 1.3.0 asks for the progress up to 30 times, and only formats a stopped analyzer.
    void formatAsksForProgress_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QList<int>>("progress");
        QTest::addColumn<Status>("status");
        QTest::addColumn<int>("polls");
        const int stopped = Vtl15CmsR26AnalyzerState::AnalyzerState_Stopped;
        QTest::newRow("done on the third poll")
            << stopped << QList<int>{0, 50, 100} << Status_Ok << 3;
        QTest::newRow("never done") << stopped << QList<int>{99} << Status_TimedOut << 30;
        QTest::newRow("while recording") << int(Vtl15CmsR26AnalyzerState::AnalyzerState_InProgress)
                                         << QList<int>{100} << Status_OperationError << 0;
    }

    void formatAsksForProgress()
    {
        QFETCH(int, state);
        QFETCH(QList<int>, progress);
        QFETCH(Status, status);
        QFETCH(int, polls);
        ScriptedExchange exchange;
        exchange.state = state;
        exchange.progress = progress;
        VersionedFiles files(&exchange, QStringLiteral("1.3.0"));
        if (status == Status_TimedOut)
            QTest::ignoreMessage(QtWarningMsg, "Timed-out...");
        if (status == Status_OperationError)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^invalid analyzer state"));
        Vtl15CmotDiskFormat format(false);
        QCOMPARE(files.process(format), status);
        QCOMPARE(exchange.sent.value("Ff"), polls > 0 ? 1 : 0);
        QCOMPARE(exchange.sent.value("OR"), polls);
    }
};

VTL_TEST_MAIN_CORE(TstR26TelegramFileScript)
#include "tst_r26telegramfilescript.moc"
