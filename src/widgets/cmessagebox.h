#pragma once

#include "core/cseams.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QList>
#include <QStringList>
#include <functional>

class QAbstractButton;
class QFrame;
class QLabel;
class QPushButton;

// The modal question and warning box of the client.
//
// Pages ask through the static calls question, warning and information, which return the 0-based
// index of the pressed button among the texts given (0 for button0). The class is also a dialog of
// its own: a modal, half-transparent window that dims its parent (or stands alone) and owns a
// separate frameless rounded window, the message frame, with icon, text and buttons, centred on the
// screen; showOldMessageBox builds and runs it.
//
// Every static call hands its question to the seam object (CSeams::ask); tests replace that to
// answer at once, without showing anything.
class CMessageBox : public QDialog
{
    Q_OBJECT

public:
    enum Icon { NoIcon = 0, Information = 1, Warning = 2, Critical = 3, Question = 4 };
    using ButtonRole = QDialogButtonBox::ButtonRole;

    // The static calls put their question to the seam object (CSeams::ask); kind is the icon value
    // of the box (Information for information, Warning for warning, Question for question, the
    // given icon for showOldMessageBox, which asks for the own box). The button texts are those
    // shown: an empty first text reads "OK".
    using Ask = CQuestion;
    // Runs the client's own box for a question modally; the chosen button's index.
    static int runOwnBox(const CQuestion& question);

    static int question(QWidget* parent, const QString& title, const QString& text,
                        const QString& button0 = QString(), const QString& button1 = QString(),
                        const QString& button2 = QString(), int defaultButton = 0, int escapeButton = -1,
                        bool bUnused = false);
    static int warning(QWidget* parent, const QString& title, const QString& text,
                       const QString& button0 = QString(), const QString& button1 = QString(),
                       const QString& button2 = QString(), int defaultButton = 0, int escapeButton = -1,
                       bool bUnused = false);
    static int information(QWidget* parent, const QString& title, const QString& text,
                           const QString& button0 = QString(), const QString& button1 = QString(),
                           const QString& button2 = QString(), int defaultButton = 0, int escapeButton = -1,
                           bool bUnused = false);
    static int showOldMessageBox(QWidget* parent, CMessageBox::Icon icon, const QString& title,
                                 const QString& text, const QString& button0, const QString& button1,
                                 const QString& button2, int defaultButton = 0, int escapeButton = -1,
                                 bool centred = false);

    explicit CMessageBox(QWidget* parent);
    CMessageBox(CMessageBox::Icon icon, const QString& title, const QString& text, int buttons,
                QWidget* parent = nullptr, bool centred = false);

    void init(const QString& title, const QString& text);
    void setIcon(CMessageBox::Icon icon);
    void setIconPixmap(const QPixmap& pixmap);
    void setText(const QString& text);
    void addButton(QAbstractButton* button, CMessageBox::ButtonRole role);
    QPushButton* addButton(const QString& text, CMessageBox::ButtonRole role);
    void removeButton(QAbstractButton* button);
    QAbstractButton* clickedButton() const;
    int execReturnCode(QAbstractButton* button) const;

    // The index that a close without a button (Escape, the window's close) returns: the escape index
    // when it names a button, otherwise -1, so that it never reads as the first button.
    void setEscapeIndex(int nIndex);
    int escapeIndex() const;

    QFrame* messageFrame() const { return m_pFrame; }
    QLabel* textLabel() const { return m_pLabel; }
    QLabel* iconLabel() const { return m_pIconLabel; }
    QDialogButtonBox* buttonBox() const { return m_pButtonBox; }
    QList<QAbstractButton*> customButtons() const { return m_customButtonList; }

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

protected slots:
    void _q_buttonClicked(QAbstractButton* button);

private:
    static int ask(int nKind, QWidget* parent, const QString& title, const QString& text,
                   const QString& button0, const QString& button1, const QString& button2, int defaultButton,
                   int escapeButton);
    void placeFrame();

    QFrame* m_pFrame = nullptr;
    QLabel* m_pLabel = nullptr;
    QLabel* m_pIconLabel = nullptr;
    QDialogButtonBox* m_pButtonBox = nullptr;
    QList<QAbstractButton*> m_customButtonList;
    QAbstractButton* m_pClickedButton = nullptr;
    int m_nEscapeIndex = -1;
};
