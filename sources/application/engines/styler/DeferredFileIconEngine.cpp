// The engine's factory is a plugin compiled into the program, registered as Qt's own static
// plugins are.
#define QT_STATICPLUGIN

#include "DeferredFileIconEngine.h"

#include <QtCore/QDataStream>
#include <QtCore/QtPlugin>
#include <QtGui/QIconEnginePlugin>
#include <QtGui/QPixmap>

#include <utility>

namespace Vtl15 {

namespace {

// Set while an engine reads its files into the icon it holds: Qt then makes that icon its own
// icon of pixmaps, which reads the files as it always does.
thread_local bool tReadingFiles = false;

} // namespace

DeferredFileIconEngine::DeferredFileIconEngine(const DeferredFileIconEngine& other)
    : QIconEngine(other)
    , m_pending(other.m_pending)
    , m_icon(other.m_icon)
{
}

const QIcon& DeferredFileIconEngine::icon() const
{
    if (m_pending.isEmpty())
        return m_icon;
    const QVector<File> pending = std::exchange(m_pending, {});
    const bool reading = std::exchange(tReadingFiles, true);
    for (const File& file : pending)
        m_icon.addFile(file.name, file.size, file.mode, file.state);
    tReadingFiles = reading;
    return m_icon;
}

bool DeferredFileIconEngine::isNullUnread() const
{
    // Asked at every file added after the first and by every widget that lays out an icon. Qt's
    // icon of files is not null once a file is named, whatever the file holds.
    return m_pending.isEmpty() && m_icon.isNull();
}

void DeferredFileIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                                   QIcon::State state)
{
    // The rectangle is already the icon's own size, placed where it goes.
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize DeferredFileIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return icon().actualSize(size, mode, state);
}

QPixmap DeferredFileIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return icon().pixmap(size, mode, state);
}

void DeferredFileIconEngine::addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state)
{
    // After the files named before it, as it would have come.
    icon();
    m_icon.addPixmap(pixmap, mode, state);
}

void DeferredFileIconEngine::addFile(const QString& fileName, const QSize& size, QIcon::Mode mode,
                                     QIcon::State state)
{
    if (!fileName.isEmpty())
        m_pending.append(File{fileName, size, mode, state});
}

QString DeferredFileIconEngine::key() const
{
    // Streamed as Qt's icon of pixmaps, which any reader of a stream makes again.
    return QStringLiteral("QPixmapIconEngine");
}

QIconEngine* DeferredFileIconEngine::clone() const
{
    return new DeferredFileIconEngine(*this);
}

bool DeferredFileIconEngine::write(QDataStream& out) const
{
    // The icon streams its engine's name before what the engine writes: the name is written
    // already, so only what follows it is passed on.
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(out.version());
    stream << icon();
    QDataStream in(bytes);
    in.setVersion(out.version());
    QString name;
    in >> name;
    const qint64 offset = in.device()->pos();
    if (name != key())
        return false;
    return out.writeRawData(bytes.constData() + offset, int(bytes.size() - offset))
        == bytes.size() - offset;
}

QList<QSize> DeferredFileIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state) const
{
    return icon().availableSizes(mode, state);
}

QString DeferredFileIconEngine::iconName() const
{
    return icon().name();
}

void DeferredFileIconEngine::virtual_hook(int id, void* data)
{
    switch (id) {
    case QIconEngine::AvailableSizesHook: {
        auto* argument = static_cast<QIconEngine::AvailableSizesArgument*>(data);
        argument->sizes = icon().availableSizes(argument->mode, argument->state);
        break;
    }
    case QIconEngine::IconNameHook: *static_cast<QString*>(data) = icon().name(); break;
    case QIconEngine::IsNullHook: *static_cast<bool*>(data) = isNullUnread(); break;
    default: QIconEngine::virtual_hook(id, data); break;
    }
}

// Makes the icons of the files whose suffix its keys give. Qt asks it for an engine when an icon
// is made from such a file and then adds the file to the engine itself; where it makes none, Qt
// makes its own icon of pixmaps.
class DeferredFileIconPlugin final : public QIconEnginePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QIconEngineFactoryInterface_iid FILE "DeferredFileIconPlugin.json")

public:
    QIconEngine* create(const QString& /*fileName*/) override
    {
        return tReadingFiles ? nullptr : new DeferredFileIconEngine;
    }
};

} // namespace Vtl15

#include "DeferredFileIconEngine.moc"

void Vtl15::DeferredFileIconEngine::installForPngFiles()
{
    static const bool installed = [] {
        qRegisterStaticPluginFunction(qt_static_plugin_DeferredFileIconPlugin());
        return true;
    }();
    Q_UNUSED(installed)
}
