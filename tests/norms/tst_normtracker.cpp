// The norm tracker over a temporary storage folder: the catalogue by country, the default norm,
// the norms and their fallback, the user's norm files (saved, read back, refused when damaged and
// kept aside when met damaged at the start) and the two models of the option pages.

#include "VtlTest.h"

#include "FileSizeLimit.h"
#include "NormSerializer.h"
#include "NormTracker.h"
#include "UnreadableUserFiles.h"
#include "Vtl15CmndCountryDefault.h"
#include "Vtl15CmxnDefaultModel.h"
#include "WarningCollector.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtGui/QBrush>
#include <QtGui/QColor>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>

#include <memory>

using Norms::NormParameters;
using Vtl15::NormTracker;
using Vtl15::Vtl15CmxnDefaultModel;

namespace {

// The norm the editing and damage tests work on. It is item 0 of country 2 and not the default
// norm, so a test has to select it with setCurrentItem() before editing it through
// currentNormProperties().
const QString kPolishLv = QStringLiteral("en50160_lv_pl.xml");
const QRegularExpression
    kPlaceholderWarning("^couldn't load default norm properties presentation - returning fake one");

// Every file the tracker's catalogue lists.
QStringList catalogueFiles(const NormTracker& tracker)
{
    // Filled in catalogue order, country by country; country 0 has no items and adds nothing.
    // Repeated names would be kept.
    QStringList files;
    for (int country = 0; country < tracker.countryDefinitionCount(); ++country) {
        const Norms::NormCountryDefinition* definition = tracker.countryDefinition(country);
        for (int item = 0; item < definition->itemCount(); ++item)
            files << definition->item(item)->file();
    }
    return files;
}

// The lines of the placeholder's warning logged while a counter is installed.
int g_placeholderLines = 0;
// The handler that qInstallMessageHandler() returned on installing the counter; the test puts it
// back afterwards.
QtMessageHandler g_previousHandler = nullptr;

// Counts and swallows the placeholder's warning and passes other messages on, so QtTest still
// receives them. Qt takes a plain function pointer here, which is why the counter and the previous
// handler are globals.
void countPlaceholderLines(QtMsgType type, const QMessageLogContext& context,
                           const QString& message)
{
    if (kPlaceholderWarning.match(message).hasMatch())
        ++g_placeholderLines;
    else
        g_previousHandler(type, context, message);
}

// Gives an empty array both for an empty file and for one that cannot be opened, so check
// existence separately where the difference matters.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates the parent folders first, since QFile::open() does not. An existing file is truncated,
// and the QFile closes on return, so the bytes are on disk when a tracker reads them next.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// Follows a norm along its path through the tracker. currentNormProperties() is an editable copy
// of the current item's norm; commitEditedNorms() carries edits into the tracker's own norms,
// writeUserNorms() puts those into the user folder, and saveUserNorms() does both. A test usually
// selects an item, edits the copy, commits or saves, and then compares. A second NormTracker
// initialised over the same folder stands for the next start of the program and shows what really
// reached the disk.
class TstNormTracker : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs init() and cleanup() around each test function, and around each row of a
    // data-driven one, so files and edits of one row do not reach the next.
    void init();
    void cleanup();

    void catalogueByCountry();
    void defaultNormAndCurrentItem();
    void eventThresholdsOfANorm();
    void unknownNormGivesThePlaceholder();
    void placeholderIsToldOncePerName();
    void defaultFamiliesInCatalogueOrder();
    void savedUserNormReadsBackEqual();
    void failedSaveKeepsTheEarlierFile();
    void normsReadAheadAreTheSame_data();
    void normsReadAheadAreTheSame();
    void readAheadForAnotherFolderIsDropped();
    void damagedUserFileIsRefused_data();
    void damagedUserFileIsRefused();
    void damagedUserFileIsKeptAsideAtStart_data();
    void damagedUserFileIsKeptAsideAtStart();
    void restoreReplacesTheUsersCopy();
    void restoredUserFolderIsWritable();
    void editedCopiesAndTheTrackersNorms();
    void titles();
    void tabLayouts_data();
    void tabLayouts();
    void catalogueModel();
    void defaultModel();
    void builtInNormNames();
    void singletonIsOneObject();

private:
    // Declared before the tracker: members are destroyed in reverse order, so the folder outlives
    // the tracker even without cleanup().
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<NormTracker> m_tracker;
};

void TstNormTracker::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    m_tracker = std::make_unique<NormTracker>();
    // The constructor alone leaves the catalogue empty; the folder has to exist before this call,
    // which is why its validity is checked first.
    m_tracker->initialise(m_folder->path());
}

void TstNormTracker::cleanup()
{
    // The tracker goes first, as the QTemporaryDir deletes its folder when destroyed.
    m_tracker.reset();
    m_folder.reset();
}

void TstNormTracker::catalogueByCountry()
{
    // A head entry without items, checked next, plus the nine countries listed below.
    QCOMPARE(m_tracker->countryDefinitionCount(), 10);
    const Norms::NormCountryDefinition* head = m_tracker->countryDefinition(0);
    QCOMPARE(head->kind(), Norms::INormDefinition::Kind_CountryDefault);
    QCOMPARE(head->itemCount(), 0);

    // en_US stands here twice, so a locale name does not identify a country entry; its index does.
    // The list leaves out the head entry, hence index - 1 below: "pl_PL" at 1 belongs to country
    // 2.
    const QStringList identifiers = {"en_GB", "pl_PL", "en_AU", "ru_RU", "es_CL",
                                     "en_US", "ro_MD", "es_EC", "en_US"};
    for (int index = 1; index < m_tracker->countryDefinitionCount(); ++index)
        QCOMPARE(m_tracker->countryDefinition(index)->localeName(), identifiers.at(index - 1));

    const Norms::NormCountryDefinition* poland = m_tracker->countryDefinition(2);
    QCOMPARE(poland->itemCount(), 5);
    QCOMPARE(poland->item(0)->file(), kPolishLv);
    QCOMPARE(poland->item(4)->file(), QStringLiteral("microinstallations_50kW.xml"));
    // Poland's items run from 0 to 4, so 5 is the first index past the end. Indexes out of range
    // give nullptr, for countries as well as items, and callers must be ready for it.
    QCOMPARE(poland->item(5), nullptr);
    QCOMPARE(m_tracker->countryDefinition(10), nullptr);
    QCOMPARE(m_tracker->countryDefinition(-1), nullptr);

    // Despite its name, countryDefinitionForFile() yields the country's flag value, not a
    // definition; flagForFile() gives the path of the picture for the same file.
    QCOMPARE(m_tracker->countryDefinitionForFile(kPolishLv), poland->flag());
    QCOMPARE(m_tracker->flagForFile(kPolishLv), QStringLiteral(":/pixmaps/flags/pl.png"));
    QVERIFY(m_tracker->flagForFile(QStringLiteral("none.xml")).isEmpty());
    QCOMPARE(m_tracker->itemDefinitionForFile(QStringLiteral("ieee519_mv.xml")).file(),
             QStringLiteral("ieee519_mv.xml"));
    // The lookup returns an item even for an unknown file, so callers test isEmpty() rather than a
    // null pointer.
    QVERIFY(m_tracker->itemDefinitionForFile(QStringLiteral("none.xml")).isEmpty());
}

void TstNormTracker::defaultNormAndCurrentItem()
{
    QCOMPARE(m_tracker->defaultNormName(), QStringLiteral("en50160_lv_default.xml"));
    QCOMPARE(m_tracker->currentItem()->file(), QStringLiteral("en50160_lv_default.xml"));

    // Created after init(), so the signals of the first initialise() are not counted.
    QSignalSpy spy(m_tracker.get(), SIGNAL(signalPresentationChanged()));
    const Norms::NormItemDefinition* polish = m_tracker->countryDefinition(2)->item(0);
    m_tracker->setCurrentItem(polish);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(m_tracker->currentItem(), polish);
    // Different objects with equal content: edits go into the copy, and the tracker's own norm
    // stays as it was until they are committed.
    QVERIFY(&m_tracker->currentNormProperties() != &m_tracker->normProperties(kPolishLv));
    QVERIFY(m_tracker->currentNormProperties() == m_tracker->normProperties(kPolishLv));

    // A copy of an item that goes away does not leave the tracker pointing at it.
    {
        const Norms::NormItemDefinition copy = *m_tracker->countryDefinition(3)->item(1);
        m_tracker->setCurrentItem(&copy);
    }
    // Compares addresses after the local copy has gone: the tracker must have looked up the
    // catalogue's own item instead of keeping the pointer it was given.
    QCOMPARE(m_tracker->currentItem(), m_tracker->countryDefinition(3)->item(1));

    m_tracker->setCurrentItem(nullptr);
    // The count was 1 after the first selection, so the switch to the copied item and the switch
    // to nullptr together add a single signal.
    QCOMPARE(spy.count(), 2);
    QCOMPARE(m_tracker->currentItem(), nullptr);
    QTest::ignoreMessage(QtWarningMsg, kPlaceholderWarning);
    Vtl15::Norm& placeholder = m_tracker->currentNormProperties();
    // Differs from the default tan phi, so a placeholder handed out again without being reset
    // would fail the comparison below.
    placeholder.setTanPhi(2);
    // Edits of the placeholder do not survive to the next fallback (told once already).
    QCOMPARE(m_tracker->currentNormProperties().tanPhi(), Norms::NormData().tanPhi());

    // Without a catalogue there is no default norm.
    NormTracker empty;
    // This tracker has had no initialise() call, so it has no catalogue to take a default from.
    QVERIFY(empty.defaultNormName().isEmpty());
    QCOMPARE(empty.countryDefinitionCount(), 0);
}

void TstNormTracker::eventThresholdsOfANorm()
{
    // Dip and interruption thresholds are negative and swell is positive.
    // threshold(EventType_Interruption) and interruptionThreshold() are different quantities in
    // spite of their names: -95 and 180 for this norm.
    const Norms::NormEventsData& events = m_tracker->normProperties(kPolishLv).data().events();
    QCOMPARE(events.threshold(Norms::NormEventsData::EventType_Swell), 10.0);
    QCOMPARE(events.threshold(Norms::NormEventsData::EventType_Dip), -10.0);
    QCOMPARE(events.threshold(Norms::NormEventsData::EventType_Interruption), -95.0);
    QCOMPARE(events.rvcThreshold(), 5.0);
    QCOMPARE(events.rvcHysteresis(), 2.5);
    QCOMPARE(events.interruptionThreshold(), 180.0);
}

void TstNormTracker::unknownNormGivesThePlaceholder()
{
    // One registration absorbs one message. Two are needed because the warning is told once per
    // name, and "unknown.xml" and the empty name are different names.
    QTest::ignoreMessage(QtWarningMsg, kPlaceholderWarning);
    const Vtl15::Norm& first = m_tracker->normProperties(QStringLiteral("unknown.xml"));
    QTest::ignoreMessage(QtWarningMsg, kPlaceholderWarning);
    const Vtl15::Norm& second = m_tracker->currentNorm(QString());
    // Compares addresses: both lookups fall back to one shared placeholder object, so a caller
    // must not treat the reference as a norm of its own.
    QCOMPARE(&first, &second);
    QVERIFY(first.data() == Norms::NormData());
    QVERIFY(!m_tracker->hasNorm(QStringLiteral("unknown.xml")));
    QVERIFY(m_tracker->hasNorm(kPolishLv));
}

// A settings read asks for the same missing norm over and over: the log tells each name once,
// from the lookup and from the current item's copy alike, and the placeholder still comes back.
void TstNormTracker::placeholderIsToldOncePerName()
{
    // Without a current item, currentNormProperties() asks for the empty name, the third name in
    // the loop below.
    m_tracker->setCurrentItem(nullptr);
    // The counter is global and outlives a test function, so it is reset here.
    g_placeholderLines = 0;
    g_previousHandler = qInstallMessageHandler(countPlaceholderLines);
    for (int i = 0; i < 1000; ++i) {
        m_tracker->normProperties(QStringLiteral("unknown.xml"));
        m_tracker->currentNorm(QStringLiteral("other.xml"));
        m_tracker->currentNormProperties();
    }
    const Vtl15::Norm& placeholder = m_tracker->normProperties(QStringLiteral("unknown.xml"));
    // Reinstalled before the checks, because a failing QCOMPARE returns at once and would leave
    // the counter in place for later tests.
    qInstallMessageHandler(g_previousHandler);
    // "unknown.xml", "other.xml" and the empty name of no current item.
    QCOMPARE(g_placeholderLines, 3);
    QVERIFY(placeholder.data() == Norms::NormData());
    // A norm the tracker holds is never told.
    g_previousHandler = qInstallMessageHandler(countPlaceholderLines);
    // The counter is not reset, so the total stays at 3 if this lookup logs no placeholder
    // warning.
    m_tracker->normProperties(kPolishLv);
    qInstallMessageHandler(g_previousHandler);
    QCOMPARE(g_placeholderLines, 3);
}

void TstNormTracker::defaultFamiliesInCatalogueOrder()
{
    // The order is that of the catalogue, not of the numbers: family 1 comes after 4.
    QCOMPARE(NormTracker::defaultNormFamilies(), (QList<int>{0, 2, 3, 4, 1, 5, 6, 7, 8, 9}));
    const QStringList files = NormTracker::normFiles(NormTracker::defaultNormFamilies());
    QCOMPARE(files.size(), 32);
    Vtl15CmxnDefaultModel* model = m_tracker->defaultModel();
    QCOMPARE(model->rowCount(), files.size());
    // Ties a model row to its position in normFiles(); defaultModel() relies on this to find the
    // row of a norm.
    for (int row = 0; row < files.size(); ++row) {
        QCOMPARE(model->fileName(row), files.at(row));
        QVERIFY(m_tracker->hasNorm(files.at(row)));
    }
    // A family may hold several files: these two give five.
    QCOMPARE(NormTracker::normFiles({9, 6}),
             (QStringList{"ieee519_lv.xml", "ieee519_mv.xml", "ieee519_hv_69kV_161kV.xml",
                          "ieee519_hv_161kV.xml", "nec22087_default.xml"}));
}

void TstNormTracker::savedUserNormReadsBackEqual()
{
    // Selecting comes before editing, since currentNormProperties() follows the current item.
    m_tracker->setCurrentItem(&m_tracker->itemDefinitionForFile(kPolishLv));
    Vtl15::Norm& edited = m_tracker->currentNormProperties();
    edited.tolerances().setTolerance(NormParameters::VoltagePartial, 0, 7.5);
    edited.events().setClassLimit(1, 120);
    // isModified() with a file name alone looks at the tracker's own norm, which the edits of the
    // copy have not reached yet.
    QVERIFY(!m_tracker->isModified(kPolishLv));
    m_tracker->saveUserNorms();
    QVERIFY(m_tracker->isModified(kPolishLv));
    QVERIFY(QFileInfo::exists(m_tracker->userNormFolder() + kPolishLv));

    // Shares just the folder with the first tracker, so equal values must have been read from the
    // saved file.
    NormTracker reopened;
    reopened.initialise(m_folder->path());
    QVERIFY(reopened.normProperties(kPolishLv) == edited);
    QVERIFY(reopened.isModified(kPolishLv));
    // Saving must not mark a norm that was not edited as modified.
    QVERIFY(!reopened.isModified(QStringLiteral("en50160_mv_pl.xml")));
    QCOMPARE(reopened.normProperties(kPolishLv).tolerances().tolerance(
                 NormParameters::VoltagePartial, 0),
             7.5);
}

// The norms read ahead on workers are those the tracker reads itself: the user's copy where there
// is one, the built-in definitions, for every file of the catalogue.
void TstNormTracker::normsReadAheadAreTheSame_data()
{
    // The two flags choose whether prepareInitialise() runs and for which folder; the expected
    // result is the same in all three rows.
    QTest::addColumn<bool>("prepared");
    QTest::addColumn<bool>("otherFolder");
    QTest::newRow("read ahead") << true << false;
    // The other folder holds no edited copy, so wrongly using its norms would show the built-in
    // tolerance instead of 7.5.
    QTest::newRow("read ahead for another folder") << true << true;
    QTest::newRow("not read ahead") << false << false;
}

void TstNormTracker::normsReadAheadAreTheSame()
{
    QFETCH(bool, prepared);
    QFETCH(bool, otherFolder);
    m_tracker->setCurrentItem(&m_tracker->itemDefinitionForFile(kPolishLv));
    m_tracker->currentNormProperties().tolerances().setTolerance(NormParameters::VoltagePartial, 0,
                                                                 7.5);
    m_tracker->saveUserNorms();
    // Copied by value, to be compared with the norms of another tracker at the end.
    const Vtl15::Norm edited = m_tracker->normProperties(kPolishLv);
    QTemporaryDir other;
    if (prepared)
        NormTracker::prepareInitialise(otherFolder ? other.path() : m_folder->path());

    NormTracker reopened;
    reopened.initialise(m_folder->path());
    // Has to be initialised after reopened. What was read ahead goes to the next initialise(), so
    // with the order turned round the reference would receive it and reopened would read the files
    // itself.
    NormTracker reference;
    reference.initialise(m_folder->path());
    const QStringList files = catalogueFiles(reference);
    // Keeps the loop below from passing on an empty or shortened catalogue.
    QVERIFY(files.size() > 30);
    QCOMPARE(catalogueFiles(reopened), files);
    for (const QString& file : files) {
        QVERIFY2(reopened.hasNorm(file), qPrintable(file));
        QVERIFY2(reopened.normProperties(file) == reference.normProperties(file), qPrintable(file));
        // builtInData() returns a pointer, which is checked before it is dereferenced.
        QVERIFY2(reopened.builtInData(file)
                     && *reopened.builtInData(file) == *reference.builtInData(file),
                 qPrintable(file));
    }
    // Agreement with the reference alone would also hold if both trackers ignored the user's file,
    // so the edited norm is checked as well.
    QVERIFY(reopened.normProperties(kPolishLv) == edited);
    QVERIFY(reopened.isModified(kPolishLv));
}

// Norms read ahead are handed over once, to the next initialise, and only over their own folder:
// an initialise over another folder drops them, so a later start over the first folder reads
// the user's files as they then are.
void TstNormTracker::readAheadForAnotherFolderIsDropped()
{
    // Runs before the edit below, so what it reads does not contain the 7.5.
    NormTracker::prepareInitialise(m_folder->path());
    QTemporaryDir other;
    NormTracker elsewhere;
    // The first initialise() after the read-ahead, over a different folder: this is the call that
    // has to drop the prepared norms.
    elsewhere.initialise(other.path());

    m_tracker->setCurrentItem(&m_tracker->itemDefinitionForFile(kPolishLv));
    m_tracker->currentNormProperties().tolerances().setTolerance(NormParameters::VoltagePartial, 0,
                                                                 7.5);
    m_tracker->saveUserNorms();
    NormTracker reopened;
    reopened.initialise(m_folder->path());
    // Norms left over from the read-ahead would still carry the tolerance from before the save.
    QCOMPARE(reopened.normProperties(kPolishLv).tolerances().tolerance(
                 NormParameters::VoltagePartial, 0),
             7.5);
    // The tracker over the other folder keeps its own norms; a save elsewhere does not reach it.
    QVERIFY(!elsewhere.isModified(kPolishLv));
}

// A save that cannot write the whole file (a full volume) leaves the user's earlier norm file as
// it was, and the next start reads the earlier values.
void TstNormTracker::failedSaveKeepsTheEarlierFile()
{
    m_tracker->setCurrentItem(&m_tracker->itemDefinitionForFile(kPolishLv));
    Vtl15::Norm& edited = m_tracker->currentNormProperties();
    edited.tolerances().setTolerance(NormParameters::VoltagePartial, 0, 7.5);
    m_tracker->saveUserNorms();
    const QString path = m_tracker->userNormFolder() + kPolishLv;
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray earlier = saved.readAll();
    saved.close();
    // The limit below is 512 bytes, so the file must be longer than that for the next save to be
    // cut short.
    QVERIFY(earlier.size() > 512);

    edited.tolerances().setTolerance(NormParameters::VoltagePartial, 0, 8.5);
    {
        // Kept in a block of its own, so the limit's lifetime ends before the file is read back
        // and another tracker starts.
        VtlTest::FileSizeLimit limit(512);
        QVERIFY(limit.isSet());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^couldn't write norm file:"));
        m_tracker->saveUserNorms();
    }
    // Opened again by path, so it reads whatever file now stands there, also if the save swapped
    // files.
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), earlier);
    saved.close();

    NormTracker reopened;
    reopened.initialise(m_folder->path());
    // 7.5 is the earlier save; 8.5 would mean that the failed one had got through.
    QCOMPARE(reopened.normProperties(kPolishLv).tolerances().tolerance(
                 NormParameters::VoltagePartial, 0),
             7.5);
}

void TstNormTracker::damagedUserFileIsRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");

    const QByteArray valid = Norms::NormSerializer(Norms::NormData()).write();
    QTest::newRow("truncated") << valid.left(valid.size() - 40) << int(Vtl15::Status_ReadError);
    QTest::newRow("malformed") << QByteArray("<Norm50160 version=\"1\" revision=\"1\"><<")
                               << int(Vtl15::Status_ReadError);
    QTest::newRow("missing elements")
        << QByteArray("<Norm50160 version=\"1\" revision=\"1\"/>") << int(Vtl15::Status_NotFound);
    QByteArray outOfRange = valid;
    // Puts 400 in place of 4. If the pattern no longer occurred, the bytes would stay valid and
    // the row would fail on its status.
    outOfRange.replace("type=\"0\" sign=\"0\" value=\"4\"", "type=\"0\" sign=\"0\" value=\"400\"");
    QTest::newRow("out of range") << outOfRange << int(Vtl15::Status_ArgumentInvalid);
    // One byte above the bound. Blank text is no XML document either, so Status_SizeInvalid shows
    // that size is judged before content.
    QTest::newRow("huge") << QByteArray(NormTracker::kMaxNormFileSizeBytes + 1, ' ')
                          << int(Vtl15::Status_SizeInvalid);
}

void TstNormTracker::damagedUserFileIsRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    const QString path = m_tracker->userNormFolder() + kPolishLv;
    QVERIFY(writeBytes(path, bytes));
    // A copy, not a reference: a reference would compare the tracker's norm with itself after
    // loadUserNorm().
    const Vtl15::Norm before = m_tracker->normProperties(kPolishLv);

    // Read again by a running tracker: refused with its status, nothing changes.
    QSignalSpy spy(m_tracker.get(), SIGNAL(signalPresentationChanged()));
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^couldn't read norm file|^norm file too large"));
    // A damaged definition is reported twice, by the file reader and by the serializer. A file
    // that is too large is refused before it gets to the serializer, and an expected message that
    // does not come would fail the row.
    if (status != Vtl15::Status_SizeInvalid)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^couldn't read norm definition"));
    QCOMPARE(int(m_tracker->loadUserNorm(kPolishLv)), status);
    QVERIFY(m_tracker->normProperties(kPolishLv) == before);
    QCOMPARE(spy.count(), 0);
}

// Met at start-up, a user's copy that does not read is kept aside beside itself, byte for byte,
// and told once; the built-in definition stands in for it, a later save of the norms writes in
// its place without reaching the copy, and the next start has nothing to keep or tell.
void TstNormTracker::damagedUserFileIsKeptAsideAtStart_data()
{
    // There is no status column here: at the start the outcome is the same for whatever damage the
    // file has.
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray valid = Norms::NormSerializer(Norms::NormData()).write();
    // The position just after the first '>' in the file; the cuts and the insertion below are
    // placed from it.
    const int head = valid.indexOf('>') + 1;
    QTest::newRow("cut after the head") << valid.left(head);
    // Keeps the '<' and two characters of the name, so the text ends inside a tag.
    QTest::newRow("cut in an element") << valid.left(valid.indexOf('<', head) + 3);
    // value=" has 7 characters, so adding 8 keeps the opening quote and one character of the
    // value.
    QTest::newRow("cut in a value") << valid.left(valid.indexOf("value=\"") + 8);
    QTest::newRow("cut before the end") << valid.left(valid.size() - 40);
    QTest::newRow("malformed") << QByteArray("<Norm50160 version=\"1\" revision=\"1\"><<");
    QTest::newRow("missing elements") << QByteArray("<Norm50160 version=\"1\" revision=\"1\"/>");
    QByteArray outOfRange = valid;
    outOfRange.replace("type=\"0\" sign=\"0\" value=\"4\"", "type=\"0\" sign=\"0\" value=\"400\"");
    QTest::newRow("out of range") << outOfRange;
    QTest::newRow("empty") << QByteArray();
    // Well-formed XML with a foreign root: the file parses, yet it is no norm definition.
    QTest::newRow("another of our files") << QByteArray("<WellKnownAnalyzers/>\n");
    // XML 1.0 does not allow this character. insert() changes the array in place, hence the copy
    // of valid.
    QTest::newRow("control character") << QByteArray(valid).insert(head, "\x01");
    QTest::newRow("huge") << QByteArray(NormTracker::kMaxNormFileSizeBytes + 1, ' ');
}

void TstNormTracker::damagedUserFileIsKeptAsideAtStart()
{
    QFETCH(QByteArray, bytes);
    const QString path = m_tracker->userNormFolder() + kPolishLv;
    QVERIFY(writeBytes(path, bytes));
    // Taking the list empties it, so entries left by earlier rows do not count towards the one
    // expected below.
    Vtl15::takeUnreadableFiles();
    // Outlives the collector, which fills it through the pointer; the total is checked after the
    // block has closed.
    QStringList warnings;
    {
        VtlTest::WarningCollector collector(&warnings);
        NormTracker reopened;
        reopened.initialise(m_folder->path());
        QVERIFY(reopened.normProperties(kPolishLv) == NormTracker::builtInNorm(kPolishLv));
        QCOMPARE(reopened.countryDefinitionCount(), m_tracker->countryDefinitionCount());
        const QList<Vtl15::UnreadableFile> told = Vtl15::takeUnreadableFiles();
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.first().path, path);
        const QString copy = told.first().copy;
        // The copy lies beside the original: the same path with ".broken-" and a further suffix.
        QVERIFY2(copy.startsWith(path + QStringLiteral(".broken-")), qPrintable(copy));
        QCOMPARE(contentOf(copy), bytes);
        // The damaged file has been moved, not duplicated, which leaves its name free for a later
        // save.
        QVERIFY(!QFile::exists(path));

        reopened.writeUserNorms();
        QCOMPARE(contentOf(copy), bytes);
        // Read from disk without a tracker, to show that writeUserNorms() put a readable
        // definition at the original path.
        Norms::NormData written = Norms::NormData::empty();
        QCOMPARE(NormTracker::readNormFile(path, written), Vtl15::Status_Ok);
        // Restoring every default keeps the user's copy too.
        reopened.restoreUserNorms();
        // restoreUserNorms() rebuilds the user folder and removes stale norm files, as
        // restoredUserFolderIsWritable() checks; the kept copy has to survive that.
        QCOMPARE(contentOf(copy), bytes);

        NormTracker again;
        again.initialise(m_folder->path());
        // The readable file written above is now in place, so this start finds nothing to set
        // aside. A copy matched as a norm file would show up here.
        QVERIFY(Vtl15::takeUnreadableFiles().isEmpty());
    }
    // A single line for both starts inside the block: the first one logs it and the second adds
    // none.
    QCOMPARE(warnings.filter(QStringLiteral("unreadable user norm kept as:")).size(), 1);
}

void TstNormTracker::restoreReplacesTheUsersCopy()
{
    // restoreDefault() reports false when there is nothing to restore. The return value therefore
    // means that something changed, not that the norm is known.
    QVERIFY(!m_tracker->restoreDefault(kPolishLv)); // not modified
    QVERIFY(!m_tracker->restoreBuiltInNorm(QStringLiteral("unknown.xml")));

    m_tracker->setCurrentItem(&m_tracker->itemDefinitionForFile(kPolishLv));
    m_tracker->currentNormProperties().setTanPhi(0.2);
    m_tracker->commitEditedNorms();
    QVERIFY(m_tracker->isModified(kPolishLv));
    // Committing also writes the norm to the temporary folder, not just to memory.
    QVERIFY(QFileInfo::exists(m_tracker->temporaryNormFolder() + kPolishLv));

    // Created after the commit, so the count covers the restore alone.
    QSignalSpy spy(m_tracker.get(), SIGNAL(signalPresentationChanged()));
    QVERIFY(m_tracker->restoreDefault(kPolishLv));
    QCOMPARE(spy.count(), 1);
    QVERIFY(!m_tracker->isModified(kPolishLv));
    // The restore reaches the editable copy of the current item too, not just the tracker's own
    // norm.
    QVERIFY(m_tracker->currentNormProperties() == NormTracker::builtInNorm(kPolishLv));
    QVERIFY(!m_tracker->restoreDefault(kPolishLv));
    // Unlike restoreDefault(), this succeeds for a norm that is already unmodified; above it
    // returned false for an unknown name.
    QVERIFY(m_tracker->restoreBuiltInNorm(kPolishLv));
}

void TstNormTracker::restoredUserFolderIsWritable()
{
    QVERIFY(writeBytes(m_tracker->userNormFolder() + QStringLiteral("stale.xml"), "x"));
    m_tracker->restoreUserNorms();
    const QDir folder(m_tracker->userNormFolder());
    const QStringList files = folder.entryList(QDir::Files);
    // The same 32 files that normFiles() lists for the default families, so the folder is rebuilt
    // in full and not merely emptied.
    QCOMPARE(files.size(), 32);
    QVERIFY(!files.contains(QStringLiteral("stale.xml")));
    // Rebuilt files that came out read-only would make later saves fail; the save below tries it
    // in practice.
    QVERIFY(QFileInfo(folder.filePath(kPolishLv)).isWritable());
    QVERIFY(QFileInfo(m_tracker->temporaryNormFolder()).isDir());

    // The rebuilt files are saved over without trouble.
    m_tracker->setCurrentItem(&m_tracker->itemDefinitionForFile(kPolishLv));
    m_tracker->currentNormProperties().setTanPhi(0.3);
    m_tracker->saveUserNorms();
    Norms::NormData saved = Norms::NormData::empty();
    QCOMPARE(NormTracker::readNormFile(folder.filePath(kPolishLv), saved), Vtl15::Status_Ok);
    QCOMPARE(saved.tanPhi(), 0.3);
}

void TstNormTracker::editedCopiesAndTheTrackersNorms()
{
    m_tracker->setCurrentItem(&m_tracker->itemDefinitionForFile(kPolishLv));
    m_tracker->currentNormProperties().setPowerFactor(0.8);
    // 0.93 is the unedited value; the 0.8 so far exists just in the editable copy.
    QCOMPARE(m_tracker->normProperties(kPolishLv).powerFactor(), 0.93);

    // The tracker's norms overwrite unsaved edits.
    m_tracker->writeTemporaryNorms();
    QCOMPARE(m_tracker->currentNormProperties().powerFactor(), 0.93);
    QVERIFY(QFileInfo::exists(m_tracker->temporaryNormFolder() + kPolishLv));

    // Set once more because writeTemporaryNorms() has replaced the copy with the tracker's norm
    // and the first edit is lost.
    m_tracker->currentNormProperties().setPowerFactor(0.8);
    m_tracker->commitEditedNorms();
    QCOMPARE(m_tracker->normProperties(kPolishLv).powerFactor(), 0.8);
    // Writes the tracker's norms, so the edit gets into the file only because it was committed
    // first.
    m_tracker->writeUserNorms();
    Norms::NormData saved = Norms::NormData::empty();
    QCOMPARE(NormTracker::readNormFile(m_tracker->userNormFolder() + kPolishLv, saved),
             Vtl15::Status_Ok);
    QCOMPARE(saved.powerFactor(), 0.8);
}

void TstNormTracker::titles()
{
    QCOMPARE(m_tracker->normTitle(kPolishLv), QStringLiteral("EN 50160 low voltage (Poland)"));
    // The flag adds the suffix by itself: this norm has not been modified.
    QCOMPARE(m_tracker->normTitle(kPolishLv, true),
             QStringLiteral("EN 50160 low voltage (Poland) (MODIFIED)"));
    QCOMPARE(m_tracker->normTitle(kPolishLv, QLocale(QLocale::Polish, QLocale::Poland)),
             QStringLiteral("PN-EN 50160 niskie napięcie"));
    // This title comes out in English although Polish is asked for, so a locale does not guarantee
    // a translated title.
    QCOMPARE(m_tracker->normTitle(QStringLiteral("ieee519_lv.xml"), QLocale(QLocale::Polish)),
             QStringLiteral("IEEE 519 up to 1 kV"));
    QCOMPARE(m_tracker->localizedNormText(kPolishLv), m_tracker->normTitle(kPolishLv));

    // A copy, so the threshold change below leaves the tracker's norm alone. The overloads taking
    // a norm judge the one passed in, not the one held.
    Vtl15::Norm norm = m_tracker->normProperties(kPolishLv);
    QCOMPARE(m_tracker->normTitle(kPolishLv, norm), m_tracker->normTitle(kPolishLv));
    QVERIFY(!m_tracker->isModified(kPolishLv, norm));
    norm.events().setThreshold(0, 11);
    QVERIFY(m_tracker->isModified(kPolishLv, norm));
    QVERIFY(m_tracker->normTitle(kPolishLv, norm).endsWith(QStringLiteral(" (MODIFIED)")));
    // There is no built-in definition to compare with under this name, so even a changed norm
    // counts as unmodified.
    QVERIFY(!m_tracker->isModified(QStringLiteral("unknown.xml"), norm));

    QVERIFY(m_tracker->normTitle(QStringLiteral("unknown.xml")).isEmpty());
    QVERIFY(m_tracker->normTitle(QStringLiteral("unknown.xml"), QLocale()).isEmpty());
}

void TstNormTracker::tabLayouts_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("tabs");
    QTest::newRow("en 50160") << "en50160_lv_default.xml"
                              << QStringList{"Basic", "Harmonics", "Events", "Additional"};
    QTest::newRow("gost") << "gost32144_mv_ru.xml"
                          << QStringList{"Basic", "Harmonics", "Interharmonics", "Events",
                                         "Additional"};
    QTest::newRow("moldovan gost")
        << "gost32144_lv_md.xml"
        << QStringList{"Basic", "Harmonics", "Interharmonics", "Events", "Additional"};
    QTest::newRow("nec") << "nec22087_default.xml" << QStringList{"Basic"};
    QTest::newRow("ecuador") << "en50160_hv_ec.xml" << QStringList{"Basic", "Harmonics"};
    QTest::newRow("ieee") << "ieee519_lv.xml" << QStringList{"Basic", "Harmonics"};
}

void TstNormTracker::tabLayouts()
{
    QFETCH(QString, file);
    QFETCH(QStringList, tabs);
    // Asks for the layout by file and turns it into names; the item definition's children are
    // checked against the same list further down.
    QCOMPARE(NormTracker::tabNames(m_tracker->tabLayout(file)), tabs);
    // The five-tab layout goes only to norms that evaluate both unbalances.
    QCOMPARE(tabs.size() == 5, m_tracker->normProperties(file).evaluatesBothUnbalances());
    const Norms::NormItemDefinition& item = m_tracker->itemDefinitionForFile(file);
    // The tabs are child nodes of the item, which is how the catalogue model gets its lowest
    // level.
    QCOMPARE(item.childCount(), tabs.size());
    for (int row = 0; row < tabs.size(); ++row) {
        QCOMPARE(item.child(row)->kind(), Norms::INormDefinition::Kind_TabRef);
        QCOMPARE(item.child(row)->text(), tabs.at(row));
        QCOMPARE(item.child(row)->row(), row);
    }
}

void TstNormTracker::catalogueModel()
{
    QAbstractItemModel* model = m_tracker->catalogueModel();
    // Watches the model for as long as it is in scope and turns a broken model rule into a test
    // failure, also during the reload at the end.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("Recording default settings"));
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Recording settings"));

    const QModelIndex standards = model->index(1, 0);
    QCOMPARE(standards.data().toString(), QStringLiteral("Standard default settings"));
    QCOMPARE(model->rowCount(standards), m_tracker->countryDefinitionCount());
    const QModelIndex countryDefault = model->index(0, 0, standards);
    // An index carries its definition object as internalPointer(), so its kind can be read without
    // going through display texts.
    QCOMPARE(static_cast<Norms::INormDefinition*>(countryDefault.internalPointer())->kind(),
             Norms::INormDefinition::Kind_CountryDefault);

    const QModelIndex poland = model->index(2, 0, standards);
    // Compares addresses: the model exposes the tracker's own definitions and not copies of them.
    QCOMPARE(poland.internalPointer(), static_cast<const void*>(m_tracker->countryDefinition(2)));
    const QModelIndex item = model->index(0, 0, poland);
    const auto* definition = static_cast<Norms::NormItemDefinition*>(item.internalPointer());
    QCOMPARE(definition->file(), kPolishLv);
    // This norm has four tabs in rows 0 to 3, so row 3 is the last and row 4 gives an invalid
    // index below.
    const QModelIndex tab = model->index(3, 0, item);
    QCOMPARE(tab.data().toString(), QStringLiteral("Additional"));
    QCOMPARE(model->parent(tab), item);
    QCOMPARE(model->parent(item), poland);
    QCOMPARE(model->parent(poland), standards);
    QCOMPARE(model->parent(standards), QModelIndex());
    QVERIFY(!model->index(4, 0, item).isValid());

    // Reloading the catalogue and switching the language keep the model consistent.
    QSignalSpy texts(model, SIGNAL(dataChanged(QModelIndex, QModelIndex, QVector<int>)));
    m_tracker->retranslate();
    QVERIFY(texts.count() > 0);
    m_tracker->initialise(m_folder->path());
    // The top index is fetched anew, since one taken before the reload may refer to definitions
    // that no longer exist.
    QCOMPARE(model->rowCount(model->index(1, 0)), m_tracker->countryDefinitionCount());
}

void TstNormTracker::defaultModel()
{
    Vtl15CmxnDefaultModel* model = m_tracker->defaultModel();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model->columnCount(), 4);
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Set\nas default"));
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Region"));
    QCOMPARE(model->headerData(2, Qt::Horizontal).toString(),
             QStringLiteral("Restore\ndefault\nvalues"));
    QCOMPARE(model->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Name of standard"));
    // Row headers count from 1, while rows count from 0.
    QCOMPARE(model->headerData(0, Qt::Vertical).toInt(), 1);

    const int row = NormTracker::normFiles(NormTracker::defaultNormFamilies()).indexOf(kPolishLv);
    QCOMPARE(model->index(row, 1).data(Qt::UserRole).toString(), kPolishLv);
    QCOMPARE(model->index(row, 3).data().toString(), m_tracker->normTitle(kPolishLv));
    // The restore cell stays empty while the norm equals its built-in definition; the text and
    // background checked below appear once a change is committed.
    QVERIFY(model->index(row, 2).data().isNull());
    QCOMPARE(model->index(row, 2).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));

    QSignalSpy changed(model, SIGNAL(dataChanged(QModelIndex, QModelIndex, QVector<int>)));
    m_tracker->setCurrentItem(&m_tracker->itemDefinitionForFile(kPolishLv));
    m_tracker->currentNormProperties().setTanPhi(0.2);
    m_tracker->commitEditedNorms();
    // The commit alone must announce the change, otherwise a view would go on showing the old
    // cell.
    QVERIFY(changed.count() > 0);
    QCOMPARE(model->index(row, 2).data().toString(), QStringLiteral("RESTORE"));
    QCOMPARE(model->index(row, 2).data(Qt::BackgroundRole).value<QBrush>().color(),
             QColor(Qt::lightGray));

    // Takes the name from the model row, so this also checks that the row leads back to the right
    // norm.
    QVERIFY(m_tracker->restoreDefault(model->fileName(row)));
    QVERIFY(model->index(row, 2).data().isNull());
}

void TstNormTracker::builtInNormNames()
{
    Norms::NormData data = Norms::NormData::empty();
    QCOMPARE(NormTracker::loadBuiltInNorm(QStringLiteral("ieee519_lv.xml"), data),
             Vtl15::Status_Ok);
    QVERIFY(data.isIEEE519());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^invalid built-in norm name"));
    // A name with a path in it is refused for its form, with ArgumentInvalid; a well-formed name
    // without a file gets as far as opening and gives OpenError.
    QCOMPARE(NormTracker::loadBuiltInNorm(QStringLiteral("../norm_user/x.xml"), data),
             Vtl15::Status_ArgumentInvalid);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^couldn't open norm file"));
    QCOMPARE(NormTracker::loadBuiltInNorm(QStringLiteral("missing.xml"), data),
             Vtl15::Status_OpenError);
    // Still the norm loaded first: the two refused calls have not touched the data.
    QVERIFY(data.isIEEE519());
}

void TstNormTracker::singletonIsOneObject()
{
    NormTracker* tracker = NormTracker::instance();
    QVERIFY(tracker);
    QCOMPARE(NormTracker::instance(), tracker);
    // Without a parent, no QObject deletes the tracker as its child.
    QCOMPARE(tracker->parent(), nullptr);
}

VTL_TEST_MAIN(TstNormTracker)
#include "tst_normtracker.moc"
