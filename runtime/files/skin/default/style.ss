/* Style sheet of the client. Colours are the skin's colour names and pictures are given as
   @skinpath followed by the path inside the skin folder; both are filled in at start-up. */

QWidget {
    color: #StaticText;
    background-color: #MainBack;
    selection-background-color: #SelectedBack;
    selection-color: #ButtonText;
}

QWidget:disabled {
    color: #DisabledText;
}

QToolTip {
    color: #StaticText;
    background-color: #ToolTipBack;
    border: 1px solid #Border;
    padding: 2px;
}

/* ---- main window, tab bar and home page ---- */

QWidget#HomeWidget,
QStackedWidget,
QWidget#MainWidget_CRealPlayWidget {
    background-color: #MainBack;
}

QToolButton#BtnHidenTabs,
QToolButton#BtnUpdate,
QToolButton#BtnSkin {
    border: none;
    background: transparent;
}

/* the bar's row shows its gradient between the tabs and buttons */
QWidget#MainTabBar > QWidget {
    background: transparent;
}

/* the menus the bar opens (hidden tabs, skins) are windows of their own: a transparent one shows
   black behind its texts */
QWidget#MainTabBar > QMenu {
    background-color: #BoxDialogBack;
}

/* the About button and the alarm count beside it belong to the bar: no box of their own */
QToolButton#BtnAbout,
QLabel#BtnAbout {
    color: #ButtonText;
    background: transparent;
    border: none;
    font-weight: bold;
    padding: 0px 4px;
}

/* the alarm count shows only on the tip's grey badge, which is made as wide as the bare number */
QLabel#BtnAbout {
    color: #BadgeText;
    padding: 0px;
}

/* the bar's buttons and tabs are written on the bar's gradient, and on its hover colour */
QToolButton#BtnAbout:hover,
QToolButton#BtnHidenTabs:hover,
QToolButton#BtnUpdate:hover,
QToolButton#BtnSkin:hover,
QToolButton#MainTapButton:hover {
    background-color: #TabBarHover;
    border-radius: 3px;
}

QToolButton#TabCloseButton {
    border: none;
    background: transparent;
    image: url(@skinpath/buttons/tab_close.png);
}

QToolButton#TabCloseButton:hover {
    background-color: #RecordIOAlarm;
    border-radius: 3px;
}

/* ---- video windows: their messages and titles are written in white, whatever the skin ---- */

QFrame#QSubWidget,
QWidget#VideoTitleBar {
    background-color: #VideoBack;
}

/* ---- window buttons of the title bars ---- */

QToolButton#SysMin,
QToolButton#SysMax,
QToolButton#SysClose {
    border: none;
    background: transparent;
    padding: 0px;
}

QToolButton#SysMin {
    image: url(@skinpath/buttons/sys_min.png);
}

QToolButton#SysMax {
    image: url(@skinpath/buttons/sys_max.png);
}

QToolButton#SysMax:checked {
    image: url(@skinpath/buttons/sys_normal.png);
}

QToolButton#SysClose {
    image: url(@skinpath/buttons/sys_cls.png);
}

QToolButton#SysMin:hover,
QToolButton#SysMax:hover {
    background-color: #HoverBack;
}

QToolButton#SysClose:hover {
    background-color: #RecordIOAlarm;
}

QWidget#DlgTitleBar {
    background-color: #BoxDialogTitlePartBack;
    color: #BoxDialogTitleText;
}

/* the small windows' titles (map previews, decoder output boxes and channel panels) are written in
   the skin's title colour: the header colour carries it in every skin, and the white window
   buttons keep a backing of their own */
CDialogTitle#DlgTitleBar {
    background-color: #HeaderBack;
}

CDialogTitle QToolButton#SysMax,
CDialogTitle QToolButton#SysClose {
    background-color: #BoxDialogTitlePartBack;
    border-radius: 3px;
}

/* the PTZ and colour panels write their titles in black: a light strip carries them (their close
   button keeps the backing above) */
QDialog#PtzCtrlPanel QWidget#DlgTitleBar,
QFrame#ColorControlWidget QWidget#DlgTitleBar {
    background-color: #BlackTextBack;
}

/* ---- frameless dialogs and message boxes ---- */

/* a question or warning stands out from the dialog it is asked over; the wizard has an edge */
QMessageBox {
    border: 2px solid #SelectedBack;
}

QDialog#WizardDlg,
QDialog#CWaitingWidget {
    border: 1px solid #Border;
}

QWidget#BoxDialog,
QDialog {
    background-color: #BoxDialogBack;
}

QWidget#BoxDialog QLabel {
    background: transparent;
}

/* ---- buttons ---- */

QPushButton,
QToolButton#CommonToolButton {
    color: #ButtonText;
    background-color: #ButtonBack;
    border: 1px solid #DarkBorder;
    border-radius: 3px;
    /* narrow padding: many buttons have fixed sizes that must hold their whole text */
    padding: 1px 4px;
}

QPushButton:hover,
QToolButton#CommonToolButton:hover {
    background-color: #ButtonHover;
}

QPushButton:pressed,
QPushButton:checked,
QToolButton#CommonToolButton:pressed,
QToolButton#CommonToolButton:checked {
    background-color: #ButtonPressed;
}

QPushButton:disabled,
QToolButton#CommonToolButton:disabled {
    color: #DisabledText;
    background-color: #ButtonDisabled;
}

QToolButton {
    background: transparent;
    border: none;
}

QToolButton:hover {
    background-color: #HoverBack;
}

/* channel pickers of the alarm pages (record, snapshot, tour, alarm outputs): a box per channel,
   filled when the channel is picked */
QToolButton#CheckButton {
    color: #StaticText;
    background-color: #EditBack;
    border: 1px solid #EditBorder;
    border-radius: 2px;
    padding: 0px;
}

QToolButton#CheckButton:hover {
    border-color: #SelectedBack;
}

QToolButton#CheckButton:checked {
    color: #ButtonText;
    background-color: #SelectedBack;
    border-color: #SelectedBack;
}

QToolButton#CheckButton:disabled {
    color: #DisabledText;
    background-color: #ButtonDisabled;
    border-color: #ButtonDisabled;
}

QToolButton#UserButton,
QToolButton#ButtonUserTag {
    background: transparent;
    border: none;
}

/* ---- text input ---- */

QLineEdit,
QTextEdit,
QPlainTextEdit,
QSpinBox,
QDoubleSpinBox,
QDateTimeEdit,
QTimeEdit,
QDateEdit,
QComboBox {
    color: #StaticText;
    background-color: #EditBack;
    border: 1px solid #EditBorder;
    border-radius: 2px;
    padding: 2px 4px;
    min-height: 18px;
}

QLineEdit:focus,
QTextEdit:focus,
QPlainTextEdit:focus,
QSpinBox:focus,
QComboBox:focus {
    border: 1px solid #SelectedBack;
}

QLineEdit:disabled,
QComboBox:disabled,
QSpinBox:disabled {
    color: #DisabledText;
    background-color: #MainBack;
}

QComboBox::drop-down {
    border: none;
    width: 18px;
}

/* the arrows of combo boxes, spin boxes and time edits: a grey that stands out from the field of
   every skin, light or dark */
QComboBox::down-arrow {
    image: url(@skinpath/buttons/field_arrowdown.png);
    width: 10px;
    height: 6px;
}

QAbstractSpinBox::up-button,
QAbstractSpinBox::down-button {
    border: none;
    background: transparent;
    width: 16px;
}

QAbstractSpinBox::up-arrow {
    image: url(@skinpath/buttons/field_arrowup.png);
    width: 10px;
    height: 6px;
}

QAbstractSpinBox::down-arrow {
    image: url(@skinpath/buttons/field_arrowdown.png);
    width: 10px;
    height: 6px;
}

QComboBox QAbstractItemView {
    color: #StaticText;
    background-color: #EditBack;
    border: 1px solid #Border;
    selection-background-color: #SelectedBack;
}

QCheckBox,
QRadioButton {
    background: transparent;
    spacing: 6px;
}

QCheckBox::indicator {
    width: 14px;
    height: 14px;
}

QCheckBox::indicator:unchecked {
    image: url(@skinpath/icons/uncheck.png);
}

QCheckBox::indicator:checked {
    image: url(@skinpath/icons/check.png);
}

QCheckBox::indicator:indeterminate {
    image: url(@skinpath/icons/partcheck.png);
}

/* check boxes inside trees, lists and tables: the same pictures as the plain check box */
QTreeView::indicator,
QListView::indicator,
QTableView::indicator {
    width: 14px;
    height: 14px;
}

QTreeView::indicator:unchecked,
QListView::indicator:unchecked,
QTableView::indicator:unchecked {
    image: url(@skinpath/icons/uncheck.png);
}

QTreeView::indicator:checked,
QListView::indicator:checked,
QTableView::indicator:checked {
    image: url(@skinpath/icons/check.png);
}

QTreeView::indicator:indeterminate,
QListView::indicator:indeterminate,
QTableView::indicator:indeterminate {
    image: url(@skinpath/icons/partcheck.png);
}

QRadioButton::indicator {
    width: 12px;
    height: 12px;
    border: 1px solid #StaticText;
    border-radius: 7px;
    background-color: #EditBack;
}

QRadioButton::indicator:checked {
    border: 1px solid #SelectedBack;
    background-color: qradialgradient(cx:0.5, cy:0.5, radius:0.5, fx:0.5, fy:0.5, stop:0 #SelectedBack,
                                      stop:0.55 #SelectedBack, stop:0.65 #EditBack, stop:1 #EditBack);
}

QRadioButton::indicator:hover,
QCheckBox::indicator:hover {
    border-color: #ButtonHover;
}

QRadioButton::indicator:disabled {
    border: 1px solid #DisabledText;
}

QLabel {
    background: transparent;
}

QGroupBox {
    border: 1px solid #Border;
    border-radius: 3px;
    margin-top: 10px;
    padding-top: 6px;
}

/* the alarm tip's badge: as high as its picture, without the title room of other group boxes */
QGroupBox#NoColorGroup,
QGroupBox#ColorGroup {
    margin: 0px;
    padding: 0px;
}

/* the transport buttons' frame of the playback tool bar: its fixed height holds the 48-pixel
   buttons only without the group box's title room */
QGroupBox#VToolBtnPanelGroup {
    margin: 0px;
    padding: 0px;
    border: 1px solid #Border;
    border-radius: 3px;
}

/* the record plan's status strip: its fixed height holds one 20-pixel row, without title room */
QGroupBox#RecordPlanWidgetGroup {
    margin: 0px;
    padding: 0px;
    border: 1px solid #Border;
    border-radius: 3px;
}

QGroupBox::title {
    subcontrol-origin: margin;
    left: 8px;
    padding: 0px 4px;
    color: #TitleTextColor;
}

/* ---- item views ---- */

QTreeView,
QListView,
QTableView,
QTableWidget,
QTreeWidget,
QListWidget {
    color: #StaticText;
    background-color: #EditBack;
    alternate-background-color: #MainBack;
    border: 1px solid #Border;
    outline: none;
}

/* a hovered row takes the hover colour behind its texts; a text coloured by its state (a device's
   connection, in the skin's link or warning colour) keeps that colour, which reads on it too, and a
   cell with a background of its own (the alarm list's processing status) keeps both under the mouse */
QTreeView::item:hover,
QListView::item:hover,
QTableView::item:hover {
    background-color: #HoverBack;
}

QTreeView::item:selected,
QListView::item:selected,
QTableView::item:selected {
    color: #ButtonText;
    background-color: #SelectedBack;
}

QHeaderView::section {
    color: #TitleTextColor;
    background-color: #HeaderBack;
    border: none;
    border-right: 1px solid #Border;
    border-bottom: 1px solid #Border;
    padding: 3px 6px;
}

QTableView QTableCornerButton::section {
    background-color: #HeaderBack;
    border: none;
}

/* ---- scroll bars ---- */

QScrollBar#VerticalScrollBar:vertical,
QScrollBar:vertical {
    background: #MainBack;
    width: 10px;
    margin: 0px;
}

QScrollBar#HorizontalScrollBar:horizontal,
QScrollBar:horizontal {
    background: #MainBack;
    height: 10px;
    margin: 0px;
}

QScrollBar::handle:vertical {
    background: #ScrollHandle;
    min-height: 24px;
    border-radius: 4px;
}

QScrollBar::handle:horizontal {
    background: #ScrollHandle;
    min-width: 24px;
    border-radius: 4px;
}

QScrollBar::add-line,
QScrollBar::sub-line {
    width: 0px;
    height: 0px;
}

QScrollBar::add-page,
QScrollBar::sub-page {
    background: none;
}

/* ---- tabs ---- */

QTabWidget::pane {
    border: 1px solid #Border;
    background-color: #MainBack;
}

QTabBar::tab {
    color: #StaticText;
    background-color: #TabBack;
    border: 1px solid #Border;
    border-bottom: none;
    padding: 5px 14px;
    margin-right: 1px;
}

QTabBar::tab:selected {
    color: #TitleTextColor;
    background-color: #TabSelectedBack;
}

QTabBar::tab:hover:!selected {
    background-color: #HoverBack;
}

/* ---- menus ---- */

QMenu {
    color: #StaticText;
    background-color: #BoxDialogBack;
    border: 1px solid #Border;
}

QMenu::item {
    padding: 4px 24px 4px 20px;
}

QMenu::item:selected {
    color: #ButtonText;
    background-color: #SelectedBack;
}

QMenu::separator {
    height: 1px;
    background: #Border;
    margin: 3px 6px;
}

/* ---- sliders and progress ---- */

QSlider::groove:horizontal {
    height: 4px;
    background: #Border;
    border-radius: 2px;
}

QSlider::handle:horizontal {
    width: 12px;
    margin: -5px 0px;
    background: #ButtonBack;
    border-radius: 6px;
}

QSlider::sub-page:horizontal {
    background: #SelectedBack;
    border-radius: 2px;
}

QProgressBar {
    color: #StaticText;
    background-color: #EditBack;
    border: 1px solid #Border;
    border-radius: 2px;
    text-align: center;
}

/* the progress text is written over the chunk as well as beside it */
QProgressBar::chunk {
    background-color: #ProgressChunk;
}

QSplitter::handle {
    background-color: #DarkBorder;
}

/* ---- user manager ---- */

QToolButton#AddUserButton {
    border: 2px dashed #ScrollHandle;
    border-radius: 6px;
    background-color: #EditBack;
    image: url(@skinpath/buttons/add_user.png);
    padding: 28px;
}

QToolButton#AddUserButton:hover {
    border-color: #SelectedBack;
    background-color: #HoverBack;
}

/* ---- tour projects: the add tile, the project tiles and their buttons, the editor ---- */

QToolButton#AddTourNodeButton {
    border: 2px dashed #ScrollHandle;
    border-radius: 6px;
    background-color: #EditBack;
    image: url(@skinpath/buttons/tour_add.png);
    padding: 30px;
}

QToolButton#AddTourNodeButton:hover {
    border-color: #SelectedBack;
    background-color: #HoverBack;
}

QFrame#CTourNodeWidget {
    border: 1px solid #Border;
    border-radius: 4px;
    background-color: #EditBack;
}

QFrame#CTourNodeWidget:hover {
    border-color: #SelectedBack;
}

QFrame#CTourNodeWidget QLabel {
    color: #StaticText;
}

QToolButton#TabEditButton,
QToolButton#TabDeleteButton {
    border: none;
    background: transparent;
}

QToolButton#TabEditButton {
    image: url(@skinpath/buttons/tour_edit.png);
}

QToolButton#TabEditButton:hover {
    image: url(@skinpath/buttons/tour_edit_hover.png);
}

QToolButton#TabDeleteButton {
    image: url(@skinpath/buttons/tour_delete.png);
}

QToolButton#TabDeleteButton:hover {
    image: url(@skinpath/buttons/tour_delete_hover.png);
}

/* The editor keeps its own light face; its texts are dark on it. */
QDialog#BoxDialog_CTourProjectConfig > QLabel {
    color: #20262e;
}

/* ---- logos: the picture itself, cut to its outline by the frame's mask ---- */

QWidget#MainTabBar > QFrame#MainTabLogo,
QFrame#MainTabLogo {
    background-color: transparent;
    background-image: url(@skinpath/logos/logo_top_main.png);
    border: none;
}

QFrame#LoginLogo {
    background-color: transparent;
    background-image: url(@skinpath/logos/logo_top_login.png);
    border: none;
}

/* ---- function tabs of the main window: the tab's fixed width holds its name ---- */

QToolButton#MainTapButton {
    color: #TabBarText;
    font-size: 9pt;
    padding: 0px;
}

/* ---- captions of the function tiles, written on the tile's darker lower band ---- */

/* a tile's caption floats over the tile's lower edge and reaches 10 px below it: its text is centred
   on the part over the tile, so that a caption of two lines stays on the tile's band */
QLabel#FunToolButtonCaption {
    color: #ButtonText;
    font-size: 8pt;
    padding-bottom: 10px;
}

/* ---- the countdown dialog: its one-line message fits beside the count ---- */

QDialog#CWaitingWidget QLabel#labelContent {
    font-size: 8pt;
}
