// The electronic map page, opened through its home-page tile on the simulated site: a floor plan
// with camera points and a sub-map, an open live preview of a camera, and the add-map dialog.
#include "shotrun.h"

#include "E-Map/ceditmapsources.h"
#include "E-Map/cemapview.h"
#include "E-Map/cemapwidget.h"
#include "E-Map/cmapfile.h"
#include "E-Map/cmappreviewframe.h"
#include "E-Map/mymimedata.h"
#include "E-Map/cthumbnail.h"
#include "core/cseams.h"
#include "models/cdevicetreeview.h"
#include "shell/cfuncwidgetmanager.h"
#include "shell/ckestomainwidget.h"

#include "TavuTestControl.h"

#include <QDropEvent>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QStandardItem>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

namespace {

// A floor plan: rooms with walls, doors and labels on a light field.
bool drawPlan(const QString& strPath, const QSize& size, const QStringList& rooms)
{
    QImage plan(size, QImage::Format_RGB32);
    plan.fill(QColor(236, 240, 244));
    QPainter painter(&plan);
    painter.setRenderHint(QPainter::Antialiasing);
    const int columns = 3;
    const int rows = (rooms.size() + columns - 1) / columns;
    const int w = (size.width() - 80) / columns;
    const int h = (size.height() - 80) / rows;
    QFont font = painter.font();
    font.setPointSize(16);
    painter.setFont(font);
    for (int i = 0; i < rooms.size(); ++i) {
        const QRect room(40 + (i % columns) * w, 40 + (i / columns) * h, w, h);
        painter.setPen(QPen(QColor(70, 82, 98), 6));
        painter.setBrush(i % 2 ? QColor(222, 230, 238) : QColor(214, 226, 236));
        painter.drawRect(room);
        painter.setPen(QPen(QColor(236, 240, 244), 8));
        painter.drawLine(room.center().x() - 30, room.bottom(), room.center().x() + 30, room.bottom());
        painter.setPen(QColor(90, 100, 115));
        painter.drawText(room.adjusted(12, 10, -12, -10), Qt::AlignLeft | Qt::AlignTop, rooms.at(i));
    }
    painter.end();
    return plan.save(strPath);
}

void dropChannel(CEMapView* view, long lDeviceID, int nChannel, QPointF place)
{
    MyMimeData data;
    data.setData(QStringLiteral("id"), CMapFile::channelKey(lDeviceID, nChannel).toLocal8Bit());
    QDropEvent drop(view->mapFromScene(place), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    view->dropEvent(&drop);
}

} // namespace

bool shootEMap(ShotRun& run)
{
    QTemporaryDir pictures;
    const QString plan = pictures.filePath(QStringLiteral("ground-floor.png"));
    const QString stairs = pictures.filePath(QStringLiteral("stairwell.png"));
    if (!drawPlan(plan, QSize(1100, 760), {"Entrance", "Reception", "Office", "Store", "Corridor", "Server room"})
        || !drawPlan(stairs, QSize(600, 400), {"Stairs", "Landing"}))
        return false;

    auto* page = qobject_cast<CEMapWidget*>(run.openFunctionTile(FunctionWidget_EMap));
    if (!page)
        return false;
    CEMapView* view = page->view();

    // The add-map dialog as the operator fills it in, taken inside its modal run.
    bool dialogShot = false;
    CSeams::get().chooseFile = [plan](QWidget*, const QString&, const QString&, const QString&, bool) { return plan; };
    CSeams::get().runDialog = [&](QDialog* dialog) {
        auto* d = qobject_cast<CEditMapSources*>(dialog);
        d->findChild<QLineEdit*>(QStringLiteral("mapName"))->setText(QStringLiteral("Ground floor"));
        d->move(400, 300);
        d->show();
        ShotRun::pause(300);
        dialogShot = run.save(d, QStringLiteral("emap-addmap"));
        d->on_btnOK_clicked();
        return d->result();
    };
    page->onAddMap();
    CSeams::restore(&CSeams::chooseFile);
    CSeams::restore(&CSeams::runDialog);
    if (!view->currentScene())
        return false;

    // Cameras placed in edit mode, and the stairwell as a sub-map of the floor.
    view->setEditble(true);
    const QPointF places[] = {{220, 200}, {560, 230}, {900, 180}, {250, 560}, {600, 520}, {930, 600}};
    for (int channel = 0; channel < 6; ++channel)
        dropChannel(view, run.recorder(), channel, places[channel]);
    view->setEditble(false);
    page->onMapAdded(view->currentMapId(), stairs, QStringLiteral("Stairwell"), QPoint(1010, 380));
    page->onViewItemLClicked(page->findRow(QStringLiteral("1"))->index());
    page->mapTree()->expandAll();
    ShotRun::pause(500);

    // A point blinking with its channel's alarm (the view centres on it), and a live preview of the
    // reception camera, opened from the context menu in the upper right of the map.
    view->on_emapAlarm(CMapFile::channelKey(run.recorder(), 3), 2, 1, 0, false);
    const QString key = CMapFile::channelKey(run.recorder(), 1);
    view->setMenuPosition(QPoint(view->width() - 360, 20));
    view->onStartPreview(key);
    CMapPreviewFrame* preview = view->findPreviewWnd(key);
    if (!preview)
        return false;
    ShotRun::waitFor([&] { return TavuTest_FramesDelivered(preview->playWindow()) > 20; }, 5000);
    // The overview expanded in the corner.
    view->thumbnail()->toggle()->click();
    ShotRun::pause(1500);
    const bool ok = run.saveScreen(run.mainWindow()->frameGeometry(), QStringLiteral("emap"));
    view->onRightALLClose();
    ShotRun::pause(300);
    return ok && dialogShot;
}
