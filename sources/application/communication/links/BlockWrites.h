#pragma once

#include "Vtl15Status.h"

#include <QtCore/QtGlobal>

#include <functional>

namespace Vtl15 {

// Writes a file of total bytes to the analyzer through write (which sends size bytes from
// position and returns its status): whole blocks of blockSize first, then the rest; with
// emptyAsOneWrite an empty file still goes as one write of 0 bytes. progress hears the share of
// whole blocks done before each of them. Stops between writes once terminated() says so; Ok
// then, with position short of total, so the caller tells a stop from a finished file. The
// first failing write's status otherwise. position counts the bytes written.
Status writeInBlocks(qint64 total, int blockSize, bool emptyAsOneWrite,
                     const std::function<Status(int size)>& write,
                     const std::function<void(float share)>& progress,
                     const std::function<bool()>& terminated, qint64& position);

} // namespace Vtl15
