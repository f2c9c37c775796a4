#pragma once

#include <QDialog>
#include <QString>

class Ui_CEditMapSources;

// The "Add Map" dialog: the operator confirms the picture of a new map and names it. OK checks the
// name and hands picture and name to the opener with addMap; an opener that refuses the map answers
// onSetAddMapResult(0) during that signal and the dialog stays open with its fields as they were.
class CEditMapSources : public QDialog
{
    Q_OBJECT

public:
    enum { MaxNameLength = 16 };

    explicit CEditMapSources(QWidget* parent = nullptr);
    ~CEditMapSources() override;

    void setFile(const QString& strPath);

signals:
    void addMap(const QString& strPath, const QString& strName);

public slots:
    void onSetAddMapResult(int nResult);
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void on_browse_clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void limitUi();

    Ui_CEditMapSources* ui = nullptr;
    QString m_strPath;
    QString m_strName;
    int m_nResult = 1;
};
