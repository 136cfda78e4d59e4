#pragma once

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QTextDocument>
#include <QTextEdit>

#include <utility>

// Widgets need a platform: benchmarks run headless unless the shell says
// otherwise. The offscreen platform also warns, for every window shown, about
// what it cannot do; those lines are dropped so the figures stay readable.
// Call before the application object exists.
inline void setUpGuiBenchmark()
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (message.startsWith(QLatin1String("This plugin does not support"))
                || message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
                return;
            if (previous)
                previous(type, context, message);
        });
}

// Counts every event the application delivers while it lives.
class EventCounter : public QObject {
public:
    EventCounter() { QCoreApplication::instance()->installEventFilter(this); }
    ~EventCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
    int take() { return std::exchange(mCount, 0); }

protected:
    bool eventFilter(QObject *, QEvent *) override
    {
        ++mCount;
        return false;
    }

private:
    int mCount = 0;
};

// Processes events until a pass delivers none, so every posted event, expose,
// layout request and repaint that the last action caused has been handled.
// Timers not yet due (a cursor's blink) are left for later.
inline void processUntilIdle()
{
    EventCounter counter;
    for (int pass = 0; pass < 1000; ++pass) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (counter.take() == 0)
            return;
    }
}

// As processUntilIdle, and the pane's document laid out to its end: a text
// edit lays out a long document in steps on a timer, which the wall clock
// would otherwise wait for.
inline void processUntilLaidOut(QTextEdit *pane)
{
    processUntilIdle();
    pane->document()->documentLayout()->documentSize();
    processUntilIdle();
}
