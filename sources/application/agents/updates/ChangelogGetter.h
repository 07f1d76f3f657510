#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>

namespace Vtl {

// Names, fetches and stores the firmware changelog page of one analyzer model. The page name
// passes through the translation (context "Vtl::ChangelogGetter"), so that a language can name
// its own page. download blocks its thread for at most the download time-out.
class ChangelogGetter
{
public:
    // The analyzer type of the model table (0 R18 ... 17 JMV-R91).
    void setAnalyzerType(int type) { m_type = type; }
    int analyzerType() const { return m_type; }

    // "OQT-R35_R35B_R35M_R43_R64_R69_EN.html" and the like; empty for a model without a page.
    QString pageName() const;
    // The server's "CHANGELOG_EN/<page>"; empty without a page.
    QUrl remoteUrl() const;
    // <firmware directory><page>; empty without a page.
    QString localPath() const;
    QUrl localUrl() const;
    // Fetches the page and stores it at localPath (through QSaveFile); false when nothing new
    // was stored (an older copy then stays).
    bool download() const;

private:
    int m_type = -1;
};

} // namespace Vtl
