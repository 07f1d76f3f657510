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

int showPage(const uint8_t* data, size_t size);

// Pages that set up the font system the way every page then finds it: the first text laid out in
// a script makes fontconfig's one-time allocations for the fonts that cover it (288 bytes without
// a frame of ours), which the leak check would otherwise charge to the first input of that script
// and stop the fuzzer on. The second page holds a character of every 128 of the basic plane.
const char kWarmUpPage[] = "<html><head><title>Changes</title></head><body>"
                           "<h1>OQT-R57 1.2</h1><p>Plain, <b>bold</b>, <i>italic</i>, "
                           "<tt>fixed</tt>, <font face=\"serif\">serif</font></p>"
                           "<ul><li>one</li></ul><table><tr><td>1</td></tr></table></body></html>";

QByteArray everyScriptPage()
{
    QString text = QStringLiteral("<html><body><p>");
    for (uint code = 0xA0; code < 0xFFFE; code += 0x80) {
        if (code < 0xD800 || code > 0xDFFF)
            text.append(QChar(char16_t(code)));
    }
    text.append(QChar(0xFFFD));
    text.append(QStringLiteral("</p><p><b>%1</b></p></body></html>").arg(text.mid(15)));
    return text.toUtf8();
}

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (QCoreApplication::instance())
        return;
    new QApplication(argc, argv);
    showPage(reinterpret_cast<const uint8_t*>(kWarmUpPage), sizeof kWarmUpPage - 1);
    const QByteArray scripts = everyScriptPage();
    showPage(reinterpret_cast<const uint8_t*>(scripts.constData()), std::size_t(scripts.size()));
}

int showPage(const uint8_t* data, size_t size)
{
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

} // namespace

// A text of a script or a font not laid out before makes fontconfig allocate for the fonts that
// cover it, and it keeps no pointer to some of those blocks (288 bytes each time, no frame of
// ours): the leak check is told they are fontconfig's, so that it stops only on leaks of the
// program's code. The warm-up above makes the common ones before the first input.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ensureApplication();
    return showPage(data, size);
}
