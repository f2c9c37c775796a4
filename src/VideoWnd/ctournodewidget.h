#pragma once

#include "TavuClient.h"

#include <QWidget>

class CTourNodeWnd;
class QLabel;
class QToolButton;

// One tile of the tour project grid: the thumbnail of the project's split, its name, and an edit
// and a delete button that report the project id.
class CTourNodeWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CTourNodeWidget(QWidget* parent = nullptr);

    void init(int nProjectID, const tagTavu_ProjectInfo* pProject);
    int projectId() const { return m_nProjectID; }
    QLabel* nameLabel() const { return m_pNameLabel; }
    CTourNodeWnd* thumbnail() const { return m_pThumbnail; }
    QToolButton* editButton() const { return m_pEditButton; }
    QToolButton* deleteButton() const { return m_pDeleteButton; }

signals:
    void edit(int nProjectID);
    void remove(int nProjectID);

public slots:
    void onEdit();
    void onClose();

private:
    int m_nProjectID = -1;
    QLabel* m_pNameLabel = nullptr;
    CTourNodeWnd* m_pThumbnail = nullptr;
    QToolButton* m_pEditButton = nullptr;
    QToolButton* m_pDeleteButton = nullptr;
};
