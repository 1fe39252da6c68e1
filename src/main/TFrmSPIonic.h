#pragma once

#include "app/KeyPreview.h"

#include <QWidget>

#include <memory>

namespace Ui {
class TFrmSPIonic;
}

class TFrmSPIonic : public QWidget, public KeyPreviewWindow
{
    Q_OBJECT

public:
    explicit TFrmSPIonic(QWidget* parent = nullptr);
    ~TFrmSPIonic() override;

    std::unique_ptr<Ui::TFrmSPIonic> ui;

    void FormKeyDown(int key, Qt::KeyboardModifiers shift) override;
};

extern TFrmSPIonic* FrmSPIonic;
