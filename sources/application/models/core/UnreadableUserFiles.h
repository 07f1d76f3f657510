#pragma once

#include "KeptAsideFile.h"
#include "Vtl15Status.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>

namespace Vtl15 {

// The files of the user's that the program found unreadable as a whole (cut short, not
// well-formed, of another program, empty, refused by the system): every loader of such a file
// keeps it aside through keepUnreadableUserFile before anything can be written over it, and the
// user is told once of each, with where its copy lies. Any thread.

// A user file that could not be read at all.
struct UnreadableFile
{
    QString path;
    // Where its bytes were kept; empty when they could not be kept, and the file is then never
    // written over while it stands (isWriteRefused).
    QString copy;

    bool operator==(const UnreadableFile& other) const
    {
        return path == other.path && copy == other.copy;
    }
};

// A start that leaves the user's shared files alone (a scripted run beside the user's own
// instance): the user's files are still read, but their savers refuse to write them
// (Status_AccessDenied) and nothing is kept aside. Set once at start-up; read from any thread.
void setSharedUserFilesReadOnly(bool readOnly);
bool areSharedUserFilesReadOnly();

// Keeps the user's file at path, which exists and could not be read, beside itself
// (keepFileAside) and notes it for the user (noteUnreadableFile): Status_Ok with kept filled,
// noted unless these very bytes were kept (and told) before. Status_WriteError when it could be
// neither renamed nor copied: then noted without a copy, and refused to its writers
// (isWriteRefused) until a load reads it again or it is kept aside. While the shared user files
// are read-only nothing is done (Status_AccessDenied). Logs nothing: the caller names the file.
Status keepUnreadableUserFile(const QString& path, KeptAsideFile* kept);
// A load read the file: a refusal of its writes ends.
void noteUserFileRead(const QString& path);
// The file is one that could not be read nor kept aside: nothing may be written over it.
bool isWriteRefused(const QString& path);

// Adds the file to those the user is to be told of (a path already waiting is told once) and
// calls the notice, when one is installed.
void noteUnreadableFile(const UnreadableFile& file);
// The files noted since the last call, in the order they were noted.
QList<UnreadableFile> takeUnreadableFiles();
// Called after every note, on the noting thread (the application tells the user from it once
// its start-up has told of those noted before); empty for none.
void setUnreadableFileNotice(std::function<void()> notice);

} // namespace Vtl15
