// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/LaunchReport.h"

#include "main/TForm1.h"
#include "ui_TForm1.h"

#include <QEvent>
#include <QMetaObject>

#include <cstdio>
#include <ctime>

namespace {
class FirstItemPaint : public QObject
{
public:
    explicit FirstItemPaint(TForm1* form)
        : QObject(form)
        , m_form(form)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A paint before the load has ended shows no item yet.
        if (event->type() == QEvent::Paint && !m_form->ui->Red_Eng->toPlainText().isEmpty()) {
            watched->removeEventFilter(this);
            // Queued, so that the time is taken once this paint has reached the screen.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    timespec now{};
                    clock_gettime(CLOCK_MONOTONIC, &now);
                    std::fprintf(stderr, "painted %lld.%09ld\n", static_cast<long long>(now.tv_sec), now.tv_nsec);
                    std::fflush(stderr);
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    TForm1* m_form;
};
} // namespace

void LaunchReport::installIfAsked(TForm1* form)
{
    if (qEnvironmentVariableIsEmpty("MNEMORA_LAUNCH_REPORT"))
        return;
    form->ui->Red_Eng->viewport()->installEventFilter(new FirstItemPaint(form));
}
