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

    static const QString ChartResource; // the key-map chart, drawn by tools/spionic_chart.py

signals:
    void closed(); // hidden by Esc, its close button or the program

protected:
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};

extern TFrmSPIonic* FrmSPIonic;
