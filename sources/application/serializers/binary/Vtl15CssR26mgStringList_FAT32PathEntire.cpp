#include "Vtl15CssR26mgStringList_FAT32PathEntire.h"

namespace Vtl15 {

namespace {

constexpr int kComponentBytes = Vtl15CssR26mgStringList_FAT32PathEntire::kComponentBytes;

bool isSpecial(const QString& text)
{
    static const QStringList kSpecialTexts = {
        QString(kComponentBytes, QLatin1Char(' ')),
        QStringLiteral("\\").leftJustified(kComponentBytes, QLatin1Char(' ')),
        QStringLiteral("..").leftJustified(kComponentBytes, QLatin1Char(' '))};
    return kSpecialTexts.contains(text);
}

QString textUpToZero(const QByteArray& bytes)
{
    const int end = bytes.indexOf('\0');
    return QString::fromUtf8(end < 0 ? bytes : bytes.left(end));
}

} // namespace

Vtl15CssR26mgStringList_FAT32PathEntire::Vtl15CssR26mgStringList_FAT32PathEntire(QStringList* list)
    : m_list(list)
{
}

Vtl15CssR26mgStringList_FAT32PathEntire::~Vtl15CssR26mgStringList_FAT32PathEntire() = default;

Status Vtl15CssR26mgStringList_FAT32PathEntire::serialize(QByteArray& output)
{
    // The callers always give one element at least; an empty list has no path to write.
    if (m_list == nullptr || m_list->isEmpty())
        return Status_ArgumentInvalid;
    if (isSpecial(m_list->first())) {
        output = m_list->first().toUtf8();
        return Status_Ok;
    }
    QStringList components;
    for (int i = 0; i < m_list->size(); ++i) {
        // The first of several elements stays as it is: empty, it gives the leading backslash.
        const bool padded = i > 0 || m_list->size() == 1;
        components.append(padded
                              ? m_list->at(i).leftJustified(kComponentBytes, QLatin1Char(' '), true)
                              : m_list->at(i));
    }
    output = components.join(QLatin1Char('\\')).toUtf8();
    return Status_Ok;
}

Status Vtl15CssR26mgStringList_FAT32PathEntire::deserialize(const QByteArray& input)
{
    if (input.size() < kComponentBytes)
        return Status_SizeInvalid;
    if (m_list == nullptr)
        return Status_ArgumentInvalid;
    const QString head = textUpToZero(input.left(kComponentBytes));
    if (isSpecial(head)) {
        *m_list = QStringList{head.trimmed()};
        return Status_Ok;
    }
    QStringList list;
    for (const QString& part : textUpToZero(input).split(QLatin1Char('\\')))
        list.append(part.trimmed());
    *m_list = list;
    return Status_Ok;
}

} // namespace Vtl15
