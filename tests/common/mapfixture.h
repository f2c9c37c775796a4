// What the e-map tests share: a map file with pictures in a temporary user folder, shown in a view.
#pragma once

#include "E-Map/cemapview.h"
#include "E-Map/cmapfile.h"
#include "E-Map/cmaplabelitem.h"
#include "E-Map/cmapscene.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

namespace KestoTest {

// A floor plan of the given size: a light field with a grid, so that pictures are told apart.
inline bool makePicture(const QString& strPath, int w = 800, int h = 600, QColor colour = QColor(230, 236, 242))
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    QPainter painter(&image);
    painter.setPen(QPen(QColor(120, 130, 145), 3));
    for (int x = 0; x < w; x += 100)
        painter.drawLine(x, 0, x, h);
    for (int y = 0; y < h; y += 100)
        painter.drawLine(0, y, w, y);
    painter.end();
    return image.save(strPath);
}

inline QByteArray fileBytes(const QString& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeBytes(const QString& strPath, const QByteArray& bytes)
{
    QFile file(strPath);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A map file in a temporary folder with a picture folder "maps", loaded and shown in a view.
struct MapFixture
{
    QTemporaryDir dir;
    CMapFile file;
    CEMapView* view = nullptr;

    QString maps() const { return dir.path() + QStringLiteral("/maps"); }
    QString picture(const QString& name) const { return maps() + QLatin1Char('/') + name; }
    QString path() const { return dir.path() + QStringLiteral("/map.xml"); }

    // Writes the file (with %MAPS% standing for the picture folder), makes the pictures it names,
    // loads it and builds a view over it showing the first map.
    bool open(QByteArray content, const QStringList& pictures, bool bEdit = false)
    {
        QDir().mkpath(maps());
        for (const QString& name : pictures) {
            if (!makePicture(picture(name)))
                return false;
        }
        content.replace("%MAPS%", maps().toLocal8Bit());
        if (!writeBytes(path(), content) || file.load(path()) != CMapFile::Loaded)
            return false;
        view = new CEMapView(bEdit, nullptr);
        view->resize(800, 600);
        view->setMapFile(&file);
        view->setPictureFolder(maps());
        view->initView(file.maps());
        const tinyxml2::XMLElement* first = file.maps() ? file.maps()->FirstChildElement("Map") : nullptr;
        if (first)
            view->switchMapScene(QString::fromLatin1(first->Attribute("id")), QPointF());
        return true;
    }

    ~MapFixture() { delete view; }

    CMapScene* scene(const QString& id) const { return view->getMapScene(id); }
    CMapLabelItem* point(const QString& map, const QString& key) const
    {
        CMapScene* s = scene(map);
        return s ? static_cast<CMapLabelItem*>(s->item(key)) : nullptr;
    }
};

} // namespace KestoTest
