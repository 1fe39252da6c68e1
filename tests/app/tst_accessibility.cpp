// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A screen reader can follow the drill: every control of every window has a name, its caption
// or one given for it.
#include "app/Controls.h"
#include "main/TForm1.h"
#include "support/TestSupport.h"
#include "ui_TForm1.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QTest>

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void everyControlHasAName();
    void drillBoxesHaveTheirOwnNames();
};

namespace {
bool isControl(const QWidget* w)
{
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QAbstractScrollArea*>(w)
        || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w)
        || qobject_cast<const QProgressBar*>(w) || qobject_cast<const TImage*>(w) || qobject_cast<const TPanel*>(w);
}

QString caption(const QWidget* w)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text().trimmed();
    return {};
}
} // namespace

void TestAccessibility::everyControlHasAName()
{
    TestSupport::Program program(TestSupport::Program::Options{ true, "*A\r\nx*y\r\nz*w\r\n", true });
    QStringList unnamed;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        for (QWidget* w : window->findChildren<QWidget*>()) {
            // Qt's own parts of a control (viewports, scroll bars) have qt_ names or none.
            if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) || !isControl(w))
                continue;
            if (w->accessibleName().isEmpty() && caption(w).isEmpty())
                unnamed << window->objectName() + '.' + w->objectName();
        }
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
}

void TestAccessibility::drillBoxesHaveTheirOwnNames()
{
    TestSupport::Program program(TestSupport::Program::Options{ true, "*A\r\nx*y\r\nz*w\r\n", true });
    QCOMPARE(Form1->ui->Red_Eng->accessibleName(), QStringLiteral("English text"));
    QCOMPARE(Form1->ui->Red_Gk->accessibleName(), QStringLiteral("Greek text"));
    QCOMPARE(Form1->ui->RedSPIonic->accessibleName(), QStringLiteral("Greek typing box"));
    QCOMPARE(Form1->ui->Panel_itemno->accessibleName(), QStringLiteral("Item counter"));
    QCOMPARE(Form1->ui->Img_GearsGreen->accessibleName(), QStringLiteral("Settings"));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
