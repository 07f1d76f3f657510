/*
 * Holds the file name and bytes of one R26 transfer as a copyable value. Two records are equal
 * when both parts match, and clear() is virtual so that a derived record can empty its own fields
 * as well.
 */
#pragma once

#include "Vtl15CmsR26FileName.h"

#include <QtCore/QByteArray>

namespace Vtl15 {

// Base of the R26 file read and write records: the 8.3 name of the file and the bytes moved.
class Vtl15ImaR26FileReadWrite
{
public:
    Vtl15ImaR26FileReadWrite() = default;
    Vtl15ImaR26FileReadWrite(const Vtl15ImaR26FileReadWrite&) = default;
    Vtl15ImaR26FileReadWrite& operator=(const Vtl15ImaR26FileReadWrite&) = default;
    virtual ~Vtl15ImaR26FileReadWrite();

    const Vtl15CmsR26FileName& fileName() const { return m_fileName; }
    void setFileName(const Vtl15CmsR26FileName& fileName) { m_fileName = fileName; }
    const QByteArray& data() const { return m_data; }
    void setData(const QByteArray& data) { m_data = data; }

    virtual void clear();

    // Compares the base part only: fields that a derived record adds do not count when it is
    // compared through this operator.
    friend bool operator==(const Vtl15ImaR26FileReadWrite& a, const Vtl15ImaR26FileReadWrite& b)
    {
        return a.m_fileName == b.m_fileName && a.m_data == b.m_data;
    }
    friend bool operator!=(const Vtl15ImaR26FileReadWrite& a, const Vtl15ImaR26FileReadWrite& b)
    {
        return !(a == b);
    }

private:
    Vtl15CmsR26FileName m_fileName;
    QByteArray m_data;
};

} // namespace Vtl15
