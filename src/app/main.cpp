#include "app/Windows.h"
#include "main/TForm1.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Mnemora"));
    RegisterDesignFonts();
    CreateWindows();
    // The program ends with the main window, whatever other windows are still open.
    QObject::connect(Form1, &TForm1::FormClosed, &app, &QApplication::quit, Qt::QueuedConnection);
    Form1->move(Form1->screen()->availableGeometry().center() - Form1->rect().center());
    Form1->show();
    const int result = app.exec();
    DestroyWindows();
    return result;
}
