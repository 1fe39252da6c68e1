#pragma once

#include "app/KeyPreview.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TForm7;
}

class TForm7 : public QDialog, public KeyPreviewWindow
{
    Q_OBJECT

public:
    explicit TForm7(QWidget* parent = nullptr);
    ~TForm7() override;

    std::unique_ptr<Ui::TForm7> ui;

    void FormKeyDown(int key, Qt::KeyboardModifiers shift) override;
};

extern TForm7* Form7;
