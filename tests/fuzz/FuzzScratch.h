#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>

#include <cstddef>
#include <cstdint>

// The scratch folder of a fuzz target whose decoder reads files: one temporary folder for the
// whole process (made on first use, removed at exit), so that an input costs the writing of its
// files and nothing more.
class FuzzScratch
{
public:
    static const QTemporaryDir& folder()
    {
        static const QTemporaryDir dir;
        return dir;
    }

    static QString path(const QString& relative) { return folder().filePath(relative); }

    // Writes the bytes as the file at relative (folders made as needed, an older file replaced).
    static bool write(const QString& relative, const QByteArray& bytes)
    {
        const QString file = path(relative);
        if (!QDir().mkpath(QFileInfo(file).absolutePath()))
            return false;
        QFile out(file);
        return out.open(QIODevice::WriteOnly | QIODevice::Truncate)
            && out.write(bytes) == bytes.size();
    }

    // Empties the folder, so that nothing of one input is left for the next.
    static void clear()
    {
        QDir dir(folder().path());
        const QFileInfoList entries = dir.entryInfoList(QDir::AllEntries | QDir::Hidden
                                                        | QDir::System | QDir::NoDotAndDotDot);
        for (const QFileInfo& entry : entries) {
            if (entry.isDir() && !entry.isSymLink())
                QDir(entry.filePath()).removeRecursively();
            else
                QFile::remove(entry.filePath());
        }
    }
};

// The input as bytes; the QByteArray shares nothing with the fuzzer's buffer.
inline QByteArray fuzzBytes(const uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), int(size));
}

// A core application for decoders that need an event loop, plug-ins (the SQL drivers) or
// sockets; made once and kept until the process ends.
inline void ensureFuzzApplication()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}
