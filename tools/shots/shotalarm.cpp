// The alarm pages: the alarm list, opened through its home-page tile on the simulated site, and the
// linkage editors that stand on their own (the client's
// reactions per alarm type, channel arming with its link panel, the new alarm plan dialog).
#include "shotrun.h"

#include "alarm/calarmchnldefineduint.h"
#include "alarm/calarmconfignewplanwidget.h"
#include "alarm/calarmconfigpanel.h"
#include "alarm/calarmdefinedpanel.h"
#include "alarm/calarmlinkpanel.h"
#include "alarm/calarmsetwidget.h"
#include "alarm/cnewplansource.h"
#include "core/cmainini.h"
#include "models/cdevicetreewidget.h"
#include "models/cmodelmanager.h"
#include "shell/cfuncwidgetmanager.h"
#include "widgets/ctabwidget.h"

#include "TavuTestControl.h"

#include <QComboBox>
#include <QStandardItemModel>
#include <QApplication>
#include <QMouseEvent>
#include <QTabWidget>

// Each function brings one alarm page or editor into a telling state, lets events run and passes
// the widget to ShotRun for saving; the result is false if a needed widget is missing or a picture
// fails. The alarm list is opened inside the running client and fed with injected alarms, while
// the editors are local objects that are gone when their function returns. User actions are
// imitated by emitting the child widgets' signals or sending events, with the recorder of the
// shared run as the device.
bool shootAlarmInfo(ShotRun& run)
{
    CMainIni::EnableIOAlarm(true);
    // Empties the list first, so that the wait for seven rows below counts the alarms injected
    // here and not older ones.
    CModelManager::Instance()->onClearList();
    QWidget* page = run.openFunctionTile(FunctionWidget_AlarmInfo);
    if (!page)
        return false;
    // Inputs of the recorder raise a few alarms; two are treated.
    for (int i = 0; i < 7; ++i)
        TavuTest_InjectAlarm(run.recorder(), i % 4, Tavu_Alarm_Input, 1);
    QStandardItemModel* model = CModelManager::Instance()->getModel(ModelType_AlarmList);
    // The alarms may take a while to reach the model. After 5 seconds the picture is taken with
    // the rows that are there.
    ShotRun::waitFor([model] { return model->rowCount() >= 7; }, 5000);
    CModelManager::Instance()->onProcessSatusChanged(1, true);
    CModelManager::Instance()->onProcessSatusChanged(4, true);
    ShotRun::pause(300);
    return run.save(page, QStringLiteral("alarm-info"));
}

bool shootAlarmSettings(ShotRun& run)
{
    CALarmSetWidget editor;
    editor.resize(980, 620);
    editor.show();
    // Emitting the picker's own signal has the effect of a pick by the user, here channel index 1,
    // for whatever is connected to it.
    emit editor.picker()->channelClicked(run.recorder(), 1);
    editor.tabs()->setCurrentIndex(2);
    ShotRun::pause(400);
    bool ok = run.save(&editor, QStringLiteral("alarm-settings"));
    editor.tabs()->setCurrentIndex(0);
    ShotRun::pause(200);
    // The save stands before ok, so the second picture is taken even if the first one failed.
    return run.save(&editor, QStringLiteral("alarm-settings-videoloss")) && ok;
}

bool shootAlarmArming(ShotRun& run)
{
    CAlarmConfigPanel panel;
    panel.resize(1100, 760);
    panel.show();
    panel.deviceTree()->expandAll();
    panel.updateDefindInfo(run.recorder());
    CAlarmDefinedPanel* list = panel.definedPanel();
    // value() gives null for an unknown key, so a row that was not built ends the function without
    // a picture.
    CAlarmChnlDefinedUint* row = list->rows().value(QStringLiteral("0-1"));
    if (!row)
        return false;
    // The press goes straight to the row, at a position in its own coordinates. sendEvent handles
    // it before returning and does not take ownership, so the event can live on the stack.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(row, &press);
    ShotRun::pause(400);
    return run.save(&panel, QStringLiteral("alarm-arming"));
}

bool shootAlarmPlan(ShotRun& run)
{
    CAlarmConfigNewPlanWidget dialog;
    dialog.setWindowTitle(QObject::tr("New Alarm Plan"));
    dialog.move(80, 40);
    dialog.show();
    CNewPlanSource* source = dialog.sourcePage();
    source->alarmTypeCombo()->setCurrentIndex(2);
    // Cleared before the channels are announced, so the table starts without earlier sources and
    // then receives channels 0 to 3.
    emit source->tree()->clearSourcetable();
    for (int channel = 0; channel < 4; ++channel)
        emit source->tree()->changedChannelCheck(run.recorder(), channel);
    ShotRun::pause(400);
    return run.save(&dialog, QStringLiteral("alarm-plan"));
}
