#pragma once

#include <QIcon>
#include <QSize>
#include <QString>
#include <QWidget>

class QButtonGroup;
class QFrame;
class QGroupBox;
class QHBoxLayout;
class QLabel;

// A titled row of large picture tiles with a one-line help text under the row that tells what the
// tile under the mouse does. Each tile carries an id; a click on any tile is reported as
// btnClicked(id). The panel knows nothing of what the ids mean.
class CButtonPanel : public QWidget
{
    Q_OBJECT

public:
    explicit CButtonPanel(QWidget* parent = nullptr);

    // Adds a tile: its caption (broken once when longer than 12 characters), its help text, its id
    // (-1 for the next automatic number, shared by every panel), its fixed size and the name of its
    // skin pictures "/buttons/<name>_normal.png", "_press.png" and "_dis.png". The icon is not used:
    // the pictures come from the name. Returns the id the tile was added under.
    int appendButton(const QString& strText, const QString& strWhatsThis, QIcon icon, int nId, QSize size,
                     QString strName);
    // Hides or shows the tile with this id; an unknown id does nothing.
    void setButtonHiden(int nId, bool bHide);
    void setTitle(const QString& strTitle);
    // Shows the panel when one of its tiles is not hidden, hides it when all are; a panel without
    // tiles is left as it is.
    void checkButton();

    QString title() const;
    QString helpText() const;
    QButtonGroup* buttonGroup() const { return m_pGroup; }

    // The caption of a tile: a text longer than 12 characters gets a line break in front of its first
    // white space from position 5 on.
    static QString breakText(const QString& strText);

    // The next automatic id.
    static int _index;

signals:
    void btnClicked(int nId);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QGroupBox* m_pGroupBox = nullptr;
    QHBoxLayout* m_pButtonRow = nullptr;
    QFrame* m_pFiller = nullptr;
    QLabel* m_pHelp = nullptr;
    QButtonGroup* m_pGroup = nullptr;
};
