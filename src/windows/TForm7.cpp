// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/TForm7.h"

#include "app/Accessibility.h"
#include "app/Controls.h"
#include "app/Platform.h"
#include "ui_TForm7.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QUrl>

TForm7* Form7 = nullptr;

namespace {
constexpr int LinkMaxWidth = 345;

void setUnderline(QWidget* label, bool on)
{
    QFont font = label->font();
    font.setUnderline(on);
    label->setFont(font);
}
} // namespace

QString TForm7::Address()
{
    return QStringLiteral(MNEMORA_WEBSITE);
}

QString TForm7::PageTarget()
{
    const QString address = Address();
    // One letter before a colon is a drive, not a scheme.
    if (QUrl(address).scheme().size() > 1 || QDir::isAbsolutePath(address))
        return address;
    const QString installed
        = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(MNEMORA_INSTALLED_DOCS "/") + address);
    if (QFileInfo::exists(installed))
        return QDir::cleanPath(installed);
    return QDir(QStringLiteral(MNEMORA_SOURCE_DIR)).filePath(address);
}

TForm7::TForm7(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TForm7>(), [this] { MakeControlsNow(); })
{
    // Named and captioned from the start, as the controls will name it when they are made.
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral("About"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(394, 204);
    setModal(true);
    ControlColours::setBackground(this, Colours::clBtnHighlight);
}

void TForm7::MakeControlsNow()
{
    ui.unmade()->setupUi(this);
    ControlColours::setText(ui->LblWebsite, Colours::clBlue);
    ui->LblHeading->adjustSize();
    ui->LblWebsite->setText(Address());
    // The link reacts only over its text; a long address is cut at the window's margin.
    ui->LblWebsite->adjustSize();
    if (ui->LblWebsite->width() > LinkMaxWidth)
        ui->LblWebsite->resize(LinkMaxWidth, ui->LblWebsite->height());
    ui->LblWebsite->installEventFilter(this);

    connect(ui->BtnOK, &QPushButton::clicked, this, &TForm7::BtnOKClick);
    // Closed under the pointer, the link is never told that the pointer left.
    connect(this, &QDialog::finished, this, &TForm7::LblWebsiteMouseLeave);
    Accessibility::nameControls(this);
}

void TForm7::setVisible(bool visible)
{
    if (visible)
        ui.make();
    QDialog::setVisible(visible);
}

TForm7::~TForm7() = default;

bool TForm7::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->LblWebsite) {
        if (event->type() == QEvent::Enter) {
            LblWebsiteMouseEnter();
        } else if (event->type() == QEvent::Leave) {
            LblWebsiteMouseLeave();
        } else if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton && ui->LblWebsite->rect().contains(mouse->position().toPoint()))
                LblWebsiteClick();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TForm7::keyPressEvent(QKeyEvent* event)
{
    // FormKeyDown has answered Esc; the dialog's own handling would close a second time.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm7::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ui->BtnOK->setFocus();
}

void TForm7::FormKeyDown(int key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_Escape)
        close();
}

void TForm7::BtnOKClick()
{
    close();
}

void TForm7::LblWebsiteClick()
{
    const QString target = PageTarget();
    if (!Platform::openWithShell(target))
        Platform::error(this,
            QStringLiteral("The page could not be opened:\n%1\n\nNo application is set up to open it.").arg(target));
}

void TForm7::LblWebsiteMouseEnter()
{
    setUnderline(ui->LblWebsite, true);
}

void TForm7::LblWebsiteMouseLeave()
{
    setUnderline(ui->LblWebsite, false);
}
