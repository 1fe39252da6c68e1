#include "main/TFrmSPIonic.h"

#include "ui_TFrmSPIonic.h"

TFrmSPIonic* FrmSPIonic = nullptr;

TFrmSPIonic::TFrmSPIonic(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TFrmSPIonic>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window);
}

TFrmSPIonic::~TFrmSPIonic() = default;

void TFrmSPIonic::FormKeyDown(int key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_Escape)
        close();
}
