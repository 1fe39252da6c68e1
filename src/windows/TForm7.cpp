#include "windows/TForm7.h"

#include "ui_TForm7.h"

TForm7* Form7 = nullptr;

TForm7::TForm7(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TForm7>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(394, 204);
}

TForm7::~TForm7() = default;

void TForm7::FormKeyDown(int key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_Escape)
        close();
}
