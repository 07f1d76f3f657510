#pragma once

#include <QtCore/QList>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <QtGui/QIcon>
#include <QtGui/QIconEngine>

namespace Vtl15 {

// An icon made of image files that reads them when it is first drawn or measured, not when it is
// named: a window's forms name the icons of every menu entry, most of which are drawn only when
// the user opens their menu, if ever. Once read, it answers as the icon Qt makes of the same
// files does: it holds one, made of the files' images, and hands every question on to it.
class DeferredFileIconEngine final : public QIconEngine
{
public:
    DeferredFileIconEngine() = default;
    DeferredFileIconEngine(const DeferredFileIconEngine& other);

    // From then on, every icon made from a PNG file (the forms' icons among them) is of this
    // engine. Call once, in the GUI thread, before the first icon is made.
    static void installForPngFiles();

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override;
    void addFile(const QString& fileName, const QSize& size, QIcon::Mode mode,
                 QIcon::State state) override;
    QString key() const override;
    QIconEngine* clone() const override;
    bool write(QDataStream& out) const override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) const override;
    QString iconName() const override;
    void virtual_hook(int id, void* data) override;

    // Whether the files have been read; for the tests.
    bool isRead() const { return m_pending.isEmpty(); }

private:
    struct File
    {
        QString name;
        QSize size;
        QIcon::Mode mode = QIcon::Normal;
        QIcon::State state = QIcon::Off;
    };

    // The icon of the files read so far, every file named until now read into it first.
    const QIcon& icon() const;
    // Whether the icon is null, told without reading the files' images.
    bool isNullUnread() const;

    mutable QVector<File> m_pending;
    mutable QIcon m_icon;
};

} // namespace Vtl15
