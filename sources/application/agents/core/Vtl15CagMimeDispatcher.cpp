#include "Vtl15CagMimeDispatcher.h"

#include "CoreLogging.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace Vtl15 {

namespace {

constexpr qint64 kSniffBytes = 4096;

QByteArray head(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.read(kSniffBytes);
}

bool isSqlite(const QByteArray& bytes)
{
    return bytes.startsWith(QByteArrayLiteral("SQLite format 3"));
}

bool isConfiguration(const QByteArray& bytes)
{
    return bytes.contains("<VantrelConfiguration");
}

bool isAny(const QByteArray&)
{
    return true;
}

// Settings files of the present generation carry a version attribute on their top element.
bool hasVersionedRoot(const QByteArray& bytes)
{
    int start = 0;
    while ((start = bytes.indexOf('<', start)) >= 0) {
        const char next = start + 1 < bytes.size() ? bytes.at(start + 1) : '\0';
        if (next != '?' && next != '!')
            break;
        ++start;
    }
    if (start < 0)
        return false;
    const int end = bytes.indexOf('>', start);
    return end > start && bytes.mid(start, end - start).contains(" version=");
}

bool lacksVersionedRoot(const QByteArray& bytes)
{
    return !hasVersionedRoot(bytes);
}

struct MatcherRow
{
    int type;
    const char* suffix;
    bool (*content)(const QByteArray&);
};

// The matchers in the order in which they are asked.
const MatcherRow kMatchers[] = {
    {6, "analysis", isSqlite},           {7, "trvar20", isAny},
    {4, "config", isConfiguration},      {5, "dump", isAny},
    {1, "settings", lacksVersionedRoot}, {2, "settings", hasVersionedRoot},
};

} // namespace

Vtl15CagMimeDispatcher::Vtl15CagMimeDispatcher() = default;

int Vtl15CagMimeDispatcher::fileType(const QString& fileName)
{
    const QFileInfo info(fileName);
    if (!info.isFile())
        return 0;
    const QString suffix = info.suffix().toLower();
    const QByteArray bytes = head(fileName);
    for (const MatcherRow& row : kMatchers) {
        if (suffix == QLatin1String(row.suffix) && row.content(bytes))
            return row.type;
    }
    return 0;
}

void Vtl15CagMimeDispatcher::dispatchFile(const QString& fileName)
{
    if (fileName.isEmpty())
        return;
    const int type = fileType(fileName);
    switch (type) {
    case 1:
    case 2: emit signalRequestToLoadSettings(fileName, type); break;
    case 3:
    case 4: emit signalRequestToLoadConfig(fileName, type); break;
    case 5: emit signalRequestToLoadDump(fileName, type); break;
    case 6:
    case 7: emit signalRequestToLoadAnalysis(fileName, type); break;
    default: emit signalRequestToLoadUnknown(fileName, type); break;
    }
}

QString Vtl15CagMimeDispatcher::lastExistingPath(const QStringList& arguments)
{
    QString last;
    for (int i = 1; i < arguments.size(); ++i) {
        const QFileInfo info(arguments.at(i));
        if (info.isFile() || info.isDir())
            last = arguments.at(i);
    }
    return last;
}

bool Vtl15CagMimeDispatcher::dispatchFiles(const QStringList& arguments)
{
    const QString path = lastExistingPath(arguments);
    if (path.isEmpty())
        return false;
    dispatchFile(path);
    return true;
}

QStringList Vtl15CagMimeDispatcher::messageArguments(const QString& message)
{
    if (message.size() < 2)
        return QStringList();
    return message.mid(1, message.size() - 2)
        .split(QStringLiteral("\" \""), Qt::KeepEmptyParts, Qt::CaseSensitive);
}

QString Vtl15CagMimeDispatcher::message(const QStringList& arguments)
{
    QStringList quoted;
    for (const QString& argument : arguments)
        quoted << QLatin1Char('"') + argument + QLatin1Char('"');
    return quoted.join(QLatin1Char(' '));
}

void Vtl15CagMimeDispatcher::slotMessageReceived(const QString& message)
{
    qCDebug(lcAgentsCore) << "message received:" << message;
    const QString path = lastExistingPath(messageArguments(message));
    if (path.isEmpty() || fileType(path) == 0) {
        qCDebug(lcAgentsCore) << "message names no file to open";
        return;
    }
    dispatchFile(path);
}

} // namespace Vtl15
