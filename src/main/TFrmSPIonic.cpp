#include "main/TFrmSPIonic.h"

#include "ui_TFrmSPIonic.h"

#include <QPainter>
#include <QHideEvent>
#include <QResizeEvent>
#include <QSvgRenderer>

TFrmSPIonic* FrmSPIonic = nullptr;

const QString TFrmSPIonic::ChartResource = QStringLiteral(":/images/spionic-keymap.svg");

TFrmSPIonic::TFrmSPIonic(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TFrmSPIonic>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window);
    resize(600, 600);
}

TFrmSPIonic::~TFrmSPIonic() = default;

void TFrmSPIonic::FormKeyDown(int key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_Escape)
        close();
}

void TFrmSPIonic::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        emit closed();
}

void TFrmSPIonic::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The chart is drawn afresh at every size, so it stays sharp however far it stretches.
    const QSize size = ui->Image1->size();
    if (size.isEmpty())
        return;
    const qreal ratio = devicePixelRatioF();
    QPixmap picture(size * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    QSvgRenderer chart(ChartResource);
    chart.setAspectRatioMode(Qt::IgnoreAspectRatio);
    chart.render(&painter, QRectF(QPointF(), QSizeF(size)));
    painter.end();
    ui->Image1->setPixmap(picture);
}
