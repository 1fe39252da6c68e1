// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/KeyPreview.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TForm7;
}

// The About window: the program's name and version, and a link to its page.
class TForm7 : public QDialog, public KeyPreviewWindow
{
    Q_OBJECT

public:
    explicit TForm7(QWidget* parent = nullptr);
    ~TForm7() override;

    std::unique_ptr<Ui::TForm7> ui;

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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

extern TForm7* Form7;
