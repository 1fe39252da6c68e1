#pragma once

#include "app/KeyPreview.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TForm3;
}

class TForm3 : public QDialog, public KeyPreviewWindow
{
    Q_OBJECT

public:
    explicit TForm3(QWidget* parent = nullptr);
    ~TForm3() override;

    std::unique_ptr<Ui::TForm3> ui;

    void FormKeyDown(int key, Qt::KeyboardModifiers shift) override;
};

extern TForm3* Form3;
