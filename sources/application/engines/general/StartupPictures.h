#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QImage>
#include <QtGui/QPixmap>

namespace Vtl15 {

// The pictures of the splash and the first main window, decoded on a worker while the program
// starts, so that the windows find them ready instead of decoding them one after another; the
// worker fills the font database first, which the first widget otherwise waits for.
// Every call is made on the GUI thread, after the application object is made. The resources of
// the paths are registered before prepare.
class StartupPictures final
{
public:
    StartupPictures() = delete;

    // Starts the worker: the font database, then the pictures in this order. Only the first call
    // counts.
    static void prepare(const QStringList& paths);
    // The picture decoded from the path: the prepared one, waited for at most
    // kPictureWaitMs, else (never prepared, already taken, or late) read here. Each prepared
    // picture is handed out once; a later request reads the file again.
    static QImage takeImage(const QString& path);
    static QPixmap takePixmap(const QString& path);

    static constexpr int kPictureWaitMs = 2000;
};

} // namespace Vtl15
