/*
 * Translates between a directory change command and its fixed 8-byte request text. Both directions
 * share one table for the commands with a fixed text; Command_Directory is absent from it and is
 * handled by padding or trimming the name. Reading tries the table first and takes what matches
 * nothing there as a name.
 */
#include "Vtl15CssR26maDirectoryChange_Command.h"

#include "Vtl15CmgMap.h"

namespace Vtl15 {

namespace {

using Command = Vtl15CmaR26DirectoryChange::Command;

// Each text is padded to exactly 8 bytes: it is sent as it stands, and reading compares it with
// the whole input, so a shorter text would never match.
const Vtl15CmgMap<Command, QByteArray> s_directoryCommandTexts = Vtl15CmgMap<Command, QByteArray>()
    << qMakePair(Vtl15CmaR26DirectoryChange::Command_RootDirectory, QByteArray("\\       "))
    << qMakePair(Vtl15CmaR26DirectoryChange::Command_ParentDirectory, QByteArray("..      "))
    << qMakePair(Vtl15CmaR26DirectoryChange::Command_CurrentDirectory, QByteArray("        "));

} // namespace

Vtl15CssR26maDirectoryChange_Command::Vtl15CssR26maDirectoryChange_Command(
    Vtl15CmaR26DirectoryChange* record)
    : m_record(record)
{
}

Vtl15CssR26maDirectoryChange_Command::~Vtl15CssR26maDirectoryChange_Command() = default;

Status Vtl15CssR26maDirectoryChange_Command::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    if (m_record->command() == Vtl15CmaR26DirectoryChange::Command_Directory) {
        const QByteArray name = m_record->directory().toLatin1();
        if (name.size() > kSizeBytes)
            return Status_ArgumentInvalid;
        // The size check above keeps the padding count from going negative. "DATA" gets 4 spaces,
        // a name of 8 bytes gets none.
        output = name + QByteArray(kSizeBytes - name.size(), ' ');
        return Status_Ok;
    }
    if (!s_directoryCommandTexts.contains(m_record->command()))
        return Status_ArgumentInvalid;
    output = s_directoryCommandTexts.value(m_record->command());
    return Status_Ok;
}

Status Vtl15CssR26maDirectoryChange_Command::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    // The fixed texts must be tried before the name: eight spaces would otherwise be read as an
    // empty directory name instead of Command_CurrentDirectory.
    for (auto it = s_directoryCommandTexts.constBegin(); it != s_directoryCommandTexts.constEnd();
         ++it) {
        if (it.value() == input) {
            m_record->setCommand(it.key());
            return Status_Ok;
        }
    }
    // Read as Latin-1, the encoding the request is written in, so that every name read writes
    // back the same bytes.
    const int end = input.indexOf('\0');
    // The cut at the zero byte comes before the trimming, so spaces in front of that byte go as
    // well: "AB", two spaces, a zero byte and any rest give "AB". Leading spaces stay.
    QString name = QString::fromLatin1(end < 0 ? input : input.left(end));
    while (name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    m_record->setCommand(Vtl15CmaR26DirectoryChange::Command_Directory);
    m_record->setDirectory(name);
    return Status_Ok;
}

} // namespace Vtl15
