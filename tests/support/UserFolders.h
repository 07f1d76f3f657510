#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QTemporaryDir>

namespace VtlTest {

// Points the home and the XDG folders at a temporary folder for the test's life and names the
// application as the program does, so that the user files of the code under test land there.
class TemporaryUserFolders
{
public:
    TemporaryUserFolders()
    {
        qputenv("HOME", m_dir.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (m_dir.path() + QStringLiteral("/config")).toUtf8());
        qputenv("XDG_DATA_HOME", (m_dir.path() + QStringLiteral("/data")).toUtf8());
        QCoreApplication::setOrganizationName(QStringLiteral("TARVOS"));
        QCoreApplication::setApplicationName(QStringLiteral("Vantrel"));
    }

    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

} // namespace VtlTest
