#pragma once

#include "ArchiveEntryPaths.h"

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>

// An input that stands for a card's folder: its files, each as its path relative to the card and
// its bytes, one part after the other (the parts separated as FuzzParts.h separates them: path,
// bytes, path, bytes, ...). A path that is not a plain relative one is passed over; a later file of
// the same path replaces the earlier; files past the most a card input holds are left out.
inline QMap<QString, QByteArray> fuzzCardFiles(const QByteArray& input, int mostFiles = 64)
{
    static const QByteArray marker = QByteArrayLiteral("=PART=");
    QList<QByteArray> parts;
    int from = 0;
    while (parts.size() < 2 * mostFiles) {
        const int at = input.indexOf(marker, from);
        if (at < 0) {
            parts.append(input.mid(from));
            break;
        }
        parts.append(input.mid(from, at - from));
        from = at + marker.size();
    }
    QMap<QString, QByteArray> files;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString path = QString::fromUtf8(parts.at(i));
        if (Vtl15::isContainedEntryPath(path) && !path.endsWith(QLatin1Char('/')))
            files.insert(path, parts.at(i + 1));
    }
    return files;
}

// Every file below the folder by its relative path, with its bytes: what a reader of the folder
// must leave as it found it.
inline QMap<QString, QByteArray> fuzzFolderTree(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        files.insert(QDir(folder).relativeFilePath(path),
                     file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable"));
    }
    return files;
}
