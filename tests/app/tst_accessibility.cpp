// A screen reader can follow the drill: every control of every window has a name, its caption
// or one given for it, and every control that shows a value (a count, a score, an origin) is
// read out with that value, saying what it is in its description.
#include "app/Controls.h"
#include "main/StudyModes.h"
#include "main/TForm1.h"
#include "support/TestSupport.h"
#include "ui_TForm1.h"
#include "ui_TForm5.h"
#include "windows/TForm5.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTest>

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void everyControlHasAName();
    void valuesAreReadAsNames_data();
    void valuesAreReadAsNames();
    void drillBoxesHaveTheirOwnNames();
};

namespace {
bool isControl(const QWidget* w)
{
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QAbstractScrollArea*>(w)
        || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w)
        || qobject_cast<const QProgressBar*>(w) || qobject_cast<const QLabel*>(w);
}

// Labels and panels show a text; pictures show none.
bool showsValue(const QWidget* w)
{
    return qobject_cast<const QLabel*>(w) && !qobject_cast<const TImage*>(w);
}

// What the accessibility bus hands a screen reader.
QString busText(QWidget* w, QAccessible::Text which)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(which) : QStringLiteral("<no interface>");
}

// Every named control of every window, without Qt's own parts (viewports, scroll bars).
QList<QWidget*> controls()
{
    QList<QWidget*> found;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")) && isControl(w))
                found << w;
        }
    }
    return found;
}

QByteArray sampleSources()
{
    QFile sample(QStringLiteral(":/data/SampleSources.txt"));
    return sample.open(QIODevice::ReadOnly) ? sample.readAll() : QByteArray();
}

QString path(const QWidget* w)
{
    return w->window()->objectName() + '.' + w->objectName();
}
} // namespace

void TestAccessibility::everyControlHasAName()
{
    TestSupport::Program program(TestSupport::Program::Options{ true, "*A\r\nx*y\r\nz*w\r\n", true });
    QStringList unnamed;
    for (QWidget* w : controls()) {
        // A value's control may show nothing yet; it still says what it is.
        const bool named = showsValue(w) ? !busText(w, QAccessible::Name).isEmpty()
                || !busText(w, QAccessible::Description).isEmpty()
                                         : !busText(w, QAccessible::Name).isEmpty();
        if (!named)
            unnamed << path(w);
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
}

void TestAccessibility::valuesAreReadAsNames_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("Regular") << "Regular";
    QTest::newRow("Practice") << "Practice";
    QTest::newRow("Test") << "Test";
}

void TestAccessibility::valuesAreReadAsNames()
{
    QFETCH(QString, mode);
    const auto program = TestSupport::startShown(sampleSources());
    QVERIFY(program);
    // "List" is not offered during a test: the window is opened first.
    QTest::mouseClick(Form1->ui->Btn_list, Qt::LeftButton);
    QTRY_VERIFY(Form5->isVisible());
    if (mode != QLatin1String("Regular"))
        StudyModes::chooseMode(mode);

    // The item counter of the sample file, read from outside.
    if (mode == QLatin1String("Regular")) {
        QCOMPARE(busText(Form1->ui->Panel_itemno, QAccessible::Name), QStringLiteral("1 of 14"));
        QCOMPARE(busText(Form1->ui->Panel_itemno, QAccessible::Description), QStringLiteral("Item counter"));
        QCOMPARE(busText(Form5->ui->PnlItem, QAccessible::Name), QStringLiteral("1 / 14"));
    }
    int checked = 0;
    QStringList hidden;
    for (QWidget* w : controls()) {
        if (!showsValue(w))
            continue;
        const QString shown = qobject_cast<QLabel*>(w)->text();
        if (busText(w, QAccessible::Name) != shown)
            hidden << QStringLiteral("%1 reads \"%2\", shows \"%3\"").arg(path(w), busText(w, QAccessible::Name), shown);
        ++checked;
    }
    QVERIFY(checked > 0);
    QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join("; ")));
    for (QWidget* w : { static_cast<QWidget*>(Form1->ui->Panel), static_cast<QWidget*>(Form1->ui->Pnl_right),
             static_cast<QWidget*>(Form1->ui->Pnl_wrong), static_cast<QWidget*>(Form5->ui->PnlItem) })
        QVERIFY2(!busText(w, QAccessible::Description).isEmpty(), qPrintable(path(w)));
}

void TestAccessibility::drillBoxesHaveTheirOwnNames()
{
    TestSupport::Program program(TestSupport::Program::Options{ true, "*A\r\nx*y\r\nz*w\r\n", true });
    QCOMPARE(Form1->ui->Red_Eng->accessibleName(), QStringLiteral("English text"));
    QCOMPARE(Form1->ui->Red_Gk->accessibleName(), QStringLiteral("Greek text"));
    QCOMPARE(Form1->ui->RedSPIonic->accessibleName(), QStringLiteral("Greek typing box"));
    QCOMPARE(Form1->ui->Img_GearsGreen->accessibleName(), QStringLiteral("Settings"));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
