/*
 * Shows and saves two security questions with their answers and, where the device supports it, how
 * a reset code is delivered. The record behind m_pSafeQuestionInfo is the shared state:
 * onUpdateConfig fills the widgets from it, the combo box handlers fetch stored values from it,
 * and onSaveConfig checks the input and writes it back. Question index 0 means "not set"
 * throughout. The record is changed only after the checks have passed and beginSave has agreed,
 * because the checks compare the input with the stored values.
 */
#include "deviceconfig/accounts/cusermanagersafequestion.h"

#include "widgets/cboxdialoglook.h"
#include "core/cdevicepasswords.h"
#include "core/ckestocipher.h"
#include "core/cmainini.h"
#include "core/crecordtext.h"
#include "core/cstylemanager.h"
#include "deviceconfig/frame/crecordfields.h"
#include "widgets/fancymessagebox.h"
#include "core/kestologging.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDebug>
#include <QScreen>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cstring>

CUserManagerSafeQuestion::CUserManagerSafeQuestion(QWidget* parent) : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("CUserManagerSafeQustion"));
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout_4"));
    grid->setSpacing(6);
    grid->setVerticalSpacing(10);
    auto* intro = new QLabel(tr("Please set security questiones to reset your password later"), this);
    intro->setObjectName(QStringLiteral("label"));
    intro->setWordWrap(true);
    grid->addWidget(intro, 0, 0, 1, 3);

    auto* groupBox = new QGroupBox(tr("SafeQuestion"), this);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    auto* questions = new QGridLayout(groupBox);
    questions->setObjectName(QStringLiteral("gridLayout"));
    questions->setContentsMargins(11, 11, 11, 11);
    questions->setHorizontalSpacing(scaled(10));
    questions->setVerticalSpacing(scaled(10));
    // Adds one labelled row and returns its label so that the caller can size it. The row also
    // indexes labelNames, so it must be 0 to 5.
    auto addRow = [groupBox, questions](int row, const QString& text, QWidget* field) {
        static const char* const labelNames[] = {"label_2", "label_4", "label_6", "label_3", "label_5", "label_7"};
        auto* label = new QLabel(text, groupBox);
        label->setObjectName(QLatin1String(labelNames[row]));
        questions->addWidget(label, row, 0);
        questions->addWidget(field, row, 1);
        field->setFixedHeight(scaled(22));
        return label;
    };
    comboBoxQuestion1 = new QComboBox(groupBox);
    comboBoxQuestion1->setObjectName(QStringLiteral("comboBoxQuestion1"));
    lineEditAnswer1 = new QLineEdit(groupBox);
    lineEditAnswer1->setObjectName(QStringLiteral("lineEditAnswer1"));
    lineEditConfirm1 = new QLineEdit(groupBox);
    lineEditConfirm1->setObjectName(QStringLiteral("lineEditConfirm1"));
    comboBoxQuestion2 = new QComboBox(groupBox);
    comboBoxQuestion2->setObjectName(QStringLiteral("comboBoxQuestion2"));
    lineEditAnswer2 = new QLineEdit(groupBox);
    lineEditAnswer2->setObjectName(QStringLiteral("lineEditAnswer2"));
    lineEditConfirm2 = new QLineEdit(groupBox);
    lineEditConfirm2->setObjectName(QStringLiteral("lineEditConfirm2"));
    // The first label fixes the column's width; the others follow it.
    addRow(0, tr("Question"), comboBoxQuestion1)->setFixedSize(scaled(80, 22));
    addRow(1, tr("Answer"), lineEditAnswer1);
    addRow(2, tr("Confirm"), lineEditConfirm1);
    addRow(3, tr("Question"), comboBoxQuestion2);
    addRow(4, tr("Answer"), lineEditAnswer2);
    addRow(5, tr("Confirm"), lineEditConfirm2)->setMinimumSize(70, 25);
    grid->addWidget(groupBox, 1, 0, 1, 3);

    groupBoxContact = new QGroupBox(tr("My contact information"), this);
    groupBoxContact->setObjectName(QStringLiteral("groupBoxContact"));
    auto* contact = new QGridLayout(groupBoxContact);
    contact->setObjectName(QStringLiteral("gridLayout_2"));
    contact->setContentsMargins(11, 11, 11, 11);
    contact->setSpacing(6);
    contact->setHorizontalSpacing(15);
    comboBoxContact = new QComboBox(groupBoxContact);
    comboBoxContact->setObjectName(QStringLiteral("comboBoxContact"));
    lineEditContent = new QLineEdit(groupBoxContact);
    lineEditContent->setObjectName(QStringLiteral("lineEditContent"));
    lineEditContent->setFixedHeight(scaled(22));
    contact->addWidget(comboBoxContact, 0, 0);
    contact->addWidget(lineEditContent, 0, 1);
    grid->addWidget(groupBoxContact, 2, 0, 1, 3);

    groupBoxVerify = new QGroupBox(tr("Reset password by verification code"), this);
    groupBoxVerify->setObjectName(QStringLiteral("groupBoxVerify"));
    auto* verify = new QGridLayout(groupBoxVerify);
    verify->setObjectName(QStringLiteral("gridLayout_3"));
    verify->setContentsMargins(11, 11, 11, 11);
    verify->setSpacing(6);
    radioButtonApp = new QRadioButton(tr("Get a verification code directly using your mobile app"), groupBoxVerify);
    radioButtonApp->setObjectName(QStringLiteral("radioButtonApp"));
    radioButtonContact = new QRadioButton(
        tr("The verification code is sent directly to the reserved contact information"), groupBoxVerify);
    radioButtonContact->setObjectName(QStringLiteral("radioButtonContact"));
    verify->addWidget(radioButtonApp, 0, 0);
    verify->addWidget(radioButtonContact, 1, 0);
    grid->addWidget(groupBoxVerify, 3, 0, 1, 3);

    auto* advice = new QLabel(tr("Recommends you write down your questions and answers and store it in a secure location"),
                              this);
    advice->setObjectName(QStringLiteral("label_8"));
    advice->setWordWrap(true);
    grid->addWidget(advice, 4, 0, 1, 3);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 5, 1);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding), 6, 0);
    btnOK = new QPushButton(tr("OK"), this);
    btnCancel = new QPushButton(tr("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    grid->addWidget(btnOK, 6, 1);
    grid->addWidget(btnCancel, 6, 2);
    resize(728, 587);
    limitUi();

    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Safe Qustion"));
    setWindowIcon(QIcon(CStyleManager::styleDir() + QStringLiteral("/icons/kesto.png")));
    // Set before the connections below, because the question and contact handlers read the record
    // through this pointer without testing it.
    m_pSafeQuestionInfo = initRecord<tagTavu_SafeQuestionInfo>(Tavu_Cfg_UserGroup);
    m_bChinese = CMainIni::currentLanguage() == QLatin1String("SimpChinese");
    // Replaces the object names given above, and both buttons now share one name; a lookup by
    // "btnOK" or "btnCancel" no longer finds them.
    btnOK->setObjectName(QStringLiteral("CommonToolButton"));
    btnCancel->setObjectName(QStringLiteral("CommonToolButton"));
    // The phone entry exists only in Chinese, which shifts the e-mail entry: index 0 is the phone
    // and 1 the e-mail there, while in other languages 0 is the e-mail. Code that reads the index
    // has to test m_bChinese as well.
    if (m_bChinese)
        comboBoxContact->addItem(tr("PhoneNum"));
    comboBoxContact->addItem(tr("SafeEmail"));

    connect(btnOK, &QPushButton::clicked, this, &CUserManagerSafeQuestion::on_btnOK_clicked);
    connect(btnCancel, &QPushButton::clicked, this, &CUserManagerSafeQuestion::on_btnCancel_clicked);
    // These slots have the names that QMetaObject::connectSlotsByName looks for; calling it in
    // addition would run the combo box handlers twice for one change.
    connect(comboBoxQuestion1, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CUserManagerSafeQuestion::on_comboBoxQuestion1_currentIndexChanged);
    connect(comboBoxQuestion2, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CUserManagerSafeQuestion::on_comboBoxQuestion2_currentIndexChanged);
    connect(comboBoxContact, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CUserManagerSafeQuestion::on_comboBoxContact_currentIndexChanged);
    m_pRadioGroup = new QButtonGroup(this);
    m_pRadioGroup->setExclusive(true);
    m_pRadioGroup->addButton(radioButtonApp, 0);
    m_pRadioGroup->addButton(radioButtonContact, 1);
    // idClicked reports clicks, not setChecked calls, so onUpdateConfig has to enable or disable
    // the contact fields itself.
    connect(m_pRadioGroup, &QButtonGroup::idClicked, this,
            &CUserManagerSafeQuestion::onRadioButtonClicked);
    // The stored code is put into these fields too, so it is masked like typed text. The contact
    // stays readable.
    for (QLineEdit* edit : {lineEditAnswer1, lineEditConfirm1, lineEditAnswer2, lineEditConfirm2})
        edit->setEchoMode(QLineEdit::Password);
}

void CUserManagerSafeQuestion::limitUi()
{
    // Holds only until ShowContactInfoContent sets a fixed size of its own.
    setFixedWidth(scaled(700));
    layout()->setContentsMargins(scaled(20), scaled(60), scaled(20), scaled(40));
    comboBoxContact->setFixedSize(scaled(80, 22));
    btnOK->setFixedSize(scaled(75, 25));
    btnCancel->setFixedSize(scaled(75, 25));
}

void CUserManagerSafeQuestion::paintEvent(QPaintEvent* event)
{
    CBoxDialogLook::paintTitle(this, CBoxDialogLook::fixedGradientEnd());
    QWidget::paintEvent(event);
}

void CUserManagerSafeQuestion::resizeEvent(QResizeEvent* event)
{
    // Applied at each resize, because the mask is made for one size and the window's height
    // changes with the contact groups.
    CBoxDialogLook::applyMask(this, size());
    QWidget::resizeEvent(event);
}

void CUserManagerSafeQuestion::mousePressEvent(QMouseEvent* event)
{
    // A frameless window has no title bar to drag, so the press fills m_dragOffset and
    // mouseMoveEvent passes it on to move the window.
    CBoxDialogLook::pressed(this, event, &m_dragOffset);
}

void CUserManagerSafeQuestion::mouseMoveEvent(QMouseEvent* event)
{
    CBoxDialogLook::moved(this, event, m_dragOffset);
}

void CUserManagerSafeQuestion::ShowContactInfoContent(bool show)
{
    groupBoxContact->setVisible(show);
    groupBoxVerify->setVisible(show);
    // Sized before the move: setFixedSize takes effect at once, so width() and height() below
    // already give the new size used for centring. The height is 600 with the contact groups and
    // 380 without, both scaled.
    setFixedSize(scaled(630), scaled(show ? 600 : 380));
    const QRect screen = this->screen()->geometry();
    move((screen.width() - width()) / 2, (screen.height() - height()) / 2);
}

QString CUserManagerSafeQuestion::storedPhone() const
{
    return CRecordText::read(m_pSafeQuestionInfo->szPhoneNum);
}

QString CUserManagerSafeQuestion::storedEmail() const
{
    return CRecordText::read(m_pSafeQuestionInfo->szSafeEmail);
}

void CUserManagerSafeQuestion::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    // Answers of another type, or ones acceptsAnswer turns down, leave the window untouched.
    if (nType != Tavu_Cfg_UserGroup || !acceptsAnswer(nType, lDeviceID, nChannel))
        return;
    // The ability table may be null, which counts as no support. Only bit 0 of the entry is looked
    // at.
    m_bSupportContact = _commonInfo.pAbility && (_commonInfo.pAbility[Tavu_Ability_ResetByCode] & 1);
    ShowContactInfoContent(m_bSupportContact);
    // Kept with the record, as answerKept and contactKept need it at save time to tell a withheld
    // value from one the user left empty.
    m_bWithheld = !CDevicePasswords::mayRead();

    {
        // Clearing, filling and selecting would otherwise run questionChanged on half-filled
        // lists; the answers are set in one go further down.
        const QSignalBlocker block1(comboBoxQuestion1);
        const QSignalBlocker block2(comboBoxQuestion2);
        comboBoxQuestion1->clear();
        comboBoxQuestion2->clear();
        const int count = CRecordFields::clampCount(m_pSafeQuestionInfo->nQuestionNum, 7);
        for (int i = 0; i < count; ++i) {
            const QString text = CRecordText::read(m_pSafeQuestionInfo->szQuestion[i]);
            // Both lists get the same questions in the same order, so equal indexes mean the same
            // question. onSaveConfig relies on this when it compares them.
            comboBoxQuestion1->addItem(text);
            comboBoxQuestion2->addItem(text);
            qCDebug(lcConfig) << "SafeQustion nIndex = " << i << " Qustion" << text;
        }
        // A stored index beyond the list leaves the combo box without a selection (-1), which
        // onSaveConfig refuses.
        comboBoxQuestion1->setCurrentIndex(m_pSafeQuestionInfo->stAnswer[0].nQuestionIndex);
        comboBoxQuestion2->setCurrentIndex(m_pSafeQuestionInfo->stAnswer[1].nQuestionIndex);
    }
    struct Entry {
        int entry;
        QLineEdit* answer;
        QLineEdit* confirm;
    };
    for (const Entry& e : {Entry{0, lineEditAnswer1, lineEditConfirm1}, Entry{1, lineEditAnswer2, lineEditConfirm2}}) {
        const tagTavu_SafeAnswerInfo& stored = m_pSafeQuestionInfo->stAnswer[e.entry];
        const bool set = stored.nQuestionIndex != 0;
        // The answer and its confirmation both get the stored code, so an untouched pair matches
        // on saving and storeAnswer recognises it. A question that is not set leaves both fields
        // empty and disabled.
        const QString code = set ? CRecordText::read(stored.szAnswer) : QString();
        e.answer->setText(code);
        e.confirm->setText(code);
        e.answer->setEnabled(set);
        e.confirm->setEnabled(set);
    }

    if (m_bSupportContact) {
        btnCancel->hide();
        // A change of the combo box would refill the contact field through its handler; the text
        // is set explicitly here instead.
        const QSignalBlocker block(comboBoxContact);
        // The stored contact is read as UTF-8 here; the contact combo's changes read it as local text.
        const QString phone = CRecordText::readUtf8(m_pSafeQuestionInfo->szPhoneNum);
        const QString email = CRecordText::readUtf8(m_pSafeQuestionInfo->szSafeEmail);
        // The phone is preferred where it can be chosen and is present. Otherwise the e-mail is
        // shown, under entry 1 of the two-entry Chinese list or entry 0 of the single-entry one.
        if (m_bChinese && !phone.isEmpty()) {
            comboBoxContact->setCurrentIndex(0);
            lineEditContent->setText(phone);
        } else {
            comboBoxContact->setCurrentIndex(m_bChinese ? 1 : 0);
            lineEditContent->setText(email);
        }
        // Only 1 selects delivery to the contact; any other value falls back to the app, with the
        // contact fields disabled.
        const bool toContact = m_pSafeQuestionInfo->nVerifyType == 1;
        (toContact ? radioButtonContact : radioButtonApp)->setChecked(true);
        comboBoxContact->setEnabled(toContact);
        lineEditContent->setEnabled(toContact);
    } else {
        btnCancel->show();
    }
    CConfigPageBase::onUpdateConfig(nType, lDeviceID, nChannel, pConfig, nResult);
}

// Returning to the stored question brings its code back, while another question starts with empty
// fields. With question 3 stored, choosing 5 empties both fields and choosing 3 again restores
// them. Index 0 also locks them.
void CUserManagerSafeQuestion::questionChanged(int entry, int index, QLineEdit* answer, QLineEdit* confirm)
{
    const tagTavu_SafeAnswerInfo& stored = m_pSafeQuestionInfo->stAnswer[entry];
    if (index == 0) {
        answer->clear();
        confirm->clear();
        answer->setEnabled(false);
        confirm->setEnabled(false);
        return;
    }
    const QString text = index == stored.nQuestionIndex ? CRecordText::read(stored.szAnswer) : QString();
    answer->setText(text);
    confirm->setText(text);
    answer->setEnabled(true);
    confirm->setEnabled(true);
}

void CUserManagerSafeQuestion::on_comboBoxQuestion1_currentIndexChanged(int index)
{
    questionChanged(0, index, lineEditAnswer1, lineEditConfirm1);
}

void CUserManagerSafeQuestion::on_comboBoxQuestion2_currentIndexChanged(int index)
{
    questionChanged(1, index, lineEditAnswer2, lineEditConfirm2);
}

void CUserManagerSafeQuestion::on_comboBoxContact_currentIndexChanged(int index)
{
    // Replaces whatever was typed with the stored value of the chosen kind.
    lineEditContent->setText(m_bChinese && index == 0 ? storedPhone() : storedEmail());
}

void CUserManagerSafeQuestion::onRadioButtonClicked(int)
{
    // Reads the button's state and not the id, so it works the same for a click on either button.
    if (radioButtonContact->isChecked()) {
        comboBoxContact->setEnabled(true);
        lineEditContent->setEnabled(true);
        return;
    }
    comboBoxContact->setEnabled(false);
    lineEditContent->setEnabled(false);
    lineEditContent->clear();
    comboBoxContact->setCurrentIndex(0);
}

bool CUserManagerSafeQuestion::answerKept(int entry, int questionIndex) const
{
    // Example: with question 2 stored and its answer withheld, an empty answer under question 2
    // counts as kept, but under question 4 it has to be typed. Valid only before storeAnswer
    // overwrites the stored index.
    return m_bWithheld && questionIndex != 0 && questionIndex == m_pSafeQuestionInfo->stAnswer[entry].nQuestionIndex;
}

bool CUserManagerSafeQuestion::contactKept() const
{
    // The delivery must match too: switching from the app to the contact with an empty field is a
    // real change and needs a contact.
    return m_bWithheld && lineEditContent->text().isEmpty()
           && radioButtonContact->isChecked() == (m_pSafeQuestionInfo->nVerifyType == 1);
}

bool CUserManagerSafeQuestion::CheckPhoneNum(const QString& text)
{
    // Compares with '0' to '9' directly, so digits of other scripts count as wrong characters. An
    // empty text returns false; onSaveConfig tests for emptiness and length itself.
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return true;
    return false;
}

bool CUserManagerSafeQuestion::CheckEmail(const QString& text)
{
    if (text.size() < 5 || text.contains(QLatin1Char('\\')) || text.contains(QLatin1Char('"')))
        return true;
    const int at = text.indexOf(QLatin1Char('@'));
    // Requires exactly one @ with text on both sides; at <= 0 covers both a missing @ (-1) and a
    // leading one.
    if (at <= 0 || at != text.lastIndexOf(QLatin1Char('@')) || at == text.size() - 1)
        return true;
    const int dot = text.indexOf(QLatin1Char('.'));
    // The first dot must exist and not open the text, and the text must not end in a dot.
    return dot <= 0 || text.endsWith(QLatin1Char('.'));
}

void CUserManagerSafeQuestion::storeAnswer(int entry, int questionIndex, const QString& answer)
{
    tagTavu_SafeAnswerInfo& stored = m_pSafeQuestionInfo->stAnswer[entry];
    stored.nQuestionIndex = questionIndex;
    // Only the first 256 bytes of the field are written; the rest stays as the device sent it.
    const int width = 256;
    // The length is bounded by the field, because a full field has no terminating zero.
    const QByteArray storedCode(stored.szAnswer, int(qstrnlen(stored.szAnswer, sizeof stored.szAnswer)));
    // The edit fields were loaded with the stored code, so equal text means nothing was retyped;
    // encoding it again would store the code of a code. A withheld answer left empty matches the
    // empty stored field and takes this path too.
    if (answer == QString::fromUtf8(storedCode)) {
        // The stored code, not retyped: written back as text, not encoded again.
        CRecordText::writeFull(stored.szAnswer, width, answer);
        return;
    }
    // Zeroed first, because all 256 bytes are copied below and those after the code must not hold
    // leftovers.
    char code[width] = {};
    MD5Encrypt(code, answer.toLocal8Bit().constData());
    std::memcpy(stored.szAnswer, code, sizeof code);
}

void CUserManagerSafeQuestion::onSaveConfig()
{
    const int q1 = comboBoxQuestion1->currentIndex();
    const int q2 = comboBoxQuestion2->currentIndex();
    // Tested before the unset case, so two questions that are both unset also get this message.
    // Past this point the indexes differ, and the next test catches a single unset one.
    if (q1 == q2) {
        FancyMessageBox::showMessage(tr("Security issues cannot be the same!"));
        return;
    }
    if (q1 == 0 || q2 == 0 || q1 < 0 || q2 < 0) {
        FancyMessageBox::showMessage(tr("Security issues must be set!"));
        return;
    }
    const QString answer1 = lineEditAnswer1->text();
    const QString answer2 = lineEditAnswer2->text();
    const QString contact = lineEditContent->text();
    // Also covers untouched answers, as both fields of a pair were loaded with the same code.
    if (answer1 != lineEditConfirm1->text() || answer2 != lineEditConfirm2->text()) {
        FancyMessageBox::showMessage(tr("Answer do not match!"));
        return;
    }
    // An answer withheld from this user and left empty under its stored question goes back empty:
    // the bridge puts the device's code back.
    if ((answer1.isEmpty() && !answerKept(0, q1)) || (answer2.isEmpty() && !answerKept(1, q2))) {
        FancyMessageBox::showMessage(tr("Answer cannot be empty!"));
        return;
    }
    // Decides both which check applies to the contact and which record field receives it.
    const bool phone = m_bChinese && comboBoxContact->currentIndex() == 0;
    // So does a withheld contact left empty under the stored delivery.
    if (m_bSupportContact && radioButtonContact->isChecked() && !contactKept()) {
        if (contact.isEmpty()) {
            FancyMessageBox::showMessage(tr("Contact cannot be empty!"));
            return;
        }
        // Two conditions, since CheckPhoneNum looks only at the characters: 1234567890 is all
        // digits but has 10 of them, so it is refused for its length.
        if (phone && (CheckPhoneNum(contact) || contact.size() != 11)) {
            FancyMessageBox::showMessage(tr("Phone Number Error!"));
            return;
        }
        if (!phone && CheckEmail(contact)) {
            FancyMessageBox::showMessage(tr("Email Format Error!"));
            return;
        }
    }
    // Called after the checks, so rejected input has changed nothing in the record.
    if (!beginSave())
        return;

    // From here on the stored question indexes are overwritten, so answerKept must not be asked
    // again for this save.
    storeAnswer(0, q1, answer1);
    storeAnswer(1, q2, answer2);
    if (m_bSupportContact) {
        // The contact may fill its whole field: the device reads it by the field's width.
        char* target = phone ? m_pSafeQuestionInfo->szPhoneNum : m_pSafeQuestionInfo->szSafeEmail;
        // Only one kind of contact is kept: saving a phone number clears the e-mail field, and the
        // other way round.
        char* other = phone ? m_pSafeQuestionInfo->szSafeEmail : m_pSafeQuestionInfo->szPhoneNum;
        // One width serves both fields, so they must stay the same size in the record.
        const int width = int(sizeof m_pSafeQuestionInfo->szPhoneNum);
        const QByteArray bytes = CRecordText::cut(contact, width);
        // Cleared before the copy, so a shorter contact leaves no tail of the old one. The copy's
        // length is that of cut's result, which therefore must not exceed width.
        std::memset(target, 0, size_t(width));
        std::memcpy(target, bytes.constData(), size_t(bytes.size()));
        std::memset(other, 0, size_t(width));
    }
    m_pSafeQuestionInfo->nVerifyType = radioButtonApp->isChecked() ? 0 : 1;
    // The window closes only when trySaveConfig reports success; otherwise it stays open with the
    // input in place.
    if (trySaveConfig())
        hide();
}

void CUserManagerSafeQuestion::on_btnOK_clicked()
{
    onSaveConfig();
}

void CUserManagerSafeQuestion::on_btnCancel_clicked()
{
    // Leaves the record as it was, since only onSaveConfig writes to it. The typed text stays in
    // the fields until they are changed or the next accepted answer refills them.
    hide();
}
