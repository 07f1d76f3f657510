#include "RecordText.h"

namespace Updates {

namespace {

QString fieldText(const QByteArray& bytes)
{
    const int zero = bytes.indexOf('\0');
    return QString::fromLatin1(zero < 0 ? bytes : bytes.left(zero));
}

} // namespace

QList<QStringList> readRecords(const QByteArray& text)
{
    QList<QStringList> records;
    for (const QByteArray& line : text.split('\n')) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        QStringList fields;
        for (const QByteArray& field : line.split('|'))
            fields.append(fieldText(field));
        records.append(fields);
    }
    return records;
}

QByteArray writeRecords(const QList<QStringList>& records)
{
    QByteArray text;
    for (const QStringList& record : records) {
        if (record.isEmpty())
            continue;
        text += record.join(QLatin1Char('|')).toLatin1();
        text += '\n';
    }
    return text;
}

} // namespace Updates
