/*
 * Builds file and folder dialogs from a table indexed by type number, which gives the caption, the
 * accept mode and the name filters. The public getters create a dialog, configure it and pass it
 * to run, which executes it, schedules its deletion and returns the chosen path. After an accepted
 * choice run also stores the folder and filter, and the next dialog starts from that folder.
 * Filters for opening analyses are put together at call time from the registered modules instead
 * of being read from the table.
 */
#include "Vtl15CagFileDialogFactory.h"

#include "ModelRoles.h"
#include "ModuleNames.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CdfFileDialog.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <QtCore/QUrl>
#include <QtWidgets/QApplication>

namespace Vtl15 {

namespace {

// Has to match the context spelled out in each QT_TRANSLATE_NOOP below: the macros only mark the
// texts for extraction, and translated() looks them up under this name at run time.
constexpr char kContext[] = "Vtl15::Vtl15CagFileDialogFactory";

const char* const kSettings[] = {
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CagFileDialogFactory", "Settings files (*.settings)")};
const char* const kAnalysis[] = {
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CagFileDialogFactory", "Analysis files (*.analysis)")};
const char* const kConfiguration[] = {
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CagFileDialogFactory", "Configuration files (*.config)")};
const char* const kImages[] = {
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CagFileDialogFactory", "Image files (*.png)"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CagFileDialogFactory", "Image files (*.jpeg *.jpg)"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CagFileDialogFactory", "Image files (*.bmp)"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CagFileDialogFactory", "Image files (*.xpm)")};
const char* const kReports[] = {
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CagFileDialogFactory", "Pdf files (*.pdf)"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CagFileDialogFactory", "Html files (*.html)")};
const char* const kCsv[] = {
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CagFileDialogFactory", "Csv files (*.csv)")};
const char* const kDirectory[] = {
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CagFileDialogFactory", "Directory")};
const char* const kUserReports[] = {
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CagFileDialogFactory", "Pdf files (*.pdf)"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CagFileDialogFactory", "Html files (*.html)"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CagFileDialogFactory", "Text files (*.txt)"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CagFileDialogFactory", "Csv files (*.csv)")};
const char* const kPqdif[] = {
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CagFileDialogFactory", "PQDIF Files (*.pqd)")};

const char kOpen[] = QT_TRANSLATE_NOOP("Vtl15::Vtl15CagFileDialogFactory", "Open");
const char kSave[] = QT_TRANSLATE_NOOP("Vtl15::Vtl15CagFileDialogFactory", "Save");
const char kSelect[] = QT_TRANSLATE_NOOP("Vtl15::Vtl15CagFileDialogFactory", "Select");
const char kCancel[] = QT_TRANSLATE_NOOP("Vtl15::Vtl15CagFileDialogFactory", "Cancel");
const char kAnyFiles[] = QT_TRANSLATE_NOOP("Vtl15::Vtl15CagFileDialogFactory", "Any files (*)");
const char kVantrelFiles[] =
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CagFileDialogFactory", "Vantrel files (%1)");
const char kModelFiles[] = QT_TRANSLATE_NOOP("Vtl15::Vtl15CagFileDialogFactory", "%1 files (*.%2)");

struct TypeRow
{
    // Serves both as the window title and as the label of the accept button.
    const char* title;
    // Sets the accept mode independently of the title: row 12, the directory row, is titled "Save"
    // but holds false here.
    bool save;
    const char* const* filters; // null: the analysis and model filters
    int filterCount;
};

// Expands to two initialisers, the array and its length, so kImages yields a count of 4. It needs
// the array's own name, because sizeof on a pointer would give a wrong count.
#define FILTERS(list) list, int(sizeof(list) / sizeof(list[0]))

// The dialog types by number.
const TypeRow kTypes[] = {
    {kOpen, false, FILTERS(kSettings)},     {kSave, true, FILTERS(kSettings)},
    {kSelect, false, FILTERS(kSettings)},   {kOpen, false, nullptr, 0},
    {kSave, true, FILTERS(kAnalysis)},      {kOpen, false, FILTERS(kConfiguration)},
    {kSave, true, FILTERS(kConfiguration)}, {kSave, true, FILTERS(kImages)},
    {kSave, true, FILTERS(kImages)},        {kSave, true, FILTERS(kReports)},
    {kSave, true, FILTERS(kCsv)},           {kSelect, false, FILTERS(kImages)},
    {kSave, false, FILTERS(kDirectory)},    {kSave, true, FILTERS(kUserReports)},
    {kSave, true, FILTERS(kPqdif)},
};

#undef FILTERS

QString translated(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// Gives null for a number outside the table and logs a warning on each call, so getFileName(15)
// logs three times: from nameFilters, from its own check and from title. Callers must test the
// result before using it.
const TypeRow* rowOf(int type)
{
    if (type < 0 || type >= int(sizeof(kTypes) / sizeof(kTypes[0]))) {
        qWarning() << "invalid filedialog type:" << type;
        return nullptr;
    }
    return &kTypes[type];
}

// The analysis filters: all the program's own patterns, then one per model family.
QStringList analysisFilters()
{
    // With a single module of key "abc" and family name "Abc", the untranslated result is "Vantrel
    // files (*.analysis *.abc)", "Abc files (*.abc)", "Analysis files (*.analysis)".
    QStringList patterns{QStringLiteral("*.analysis")};
    QStringList families;
    for (Vtl15IcgMainModule* module : Vtl15CagModuleFactory::instance()->modules()) {
        const ModelRoles roles = modelRoles(moduleIdOf(module));
        if (roles.familyKey.isEmpty())
            continue;
        const QString pattern = QStringLiteral("*.") + roles.familyKey;
        // Several modules can share a family, so the pattern is added once. The filter text is
        // checked separately below: two names under one key would give one pattern but two
        // filters.
        if (!patterns.contains(pattern))
            patterns << pattern;
        const QString family = translated(kModelFiles).arg(roles.familyName, roles.familyKey);
        if (!families.contains(family))
            families << family;
    }
    return QStringList{translated(kVantrelFiles).arg(patterns.join(QLatin1Char(' ')))} + families
        + QStringList{translated(kAnalysis[0])};
}

QList<QUrl> sidebar()
{
    // Built on the first call and kept for the run, so standard locations that change later are
    // not picked up.
    static const QList<QUrl> places{
        QUrl::fromLocalFile(QStringLiteral("///")),
        QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::HomeLocation)),
        QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)),
        QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation))};
    return places;
}

// The folder the next dialog opens in: the one that holds the chosen file (a name typed with
// its folder, "out/a1.analysis", leaves the dialog's own folder where it was), the chosen folder
// itself when the dialog chose a folder, else the folder the dialog showed, else the home folder.
QString folderOfChoice(const QString& chosen, const QFileDialog& dialog)
{
    const QFileInfo choice(chosen);
    const bool folderChosen = dialog.fileMode() == QFileDialog::Directory;
    // For a chosen file the parent folder counts: "/data/run/a.analysis" gives "/data/run". The
    // same call on a chosen folder "/data/run" would give "/data", hence the separate case.
    const QFileInfo folder(folderChosen ? choice.absoluteFilePath() : choice.absolutePath());
    if (!chosen.isEmpty() && folder.isDir())
        return folder.absoluteFilePath();
    const QDir shown = dialog.directory();
    return shown.exists() ? shown.absolutePath() : QDir::homePath();
}

} // namespace

// The filter starts empty and so matches no list, which leaves the first dialog on its default
// filter.
Vtl15CagFileDialogFactory::Vtl15CagFileDialogFactory()
    : m_lastDirectory(QDir::homePath())
{
}

QStringList Vtl15CagFileDialogFactory::nameFilters(int type)
{
    QStringList filters;
    if (const TypeRow* row = rowOf(type)) {
        // A row without filters marks the type whose list depends on the modules, so it is
        // computed here on each call.
        if (!row->filters) {
            filters = analysisFilters();
        } else {
            for (int i = 0; i < row->filterCount; ++i)
                filters << translated(row->filters[i]);
        }
    }
    return filters << translated(kAnyFiles);
}

QStringList Vtl15CagFileDialogFactory::modelNameFilters(const QString& moduleId)
{
    QStringList filters;
    // An unknown module, or one without a family key, leaves only the "Any files (*)" entry.
    if (Vtl15CagModuleFactory::instance()->moduleByName(moduleId)) {
        const ModelRoles roles = modelRoles(moduleId);
        if (!roles.familyKey.isEmpty())
            filters << translated(kModelFiles).arg(roles.familyName, roles.familyKey);
    }
    return filters << translated(kAnyFiles);
}

// Empty for an invalid type; getFileName and getDirectoryName then keep the dialog's default
// caption and button text.
QString Vtl15CagFileDialogFactory::title(int type)
{
    const TypeRow* row = rowOf(type);
    return row ? translated(row->title) : QString();
}

bool Vtl15CagFileDialogFactory::isSaveType(int type)
{
    const TypeRow* row = rowOf(type);
    return row && row->save;
}

void Vtl15CagFileDialogFactory::prepare(Vtl15CdfFileDialog& dialog, const QStringList& filters)
{
    dialog.setDirectory(m_lastDirectory);
    dialog.setSidebarUrls(sidebar());
    dialog.setNameFilters(filters);
    // The remembered filter is compared by its full translated text, and only after the new list
    // is set. "Html files (*.html)" chosen for type 9 is thus selected again for type 13, but not
    // for type 10, which does not offer it.
    if (filters.contains(m_lastFilter))
        dialog.selectNameFilter(m_lastFilter);
}

QString Vtl15CagFileDialogFactory::run(Vtl15CdfFileDialog& dialog)
{
    const int result = m_runner ? m_runner(dialog) : dialog.exec();
    // Deletion waits for the event loop, so the selection can still be read below. Every dialog
    // handed to run must therefore be on the heap and is given up by its caller.
    dialog.deleteLater();
    // A cancelled dialog, or one accepted without a selection, leaves the remembered folder and
    // filter untouched.
    if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    const QString chosen = dialog.selectedFiles().first();
    m_lastDirectory = folderOfChoice(chosen, dialog);
    m_lastFilter = dialog.selectedNameFilter();
    return chosen;
}

QString Vtl15CagFileDialogFactory::getFileName(int type, const QString& proposed)
{
    auto* dialog = new Vtl15CdfFileDialog(QApplication::activeWindow());
    prepare(*dialog, nameFilters(type));
    // An invalid type keeps the dialog's own accept mode, since isSaveType answers false for it
    // just as for an open type.
    if (rowOf(type))
        dialog->setAcceptMode(isSaveType(type) ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    const QString text = title(type);
    if (!text.isEmpty()) {
        dialog->setWindowTitle(text);
        dialog->setLabelText(QFileDialog::Accept, text);
    }
    dialog->setLabelText(QFileDialog::Reject, translated(kCancel));
    // Comes after prepare, so a proposed name without a folder is placed in the remembered folder.
    if (!proposed.isEmpty())
        dialog->selectFile(proposed);
    return run(*dialog);
}

QString Vtl15CagFileDialogFactory::getDirectoryName(int type)
{
    auto* dialog = new Vtl15CdfFileDialog(QApplication::activeWindow());
    dialog->setOption(QFileDialog::ShowDirsOnly, true);
    // folderOfChoice reads this mode to remember the chosen folder itself and not its parent;
    // ShowDirsOnly takes effect only together with it.
    dialog->setFileMode(QFileDialog::Directory);
    prepare(*dialog, nameFilters(type));
    const QString text = title(type);
    if (!text.isEmpty()) {
        dialog->setWindowTitle(text);
        dialog->setLabelText(QFileDialog::Accept, text);
    }
    dialog->setLabelText(QFileDialog::Reject, translated(kCancel));
    return run(*dialog);
}

QString Vtl15CagFileDialogFactory::getModelFileName(QWidget* parent, const QString& moduleId)
{
    auto* dialog = new Vtl15CdfFileDialog(parent);
    // Set up without prepare, so the remembered filter is not selected again and the model's own
    // filter, first in the list when there is one, stays current. run still records folder and
    // filter from this dialog for the next ones.
    dialog->setDirectory(m_lastDirectory);
    dialog->setSidebarUrls(sidebar());
    dialog->setNameFilters(modelNameFilters(moduleId));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setWindowTitle(title(FileDialogType_SaveAnalysis));
    dialog->setLabelText(QFileDialog::Accept, title(FileDialogType_SaveAnalysis));
    dialog->setLabelText(QFileDialog::Reject, translated(kCancel));
    return run(*dialog);
}

} // namespace Vtl15
