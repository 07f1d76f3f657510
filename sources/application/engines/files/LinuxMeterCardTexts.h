#pragma once

#include "Vtl15CmtDateTimeRange.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace Vtl {

// What the download of the Linux-based meters reads out of the files on their card: the caption
// of a screenshot, the name and standard flag at the head of a recording's configuration file
// and the recording's time range from the first block of its log. Pure functions of the bytes
// read; any thread.
namespace LinuxMeterCardTexts {

// The caption of a screenshot from the blocks read of its text file: the first captionSize bytes
// (at most what was read) up to the first zero byte, as UTF-8.
QString screenshotCaption(const QByteArray& file, qint64 captionSize);

// The head of a recording's configuration file: the name at bytes 2 to 257 up to the first zero
// byte (Latin-1), and the standard flag, the byte at 404 written as two hexadecimal digits and
// read back as a decimal number, true when not zero (0x0A reads false). A shorter file gives
// what it holds: no name, no flag.
struct RecordingHead
{
    QString name;
    bool standard = false;
};
RecordingHead recordingHead(const QByteArray& configuration);

// The recording's range from the first block of its log: the lines (each cut at its first zero
// byte, Latin-1) "M0d1 yyyy-MM-dd hh:mm:ss.zzz" set the start and the first "M1d1 ..." line the
// stop. A stop earlier than the start (a missing stop is the null time) is logged and gives the
// range (stop, stop).
Vtl15::Vtl15CmtDateTimeRange recordingRange(const QByteArray& logHead);

// The name a screenshot is saved under from its caption: only its last path component, without
// the characters file systems refuse, trimmed; fallback where nothing usable is left, so that a
// caption from the card can never name a file outside the destination folder.
QString screenshotFileName(const QString& caption, const QString& fallback);

} // namespace LinuxMeterCardTexts
} // namespace Vtl
