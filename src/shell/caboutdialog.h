#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

namespace Ui {
class CAboutDialog;
}

// The About box: a small frameless modal dialog with rounded corners that shows the product logo and
// the name, version, release date, e-mail address and home page of the version file. It is closed by
// its close button and dragged by any point of its surface.
class CAboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CAboutDialog(QWidget* parent = nullptr);
    ~CAboutDialog() override;

    void limitUi();

    // The rich text of the home-page row: a closed anchor whose target and text are the escaped
    // address when it is an http or https address with a host, otherwise the escaped address as
    // plain text.
    static QString homePageHtml(const QString& strHomePage);
    // Whether a link may be handed to the system's browser: http or https with a host.
    static bool isOpenableUrl(const QUrl& url);
    // Opens a link of the box after checking it; false when it was refused or could not be opened.
    static bool openLink(const QString& strLink);

public slots:
    void onBtnClose();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QPoint m_dragOffset;
    std::unique_ptr<Ui::CAboutDialog> ui;
};
