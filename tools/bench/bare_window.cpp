// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// An empty Qt window: what launching any Qt program costs, the measure for Mnemora's own launch.
#include <QApplication>
#include <QMetaObject>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace {
// Says when its first paint has reached the screen, as Mnemora does for its first item.
class Window : public QWidget
{
protected:
    void paintEvent(QPaintEvent*) override
    {
        if (m_reported)
            return;
        m_reported = true;
        QMetaObject::invokeMethod(
            this,
            [] {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::fprintf(stderr, "painted %lld.%09ld\n", static_cast<long long>(now.tv_sec), now.tv_nsec);
                std::fflush(stderr);
            },
            Qt::QueuedConnection);
    }

private:
    bool m_reported = false;
};
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Window window;
    window.setWindowTitle(QStringLiteral("Bare Qt window"));
    window.resize(640, 480);
    window.show();
    return app.exec();
}
