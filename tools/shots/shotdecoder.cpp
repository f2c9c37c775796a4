// The decoder page, opened through its home-page tile on the simulated site: a scheme with the
// wall decoder's window, and the decoder's output box with a recorder channel bound to a digital
// channel and the decoder's channels playing.
#include "shotrun.h"

#include "core/cgloballogic.h"
#include "core/cseams.h"
#include "VideoWnd/cvideownd.h"
#include "decoder/cdeccofingpanel.h"
#include "decoder/cdecoderdisplaybox.h"
#include "decoder/cinputdialog.h"
#include "decoder/qtvwallscene.h"
#include "models/cmodelmanager.h"
#include "models/cmyfiltertreeview.h"
#include "shell/cfuncwidgetmanager.h"
#include "shell/ckestomainwidget.h"
#include "widgets/cdrawerbox.h"
#include "widgets/cdrawerboxitem.h"

#include "TavuTestControl.h"

#include <QAction>
#include <QDropEvent>
#include <QGraphicsSceneDragDropEvent>
#include <QMenu>
#include <QMimeData>

#include <memory>

namespace {

QModelIndex deviceRowIn(QAbstractItemModel* model, long lDeviceID)
{
    for (int g = 0; g < model->rowCount(); ++g) {
        const QModelIndex group = model->index(g, 0);
        for (int d = 0; d < model->rowCount(group); ++d)
            if (model->index(d, 0, group).data(Qt::UserRole + 3).toLongLong() == lDeviceID)
                return model->index(d, 0, group);
    }
    return QModelIndex();
}

void dropRow(CDecCofingPanel* page, const QModelIndex& row, QPointF at)
{
    std::unique_ptr<QMimeData> data(page->decoderTree()->model()->mimeData({row}));
    QGraphicsSceneDragDropEvent enter(QEvent::GraphicsSceneDragEnter);
    enter.setMimeData(data.get());
    enter.setScenePos(at);
    QCoreApplication::sendEvent(page->wallScene(), &enter);
    QGraphicsSceneDragDropEvent drop(QEvent::GraphicsSceneDrop);
    drop.setMimeData(data.get());
    drop.setScenePos(at);
    QCoreApplication::sendEvent(page->wallScene(), &drop);
}

} // namespace

bool shootDecoder(ShotRun& run)
{
    CGlobalLogic* logic = CGlobalLogic::Instance();
    const long decoder = logic->addDevice(0, 0, "192.168.1.30", 34567, "", "admin", "", "Video Wall Decoder", 0, 0,
                                          Tavu_DevType_Decoder, 0);
    if (decoder <= 0
        || !ShotRun::waitFor([decoder] { return CModelManager::Instance()->findDeviceItem(ModelType_DecoderPanelTree, decoder); },
                             10000)) {
        std::fprintf(stderr, "the simulated decoder did not come online\n");
        return false;
    }
    auto* page = qobject_cast<CDecCofingPanel*>(run.openFunctionTile(FunctionWidget_Decoder));
    if (!page)
        return false;
    page->decoderTree()->expandAll();
    // The "Decoder" section of the drawer opened, as the operator opens it to drag a decoder.
    if (CDrawerBoxItem* item = page->m_drawer->item(0))
        emit item->pressed(item);

    // A scheme named by the operator, the decoder placed on the wall and saved.
    CSeams::get().runDialog = [](QDialog* dialog) {
        auto* d = qobject_cast<CInputDialog*>(dialog);
        if (!d)
            return 0;
        d->lineEdit()->setText(QStringLiteral("Control room"));
        d->accept();
        return d->result();
    };
    page->onNewScheme();
    CSeams::restore(&CSeams::runDialog);
    const QModelIndex row = deviceRowIn(page->decoderTree()->model(), decoder);
    if (!row.isValid() || !page->currentScheme())
        return false;
    // The view opens on the middle of the wall.
    dropRow(page, row, QPointF(520, 330));
    page->onSavePreProgram();
    ShotRun::pause(300);

    // The output box: the recorder's second channel bound to the free digital channel, and the
    // decoder's channels playing.
    page->onShowDecoderDisplay(decoder);
    CDecoderDisplayBox* box = page->displayBox();
    if (!box || !box->isVisible())
        return false;
    // The "Cameras" section open, and the recorder's second channel dragged from it onto the window.
    if (CDrawerBoxItem* item = page->m_drawer->item(1))
        emit item->pressed(item);
    page->cameraTree()->expandAll();
    QAbstractItemModel* cameras = page->cameraTree()->model();
    const QModelIndex recorder = deviceRowIn(cameras, run.recorder());
    if (!recorder.isValid() || cameras->rowCount(recorder) < 2)
        return false;
    std::unique_ptr<QMimeData> channel(cameras->mimeData({cameras->index(1, 0, recorder)}));
    auto* window = static_cast<QWidget*>(box->videoView()->GetHWND(3));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, channel.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, channel.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &drop);
    CSeams::get().runMenu = [](QMenu* menu, const QPoint&) -> QAction* {
        for (QAction* a : menu->actions())
            if (a->text() == QStringLiteral("Preview"))
                return a;
        return nullptr;
    };
    for (int i = 0; i < 3; ++i) {
        box->videoView()->SetActiveWnd(i);
        box->onRightMenu(box->videoView()->GetHWND(i));
    }
    CSeams::restore(&CSeams::runMenu);
    box->move(run.mainWindow()->frameGeometry().topLeft() + QPoint(560, 260));
    box->resize(800, 560);
    ShotRun::waitFor([] { return TavuTest_FramesDelivered(CDecoderDisplayBox::kFirstPlayWindow + 2) > 20; }, 5000);
    ShotRun::pause(800);
    const bool ok = run.saveScreen(run.mainWindow()->frameGeometry(), QStringLiteral("decoder"));
    box->onClosed();
    box->hide();
    ShotRun::pause(300);
    return ok;
}
