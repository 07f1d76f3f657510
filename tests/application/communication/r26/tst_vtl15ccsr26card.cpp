// ctest-labels: unit
// The R26 card session over a card folder: the analyzer record built from the points'
// configuration files and the card's space, both documents filled (the edited one not on a remote
// read), the norm files below the card root with the default norm for the EN 50160 points that
// lack one, a damaged file that changes nothing, a file of another point that leaves its point
// at the default, and the operations a card cannot serve.

#include "FakeNormDocuments.h"
#include "FakeR26Documents.h"
#include "ReadRemoteSettingsTelegram.h"
#include "ReadSettingsTelegram.h"
#include "Vtl15CcsR26Card.h"
#include "Vtl15CenNormStreamer.h"
#include "Vtl15CmgR26CrcCalculator.h"
#include "Vtl15CmgR26DirTreeLayout.h"
#include "Vtl15CmotDiskSize.h"
#include "Vtl15CmsR26MeasurementPointNumbered.h"
#include "Vtl15CssR26msMeasurementPointNumbered_Entire.h"
#include "Vtl15Icf.h"
#include "VtlTest.h"
#include "WriteSettingsTelegram.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

using namespace Vtl15;

namespace {

const QString kModule = QStringLiteral("OQT-R26");
// Multiplied, the two values give 4096 * 262144 = 1073741824 bytes, the card size from which the
// expected numbers in read() follow.
constexpr quint32 kBlockBytes = 4096;
constexpr quint32 kBlockCount = 262144;

// The card's files handler as far as the session asks it: the disk size, point 1 holding 40 %
// of the card and using two blocks.
class CardFiles final : public Vtl15Icf
{
public:
    // Disk size is the one operation offered; the other handlers below answer Status_NotSupported,
    // so a session that relied on them would fail the test.
    QSet<Vtl15Imo::Operation> supportedOperations() const override
    {
        return {Vtl15Imo::Operation_DiskSize};
    }
    Status directoryChange(Vtl15Imo&) override { return Status_NotSupported; }
    Status directoryList(Vtl15Imo&) override { return Status_NotSupported; }
    Status fileRead(Vtl15Imo&) override { return Status_NotSupported; }
    Status fileRemove(Vtl15Imo&) override { return Status_NotSupported; }
    Status diskFormat(Vtl15Imo&) override { return Status_NotSupported; }
    Status logUpdate(Vtl15Imo&) override { return Status_NotSupported; }
    Status diskSize(Vtl15Imo& operation) override
    {
        // The cast is unchecked, so the session has to pass a Vtl15CmotDiskSize here.
        auto& size = static_cast<Vtl15CmotDiskSize&>(operation);
        size.setBlockSize(kBlockBytes);
        size.setBlockCount(kBlockCount);
        Vtl15CmgPointUsage usage;
        usage.setQuota(0.4f);
        // The product is widened to 64 bits before the scaling, and the cast drops the fraction:
        // 429496729.6 becomes 429496729. The quota above is a fraction of one, which the analyzer
        // record shows as 40 percent.
        usage.setSize(qint64(0.4 * double(quint64(kBlockBytes) * kBlockCount)));
        usage.setUsed(2 * kBlockBytes);
        // Index 0 is point 1. No other point is given a usage, which is how read() gets an
        // allocation of 0 for point 2.
        size.setPointUsage(Vtl15CmgMeasurementPointNumber(0), usage);
        // The sizes are filled in whatever the status says, so in the refusals the status alone
        // makes the session stop.
        return status;
    }
    Status status = Status_Ok;
};

// Replaces what the session asks of its surroundings: where the card is, its folder layout and the
// norm documents. The reading itself stays that of the base class. The norms pointer is not owned
// and must outlive the session.
class Session final : public Vtl15CcsR26Card
{
public:
    using Vtl15CcsR26Card::Vtl15CcsR26Card;
    QString root;
    bool connected = true;
    VtlTest::FakeNormDocuments* norms = nullptr;

protected:
    // The root is handed out even when not connected; the return value decides whether a card is
    // present.
    bool presentCardRoot(QString& rootPath) const override
    {
        rootPath = root;
        return connected;
    }
    const Vtl15ImgDirTreeLayout* dirTreeSpecs() const override { return &m_layout; }
    Vtl15IenNormDocuments* normDocuments() const override { return norms; }

private:
    Vtl15CmgR26DirTreeLayout m_layout;
};

// Builds the bytes of one point's file. The index counts from zero while the name counts from one,
// so index 2 is named "Card 3". An empty array means the record could not be serialized.
QByteArray configurationFile(int index, bool en50160)
{
    Vtl15CmsR26MeasurementPointNumbered numbered;
    numbered.setPointNumber(Vtl15CmgMeasurementPointNumber(index));
    // This is a local copy, so the changes reach the record only through setMeasurementPoint
    // below.
    Vtl15CmsR26MeasurementPoint point = numbered.measurementPoint();
    point.setName(QStringLiteral("Card %1").arg(index + 1));
    point.setEn50160Enabled(en50160);
    numbered.setMeasurementPoint(point);
    QByteArray body;
    if (Vtl15CssR26msMeasurementPointNumbered_Entire(&numbered).serialize(body) != Status_Ok)
        return QByteArray();
    // The CRC covers the whole body and comes last, so flipping the final byte damages the CRC and
    // leaves the record intact.
    return body + Vtl15CmgR26CrcCalculator().calculate(body);
}

} // namespace

class TstVtl15CcsR26Card : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each data row, so every case starts from an
    // intact card and fresh documents and may overwrite files freely.
    void init()
    {
        m_root = std::make_unique<QTemporaryDir>();
        QVERIFY(m_root->isValid());
        const Vtl15CmgR26DirTreeLayout layout;
        // Only index 1, point 2, has EN 50160 enabled, and it gets no norm file, which makes it
        // the one point that needs the default norm.
        for (const Vtl15CmgMeasurementPointNumber& point : layout.measurementPoints()) {
            const QString folder = layout.pointFolder(point);
            QVERIFY(QDir(m_root->path()).mkpath(folder));
            write(folder + QLatin1Char('/') + layout.pointDataFileName(point),
                  configurationFile(point.index(), point.index() == 1));
        }
        // The folder must exist by now, because opening a file for writing creates no directories.
        write(QStringLiteral("POINT1/NORM.CFG"),
              Vtl15CenNormStreamer::encodePayload(QStringLiteral("a.xml"), "<n/>"));
        // Assigning new values also drops the converted callback of an earlier row, which refers
        // to local variables of read(). The addresses given to sessions stay the same.
        m_documents = VtlTest::FakeR26Documents();
        m_norms = VtlTest::FakeNormDocuments();
        // Source 0 is the edited document, source 1 the other. The marker name shows afterwards
        // which norms a read left alone.
        for (int source : {0, 1}) {
            for (int number = 1; number <= 4; ++number)
                m_norms.at(source, number).normName = QStringLiteral("kept.xml");
        }
    }

    void read_data()
    {
        QTest::addColumn<bool>("remote");
        QTest::newRow("read") << false;
        QTest::newRow("remote read") << true;
    }

    void read()
    {
        QFETCH(bool, remote);
        std::unique_ptr<Session> session = makeSession();
        // The norm of point 1 each conversion ran under, by document: a document whose points
        // the norm files give other norms takes the record again under them.
        QMap<int, QStringList> convertedUnder;
        // The callback notes the norm in force at the moment of conversion; looking at the norms
        // after the read would show only the last one.
        m_documents.converted = [&](int document, const Vtl15CmsR26Analyzer&) {
            convertedUnder[document].append(m_norms.value(document, 1).normName);
        };
        if (remote) {
            ReadRemoteSettingsTelegram read;
            QCOMPARE(session->process(read), Status_Ok);
        } else {
            ReadSettingsTelegram read;
            QCOMPARE(session->process(read), Status_Ok);
        }
        QCOMPARE(int(m_documents.analyzers.count(0)), remote ? 0 : 1);
        QVERIFY(m_documents.loaded[1]);
        const Vtl15CmsR26Analyzer& analyzer = m_documents.analyzers[1];
        QCOMPARE(analyzer.point(Vtl15CmgMeasurementPointNumber(2)).name().trimmed(),
                 QStringLiteral("Card 3"));
        // QCOMPARE compares floats with a tolerance, so 0.4f turned into percent need not be
        // exactly 40.
        QCOMPARE(analyzer.memoryAllocation().shares().value(0), 40.0f);
        QCOMPARE(analyzer.diskGeometry().blockSize(), kBlockBytes);
        QCOMPARE(analyzer.diskGeometry().diskSize(), kBlockCount);
        // Point 1: 40 % of 1073741824 bytes is 429496729 bytes, 104857 whole blocks; its two
        // used blocks. The points without usage hold no blocks.
        const Vtl15CmgMeasurementPointNumber first(0);
        QCOMPARE(analyzer.diskGeometry().allocation(first), qint32(104857));
        QCOMPARE(analyzer.diskGeometry().usage(first), qint32(2));
        QCOMPARE(analyzer.diskGeometry().allocation(Vtl15CmgMeasurementPointNumber(1)), qint32(0));

        // Point 1 takes the name from its norm file and point 2 the default. Points 3 and 4 have
        // neither a norm file nor EN 50160, so their marker stays.
        const QStringList expected{"a.xml", "en50160_lv_pl.xml", "kept.xml", "kept.xml"};
        for (int number = 1; number <= 4; ++number) {
            QCOMPARE(m_norms.value(1, number).normName, expected.at(number - 1));
            QCOMPARE(m_norms.value(0, number).normName,
                     remote ? QStringLiteral("kept.xml") : expected.at(number - 1));
        }
        // The first conversion still runs under the old norm, the second after the norm file has
        // brought a.xml. A remote read converts for document 1 alone.
        QMap<int, QStringList> conversions{{1, {"kept.xml", "a.xml"}}};
        if (!remote)
            conversions.insert(0, {"kept.xml", "a.xml"});
        QCOMPARE(convertedUnder, conversions);
    }

    // A damaged file ends the read before anything is taken over.
    void damagedConfigurationChangesNothing()
    {
        QByteArray bytes = configurationFile(1, false);
        // XOR with 1 changes the byte whatever its value. The file still names the right point, so
        // the CRC is the only reason to refuse it.
        bytes[bytes.size() - 1] = char(bytes.at(bytes.size() - 1) ^ 0x01);
        const Vtl15CmgR26DirTreeLayout layout;
        const Vtl15CmgMeasurementPointNumber second(1);
        write(layout.pointFolder(second) + QLatin1Char('/') + layout.pointDataFileName(second),
              bytes);
        std::unique_ptr<Session> session = makeSession();
        // Both warnings are required, since Qt Test fails a test when an announced message does
        // not arrive.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^invalid file crc:"));
        QTest::ignoreMessage(
            QtWarningMsg,
            "unable to deserialize point configuration file. status: Status_CrcInvalid");
        ReadSettingsTelegram read;
        QCOMPARE(session->process(read), Status_CrcInvalid);
        QVERIFY(m_documents.analyzers.empty());
        // The norm file of point 1 is intact and would have given a.xml, so the marker proves that
        // the norms were not taken over either.
        QCOMPARE(m_norms.value(0, 1).normName, QStringLiteral("kept.xml"));
    }

    // A file that names another point is not that point's: the point keeps its default
    // configuration and the other points are read as usual.
    void fileOfAnotherPointKeepsTheDefault()
    {
        const Vtl15CmgR26DirTreeLayout layout;
        const Vtl15CmgMeasurementPointNumber second(1);
        // The CRC of this file is valid; only the stored number differs from the folder. The
        // warning gives both as zero-based indices, 2 found and 1 expected.
        write(layout.pointFolder(second) + QLatin1Char('/') + layout.pointDataFileName(second),
              configurationFile(2, false));
        std::unique_ptr<Session> session = makeSession();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^invalid point number. a: 2 e: 1"));
        ReadSettingsTelegram read;
        QCOMPARE(session->process(read), Status_Ok);
        const Vtl15CmsR26Analyzer& analyzer = m_documents.analyzers[1];
        // The expected name comes from a newly built analyzer, so the test does not depend on what
        // the default name is.
        QCOMPARE(analyzer.point(second).name(), Vtl15CmsR26Analyzer().point(second).name());
        QCOMPARE(analyzer.point(Vtl15CmgMeasurementPointNumber(0)).name().trimmed(),
                 QStringLiteral("Card 1"));
        QCOMPARE(analyzer.point(Vtl15CmgMeasurementPointNumber(2)).name().trimmed(),
                 QStringLiteral("Card 3"));
    }

    void refusals_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<int>("diskStatus");
        QTest::addColumn<int>("status");
        // The disk size would succeed in this row, so the missing card alone explains the refusal.
        QTest::newRow("no unit") << false << int(Status_Ok) << int(Status_NotConnected);
        QTest::newRow("no disk size") << true << int(Status_ReadError) << int(Status_ReadError);
    }

    void refusals()
    {
        QFETCH(bool, connected);
        QFETCH(int, diskStatus);
        QFETCH(int, status);
        std::unique_ptr<Session> session = makeSession();
        session->connected = connected;
        m_files.status = Status(diskStatus);
        // The warning is announced only for the failing disk size; without a card the session must
        // stop with Status_NotConnected.
        if (diskStatus != Status_Ok)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^unable to get disk size"));
        ReadSettingsTelegram read;
        QCOMPARE(int(session->process(read)), status);
        QVERIFY(m_documents.analyzers.empty());
        // init() does not rebuild the files handler, so the status is put back for the tests that
        // follow.
        m_files.status = Status_Ok;
    }

    void writeIsNotServed()
    {
        std::unique_ptr<Session> session = makeSession();
        QVERIFY(!session->supportedOperations().contains(Vtl15Imo::Operation_SettingsWrite));
        // The edited document is given a record, so the refusal cannot come from having nothing to
        // write.
        m_documents.analyzers[0] = Vtl15CmsR26Analyzer();
        WriteSettingsTelegram write;
        QCOMPARE(session->settingsWrite(write), Status_NotSupported);
        QCOMPARE(int(m_documents.analyzers.count(1)), 0);
    }

private:
    // The session gets plain pointers to members of the test object and must not outlive them. The
    // root is that of the current init().
    std::unique_ptr<Session> makeSession()
    {
        auto session = std::make_unique<Session>(kModule, &m_documents, &m_files);
        session->root = m_root->path();
        session->norms = &m_norms;
        return session;
    }

    // The path is relative to the card root. An existing file is replaced, and the data is flushed
    // when the file object goes out of scope, before a session reads it.
    void write(const QString& path, const QByteArray& bytes)
    {
        QFile file(QDir(m_root->path()).filePath(path));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
    }

    std::unique_ptr<QTemporaryDir> m_root;
    VtlTest::FakeR26Documents m_documents;
    VtlTest::FakeNormDocuments m_norms;
    CardFiles m_files;
};

VTL_TEST_MAIN_CORE(TstVtl15CcsR26Card)
#include "tst_vtl15ccsr26card.moc"
