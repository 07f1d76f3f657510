// The overview of a plot's rows: per level the groups of rows aligned at time 0 with every
// series' lowest, highest and mean value (NaN passed over), the bounds over all rows, a level's
// samples with a break across a gap, the stored form read back and every damaged form refused.
// The overview file beside an archive: read back for the same archive and key, and refused (never
// shown) when the archive changed, for another key, when damaged or of another archive; written
// through a save file. A plot's key names every figure the values drawn depend on.

#include "Vtl15CmstRowOverview.h"
#include "Vtl15CmstRowOverviewFile.h"
#include "Vtl15CmtDateTimeRange.h"

#include "VtlTest.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

using namespace Vtl15;

namespace {

constexpr qint64 kPeriod = 600;
// The finest level's span.
constexpr qint64 kSpan = 12 * kPeriod;

// Rows every period from the time given, series 0 holding (7 i) mod 23 (NaN where listed),
// series 1 holding no value at all; the rows listed in gaps are left out.
struct Rows
{
    QVector<qint64> times;
    QVector<QVector<float>> series{{}, {}};

    Rows(qint64 first, int count, const QVector<int>& missing = {}, const QVector<int>& gaps = {})
    {
        for (int i = 0; i < count; ++i) {
            if (gaps.contains(i))
                continue;
            times.append(first + i * kPeriod);
            series[0].append(missing.contains(i) ? float(NAN) : float((7 * i) % 23));
            series[1].append(float(NAN));
        }
    }
};

// The overview kept in the file with every level loaded; none when one of them cannot be.
std::optional<Vtl15CmstRowOverview> loadAll(const Vtl15CmstRowOverviewFile& file)
{
    std::optional<Vtl15CmstRowOverview> overview = file.load();
    for (int l = 0; overview && l < overview->levels().size(); ++l) {
        if (!file.loadLevel(*overview, l))
            return std::nullopt;
    }
    return overview;
}

} // namespace

class TestRowOverview : public QObject
{
    Q_OBJECT

private slots:
    void groupsOfEveryLevel();
    void boundsAndSamples();
    void storedFormAndDamage();
    void groupsAtTheEndOfTime_data();
    void groupsAtTheEndOfTime();
    void fileBesideTheArchive();
    void keyOfWhatAPlotReads_data();
    void keyOfWhatAPlotReads();
    void seriesNamesOfATable();
    void heldUntilItsFileIsWritten();
    void joinedOfPartsMadeApart();
    void buildersFinishedJoined();
    void builtAsTheRowsComeIsFromRows_data();
    void builtAsTheRowsComeIsFromRows();
};

void TestRowOverview::groupsOfEveryLevel()
{
    // From half a group before time 0: the groups are aligned at 0 also before it.
    const Rows rows(-6 * kPeriod, 200, {7, 8});
    const Vtl15CmstRowOverview overview =
        Vtl15CmstRowOverview::fromRows(kPeriod, rows.times, rows.series);
    QCOMPARE(overview.rowCount(), qint64(200));
    QCOMPARE(overview.seriesCount(), 2);
    QCOMPARE(overview.levels().size(), int(std::size(Vtl15CmstRowOverview::kLevelPeriods)));
    for (int l = 0; l < overview.levels().size(); ++l) {
        const Vtl15CmstRowOverview::Level& level = overview.levels()[l];
        const qint64 span = kPeriod * Vtl15CmstRowOverview::kLevelPeriods[l];
        QCOMPARE(level.span, span);
        const int groups = level.groups;
        // Every group against the rows whose time stamps lie in it.
        int row = 0;
        for (int g = 0; g < groups; ++g) {
            const qint64 start = level.starts()[g];
            QCOMPARE(((start % span) + span) % span, qint64(0));
            float low = INFINITY;
            float high = -INFINITY;
            double sum = 0;
            int taken = 0;
            QVERIFY(row < rows.times.size() && rows.times[row] >= start);
            for (; row < rows.times.size() && rows.times[row] < start + span; ++row) {
                const float v = rows.series[0][row];
                if (std::isnan(v))
                    continue;
                low = std::min(low, v);
                high = std::max(high, v);
                sum += v;
                ++taken;
            }
            QCOMPARE(level.lowest()[g], low);
            QCOMPARE(level.highest()[g], high);
            QCOMPARE(level.mean()[g], float(sum / taken));
            // A series without a value has none in any group.
            QVERIFY(std::isnan(level.lowest()[groups + g]) && std::isnan(level.mean()[groups + g]));
        }
        QCOMPARE(row, rows.times.size());
    }
    // The same rows give the same overview; a change of one value another.
    QVERIFY(Vtl15CmstRowOverview::fromRows(kPeriod, rows.times, rows.series) == overview);
    Rows changed = rows;
    changed.series[0][100] += 1;
    QVERIFY(!(Vtl15CmstRowOverview::fromRows(kPeriod, changed.times, changed.series) == overview));
    // Nothing to overview.
    QVERIFY(Vtl15CmstRowOverview::fromRows(0, rows.times, rows.series).isEmpty());
    QVERIFY(Vtl15CmstRowOverview::fromRows(kPeriod, {}, {}).isEmpty());
    QVERIFY(Vtl15CmstRowOverview::fromRows(kPeriod, rows.times, {{1.0f}}).isEmpty());
}

void TestRowOverview::boundsAndSamples()
{
    // Three groups of the finest level, a gap of two groups, then two more.
    const Rows rows(0, 5 * 12 + 24, {}, [] {
        QVector<int> gap;
        for (int i = 36; i < 60; ++i)
            gap.append(i);
        return gap;
    }());
    const Vtl15CmstRowOverview overview =
        Vtl15CmstRowOverview::fromRows(kPeriod, rows.times, rows.series);
    const Vtl15SmgrBoundedDot bounds = overview.bounds(0);
    QCOMPARE(bounds.lower.y, 0.0);
    QCOMPARE(bounds.upper.y, 22.0);
    QCOMPARE(bounds.position, rows.times.last());
    QVERIFY(std::isnan(overview.bounds(1).lower.y) && std::isnan(overview.bounds(1).upper.y));

    QVERIFY(!overview.levelFor(kSpan - 1));
    QCOMPARE(overview.levelFor(kSpan), std::optional<int>(0));
    QCOMPARE(overview.levelFor(4 * kSpan + 1), std::optional<int>(1));
    // The groups touching the range, one more on each side, a NaN break where groups are missing.
    const QVector<Vtl15SmgrBoundedDot> all = overview.samples(0, 0, 0, rows.times.last());
    QCOMPARE(all.size(), 5 + 1);
    QVERIFY(std::isnan(all[3].lower.y));
    QCOMPARE(all[3].position, 3 * kSpan);
    QCOMPARE(all[4].position, 5 * kSpan);
    const QVector<Vtl15SmgrBoundedDot> middle = overview.samples(0, 0, kSpan + 1, kSpan + 2);
    QCOMPARE(middle.size(), 3);
    QCOMPARE(middle.first().position, qint64(0));
    QCOMPARE(middle.last().position, 2 * kSpan);
    QCOMPARE(middle[1].width, kSpan);
    QVERIFY(overview.samples(9, 0, 0, kSpan).isEmpty());
    QVERIFY(overview.samples(0, 2, 0, kSpan).isEmpty());
    // The same samples read in place, which outlive the overview they were read from.
    std::optional<Vtl15CmstRowOverview> kept = overview;
    const Vtl15CmstRowOverview::Line line = kept->line(0, 0, 0, rows.times.last());
    kept.reset();
    QCOMPARE(line.sampleCount(), 6);
    QVector<qint64> positions;
    QVector<qint64> widths;
    line.forEach([&](qint64 at, double lower, double upper, qint64 width) {
        positions.append(at);
        widths.append(width);
        QCOMPARE(std::isnan(lower), width == 0);
        QCOMPARE(std::isnan(upper), width == 0);
    });
    QCOMPARE(positions, (QVector<qint64>{0, kSpan, 2 * kSpan, 3 * kSpan, 5 * kSpan, 6 * kSpan}));
    QCOMPARE(widths, (QVector<qint64>{kSpan, kSpan, kSpan, 0, kSpan, kSpan}));
    QCOMPARE(line.samples(), all);
    QCOMPARE(overview.line(0, 0, kSpan + 1, kSpan + 2).samples(), middle);
    // The series without a value: every group drawn as NaN, as wide as a group.
    const Vtl15CmstRowOverview::Line empty = overview.line(0, 1, 0, kSpan);
    QCOMPARE(empty.samples(), overview.samples(0, 1, 0, kSpan));
    QCOMPARE(empty.samples().first().width, kSpan);
    QVERIFY(overview.line(9, 0, 0, kSpan).isEmpty());
    QVERIFY(overview.line(0, 2, 0, kSpan).isEmpty());
    QCOMPARE(overview.line(0, 2, 0, kSpan).sampleCount(), 0);
}

void TestRowOverview::storedFormAndDamage()
{
    const Rows rows(kSpan * 1000, 500, {3, 250});
    const Vtl15CmstRowOverview overview =
        Vtl15CmstRowOverview::fromRows(kPeriod, rows.times, rows.series);
    const QByteArray head = overview.encodeHead();
    Vtl15CmstRowOverview read = Vtl15CmstRowOverview::decodeHead(head);
    // The head alone: the figures and bounds, no level.
    QCOMPARE(read.rowCount(), overview.rowCount());
    QCOMPARE(read.bounds(0), overview.bounds(0));
    QVERIFY(!read.hasLevel(0));
    QVERIFY(read.samples(0, 0, 0, rows.times.last()).isEmpty());
    for (int l = 0; l < overview.levels().size(); ++l) {
        const QByteArray level = overview.encodeLevel(l);
        QCOMPARE(qint64(level.size()), read.levelBytes(l));
        // Cut, with a byte more, or of another level: refused.
        QVERIFY(!read.decodeLevel(l, level.left(level.size() - 1)));
        QVERIFY(!read.decodeLevel(l, level + '\0'));
        QVERIFY(l == 0 || !read.decodeLevel(l, overview.encodeLevel(l - 1)));
        // Groups out of order.
        QByteArray order = level;
        std::copy(level.begin() + 8, level.begin() + 16, order.begin());
        QVERIFY(!read.decodeLevel(l, order));
        QVERIFY(!read.hasLevel(l));
        QVERIFY(read.decodeLevel(l, level));
    }
    QVERIFY(read == overview);
    // A head cut anywhere, with a byte more, or of another layout version: refused.
    for (int size = 0; size < head.size(); ++size)
        QVERIFY(Vtl15CmstRowOverview::decodeHead(head.left(size)).isEmpty());
    QVERIFY(Vtl15CmstRowOverview::decodeHead(head + '\0').isEmpty());
    QByteArray version = head;
    version[0] = char(2);
    QVERIFY(Vtl15CmstRowOverview::decodeHead(version).isEmpty());
}

// A stored file may hold group starts up to the largest time: a group's end then lies beyond
// it, and the samples are still those of the groups (the last group has not ended at the
// largest time, the one before it has), with a break where a group is missing.
void TestRowOverview::groupsAtTheEndOfTime_data()
{
    constexpr qint64 kLast = std::numeric_limits<qint64>::max();
    QTest::addColumn<qint64>("first");
    QTest::addColumn<QVector<qint64>>("positions");
    QTest::newRow("groups in a row") << kLast - kSpan << QVector<qint64>{kLast - kSpan, kLast};
    QTest::newRow("a group missing")
        << kLast - 3 * kSpan << QVector<qint64>{kLast - 3 * kSpan, kLast - 2 * kSpan, kLast};
}

void TestRowOverview::groupsAtTheEndOfTime()
{
    QFETCH(qint64, first);
    QFETCH(QVector<qint64>, positions);
    constexpr qint64 kLast = std::numeric_limits<qint64>::max();
    // Two groups of the finest level, their starts moved in the stored form.
    const Rows rows(0, 24);
    const Vtl15CmstRowOverview overview =
        Vtl15CmstRowOverview::fromRows(kPeriod, rows.times, rows.series);
    QByteArray level = overview.encodeLevel(0);
    QCOMPARE(level.size(), 8 * 2 + 12 * 2 * 2);
    qToLittleEndian(first, level.data());
    qToLittleEndian(kLast, level.data() + 8);
    Vtl15CmstRowOverview read = Vtl15CmstRowOverview::decodeHead(overview.encodeHead());
    QVERIFY(read.decodeLevel(0, level));

    const QVector<Vtl15SmgrBoundedDot> dots = read.samples(0, 0, kLast, kLast);
    QVector<qint64> got;
    for (const Vtl15SmgrBoundedDot& dot : dots)
        got.append(dot.position);
    QCOMPARE(got, positions);
}

void TestRowOverview::fileBesideTheArchive()
{
    QTemporaryDir folder;
    const QString archive = folder.filePath(QStringLiteral("year.trvar20"));
    const QString cache = folder.filePath(QStringLiteral("cache/overviews"));
    const auto writeArchive = [&archive](const QByteArray& bytes) {
        QFile file(archive);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    writeArchive("archive bytes");
    const Rows rows(0, 300);
    const Vtl15CmstRowOverview overview =
        Vtl15CmstRowOverview::fromRows(kPeriod, rows.times, rows.series);
    const Vtl15CmstRowOverviewFile file(archive, "plot A", cache);
    QVERIFY(!file.load());
    QVERIFY(file.store(overview));
    QVERIFY(loadAll(file) && *loadAll(file) == overview);
    // Only an overview with every level can be kept.
    QVERIFY(!file.store(*file.load()));
    // Only the overview file: the save file left nothing else, the archive is untouched.
    QCOMPARE(QDir(cache).entryList(QDir::Files).size(), 1);
    QFile original(archive);
    QVERIFY(original.open(QIODevice::ReadOnly));
    QCOMPARE(original.readAll(), QByteArray("archive bytes"));
    original.close();
    QVERIFY(!Vtl15CmstRowOverviewFile(archive, "plot B", cache).load());
    QVERIFY(!Vtl15CmstRowOverviewFile(folder.filePath(QStringLiteral("other")), "plot A", cache)
                 .load());

    // Every damaged byte of the file is found.
    QFile stored(file.filePath());
    QVERIFY(stored.open(QIODevice::ReadOnly));
    const QByteArray bytes = stored.readAll();
    stored.close();
    for (int at = 0; at < bytes.size(); at += std::max(1, bytes.size() / 97)) {
        QByteArray damaged = bytes;
        damaged[at] = char(damaged[at] ^ 0x10);
        QVERIFY(stored.open(QIODevice::WriteOnly));
        stored.write(damaged);
        stored.close();
        QVERIFY2(!loadAll(file), qPrintable(QString::number(at)));
    }
    // A file of another layout (its number is the byte before the magic's line end), the layout
    // before this one among them, is not read as this one.
    for (const char layout : {'\x04', '\x06'}) {
        QByteArray other = bytes;
        other[6] = layout;
        QVERIFY(stored.open(QIODevice::WriteOnly));
        stored.write(other);
        stored.close();
        QVERIFY(!file.load());
    }

    // The archive changed (its size, or only its time of change): the overview kept is stale.
    QVERIFY(file.store(overview));
    std::optional<Vtl15CmstRowOverview> before = file.load();
    QVERIFY(before);
    writeArchive("archive bytes, grown");
    QVERIFY(!file.load());
    // Nor is a level of the head read before taken.
    QVERIFY(!file.loadLevel(*before, 0));
    QVERIFY(file.store(overview));
    QVERIFY(file.load());
    QFile touched(archive);
    QVERIFY(touched.open(QIODevice::ReadWrite));
    QVERIFY(touched.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600),
                                QFileDevice::FileModificationTime));
    touched.close();
    QVERIFY(!file.load());
    // Rebuilt for the new state, in place of the stale one.
    QVERIFY(file.store(overview));
    QVERIFY(file.load());
    QCOMPARE(QDir(cache).entryList(QDir::Files).size(), 1);

    // A folder kept below its bound: the overviews unchanged for longest make room.
    const QString small = folder.filePath(QStringLiteral("small"));
    const qint64 size = QFileInfo(file.filePath()).size();
    QStringList kept;
    for (const char* key : {"one", "two", "three"}) {
        const Vtl15CmstRowOverviewFile each(archive, key, small, 2 * size + size / 2);
        QVERIFY(each.store(overview));
        kept.append(QFileInfo(each.filePath()).fileName());
        // Times of change a second apart, without waiting for them.
        QFile stored(each.filePath());
        QVERIFY(stored.open(QIODevice::ReadWrite));
        QVERIFY(stored.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-10 + kept.size()),
                                   QFileDevice::FileModificationTime));
    }
    kept.removeFirst();
    kept.sort();
    QCOMPARE(QDir(small).entryList(QDir::Files, QDir::Name), kept);

    // A folder that cannot be made.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cannot create the folder"));
    QVERIFY(!Vtl15CmstRowOverviewFile(archive, "plot A", archive + QStringLiteral("/below"))
                 .store(overview));
}

void TestRowOverview::keyOfWhatAPlotReads_data()
{
    QTest::addColumn<int>("point");
    QTest::addColumn<quint64>("end");
    QTest::addColumn<double>("current");
    QTest::addColumn<Vtl15CmgValueTypeWithUnit>("column");
    const Vtl15CmgValueType voltage(1, 2, 130);
    const Vtl15CmgValueTypeWithUnit same(voltage, Averaging_10min, 7);
    QTest::newRow("the same plot") << 1 << quint64(6000) << 2.5 << same;
    QTest::newRow("point") << 2 << quint64(6000) << 2.5 << same;
    QTest::newRow("range") << 1 << quint64(6001) << 2.5 << same;
    QTest::newRow("current") << 1 << quint64(6000) << 2.25 << same;
    QTest::newRow("measure type") << 1 << quint64(6000) << 2.5
                                  << Vtl15CmgValueTypeWithUnit(Vtl15CmgValueType(3, 2, 130),
                                                               Averaging_10min, 7);
    QTest::newRow("channel") << 1 << quint64(6000) << 2.5
                             << Vtl15CmgValueTypeWithUnit(Vtl15CmgValueType(1, 3, 130),
                                                          Averaging_10min, 7);
    QTest::newRow("value") << 1 << quint64(6000) << 2.5
                           << Vtl15CmgValueTypeWithUnit(Vtl15CmgValueType(1, 2, -130),
                                                        Averaging_10min, 7);
    QTest::newRow("harmonic order")
        << 1 << quint64(6000) << 2.5
        << Vtl15CmgValueTypeWithUnit(Vtl15CmgValueType(1, 2, 130, 5), Averaging_10min, 7);
    QTest::newRow("calculated") << 1 << quint64(6000) << 2.5
                                << Vtl15CmgValueTypeWithUnit(Vtl15CmgValueType(1, 2, 130, -1, true),
                                                             Averaging_10min, 7);
    QTest::newRow("alternate") << 1 << quint64(6000) << 2.5
                               << Vtl15CmgValueTypeWithUnit(
                                      Vtl15CmgValueType(1, 2, 130, -1, false, true),
                                      Averaging_10min, 7);
    QTest::newRow("averaging") << 1 << quint64(6000) << 2.5
                               << Vtl15CmgValueTypeWithUnit(voltage, Averaging_1min, 7);
    QTest::newRow("unit") << 1 << quint64(6000) << 2.5
                          << Vtl15CmgValueTypeWithUnit(voltage, Averaging_10min, -7);
}

void TestRowOverview::keyOfWhatAPlotReads()
{
    QFETCH(int, point);
    QFETCH(quint64, end);
    QFETCH(double, current);
    QFETCH(Vtl15CmgValueTypeWithUnit, column);
    const Vtl15CmgValueTypeWithUnit first(Vtl15CmgValueType(4, 255, 9), Averaging_10min, 0);
    const auto keyOf = [&first](int p, quint64 e, double c,
                                const Vtl15CmgValueTypeWithUnit& second) {
        return Vtl15CmstRowOverviewFile::plotKey(
            p, Averaging_10min, {first, second},
            Vtl15CmtDateTimeRange(Vtl15CmtDateTime(quint64(600)), Vtl15CmtDateTime(e)), c, qQNaN());
    };
    const QByteArray same = keyOf(
        1, 6000, 2.5, Vtl15CmgValueTypeWithUnit(Vtl15CmgValueType(1, 2, 130), Averaging_10min, 7));
    // The stored form: a key written otherwise names another file, and every overview kept
    // would be made again.
    QCOMPARE(same,
             QByteArray("point 1 averaging 13 range 600-6000 currents 2.5 nan columns "
                        "4/255/9/-1/0/0/13/0 1/2/130/-1/0/0/13/7"));
    QCOMPARE(keyOf(point, end, current, column) == same,
             QByteArray(QTest::currentDataTag()) == "the same plot");
}

void TestRowOverview::seriesNamesOfATable()
{
    // The stored forms of a table's key and of a series' name.
    QCOMPARE(Vtl15CmstRowOverviewFile::tableKey(1, Averaging_10min, false),
             QByteArray("table point 1 averaging 13 plain"));
    QCOMPARE(Vtl15CmstRowOverviewFile::tableKey(0, Averaging_10min, true),
             QByteArray("table point 0 averaging 13 decorated"));
    QCOMPARE(Vtl15CmstRowOverviewFile::columnKey(
                 Vtl15CmgValueTypeWithUnit(Vtl15CmgValueType(1, 2, 130, 5), Averaging_10min, -7)),
             QByteArray("1/2/130/5/0/0/13/-7"));

    QTemporaryDir folder;
    const QString archive = folder.filePath(QStringLiteral("year.trvar20"));
    {
        QFile file(archive);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("archive bytes");
    }
    const QString cache = folder.filePath(QStringLiteral("cache"));
    const Rows rows(0, 300);
    const Vtl15CmstRowOverview overview =
        Vtl15CmstRowOverview::fromRows(kPeriod, rows.times, rows.series);
    const Vtl15CmstRowOverviewFile file(archive, "table", cache);
    QList<QByteArray> names;
    for (int s = 0; s < overview.seriesCount(); ++s)
        names.append("1/" + QByteArray::number(s) + "/0/-1/0/0/13/0");
    // One name per series, none empty or holding a line end.
    QVERIFY(!file.store(overview, names.mid(1)));
    for (const QByteArray& wrong : {QByteArray(), QByteArray("1/2\n3")}) {
        QList<QByteArray> named = names;
        named[0] = wrong;
        QVERIFY(!file.store(overview, named));
    }
    QVERIFY(!file.load());
    QVERIFY(file.store(overview, names));
    QList<QByteArray> read;
    QVERIFY(file.load(&read));
    QCOMPARE(read, names);
    QVERIFY(loadAll(file) && *loadAll(file) == overview);
    // A plot's overview has none.
    QVERIFY(file.store(overview));
    QVERIFY(file.load(&read));
    QVERIFY(read.isEmpty());

    // Every damaged byte of a file with names is found.
    QVERIFY(file.store(overview, names));
    QFile stored(file.filePath());
    QVERIFY(stored.open(QIODevice::ReadOnly));
    const QByteArray bytes = stored.readAll();
    stored.close();
    for (int at = 0; at < bytes.size(); at += std::max(1, bytes.size() / 97)) {
        QByteArray damaged = bytes;
        damaged[at] = char(damaged[at] ^ 0x01);
        QVERIFY(stored.open(QIODevice::WriteOnly));
        stored.write(damaged);
        stored.close();
        QVERIFY2(!loadAll(file), qPrintable(QString::number(at)));
    }
}

// An overview held in memory answers for its archive and key, whole, before its file exists and
// while it is being written, and only until a store for them ends; another key, or the archive
// changed, finds nothing; what store refuses is not held either.
void TestRowOverview::heldUntilItsFileIsWritten()
{
    QTemporaryDir folder;
    const QString archive = folder.filePath(QStringLiteral("year.trvar20"));
    const auto writeArchive = [&archive](const QByteArray& bytes) {
        QFile file(archive);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    writeArchive("archive bytes");
    const QString cache = folder.filePath(QStringLiteral("cache"));
    const Rows rows(0, 300);
    const Vtl15CmstRowOverview overview =
        Vtl15CmstRowOverview::fromRows(kPeriod, rows.times, rows.series);
    const QList<QByteArray> names{"1/0/0/-1/0/0/13/0", "1/1/0/-1/0/0/13/0"};
    const Vtl15CmstRowOverviewFile file(archive, "table", cache);
    QVERIFY(!file.hold(overview, names.mid(1)));
    QVERIFY(!file.load());
    QVERIFY(file.hold(overview, names));
    QVERIFY(!QFile::exists(file.filePath()));
    QList<QByteArray> read;
    const std::optional<Vtl15CmstRowOverview> held = file.load(&read);
    QVERIFY(held && *held == overview);
    QCOMPARE(read, names);
    for (int l = 0; l < held->levels().size(); ++l)
        QVERIFY(held->hasLevel(l));
    QVERIFY(loadAll(file) && *loadAll(file) == overview);
    QVERIFY(!Vtl15CmstRowOverviewFile(archive, "other table", cache).load());
    // Written: the file answers, and what is held is given up.
    QVERIFY(file.store(overview, names));
    QVERIFY(QFile::exists(file.filePath()));
    QVERIFY(file.load(&read) && !file.load()->hasLevel(0));
    QCOMPARE(read, names);
    QVERIFY(loadAll(file) && *loadAll(file) == overview);
    // Held for the archive as it was: once it changed, neither the held overview nor the file.
    QVERIFY(file.hold(overview, names));
    writeArchive("archive bytes, grown");
    QVERIFY(!file.load());
    QVERIFY(QFile::remove(file.filePath()));
    QVERIFY(file.store(overview, names));
    QVERIFY(file.load() && !file.load()->hasLevel(0));
}

// The overview of a table made of overviews of its parts, made apart, is the overview of all its
// series made at once, the parts' series one after the other; parts of other rows join to none.
void TestRowOverview::joinedOfPartsMadeApart()
{
    const Rows rows(kSpan / 2, 1000, {3, 40, 41}, {500, 501, 502});
    const Vtl15CmstRowOverview whole =
        Vtl15CmstRowOverview::fromRows(kPeriod, rows.times, rows.series);
    const Vtl15CmstRowOverview first =
        Vtl15CmstRowOverview::fromRows(kPeriod, rows.times, {rows.series[0]});
    const Vtl15CmstRowOverview second =
        Vtl15CmstRowOverview::fromRows(kPeriod, rows.times, {rows.series[1]});
    QVERIFY(Vtl15CmstRowOverview::joined({first, second}) == whole);
    QVERIFY(Vtl15CmstRowOverview::joined({whole}) == whole);
    const Vtl15CmstRowOverview swapped = Vtl15CmstRowOverview::joined({second, first});
    QCOMPARE(swapped.seriesCount(), 2);
    QCOMPARE(swapped.bounds(1), whole.bounds(0));
    QVERIFY(!(swapped == whole));
    const Rows shorter(kSpan / 2, 999);
    QVERIFY(
        Vtl15CmstRowOverview::joined(
            {first, Vtl15CmstRowOverview::fromRows(kPeriod, shorter.times, {shorter.series[1]})})
            .isEmpty());
    QVERIFY(Vtl15CmstRowOverview::joined({}).isEmpty());
    // A part whose levels are not loaded (the head of a stored one) joins to none.
    QVERIFY(
        Vtl15CmstRowOverview::joined({first, Vtl15CmstRowOverview::decodeHead(second.encodeHead())})
            .isEmpty());
}

// Builders of some series each of the same rows, finished joined, give the overview of all their
// series made at once, the builders' series one after the other; builders of other rows join to
// none.
void TestRowOverview::buildersFinishedJoined()
{
    const Rows rows(kSpan / 2, 1000, {3, 40, 41}, {500, 501, 502});
    QVector<float> third;
    for (int i = 0; i < rows.times.size(); ++i)
        third.append(i % 97 == 0 ? float(NAN) : float((3 * i) % 17) - 8.5f);
    const QVector<QVector<float>> parts[] = {
        {rows.series[0]}, {rows.series[1], third}, {third, rows.series[0]}};
    const Vtl15CmstRowOverview whole = Vtl15CmstRowOverview::fromRows(
        kPeriod, rows.times, {rows.series[0], rows.series[1], third, third, rows.series[0]});
    QVERIFY(!whole.isEmpty());
    // Each builder handed its series' rows at once, series after series.
    const auto build = [](Vtl15CmstRowOverview::Builder& builder, const QVector<qint64>& times,
                          const QVector<QVector<float>>& series) {
        QVector<float> values;
        for (const QVector<float>& one : series)
            values += one;
        builder.addRows(times.constData(), times.size(), values.constData(), times.size());
    };
    std::vector<std::unique_ptr<Vtl15CmstRowOverview::Builder>> builders;
    std::vector<Vtl15CmstRowOverview::Builder*> handed;
    for (const QVector<QVector<float>>& series : parts) {
        builders.push_back(std::make_unique<Vtl15CmstRowOverview::Builder>(kPeriod, series.size()));
        build(*builders.back(), rows.times, series);
        handed.push_back(builders.back().get());
    }
    QVERIFY(Vtl15CmstRowOverview::Builder::finishJoined(handed) == whole);

    Vtl15CmstRowOverview::Builder alone(kPeriod, 1);
    build(alone, rows.times, {rows.series[0]});
    const Rows shorter(kSpan / 2, 999);
    Vtl15CmstRowOverview::Builder other(kPeriod, 1);
    build(other, shorter.times, {shorter.series[0]});
    QVERIFY(Vtl15CmstRowOverview::Builder::finishJoined({&alone, &other}).isEmpty());
    QVERIFY(Vtl15CmstRowOverview::Builder::finishJoined({}).isEmpty());
}

// The overview built from rows handed over a run at a time, as a reader reads them, is the one
// fromRows makes of all of them at once, to the bit: the same groups, bounds and means, the sign
// of a zero the one the rows give first, NaN rows (a gap's) handed over as empty rows.
void TestRowOverview::builtAsTheRowsComeIsFromRows_data()
{
    QTest::addColumn<qint64>("period");
    QTest::addColumn<QVector<qint64>>("times");
    QTest::addColumn<QVector<float>>("values");
    // Rows handed over at once, at most; rows whose value is "empty" (NaN in every series) are
    // handed over as empty rows.
    QTest::addColumn<int>("run");
    QTest::addColumn<QVector<int>>("empty");

    const auto rows = [](const Rows& made) {
        QVector<float> values = made.series[0];
        for (int i = 0; i < made.times.size(); ++i)
            values.append(float(i % 5) - 2.5f);
        return values;
    };
    const Rows before(-6 * kPeriod, 200, {7, 8});
    QTest::newRow("from before time 0, runs of 64")
        << kPeriod << before.times << rows(before) << 64 << QVector<int>{};
    const Rows gaps(kSpan / 2, 1000, {3, 40, 41}, {500, 501, 502});
    QTest::newRow("gaps and missing values, runs of 7, a gap's empty rows")
        << kPeriod << gaps.times << rows(gaps) << 7 << QVector<int>{0, 250, 499, 996};
    const Rows one(kPeriod, 1);
    QTest::newRow("one row") << kPeriod << one.times << rows(one) << 1 << QVector<int>{};
    // Zeros of both signs and equal values in one group: the first of them is kept.
    const QVector<qint64> zerosAt{0, 600, 1200, 1800, 7200, 7800};
    QTest::newRow("signed zeros") << kPeriod << zerosAt
                                  << QVector<float>{-0.0f, 0.0f,  0.0f,  -0.0f, 0.0f,  -0.0f,
                                                    0.0f,  -0.0f, -0.0f, 0.0f,  -0.0f, 0.0f}
                                  << 2 << QVector<int>{};
    // A period whose coarser spans would pass the end of time: only the finer levels are made.
    const qint64 huge = std::numeric_limits<qint64>::max() / 100;
    QTest::newRow("near the end of time")
        << huge << QVector<qint64>{0, huge, 20 * huge, 70 * huge}
        << QVector<float>{1, 2, 3, 4, 5, 6, 7, 8} << 3 << QVector<int>{2};
    QTest::newRow("no rows") << kPeriod << QVector<qint64>{} << QVector<float>{} << 4
                             << QVector<int>{};
    QTest::newRow("no period") << qint64(0) << one.times << rows(one) << 1 << QVector<int>{};
}

void TestRowOverview::builtAsTheRowsComeIsFromRows()
{
    QFETCH(qint64, period);
    QFETCH(QVector<qint64>, times);
    QFETCH(QVector<float>, values);
    QFETCH(int, run);
    QFETCH(QVector<int>, empty);
    const int count = times.size();
    // Two series of the rows, the empty rows NaN in both.
    QVector<QVector<float>> series{values.mid(0, count), values.mid(count, count)};
    for (const int row : empty) {
        series[0][row] = float(NAN);
        series[1][row] = float(NAN);
    }
    const Vtl15CmstRowOverview whole = Vtl15CmstRowOverview::fromRows(period, times, series);

    Vtl15CmstRowOverview::Builder builder(period, 2);
    // Each run series after series, as a reader's run lies in memory.
    QVector<float> runValues(2 * run);
    QVector<qint64> runTimes;
    const auto handOver = [&] {
        builder.addRows(runTimes.constData(), runTimes.size(), runValues.constData(), run);
        runTimes.clear();
    };
    for (int i = 0; i < count; ++i) {
        if (empty.contains(i)) {
            if (!runTimes.isEmpty())
                handOver();
            builder.addEmptyRow(times[i]);
            continue;
        }
        runValues[runTimes.size()] = series[0][i];
        runValues[run + runTimes.size()] = series[1][i];
        runTimes.append(times[i]);
        if (runTimes.size() == run)
            handOver();
    }
    if (!runTimes.isEmpty())
        handOver();
    const Vtl15CmstRowOverview built = builder.finish();
    QCOMPARE(built.isEmpty(), whole.isEmpty());
    QCOMPARE(built.rowCount(), whole.rowCount());
    QCOMPARE(built.levels().size(), whole.levels().size());
    if (!whole.isEmpty())
        QCOMPARE(built.bounds(0), whole.bounds(0));
    QVERIFY(built == whole);
    // Spent: nothing more is made.
    QVERIFY(builder.finish().isEmpty());
}

VTL_TEST_MAIN_CORE(TestRowOverview)
#include "tst_vtl15cmstrowoverview.moc"
