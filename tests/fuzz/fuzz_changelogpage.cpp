// fuzz-links: vtl_widgets_dialogs
// Arbitrary bytes as a firmware changelog page as the update server hands it out and the program
// keeps it, shown by the changelog viewer from its local file (offscreen). Nothing may crash or
// hang, and the page on disk is left as it was.

#include "FirmwareChangelogViewer.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTextBrowser>

#include <cstdint>
#include <cstdlib>

namespace {

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!QCoreApplication::instance())
        new QApplication(argc, argv);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ensureApplication();
    QTemporaryDir root;
    if (!root.isValid())
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    const QString path = root.filePath(QStringLiteral("OQT-R57_EN.html"));
    {
        QFile page(path);
        if (!page.open(QIODevice::WriteOnly) || page.write(bytes) != bytes.size())
            return 0;
    }
    {
        Vtl::FirmwareChangelogViewer viewer(QUrl::fromLocalFile(path));
        auto* browser = viewer.findChild<QTextBrowser*>(QStringLiteral("changelogBroswer"));
        if (!browser)
            std::abort();
        browser->toPlainText();
        browser->document()->size();
    }
    QFile page(path);
    if (!page.open(QIODevice::ReadOnly) || page.readAll() != bytes)
        std::abort();
    return 0;
}
