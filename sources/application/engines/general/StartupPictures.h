#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QImage>
#include <QtGui/QPixmap>

namespace Vtl15 {

// The pictures of the splash and the first main window, decoded on a worker while the program
// starts, so that the windows find them ready instead of decoding them one after another; a
// second worker fills the font database meanwhile, which the first widget otherwise waits for.
// Every call is made on the GUI thread, after the application object is made. The resources of
// the paths are registered before prepare.
class StartupPictures final
{
public:
    StartupPictures() = delete;

    using MaskFunction = QImage (*)(const QImage&);

    // Starts the workers: the font database, and beside it the pictures in this order. Only the
    // first call counts. The picture of maskedPath (one of the paths) also gets its mask, maskOf
    // of the image its pixmap holds.
    static void prepare(const QStringList& paths, const QString& maskedPath = QString(),
                        MaskFunction maskOf = nullptr);
    // The picture decoded from the path: the prepared one, waited for at most
    // kPictureWaitMs, else (never prepared, already taken, or late) read here. Each prepared
    // picture is handed out once; a later request reads the file again.
    static QImage takeImage(const QString& path);
    // A picture with see-through pixels is premultiplied on the worker, as the pixmap would have
    // it converted here.
    static QPixmap takePixmap(const QString& path);
    // The prepared mask of the path's picture, once, when the pixmap made of it holds an image
    // of that format (the mask was found on that image); else null (never prepared, already
    // taken, late, or another form of the picture).
    static QImage takeMask(const QString& path, QImage::Format pixmapFormat);

    static constexpr int kPictureWaitMs = 2000;
};

} // namespace Vtl15
