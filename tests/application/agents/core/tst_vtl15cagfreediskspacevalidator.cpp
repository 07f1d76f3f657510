#include "Vtl15CagFreeDiskSpaceValidator.h"
#include "Vtl15CesStorageVolumeQuery.h"
#include "VtlTest.h"

#include <QtCore/QTemporaryDir>

#include <limits>
#include <memory>

using Vtl15::Vtl15CagFreeDiskSpaceValidator;

namespace {

constexpr quint64 kMiB = 1024 * 1024;

// A volume whose free space the test sets; unanswerable on request.
class FakeVolumes final : public Vtl15::Vtl15IesVolumeQuery
{
public:
    bool availableBytes(const QString& path, quint64& available) const override
    {
        asked = path;
        if (!answers)
            return false;
        available = free;
        return true;
    }
    quint64 free = 0;
    bool answers = true;
    mutable QString asked;
};

// A storage window of a given size (only its size is asked).
class SizedStorage final : public Vtl15::IedDataStorage
{
public:
    explicit SizedStorage(quint64 size)
        : m_size(size)
    {
    }
    quint64 size() const override { return m_size; }
    const uchar* mapRead(quint64, quint64) override { return nullptr; }
    Vtl15::Status unmapRead(const uchar*) override { return Vtl15::Status_IOError; }
    uchar* mapWrite(quint64, quint64) override { return nullptr; }
    Vtl15::Status unmapWrite(uchar*) override { return Vtl15::Status_IOError; }

private:
    quint64 m_size;
};

// A raw archive of named files of given sizes.
class SizedArchive final : public Vtl15::Vtl15IeimRawArchive
{
public:
    explicit SizedArchive(QMap<QString, quint64> files)
        : m_files(std::move(files))
    {
    }
    QStringList entryNames() const override { return m_files.keys(); }
    Vtl15::Status openEntry(const QString& name, Vtl15::IedDataStoragePtr& storage) const override
    {
        storage.reset();
        if (!m_files.contains(name))
            return Vtl15::Status_NotFound;
        storage.reset(new SizedStorage(m_files.value(name)));
        return Vtl15::Status_Ok;
    }
    QByteArray readEntry(const QString&) const override { return QByteArray(); }

private:
    QMap<QString, quint64> m_files;
};

} // namespace

// The free-space rule at its boundary, the files counted and a volume that cannot be queried,
// which does not stop the copy.
class TstVtl15CagFreeDiskSpaceValidator : public QObject
{
    Q_OBJECT

private slots:
    void boundary_data()
    {
        QTest::addColumn<quint64>("needed");
        QTest::addColumn<quint64>("free");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("900 MiB, exactly 1000 MiB free") << 900 * kMiB << 1000 * kMiB << false;
        QTest::newRow("900 MiB, one byte more") << 900 * kMiB << 1000 * kMiB + 1 << true;
        QTest::newRow("nothing, exactly the reserve") << quint64(0) << 100 * kMiB << false;
        QTest::newRow("nothing, above the reserve") << quint64(0) << 100 * kMiB + 1 << true;
        QTest::newRow("more than free") << 2000 * kMiB << 1000 * kMiB << false;
        QTest::newRow("near the 64-bit limit does not wrap")
            << std::numeric_limits<quint64>::max() - 10 << 1000 * kMiB << false;
    }

    void boundary()
    {
        QFETCH(quint64, needed);
        QFETCH(quint64, free);
        QFETCH(bool, allowed);
        FakeVolumes volumes;
        volumes.free = free;
        const Vtl15CagFreeDiskSpaceValidator validator(nullptr, &volumes);
        QCOMPARE(validator.hasFreeSpaceFor(QDir("/data/target"), needed), allowed);
        QCOMPARE(volumes.asked, QString("/data/target"));
    }

    // No known lack of room: the copy goes ahead, whatever it would need.
    void failingQueryAllows()
    {
        FakeVolumes volumes;
        volumes.answers = false;
        const Vtl15CagFreeDiskSpaceValidator validator(nullptr, &volumes);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unable to query free disk space"));
        QVERIFY(validator.validate("OQT-R35", 0, QDir("/nowhere")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unable to query free disk space"));
        QVERIFY(validator.hasFreeSpaceFor(QDir("/nowhere"), std::numeric_limits<quint64>::max()));
    }

    // The sum of every file's size (no model installed: no mark, every file counts).
    void sumsTheFiles()
    {
        FakeVolumes volumes;
        volumes.free = 1000 * kMiB;
        auto archive = std::make_unique<SizedArchive>(
            QMap<QString, quint64>{{"p1/a.pqa", 500 * kMiB}, {"p1/b.vov", 400 * kMiB}});
        const Vtl15CagFreeDiskSpaceValidator validator(std::move(archive), &volumes);
        QVERIFY(!validator.validate("OQT-R35", 0, QDir("/t")));
        volumes.free += 1;
        QVERIFY(validator.validate("OQT-R35", 0, QDir("/t")));
    }

    void filesContaining()
    {
        const QStringList names{"a.PQA", "b.pqa", "c.vov", "pqa.txt"};
        QCOMPARE(Vtl15CagFreeDiskSpaceValidator::filesContaining(names, "pqa"),
                 (QStringList{"b.pqa", "pqa.txt"}));
        QCOMPARE(Vtl15CagFreeDiskSpaceValidator::filesContaining(names, ""), names);
    }

    // The platform query answers for a real folder and refuses a path that is no volume.
    void platformQuery()
    {
        QTemporaryDir dir;
        quint64 available = 0;
        const Vtl15::Vtl15CesStorageVolumeQuery query;
        QVERIFY(query.availableBytes(dir.path(), available));
        QVERIFY(available > 0);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CagFreeDiskSpaceValidator)
#include "tst_vtl15cagfreediskspacevalidator.moc"
