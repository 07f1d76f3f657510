#pragma once

#include "Norm.h"
#include "NormCountryDefinition.h"
#include "NormItemDefinition.h"

#include "Vtl15Status.h"

#include <QtCore/QList>
#include <QtCore/QLocale>
#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <map>
#include <memory>
#include <mutex>
#include <vector>

class QAbstractItemModel;

namespace Vtl15 {

class Vtl15CmndCatalogueModel;
class Vtl15CmxnDefaultModel;

// The norm catalogue and the norms of the program: the built-in norm definitions (resources
// ":/settings/<file>"), the user's copies in the folder "/norm_user/" of the storage folder, the
// copies being edited in the options dialog, and the tree and table models the option pages show.
// Lives in the GUI thread; other threads may read norms while nothing edits them. The process
// has one tracker, reached through instance(); tests create their own over a temporary folder.
class NormTracker final : public QObject
{
    Q_OBJECT

public:
    // Editor tab sets of the norm kinds.
    enum TabLayout : int {
        TabLayout_Standard = 0, // "Basic", "Harmonics", "Events", "Additional"
        TabLayout_Interharmonics =
            1,                   // "Basic", "Harmonics", "Interharmonics", "Events", "Additional"
        TabLayout_BasicOnly = 2, // "Basic"
        TabLayout_BasicHarmonics = 3 // "Basic", "Harmonics"
    };

    static constexpr int kMaxNormFileSizeBytes = 4 * 1024 * 1024;

    explicit NormTracker(QObject* parent = nullptr);
    ~NormTracker() override;

    // The one tracker of the process, created on the first call (a static mutex guards the
    // creation, a guarded pointer holds the object); never null. It stays empty until
    // initialise is called.
    static NormTracker* instance();

    // Fills the catalogue and the norms: every norm of the catalogue from the user's copy when
    // that reads correctly, else from its built-in definition; a user's copy that is there but
    // does not read is kept aside beside itself first and noted for the user to be told
    // (keepUnreadableUserFile), so that no later write of the norms reaches it. The one-argument form keeps the
    // files below storageFolder; the other uses the application's writable configuration folder.
    void initialise();
    void initialise(const QString& storageFolder);
    // Starts reading the catalogue's norms (built-in definitions and the user's copies below
    // storageFolder, or below the application's writable configuration folder) on worker
    // threads, so that the next initialise of any tracker over the same folder finds them read
    // instead of reading them itself. Any thread; a second call while one preparation is pending
    // does nothing. Whatever no initialise takes is dropped when the process ends.
    static void prepareInitialise();
    static void prepareInitialise(const QString& storageFolder);
    QString storageFolder() const { return m_storageFolder; }
    QString userNormFolder() const;
    QString temporaryNormFolder() const;

    // Norm families: the defaults 0, 2, 3, 4, 1, 5, 6, 7, 8, 9, and the built-in files of a list
    // of families, family after family.
    static QList<int> defaultNormFamilies();
    static QStringList normFiles(const QList<int>& families);

    // The catalogue: country definitions in order; the first is the country-default entry.
    int countryDefinitionCount() const { return int(m_countries.size()); }
    // Null past the end.
    const Norms::NormCountryDefinition* countryDefinition(int index) const;
    // The item of a file name of any country; an empty item when none lists it.
    const Norms::NormItemDefinition& itemDefinitionForFile(const QString& fileName) const;
    // The flag picture path of the country listing the file; empty when none does.
    QString countryDefinitionForFile(const QString& fileName) const;
    QString flagForFile(const QString& fileName) const
    {
        return countryDefinitionForFile(fileName);
    }
    // The first item of the second country definition when its norm is loaded; else empty.
    QString defaultNormName() const;

    QAbstractItemModel* catalogueModel();
    Vtl15CmxnDefaultModel* defaultModel();
    // Re-applies the translated texts of the catalogue model.
    void retranslate();
    // The main options and the countries below them, as the catalogue model shows them.
    const Norms::INormDefinition* catalogueRoot() const { return m_root.get(); }

    TabLayout tabLayout(const QString& fileName) const;
    static QStringList tabNames(TabLayout layout);

    // The current norm item (the one the options dialog edits); null when none.
    const Norms::NormItemDefinition* currentItem() const;
    // Stores the item (null allowed) and emits signalPresentationChanged when it is not null.
    void setCurrentItem(const Norms::NormItemDefinition* item);

    // Titles: the item's title in the current locale; with the modified flag (or when norm
    // differs from the built-in definition of the file) followed by " (%1)" with the
    // translated "MODIFIED"; for a locale, the catalogue's title for that locale's name. Empty
    // when no item lists the file.
    QString normTitle(const QString& fileName) const;
    QString normTitle(const QString& fileName, bool modified) const;
    QString normTitle(const QString& fileName, const Norm& norm) const;
    QString normTitle(const QString& fileName, const QLocale& locale) const;
    QString localizedNormText(const QString& fileName) const;

    // Whether the norm differs from the built-in definition of the file (false for a file
    // without one); the one-argument form asks it of the tracker's norm of the file.
    bool isModified(const QString& fileName, const Norm& norm) const;
    bool isModified(const QString& fileName) const;

    // The tracker's norm of a file (the user's copy). When it holds none: a shared placeholder
    // with the defaults of a new norm, and the warning "couldn't load default norm properties
    // presentation - returning fake one" with the file's name, once per name in the tracker's
    // life (a settings read asks for the same missing norm thousands of times). Any thread.
    const Norm& normProperties(const QString& fileName) const;
    const Norm& currentNorm(const QString& fileName) const { return normProperties(fileName); }
    bool hasNorm(const QString& fileName) const;
    // The editable copy of the current item's norm; without one, the same warning (once per name)
    // and a placeholder that is reset to the defaults on every such call.
    Norm& currentNormProperties();

    // Built-in definitions, read from ":/settings/" + file name.
    static Norm builtInNorm(const QString& fileName);
    static Status loadBuiltInNorm(const QString& fileName, Norms::NormData& data);
    // The built-in definition of a catalogue file as read at initialisation; null for a file
    // the catalogue does not list or whose definition did not read.
    const Norms::NormData* builtInData(const QString& fileName) const;
    // Norm files. Reading refuses files above kMaxNormFileSizeBytes; writing replaces the file
    // only once the new content is complete, and never an unreadable file that could not be kept
    // aside (Status_AccessDenied).
    static Status readNormFile(const QString& path, Norms::NormData& data);
    static Status writeNormFile(const QString& path, const Norms::NormData& data);

    // Reads the user's copy of a catalogue norm again; on failure the status is returned and
    // the tracker's norms stay as they were.
    Status loadUserNorm(const QString& fileName);
    // Replaces the tracker's norm (and its edited copy) of the file by the built-in definition;
    // false when the tracker holds no norm for it or the definition cannot be read.
    bool restoreBuiltInNorm(const QString& fileName);
    // As restoreBuiltInNorm, but also false when the user's copy equals the built-in one.
    bool restoreDefault(const QString& fileName);
    // Rebuilds the user norm folder from the built-in files (the copies of unreadable norms kept
    // aside stay) and reloads the norms; failures are logged and do not stop it.
    void restoreUserNorms();

    // Edited copies into temporary files and into the tracker's norms.
    void commitEditedNorms();
    // The tracker's norms into temporary files and into the edited copies.
    void writeTemporaryNorms();
    // Edited copies into the user norm folder and into the tracker's norms.
    void saveUserNorms();
    // The tracker's norms into the user norm folder.
    void writeUserNorms();

signals:
    void signalPresentationChanged();

private:
    void clear();
    void loadCatalogue();
    void loadNorms();
    bool writeNorms(const QString& folder, bool editedCopies);
    const Norms::NormItemDefinition* itemForFile(const QString& fileName) const;
    void setNormData(const QString& fileName, const Norms::NormData& data);
    // The placeholder's warning for the name, unless it was already given.
    void warnPlaceholder(const QString& fileName) const;

    QString m_storageFolder;
    std::unique_ptr<Norms::INormDefinition> m_root;
    std::vector<Norms::NormCountryDefinition*> m_countries;
    QMap<QString, Norms::NormData> m_builtIn;
    std::map<QString, std::unique_ptr<Norm>> m_norms;
    std::map<QString, std::unique_ptr<Norm>> m_editedNorms;
    QString m_currentFile;
    std::unique_ptr<Norm> m_editablePlaceholder;
    // The names the placeholder's warning was given for; readers of other threads share it.
    mutable std::mutex m_placeholderMutex;
    mutable QSet<QString> m_placeholderNames;
    Vtl15CmndCatalogueModel* m_catalogueModel = nullptr;
    Vtl15CmxnDefaultModel* m_defaultModel = nullptr;
};

} // namespace Vtl15
