#pragma once

#include <QtCore/QString>

namespace Vtl15 {

// Names the process's scratch files and folders in the application's writable configuration folder
// (each name carries the process id) and removes them: the own ones at quit, every left-over one at
// start-up. All operations are static and may be called from any thread.
class Vtl15CefTemporaryFilename
{
public:
    Vtl15CefTemporaryFilename() = default;
    virtual ~Vtl15CefTemporaryFilename() = default;

    // The folder all names below live in (the writable configuration location).
    static QString folderPath();

    // F/temp-P: a scratch file of an import step.
    static QString tempPath();
    // F/dump-P.trvar20: the dump archive.
    static QString dumpFilePath();
    // F/temp-P.analysis: the temporary analysis archive.
    static QString analysisFilePath();
    // F/norm_temps-P/: the norm scratch folder (with its trailing slash).
    static QString normTempsPath();
    // F/temporary-P: the temporary folder of the cost report.
    static QString temporaryPath();
    // F/screenTemp-P: the screenshot folder.
    static QString screenTempPath();

    // True when nothing is left at the path: it did not exist or was removed. A symbolic link is
    // removed itself, never its target.
    static bool removeFile(const QString& path);
    // Removes the folder's entries (not descending into sub-folders, whose removal then fails) and
    // the folder itself. True when there was no folder or every removal succeeded. A symbolic link
    // to a folder is removed as a link; the folder it points to is left untouched.
    static bool removeDirectory(const QString& path);

    // Removes the six names of this process, always attempting all six; true when all went.
    static bool removeOwnTemporaries();
    // Removes every entry of the folder whose whole name is one of the six names with any decimal
    // number as process id, the current process's own included. Meant for start-up of the single
    // running instance, before anything creates a temporary file: a second instance must never
    // call it, as it would remove the files of the first. True when all removals succeeded.
    static bool removeStaleTemporaries();

    // The name under which an import writes the archive of archivePath until it is complete: a
    // hidden sibling ".<name>.importing-<process id>", so that the final rename stays on one file
    // system.
    static QString importScratchPath(const QString& archivePath);
    // True when the path names such a scratch archive (of any process): an unfinished import,
    // never a complete archive.
    static bool isImportScratchPath(const QString& path);
    // F/.recording.trvar20.packing-P: the archive into which a recording held in a folder is
    // packed before it is copied to where the user saves it. A killed save leaves it where the
    // start-up's removal of abandoned scratches looks.
    static QString packScratchPath();
    // Removes, from the folder (the temporaries' folder by default), the scratch archives that a
    // killed or crashed import, download or pack left (".<name>.importing-<id>",
    // ".<name>.downloading-<id>", ".<name>.packing-<id>"): those of this user whose process no
    // longer runs. The scratch of a running process (this one's or another instance's) stays. Safe
    // at any time; the number of files removed.
    static int removeAbandonedImportScratches(const QString& folder = folderPath());

    // The regular expression (without anchors) that matches the name of the given path, with any
    // decimal number in place of this process's id; the other characters match only themselves.
    static QString stalePattern(const QString& path);
};

} // namespace Vtl15
