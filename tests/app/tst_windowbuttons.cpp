// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A window that cannot grow offers no maximise button, and a window that can still does. Asked
// on a real X display under openbox (both started by tools/with-x-display): what the program
// tells every window manager in the Motif hints, and what openbox then allows in
// _NET_WM_ALLOWED_ACTIONS.
#include "collections/TForm10.h"
#include "collections/TForm8.h"
#include "collections/TForm9.h"
#include "main/TForm1.h"
#include "main/TForm3.h"
#include "main/TForm6.h"
#include "main/TFrmSPIonic.h"
#include "support/TestSupport.h"
#include "ui_TForm5.h"
#include "windows/TForm2.h"
#include "windows/TForm5.h"
#include "windows/TForm7.h"

#include <QColorDialog>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

class TestWindowButtons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void maximiseOnlyWhereAWindowCanGrow_data();
    void maximiseOnlyWhereAWindowCanGrow();
    void aWidthChangeKeepsTheListFixed();
};

namespace {
// One property of a window as the X server holds it, in xprop's words; empty while unset.
QString xProperty(WId window, const char* name)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), { QStringLiteral("-id"), QString::number(window), QString::fromLatin1(name) });
    if (!xprop.waitForFinished(5000))
        return {};
    const QString text = QString::fromLocal8Bit(xprop.readAllStandardOutput()).trimmed();
    return text.contains(QLatin1String("not found")) || !text.contains('=') ? QString() : text;
}

// What a window manager that goes by the Motif hints lets the user do: resize, maximise, and
// the resize handles and maximise button of the frame. Unset fields allow everything; a set
// "all" bit turns the other bits into exceptions.
struct MotifOffer
{
    bool resize = true, maximise = true, handles = true, maximiseButton = true;
};

MotifOffer motifOffer(const QString& property)
{
    QList<uint> v;
    for (const QString& field : property.section('=', 1).split(','))
        v << field.trimmed().toUInt(nullptr, 16);
    MotifOffer offer;
    if (v.size() < 3)
        return offer;
    const auto allows = [](uint field, uint bit) { return (field & 1) ? !(field & bit) : bool(field & bit); };
    if (v[0] & 1) {
        offer.resize = allows(v[1], 0x02);
        offer.maximise = allows(v[1], 0x10);
    }
    if (v[0] & 2) {
        offer.handles = allows(v[2], 0x04);
        offer.maximiseButton = allows(v[2], 0x40);
    }
    return offer;
}

QByteArray sampleSources()
{
    QFile sample(QStringLiteral(":/data/SampleSources.txt"));
    return sample.open(QIODevice::ReadOnly) ? sample.readAll() : QByteArray();
}

QWidget* windowNamed(const QString& name)
{
    const QHash<QString, QWidget*> windows{ { "Form1", Form1 }, { "Form2", Form2 }, { "Form3", Form3 },
        { "Form5", Form5 }, { "Form6", Form6 }, { "Form7", Form7 }, { "Form8", Form8 }, { "Form9", Form9 },
        { "Form10", Form10 }, { "FrmSPIonic", FrmSPIonic } };
    return windows.value(name);
}

// Shows the window and waits until openbox manages it; its allowed actions, or empty.
QString shownAndManaged(QWidget* window)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return {};
    QString actions;
    const auto managed = [&] { return !(actions = xProperty(window->winId(), "_NET_WM_ALLOWED_ACTIONS")).isEmpty(); };
    return QTest::qWaitFor(managed, 5000) ? actions : QString();
}
} // namespace

void TestWindowButtons::initTestCase()
{
    if (qEnvironmentVariableIsSet("MNEMORA_NO_X_DISPLAY"))
        QSKIP(qPrintable(qEnvironmentVariable("MNEMORA_NO_X_DISPLAY")));
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty(), "xprop (x11-utils) is needed");
}

void TestWindowButtons::maximiseOnlyWhereAWindowCanGrow_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("canGrow");
    for (const char* name : { "Form1", "Form2", "Form3", "Form5", "Form6", "Form7", "Form8", "Form10" })
        QTest::newRow(name) << name << false;
    // Qt's own boxes: a message box fixes its size only while it shows, a colour dialog by its
    // layout.
    QTest::newRow("message box") << "message box" << false;
    QTest::newRow("colour dialog") << "colour dialog" << false;
    for (const char* name : { "Form9", "FrmSPIonic" })
        QTest::newRow(name) << name << true;
}

void TestWindowButtons::maximiseOnlyWhereAWindowCanGrow()
{
    QFETCH(QString, window);
    QFETCH(bool, canGrow);
    const auto program = TestSupport::startShown(sampleSources());
    QVERIFY(program);
    QMessageBox box(
        QMessageBox::Information, QStringLiteral("Mnemora"), QStringLiteral("A notice"), QMessageBox::Ok, Form1);
    QColorDialog colours(Qt::red, Form1);
    colours.setOption(QColorDialog::DontUseNativeDialog);
    QWidget* form = window == QLatin1String("message box") ? &box
        : window == QLatin1String("colour dialog")         ? &colours
                                                           : windowNamed(window);
    QVERIFY(form);
    const QString actions = shownAndManaged(form);
    QVERIFY2(!actions.isEmpty(), "openbox never managed the window");
    QCOMPARE(form->minimumSize() != form->maximumSize(), canGrow);

    // openbox goes by the size hints.
    QCOMPARE(actions.contains(QLatin1String("_NET_WM_ACTION_MAXIMIZE_HORZ")), canGrow);
    QCOMPARE(actions.contains(QLatin1String("_NET_WM_ACTION_MAXIMIZE_VERT")), canGrow);
    QCOMPARE(actions.contains(QLatin1String("_NET_WM_ACTION_RESIZE")), canGrow);
    if (canGrow)
        return;
    // Others go by the Motif hints, which must say the same.
    const QString motif = xProperty(form->winId(), "_MOTIF_WM_HINTS");
    const MotifOffer offer = motifOffer(motif);
    QVERIFY2(!offer.resize, qPrintable(motif));
    QVERIFY2(!offer.maximise, qPrintable(motif));
    QVERIFY2(!offer.handles, qPrintable(motif));
    QVERIFY2(!offer.maximiseButton, qPrintable(motif));
}

void TestWindowButtons::aWidthChangeKeepsTheListFixed()
{
    const auto program = TestSupport::startShown(sampleSources());
    QVERIFY(program);
    QVERIFY(!shownAndManaged(Form5).isEmpty());
    const int width = Form5->width();
    QTest::mouseClick(Form5->ui->BtnVertWidth, Qt::LeftButton);
    QTRY_VERIFY(Form5->width() != width);
    QCOMPARE(Form5->minimumSize(), Form5->maximumSize());
    const QString motif = xProperty(Form5->winId(), "_MOTIF_WM_HINTS");
    QVERIFY2(!motifOffer(motif).maximise && !motifOffer(motif).resize, qPrintable(motif));
    QTRY_VERIFY(!xProperty(Form5->winId(), "_NET_WM_ALLOWED_ACTIONS").contains(QLatin1String("MAXIMIZE")));
}

QTEST_MAIN(TestWindowButtons)
#include "tst_windowbuttons.moc"
