#include "TavuClient.h"

#include <QApplication>
#include <QFileInfo>
#include <QWidget>

namespace {
void onClientMessage(int, int, long, int, int, char*, char*, unsigned long, void*) {}
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app.setApplicationName(QFileInfo(QString::fromLocal8Bit(argv[0])).fileName());

    Tavu_Client_Init(nullptr, onClientMessage, nullptr, 0);

    QWidget window;
    window.setWindowTitle(app.applicationName());
    window.resize(1024, 640);
    window.show();
    int code = app.exec();

    Tavu_Client_UnInit();
    return code == 0 ? 0 : code;
}
