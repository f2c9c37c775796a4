#pragma once

#include "decoder/cdecoderdisplaybox.h"
#include "widgets/cdropwidget.h"

#include "ui_cdeccofingpanel.h"

#include <QPointer>

class CDigiChannelCfgPanel;
class CMyFilterTreeView;
class CXmlDecoderPreProgramManager;
class QAction;
class QTVWallScene;
struct PREPROGRAM;

// The decoder page (function 47): named schemes of decoder output windows laid out on a picture of
// the TV wall. On the left the "Decoder" tree, from which decoders are dragged onto the wall, and the
// "Cameras" tree, from which channels are dragged onto a decoder's outputs; on the right the scheme
// selector, the wall and the buttons "New", "Modify", "Delete" and "save". The schemes live in the
// user's "DecoderXml.xml"; only the bindings and the split of a decoder go to the device, through
// the decoder output box that a double click on a wall window opens.
class CDecCofingPanel : public CDropWidget, public Ui_CDecCofingPanel
{
    Q_OBJECT

public:
    explicit CDecCofingPanel(QWidget* parent = nullptr);
    ~CDecCofingPanel() override;

    // Registers the page with the function-page registry (function 47).
    static void registerFunctionPage();

    bool getSechemeNameExisting(const QString& strName);
    void updatePreProgram();
    void setVisible(bool visible) override;

    // For the page's owner and tests.
    QTVWallScene* wallScene() const { return m_pScene; }
    CXmlDecoderPreProgramManager* store() const { return m_pStore; }
    CMyFilterTreeView* decoderTree() const { return m_pDecoderTree; }
    CMyFilterTreeView* cameraTree() const { return m_pCameraTree; }
    CDecoderDisplayBox* displayBox() const { return m_pDisplayBox; }
    CDigiChannelCfgPanel* channelPanel() const { return m_pChannelPanel; }
    PREPROGRAM* currentScheme() const { return m_pCurrentScheme; }
    bool isEditMode() const { return m_bEditMode; }
    bool isNewSchemeUnsaved() const { return m_bNewUnsaved; }
    QString filePath() const { return m_strFilePath; }

public slots:
    void onSavePreProgram(bool bUnused = true);
    void onModify(bool bEdit = true);
    void onNewScheme();
    void onRemoveScheme();
    void onComboScheme(int nIndex);
    void onShowDecoderDisplay(long lDeviceID);
    void onShowDecRightMenu(long lDeviceID, int nWall = 1);
    void onMenuTriggered(QAction* action);
    void onTreeDecoderShow();
    void onTreeDecoderConfig();
    void onRemoveWnd();
    void onShowDigiChlCfg(long lDeviceID);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum MenuCode { Menu_Preview = 0, Menu_Config = 1, Menu_Delete = 2 };

    void createTree();
    void limitUi();
    // Before the file is replaced while it holds what could not be read: asks the operator.
    bool mayOverwriteFile();
    void saveStore();

    CMyFilterTreeView* m_pDecoderTree = nullptr;
    CMyFilterTreeView* m_pCameraTree = nullptr;
    QTVWallScene* m_pScene = nullptr;
    // The box deletes itself when it is closed: the guard forgets it then.
    QPointer<CDecoderDisplayBox> m_pDisplayBox;
    CDigiChannelCfgPanel* m_pChannelPanel = nullptr;
    bool m_bChannelPanelVisible = false;
    CXmlDecoderPreProgramManager* m_pStore = nullptr;
    long m_lMenuDevice = -1;
    PREPROGRAM* m_pCurrentScheme = nullptr;
    bool m_bNewUnsaved = false;
    bool m_bEditMode = false;
    bool m_bEditOnSelect = false;
    QString m_strFilePath;
};
