#pragma once

#include "app/KeyPreview.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TForm6;
}

class TForm6 : public QDialog, public KeyPreviewWindow
{
    Q_OBJECT

public:
    explicit TForm6(QWidget* parent = nullptr);
    ~TForm6() override;

    std::unique_ptr<Ui::TForm6> ui;

    void FormKeyDown(int key, Qt::KeyboardModifiers shift) override;
};

extern TForm6* Form6;
