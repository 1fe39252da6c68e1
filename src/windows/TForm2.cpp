#include "windows/TForm2.h"

#include "ui_TForm2.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TForm2>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(417, 360);
}

TForm2::~TForm2() = default;

void TForm2::FormKeyDown(int key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_Escape)
        close();
}

void TForm2::SetFontSizeLabels(int size)
{
    ui->Lbl_F6->setText(QStringLiteral("F6:  Decrease font size  [%1]").arg(size));
    ui->Lbl_F7->setText(QStringLiteral("F7:  Increase font size  [%1]").arg(size));
}
