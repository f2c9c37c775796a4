#pragma once

#include "TavuClient.h"
#include "core/tavumetatypes.h"

#include <QDialog>
#include <QPoint>
#include <QStringList>
#include <memory>

class QStandardItemModel;

namespace Ui {
class CUserAuthorityWidget;
}

// The small frameless modal dialog "User Rights": the ten client rights of one account as a check
// list. The owner fills it with onShowUserAuthority, runs it, and receives the record with the new
// rights word through setUserInfo when the operator presses OK. It calls no library function.
class CUserAuthorityWidget : public QDialog
{
    Q_OBJECT

public:
    explicit CUserAuthorityWidget(QWidget* parent = nullptr);
    ~CUserAuthorityWidget() override;

    // The number of client rights; row n of the list is bit n of the rights word.
    static constexpr int kRightCount = 10;

    // The working copy of the record (the last one shown, with the rights word of the last OK).
    Tavu_UserInfo userInfo() const { return *m_pUserInfo; }
    // The rights word the ticked rows give.
    int checkedRights() const;

    QStandardItemModel* model() const { return m_pModel; }

public slots:
    void onShowUserAuthority(Tavu_UserInfo user);
    void onBtnOk();
    void onBtnCancel();
    void onStateChangded(int state);

signals:
    void setUserInfo(Tavu_UserInfo user);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void limitUi();

    std::unique_ptr<Ui::CUserAuthorityWidget> ui;
    QStandardItemModel* m_pModel = nullptr;
    std::unique_ptr<Tavu_UserInfo> m_pUserInfo;
    QStringList m_rightNames;
    QPoint m_dragOffset;
};
