/*
 * Keeps the norms of a built-in catalogue in memory, with the user's own versions laid over them,
 * and reads and writes their files. Initialising rebuilds the catalogue tree first and then loads
 * a norm for each file the tree names, taking over what an earlier preparation has already read in
 * the background. Each loaded norm exists three times under its file name: the built-in data, the
 * norm in use and a copy for editing. Editors change only the copy, and the commit and save
 * methods carry it over to the norm in use. Presentation changes are announced by one signal,
 * which the default model also listens to.
 */
#include "NormTracker.h"

#include "NormCatalogueReader.h"
#include "NormFamilies.h"
#include "NormResources.h"
#include "NormSerializer.h"
#include "NormTabRefDefinition.h"
#include "NormTexts.h"
#include "Vtl15CmndCatalogueModel.h"
#include "Vtl15CmndCountryDefault.h"
#include "Vtl15CmndMainOption.h"
#include "Vtl15CmxnDefaultModel.h"
#include "WorkAhead.h"

#include "SaveFileCommit.h"
#include "UnreadableUserFiles.h"
#include "Vtl15CmgMap.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <QtCore/QPointer>
#include <QtCore/QSaveFile>
#include <QtCore/QSet>
#include <QtCore/QStandardPaths>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace Vtl15 {
namespace {

// These texts are only marked for translation here and stay in the source language. They are
// translated when shown, through translatedCatalogueText, so a language change needs no rebuild of
// the tables that hold them.
const char* const kRecordingDefaultsText =
    QT_TRANSLATE_NOOP("Vtl15::NormTracker", "Recording default settings");
const char* const kStandardDefaultsText =
    QT_TRANSLATE_NOOP("Vtl15::NormTracker", "Standard default settings");
const char* const kBasicText = QT_TRANSLATE_NOOP("Vtl15::NormTracker", "Basic");
const char* const kHarmonicsText = QT_TRANSLATE_NOOP("Vtl15::NormTracker", "Harmonics");
const char* const kInterharmonicsText = QT_TRANSLATE_NOOP("Vtl15::NormTracker", "Interharmonics");
const char* const kEventsText = QT_TRANSLATE_NOOP("Vtl15::NormTracker", "Events");
const char* const kAdditionalText = QT_TRANSLATE_NOOP("Vtl15::NormTracker", "Additional");
const char* const kModifiedText = QT_TRANSLATE_NOOP("Vtl15::NormTracker", "MODIFIED");

// Both folder names carry a slash at each end, so a storage folder goes in front and a bare file
// name behind by plain concatenation: "/cfg" and "a.xml" give "/cfg/norm_user/a.xml".
const QString kUserFolderName = QStringLiteral("/norm_user/");
// The process id keeps the temporary files of two running instances apart: process 1234 uses
// "/norm_temps-1234/".
const QString kTemporaryFolderPattern = QStringLiteral("/norm_temps-%1/");
const char* const kPlaceholderWarning =
    "couldn't load default norm properties presentation - returning fake one";

// The tree below the two main options.
class CatalogueRoot final : public Norms::INormDefinition
{
public:
    Kind kind() const override { return Kind_Root; }
    QString text() const override { return QString(); }
};

// The tab captions of each layout, in display order. Both the tree built by loadCatalogue and
// tabNames read this table, so the two agree on number and order.
const Vtl15CmgMap<int, QList<const char*>>& tabTexts()
{
    static const Vtl15CmgMap<int, QList<const char*>> texts = Vtl15CmgMap<int, QList<const char*>>()
        << qMakePair(int(NormTracker::TabLayout_Standard),
                     QList<const char*>{kBasicText, kHarmonicsText, kEventsText, kAdditionalText})
        << qMakePair(int(NormTracker::TabLayout_Interharmonics),
                     QList<const char*>{kBasicText, kHarmonicsText, kInterharmonicsText,
                                        kEventsText, kAdditionalText})
        << qMakePair(int(NormTracker::TabLayout_BasicOnly), QList<const char*>{kBasicText})
        << qMakePair(int(NormTracker::TabLayout_BasicHarmonics),
                     QList<const char*>{kBasicText, kHarmonicsText});
    return texts;
}

// Norm families whose editor differs from the four standard tabs.
const Vtl15CmgMap<int, int>& familyTabLayouts()
{
    static const Vtl15CmgMap<int, int> layouts = Vtl15CmgMap<int, int>()
        << qMakePair(int(NormFamily_Gost32144Russia), int(NormTracker::TabLayout_Interharmonics))
        << qMakePair(int(NormFamily_Nec22087), int(NormTracker::TabLayout_BasicOnly))
        << qMakePair(int(NormFamily_Gost32144Moldova), int(NormTracker::TabLayout_Interharmonics))
        << qMakePair(int(NormFamily_En50160Ecuador), int(NormTracker::TabLayout_BasicHarmonics))
        << qMakePair(int(NormFamily_Ieee519), int(NormTracker::TabLayout_BasicHarmonics));
    return layouts;
}

const Norm& sharedPlaceholder()
{
    static const Norm placeholder;
    return placeholder;
}

QString defaultStorageFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

// mkpath also creates missing parents and succeeds when the folder already exists, so callers need
// no check beforehand.
bool ensureFolder(const QString& path)
{
    return QDir().mkpath(path);
}

} // namespace

// A new tracker has only the bare root. Until initialise has run there are no countries, so
// lookups by file name find nothing and norm requests get a placeholder.
NormTracker::NormTracker(QObject* parent)
    : QObject(parent)
    , m_root(std::make_unique<CatalogueRoot>())
{
}

NormTracker::~NormTracker() = default;

NormTracker* NormTracker::instance()
{
    static QMutex mutex;
    // The QPointer turns null when the tracker is destroyed, so a later call makes a new one
    // instead of returning a dangling pointer. The mutex keeps two threads from each creating a
    // tracker.
    static QPointer<NormTracker> tracker;
    QMutexLocker locker(&mutex);
    if (tracker.isNull())
        tracker = new NormTracker();
    return tracker.data();
}

void NormTracker::initialise()
{
    initialise(defaultStorageFolder());
}

// Can be called again to reload everything, also for another storage folder. The order matters:
// models are told before the definitions they present go away, the catalogue is read before the
// norms because it names their files, and the models finish their rebuild before the signal goes
// out.
void NormTracker::initialise(const QString& storageFolder)
{
    Norms::registerNormResources();
    if (m_catalogueModel)
        m_catalogueModel->beginRebuild();
    if (m_defaultModel)
        m_defaultModel->beginRebuild();
    // Edits that were not saved are lost here, as are references and pointers obtained from the
    // previous load.
    clear();
    m_storageFolder = storageFolder;
    loadCatalogue();
    loadNorms();
    // Country 0 is the default entry that loadCatalogue adds itself, so the first country of the
    // catalogue file is at index 1. If the catalogue couldn't be read, there is no index 1 and the
    // current file stays empty.
    if (m_countries.size() > 1 && m_countries[1]->itemCount() > 0)
        m_currentFile = m_countries[1]->item(0)->file();
    if (m_catalogueModel)
        m_catalogueModel->endRebuild();
    if (m_defaultModel)
        m_defaultModel->endRebuild();
    emit signalPresentationChanged();
}

QString NormTracker::userNormFolder() const
{
    return m_storageFolder + kUserFolderName;
}

QString NormTracker::temporaryNormFolder() const
{
    return m_storageFolder + kTemporaryFolderPattern.arg(QCoreApplication::applicationPid());
}

// The pointers in m_countries refer to nodes owned by the tree under m_root, so both are emptied
// together. The storage folder and the names already warned about are kept.
void NormTracker::clear()
{
    m_root->clearChildren();
    m_countries.clear();
    m_builtIn.clear();
    m_norms.clear();
    m_editedNorms.clear();
    m_currentFile.clear();
}

// Builds the tree as root, main option, country, norm file, editor tab. Only the standard defaults
// option gets countries. When the file can't be opened or parsed, the tree still holds both
// options and the default country.
void NormTracker::loadCatalogue()
{
    m_root->appendChild(std::make_unique<Vtl15CmndMainOption>(kRecordingDefaultsText));
    Norms::INormDefinition* standards =
        m_root->appendChild(std::make_unique<Vtl15CmndMainOption>(kStandardDefaultsText));
    // The tree owns the country, and m_countries keeps a plain pointer to it. This entry must go
    // in first, since other methods rely on the catalogue's own countries starting at index 1.
    m_countries.push_back(static_cast<Norms::NormCountryDefinition*>(
        standards->appendChild(std::make_unique<Vtl15CmndCountryDefault>())));

    QFile file(Norms::builtInCataloguePath());
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "couldn't open norm catalogue" << file.fileName();
        return;
    }
    std::vector<std::unique_ptr<Norms::NormCountryDefinition>> countries;
    if (Norms::NormCatalogueReader::read(file.readAll(), countries) != Status_Ok)
        return;
    // Tabs are attached while the country is still held here, because the move below empties this
    // pointer. A file of the NormFamily_Nec22087 family gets the single tab "Basic", and one of
    // NormFamily_Gost32144Russia gets five, with "Interharmonics" in third place.
    for (auto& country : countries) {
        for (int index = 0; index < country->itemCount(); ++index) {
            Norms::INormDefinition* item = country->child(index);
            for (const char* tab : tabTexts().value(tabLayout(country->item(index)->file())))
                item->appendChild(std::make_unique<Norms::NormTabRefDefinition>(tab));
        }
        m_countries.push_back(
            static_cast<Norms::NormCountryDefinition*>(standards->appendChild(std::move(country))));
    }
}

namespace {

// What loading one catalogue file gives: its built-in definition and the norm the user works
// with (the user's copy when it reads, else the built-in one).
struct LoadedNorm
{
    QString fileName;
    // Any value other than Status_Ok, including this initial one, makes loadNorms leave the norm
    // out of the tracker.
    Status builtInStatus = Status_NotSet;
    Norms::NormData builtIn = Norms::NormData::empty();
    Norms::NormData current = Norms::NormData::empty();
};

// Keeps the user's copy of a norm that did not read aside, so that no write of the norms can
// reach it, and notes it for the user to be told.
void keepUnreadableNorm(const QString& path)
{
    KeptAsideFile kept;
    const Status keeping = keepUnreadableUserFile(path, &kept);
    // A run beside the user's own instance leaves the user's files to it.
    if (keeping == Status_AccessDenied)
        return;
    if (keeping != Status_Ok)
        qWarning() << "couldn't keep the unreadable user norm aside, it is not written over:"
                   << path << "status:" << statusToString(keeping);
    else
        qWarning() << "unreadable user norm kept as:" << kept.copy;
}

// Fills one slot and touches no tracker member, so it can run on several threads at once as long
// as each has its own slot. A user copy is looked at only when the built-in definition has been
// read, since without it the norm is dropped anyway.
void loadNorm(LoadedNorm& norm, const QString& userFolder)
{
    norm.builtInStatus = NormTracker::loadBuiltInNorm(norm.fileName, norm.builtIn);
    if (norm.builtInStatus != Status_Ok)
        return;
    // Set before the user's copy is tried, so that each way out below leaves a usable norm behind.
    norm.current = norm.builtIn;
    const QString userPath = userFolder + norm.fileName;
    // Having no user copy is normal, so it is checked first; readNormFile would log a warning for
    // a file it can't open.
    if (!QFileInfo::exists(userPath))
        return;
    // Read into a separate object, so a file that fails halfway can't leave part of its values in
    // norm.current.
    Norms::NormData user = Norms::NormData::empty();
    const Status userStatus = NormTracker::readNormFile(userPath, user);
    if (userStatus == Status_Ok) {
        norm.current = user;
        noteUserFileRead(userPath);
        return;
    }
    qWarning() << "couldn't load user norm, using the built-in one; file name:" << norm.fileName
               << "status:" << statusToString(userStatus);
    keepUnreadableNorm(userPath);
}

// The most threads that help the calling one. The files are small: every further thread's start
// and memory arena cost more than it reads, and slow every other thread of the program's start
// (the GUI thread's first touches of its code and data among them) while they are made.
constexpr size_t kMostLoadHelpers = 2;

// Loads the files on a few threads: parsing the catalogue's definitions one after another is
// most of the program's start. Each thread takes the next file left; nothing is shared but that
// counter and each file's own slot.
void loadNormsInParallel(std::vector<LoadedNorm>& norms, const QString& userFolder)
{
    std::atomic<size_t> next{0};
    const auto work = [&norms, &userFolder, &next] {
        // The increment is atomic and yields the old value, so no two threads get the same index.
        // With three files, the threads share out 0, 1 and 2, and each stops at the first number
        // from 3 upwards.
        for (size_t index = next++; index < norms.size(); index = next++) {
            try {
                loadNorm(norms[index], userFolder);
            } catch (...) {
                norms[index].builtInStatus = Status_OperationError;
            }
        }
    };
    // The smallest of three limits: 30 files on 8 cores give min(15, 7, 2) = 2 helpers, 3 files
    // give 1, and a single core gives 0, so the calling thread does it all. hardware_concurrency
    // may return 0, and raising that to 1 keeps the unsigned subtraction from wrapping round to a
    // huge number.
    const size_t helpers = std::min<size_t>(
        {norms.size() / 2, size_t(std::max(1u, std::thread::hardware_concurrency())) - 1,
         kMostLoadHelpers});
    std::vector<std::thread> threads;
    // Reserving first means that emplace_back never has to reallocate, so only the start of a
    // thread itself can throw in the loop below.
    threads.reserve(helpers);
    for (size_t index = 0; index < helpers; ++index) {
        try {
            threads.emplace_back(work);
        } catch (...) {
            break; // no more threads: the others and this one load the rest
        }
    }
    work();
    // The threads use next, norms and userFolder by reference, so they must have finished before
    // this function returns.
    for (std::thread& thread : threads)
        thread.join();
}

// Long enough for a loaded machine; a tracker that waits longer reads the norms itself.
constexpr int kReadyWaitMs = 5000;

// Reads the catalogue on its own, independently of any tracker, because it runs before the tracker
// has built its tree. An empty result is no error for the caller: loadNorms then reads the files
// itself.
std::vector<LoadedNorm> readCatalogueNorms(const QString& storageFolder)
{
    std::vector<LoadedNorm> norms;
    QFile file(Norms::builtInCataloguePath());
    if (!file.open(QIODevice::ReadOnly))
        return norms; // the tracker reports it when it reads the catalogue
    std::vector<std::unique_ptr<Norms::NormCountryDefinition>> countries;
    if (Norms::NormCatalogueReader::read(file.readAll(), countries) != Status_Ok)
        return norms;
    QSet<QString> listed;
    for (const auto& country : countries) {
        for (int index = 0; index < country->itemCount(); ++index) {
            const QString fileName = country->item(index)->file();
            // Several countries may list the same file. Reading it once saves time and keeps the
            // user's copy from being handled by two threads.
            if (listed.contains(fileName))
                continue;
            listed.insert(fileName);
            norms.push_back(LoadedNorm{fileName});
        }
    }
    loadNormsInParallel(norms, storageFolder + kUserFolderName);
    return norms;
}

// The norms of the built-in catalogue read ahead of an initialise. One preparation at a time;
// what it read is handed over once, to the first initialise over the same storage folder.
class Preparation
{
public:
    static Preparation& instance()
    {
        static Preparation preparation;
        return preparation;
    }

    void start(const QString& storageFolder)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The folder is captured by value, so the work doesn't depend on the caller's string
        // staying alive. m_folder changes only when the start is accepted; after a refused one it
        // still names the folder of the earlier preparation.
        if (m_ahead.start([storageFolder] { return readCatalogueNorms(storageFolder); }))
            m_folder = storageFolder;
    }

    // The norms read for the folder; empty when none were prepared for it or they did not come
    // in time. Either way the preparation is used up: a late one, or one for another folder, is
    // dropped.
    std::vector<LoadedNorm> take(const QString& storageFolder)
    {
        // Held for the whole wait, up to kReadyWaitMs, so a start or abandon from another thread
        // waits too.
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_folder != storageFolder) {
            // Read for another folder: of no use to any later initialise either.
            m_ahead.drop();
            return {};
        }
        bool late = false;
        std::optional<std::vector<LoadedNorm>> norms = m_ahead.take(kReadyWaitMs, &late);
        if (late)
            qWarning() << "the norms read ahead did not come in time; reading them again";
        return norms ? std::move(*norms) : std::vector<LoadedNorm>();
    }

    // A preparation still reading when the program ends (a start that hands its files to a
    // running instance ends early) is waited for before the statics it reads go.
    void abandon()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_ahead.abandon();
    }

private:
    Preparation() = default;

    std::mutex m_mutex;
    QString m_folder; // guarded by m_mutex
    WorkAhead<std::vector<LoadedNorm>> m_ahead;
};

} // namespace

void NormTracker::prepareInitialise()
{
    prepareInitialise(defaultStorageFolder());
}

// Optional: without it, initialise reads everything itself. To be of use it must get the same
// folder that initialise gets later. The resources are registered before the background work that
// reads them starts.
void NormTracker::prepareInitialise(const QString& storageFolder)
{
    Norms::registerNormResources();
    Preparation::instance().start(storageFolder);
    static std::once_flag waitedAtTheEnd;
    // The clean-up runs when the application object is destroyed, so it can be registered only
    // once that object exists. An earlier call leaves the flag unused, and a later one can still
    // register it; call_once keeps it to one registration.
    if (QCoreApplication::instance())
        std::call_once(waitedAtTheEnd,
                       [] { qAddPostRoutine([] { Preparation::instance().abandon(); }); });
}

// Expects the country list to be complete and the norm maps to be cleared. If the preparation read
// files A and B and the catalogue names A, B and C, only C is read here. A prepared file that
// failed is not tried a second time.
void NormTracker::loadNorms()
{
    // What a preparation read comes first; the files it lacks are read here.
    std::map<QString, LoadedNorm> prepared;
    for (LoadedNorm& norm : Preparation::instance().take(m_storageFolder))
        prepared.emplace(norm.fileName, std::move(norm));
    std::vector<LoadedNorm> loaded;
    std::vector<LoadedNorm> missing;
    QSet<QString> listed;
    for (const Norms::NormCountryDefinition* country : m_countries) {
        for (int index = 0; index < country->itemCount(); ++index) {
            const QString fileName = country->item(index)->file();
            // The set covers duplicates within this pass, since m_builtIn is filled only at the
            // end.
            if (m_builtIn.contains(fileName) || listed.contains(fileName))
                continue;
            listed.insert(fileName);
            const auto it = prepared.find(fileName);
            if (it != prepared.end())
                loaded.push_back(std::move(it->second));
            else
                missing.push_back(LoadedNorm{fileName});
        }
    }
    if (!missing.empty()) {
        Norms::registerNormResources();
        loadNormsInParallel(missing, userNormFolder());
        for (LoadedNorm& norm : missing)
            loaded.push_back(std::move(norm));
    }
    // All maps are filled here, on the calling thread, after the loading threads have ended, so
    // they need no lock. The norm in use and its editing copy start out with equal data but are
    // separate objects, and the three maps get the same file names.
    for (const LoadedNorm& norm : loaded) {
        if (norm.builtInStatus != Status_Ok)
            continue;
        m_builtIn.insert(norm.fileName, norm.builtIn);
        m_norms[norm.fileName] = std::make_unique<Norm>(norm.current);
        m_editedNorms[norm.fileName] = std::make_unique<Norm>(norm.current);
    }
}

QList<int> NormTracker::defaultNormFamilies()
{
    static const QList<int> families = {NormFamily_En50160Default,     NormFamily_En50160Poland,
                                        NormFamily_Microinstallations, NormFamily_As61000_3_100,
                                        NormFamily_Gost32144Russia,    NormFamily_Chile,
                                        NormFamily_Nec22087,           NormFamily_Gost32144Moldova,
                                        NormFamily_En50160Ecuador,     NormFamily_Ieee519};
    return families;
}

// The files come in the order of the given families; a family given twice contributes its files
// twice.
QStringList NormTracker::normFiles(const QList<int>& families)
{
    QStringList files;
    for (const int family : families)
        files << normFilesOfFamily(family);
    return files;
}

// An index outside 0 to count - 1 gives null rather than an invalid access. The pointer stays
// valid only until the next initialise.
const Norms::NormCountryDefinition* NormTracker::countryDefinition(int index) const
{
    if (index < 0 || index >= countryDefinitionCount())
        return nullptr;
    return m_countries[std::size_t(index)];
}

// Searches the countries in order, so for a file listed by several of them the first one wins. An
// empty name means that nothing is selected and finds nothing.
const Norms::NormItemDefinition* NormTracker::itemForFile(const QString& fileName) const
{
    if (fileName.isEmpty())
        return nullptr;
    for (const Norms::NormCountryDefinition* country : m_countries) {
        if (const Norms::NormItemDefinition* item = country->itemForFile(fileName))
            return item;
    }
    return nullptr;
}

// Never fails: an unknown file gives one shared empty item, so callers can read its fields without
// a null check.
const Norms::NormItemDefinition& NormTracker::itemDefinitionForFile(const QString& fileName) const
{
    static const Norms::NormItemDefinition emptyItem;
    const Norms::NormItemDefinition* item = itemForFile(fileName);
    return item ? *item : emptyItem;
}

// Returns the flag text of the country, not the definition itself. The cast relies on the item's
// parent being a country, which holds for items found through a country's own list.
QString NormTracker::countryDefinitionForFile(const QString& fileName) const
{
    const Norms::NormItemDefinition* item = itemForFile(fileName);
    if (!item)
        return QString();
    return static_cast<const Norms::NormCountryDefinition*>(item->parentDefinition())->flag();
}

// Names the first norm of the catalogue's first country, the same one initialise selects. The
// result is empty if that norm couldn't be loaded, so a name returned here can be passed to
// normProperties without getting the placeholder.
QString NormTracker::defaultNormName() const
{
    if (m_countries.size() < 2 || m_countries[1]->itemCount() == 0)
        return QString();
    const QString fileName = m_countries[1]->item(0)->file();
    return hasNorm(fileName) ? fileName : QString();
}

// Created on first request and reused afterwards. Until then initialise and retranslate skip it,
// so a program that never shows the catalogue doesn't pay for a model.
QAbstractItemModel* NormTracker::catalogueModel()
{
    if (!m_catalogueModel)
        m_catalogueModel = new Vtl15CmndCatalogueModel(this, this);
    return m_catalogueModel;
}

Vtl15CmxnDefaultModel* NormTracker::defaultModel()
{
    if (!m_defaultModel) {
        m_defaultModel = new Vtl15CmxnDefaultModel(this, this);
        // Connected inside the creation block so that it happens once; connecting on each call
        // would run the slot several times per signal.
        connect(this, SIGNAL(signalPresentationChanged()), m_defaultModel,
                SLOT(slotNormsChanged()));
    }
    return m_defaultModel;
}

void NormTracker::retranslate()
{
    if (m_catalogueModel)
        m_catalogueModel->retranslate();
    if (m_defaultModel)
        m_defaultModel->retranslate();
}

// A family not in the table gets the standard layout of four tabs.
NormTracker::TabLayout NormTracker::tabLayout(const QString& fileName) const
{
    return TabLayout(familyTabLayouts().value(normFamilyOfFile(fileName), TabLayout_Standard));
}

QStringList NormTracker::tabNames(TabLayout layout)
{
    QStringList names;
    for (const char* text : tabTexts().value(layout))
        names << Norms::translatedCatalogueText(text);
    return names;
}

const Norms::NormItemDefinition* NormTracker::currentItem() const
{
    return itemForFile(m_currentFile);
}

// Passing null clears the selection without a signal; with an item, the signal goes out even when
// the selection stays the same.
void NormTracker::setCurrentItem(const Norms::NormItemDefinition* item)
{
    // Kept by file name, so an item that goes away with a reloaded catalogue is never used.
    m_currentFile = item ? item->file() : QString();
    if (item)
        emit signalPresentationChanged();
}

QString NormTracker::normTitle(const QString& fileName) const
{
    const Norms::NormItemDefinition* item = itemForFile(fileName);
    return item ? item->text() : QString();
}

// Adds the translated mark in brackets: a title "Norm A" becomes "Norm A (MODIFIED)". The overload
// taking a Norm ends up here after comparing that norm with the built-in data.
QString NormTracker::normTitle(const QString& fileName, bool modified) const
{
    const QString title = normTitle(fileName);
    if (!modified)
        return title;
    return title + QStringLiteral(" (%1)").arg(Norms::translatedCatalogueText(kModifiedText));
}

QString NormTracker::normTitle(const QString& fileName, const Norm& norm) const
{
    return normTitle(fileName, isModified(fileName, norm));
}

// Prefers the text the catalogue holds for the locale, looked up by a name such as "de_DE", and
// falls back to the translated title when there is none.
QString NormTracker::normTitle(const QString& fileName, const QLocale& locale) const
{
    const Norms::NormItemDefinition* item = itemForFile(fileName);
    if (!item)
        return QString();
    const QString localized = item->localizedText(locale.name());
    return localized.isEmpty() ? Norms::translatedNormText(item->title()) : localized;
}

QString NormTracker::localizedNormText(const QString& fileName) const
{
    return normTitle(fileName, QLocale());
}

const Norms::NormData* NormTracker::builtInData(const QString& fileName) const
{
    const auto it = m_builtIn.constFind(fileName);
    return it == m_builtIn.constEnd() ? nullptr : &it.value();
}

// Compares values rather than recording edits, so a norm set back to its original values counts as
// unmodified again. A file without built-in data is never reported as modified.
bool NormTracker::isModified(const QString& fileName, const Norm& norm) const
{
    const Norms::NormData* builtIn = builtInData(fileName);
    return builtIn && *builtIn != norm.data();
}

bool NormTracker::isModified(const QString& fileName) const
{
    // The hasNorm test must come first, as at() throws for a missing name.
    return hasNorm(fileName) && isModified(fileName, *m_norms.at(fileName));
}

bool NormTracker::hasNorm(const QString& fileName) const
{
    return m_norms.count(fileName) != 0;
}

// Gives the norm in use, without edits still pending in the editing copy. The reference stays
// valid across setNormData, which changes the object in place, but not across another initialise.
const Norm& NormTracker::normProperties(const QString& fileName) const
{
    const auto it = m_norms.find(fileName);
    if (it == m_norms.end()) {
        warnPlaceholder(fileName);
        return sharedPlaceholder();
    }
    return *it->second;
}

// Warns once per file name, since views may ask for the same missing norm again and again. The
// names are kept across an initialise.
void NormTracker::warnPlaceholder(const QString& fileName) const
{
    {
        std::lock_guard<std::mutex> lock(m_placeholderMutex);
        if (m_placeholderNames.contains(fileName))
            return;
        m_placeholderNames.insert(fileName);
    }
    qWarning() << kPlaceholderWarning << fileName;
}

// Gives the editing copy of the selected norm. Changes made to it stay invisible to normProperties
// until commitEditedNorms or saveUserNorms carries them over.
Norm& NormTracker::currentNormProperties()
{
    const auto it = m_editedNorms.find(m_currentFile);
    if (it != m_editedNorms.end())
        return *it->second;
    warnPlaceholder(m_currentFile);
    // Edits of the placeholder are dropped at the next fallback.
    if (!m_editablePlaceholder)
        m_editablePlaceholder = std::make_unique<Norm>();
    // Reset on each fallback, so values typed into the placeholder for one missing norm don't
    // appear under the next.
    m_editablePlaceholder->setData(Norms::NormData());
    return *m_editablePlaceholder;
}

// Reads the definition anew and returns an independent norm. No status is passed on; a refused
// name yields a norm with default data.
Norm NormTracker::builtInNorm(const QString& fileName)
{
    Norms::NormData data;
    loadBuiltInNorm(fileName, data);
    return Norm(data);
}

Status NormTracker::loadBuiltInNorm(const QString& fileName, Norms::NormData& data)
{
    Norms::registerNormResources();
    // Only a bare file name is accepted, because a slash would turn it into a path to some other
    // place than the folder of the definitions.
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/'))) {
        qWarning() << "invalid built-in norm name:" << fileName
                   << "status:" << statusToString(Status_ArgumentInvalid);
        return Status_ArgumentInvalid;
    }
    return readNormFile(Norms::builtInNormPath(fileName), data);
}

Status NormTracker::readNormFile(const QString& path, Norms::NormData& data)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "couldn't open norm file:" << path
                   << "status:" << statusToString(Status_OpenError);
        return Status_OpenError;
    }
    // Read one byte beyond the bound, so that an oversized file is told apart without reading
    // all of it.
    const QByteArray bytes = file.read(qint64(kMaxNormFileSizeBytes) + 1);
    if (bytes.size() > kMaxNormFileSizeBytes) {
        qWarning() << "norm file too large:" << path
                   << "status:" << statusToString(Status_SizeInvalid);
        return Status_SizeInvalid;
    }
    const Status status = Norms::NormSerializer(data).read(bytes);
    if (status != Status_Ok)
        qWarning() << "couldn't read norm file:" << path << "status:" << statusToString(status);
    return status;
}

// The common way out for user and temporary norms. The refusal is checked before anything is
// created, so a protected file and its folder stay untouched.
Status NormTracker::writeNormFile(const QString& path, const Norms::NormData& data)
{
    if (isWriteRefused(path)) {
        qWarning() << "couldn't write norm file, the unreadable file is not written over:" << path
                   << "status:" << statusToString(Status_AccessDenied);
        return Status_AccessDenied;
    }
    const QFileInfo info(path);
    if (!ensureFolder(info.absolutePath())) {
        qWarning() << "couldn't create norm folder:" << info.absolutePath()
                   << "status:" << statusToString(Status_OpenError);
        return Status_OpenError;
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failure in
    // between leaves the previous norm file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning() << "couldn't open norm file for writing:" << path
                   << "status:" << statusToString(Status_OpenError);
        return Status_OpenError;
    }
    const QByteArray bytes = Norms::NormSerializer(data).write();
    // A short write stops the condition before the commit, and the file object then discards its
    // temporary file when it goes out of scope.
    if (file.write(bytes) != bytes.size() || !commitWhole(file)) {
        qWarning() << "couldn't write norm file:" << path
                   << "status:" << statusToString(Status_WriteError);
        return Status_WriteError;
    }
    return Status_Ok;
}

// Reads one norm again from the user folder, replacing both the norm in use and its editing copy,
// so pending edits of that norm are dropped. On failure the norms in memory stay as they are and
// no signal is sent.
Status NormTracker::loadUserNorm(const QString& fileName)
{
    if (!itemForFile(fileName) || fileName.contains(QLatin1Char('/'))) {
        qWarning() << "unknown norm:" << fileName << "status:" << statusToString(Status_NotFound);
        return Status_NotFound;
    }
    Norms::NormData data = Norms::NormData::empty();
    const Status status = readNormFile(userNormFolder() + fileName, data);
    if (status != Status_Ok)
        return status;
    setNormData(fileName, data);
    emit signalPresentationChanged();
    return Status_Ok;
}

// Sets the norm in use and its editing copy together, which keeps the same names in both maps.
// Existing objects are updated in place because callers may hold references to them. No signal is
// sent, so that callers changing many norms can send a single one at the end.
void NormTracker::setNormData(const QString& fileName, const Norms::NormData& data)
{
    auto& norm = m_norms[fileName];
    if (norm)
        norm->setData(data);
    else
        norm = std::make_unique<Norm>(data);
    auto& edited = m_editedNorms[fileName];
    if (edited)
        edited->setData(data);
    else
        edited = std::make_unique<Norm>(data);
}

// Changes memory only; the user's file keeps its old content until the norms are saved. The
// definition is read before anything is replaced, so a failed read loses nothing.
bool NormTracker::restoreBuiltInNorm(const QString& fileName)
{
    if (!hasNorm(fileName))
        return false;
    Norms::NormData data = Norms::NormData::empty();
    if (loadBuiltInNorm(fileName, data) != Status_Ok)
        return false;
    m_builtIn.insert(fileName, data);
    setNormData(fileName, data);
    emit signalPresentationChanged();
    return true;
}

// Returns false without a signal when there is nothing to restore, so the result tells whether the
// norm was changed.
bool NormTracker::restoreDefault(const QString& fileName)
{
    if (!hasNorm(fileName) || !isModified(fileName))
        return false;
    return restoreBuiltInNorm(fileName);
}

// Resets the user folder and the memory to the built-in norms, dropping all edits. Old files are
// removed before the new ones are written, which also clears out files the catalogue no longer
// names. Failed steps are logged, and the norms in memory are reset regardless.
void NormTracker::restoreUserNorms()
{
    if (!ensureFolder(m_storageFolder))
        qWarning() << "couldn't create application configuration dir" << m_storageFolder;

    QDir userFolder(userNormFolder());
    if (userFolder.exists()) {
        for (const QString& name : userFolder.entryList(QDir::Files | QDir::Hidden)) {
            // The copies of unreadable norms kept aside are the user's, not the program's, and so
            // is an unreadable norm that could not be kept aside.
            if (name.contains(keptAsideSuffix()) || isWriteRefused(userFolder.filePath(name)))
                continue;
            if (!userFolder.remove(name))
                qWarning() << "couldn't remove file" << name;
        }
    }
    if (!ensureFolder(userNormFolder()))
        qWarning() << "couldn't create user config dir" << userNormFolder();

    // The definitions are written rather than copied: a copy of a resource file would keep the
    // resource's read-only permissions and could not be saved over later.
    for (auto it = m_builtIn.constBegin(); it != m_builtIn.constEnd(); ++it) {
        if (writeNormFile(userNormFolder() + it.key(), it.value()) != Status_Ok)
            qWarning() << "couldn't copy user files from defaults; file name:" << it.key();
    }
    if (!ensureFolder(temporaryNormFolder()))
        qWarning() << "couldn't create a directory for temp files" << temporaryNormFolder();

    // setNormData doesn't touch m_builtIn, so the map can be walked while the norms are reset from
    // it.
    for (auto it = m_builtIn.constBegin(); it != m_builtIn.constEnd(); ++it)
        setNormData(it.key(), it.value());
    emit signalPresentationChanged();
}

// The folder must end in a slash, as the file name is simply appended. editedCopies chooses
// between the editing copies and the norms in use.
bool NormTracker::writeNorms(const QString& folder, bool editedCopies)
{
    if (!ensureFolder(folder)) {
        qWarning() << "couldn't create a directory for norm files" << folder;
        return false;
    }
    bool written = true;
    const auto& norms = editedCopies ? m_editedNorms : m_norms;
    // The write stands left of the &&, so it runs even after an earlier failure. If the second of
    // three files fails, the third is still written and the result is false.
    for (const auto& entry : norms)
        written = writeNormFile(folder + entry.first, entry.second->data()) == Status_Ok && written;
    return written;
}

// Puts the edits into use without touching the user folder: they go to this process's temporary
// folder and into the norms in use. The second step doesn't depend on the result of the first.
void NormTracker::commitEditedNorms()
{
    writeNorms(temporaryNormFolder(), true);
    for (const auto& entry : m_editedNorms)
        setNormData(entry.first, entry.second->data());
    emit signalPresentationChanged();
}

// The opposite direction to commitEditedNorms: the norms in use are written out and copied over
// the editing copies, which discards pending edits.
void NormTracker::writeTemporaryNorms()
{
    writeNorms(temporaryNormFolder(), false);
    for (const auto& entry : m_norms)
        setNormData(entry.first, entry.second->data());
    emit signalPresentationChanged();
}

// Like commitEditedNorms, but writes to the user folder, so the edits are found again by the next
// initialise over the same storage folder.
void NormTracker::saveUserNorms()
{
    writeNorms(userNormFolder(), true);
    for (const auto& entry : m_editedNorms)
        setNormData(entry.first, entry.second->data());
    emit signalPresentationChanged();
}

// Saves the norms in use and leaves the editing copies alone, so edits not yet committed are
// neither saved nor lost.
void NormTracker::writeUserNorms()
{
    writeNorms(userNormFolder(), false);
    emit signalPresentationChanged();
}

} // namespace Vtl15
