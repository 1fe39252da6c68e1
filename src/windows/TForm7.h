// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/ControlsOnFirstUse.h"
#include "app/KeyPreview.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TForm7;
}

// The About window: the program's name and version, and a link to its page. Its controls are
// made when first asked for.
class TForm7 : public QDialog, public KeyPreviewWindow, public ControlsLater
{
    Q_OBJECT

public:
    explicit TForm7(QWidget* parent = nullptr);
    ~TForm7() override;

    ControlsOnFirstUse<Ui::TForm7> ui;

    // The address the link shows, fixed when the program is built.
    static QString Address();
    // What the link opens: a web address as it is; a file name from the installed
    // documentation, or else from the sources the program was built from.
    static QString PageTarget();

    void FormKeyDown(int key, Qt::KeyboardModifiers shift) override;
    void BtnOKClick();
    void LblWebsiteClick();
    void LblWebsiteMouseEnter();
    void LblWebsiteMouseLeave();
    void MakeControls() override { ui.make(); }
    void setVisible(bool visible) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void MakeControlsNow();
};

extern TForm7* Form7;
