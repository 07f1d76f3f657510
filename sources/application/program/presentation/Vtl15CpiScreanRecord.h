#pragma once

#include <QtCore/QDebug>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

namespace Vtl15 {

// One screenshot held by an analyzer: its caption, the image's file name without extension, the
// image size in bytes, its record number on the card and whether the user chose it for download.
class Vtl15CpiScreanRecord
{
public:
    // Folder part and extension of the picture path of a screenshot.
    static const QString kScreenFolder;     // "/screen/"
    static const QString kPictureExtension; // ".PNG"

    Vtl15CpiScreanRecord() = default;
    Vtl15CpiScreanRecord(const QString& name, const QString& fileName, qint64 size, int number = 0,
                         bool selected = false);
    Vtl15CpiScreanRecord(const Vtl15CpiScreanRecord&) = default;
    Vtl15CpiScreanRecord& operator=(const Vtl15CpiScreanRecord&) = default;
    virtual ~Vtl15CpiScreanRecord() = default;

    const QString& name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    const QString& fileName() const { return m_fileName; }
    void setFileName(const QString& fileName) { m_fileName = fileName; }
    qint64 size() const { return m_size; }
    void setSize(qint64 size) { m_size = size; }
    int number() const { return m_number; }
    void setNumber(int number) { m_number = number; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected) { m_selected = selected; }

    // "/screen/" + file name + ".PNG".
    QString pngPath() const;

    // The key by which a container keeps its records in order.
    int recordNumber() const { return m_number; }

    bool operator==(const Vtl15CpiScreanRecord& other) const;
    bool operator!=(const Vtl15CpiScreanRecord& other) const { return !(*this == other); }

private:
    QString m_name;
    QString m_fileName;
    qint64 m_size = 0;
    int m_number = 0;
    bool m_selected = false;
};

// "[Vtl15::Vtl15CpiScreanRecord]", then one line per field.
QDebug operator<<(QDebug debug, const Vtl15CpiScreanRecord& record);

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CpiScreanRecord)
