/*
 * Watches all events of the application for the first paint in the main window, then writes the
 * time and size to a file and quits. The report and the quit are both queued calls on the probe,
 * so they run only when events are handled.
 */
#include "platform/ui/StartupProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr const char* kProbeVariable = "DSP_STARTUP_PROBE";

class FirstPaintProbe : public QObject {
public:
    // The application object becomes the parent and so owns the probe, which is why nobody keeps
    // or deletes the pointer.
    FirstPaintProbe(std::string path, std::function<QWidget*()> window)
        : QObject(QCoreApplication::instance()), m_path(std::move(path)), m_window(std::move(window))
    {
    }

    bool eventFilter(QObject* object, QEvent* event) override
    {
        // This filter sees the events of every object, so the cheap type test comes first. It
        // returns false on each path, since true would swallow the event.
        if (event->type() != QEvent::Paint || m_seen)
            return false;
        QWidget* window = m_window();
        auto* widget = qobject_cast<QWidget*>(object);
        if (!window || !widget || widget->window() != window || !widget->isVisible())
            return false;
        // Set before the report is queued, so that further paints arriving meanwhile cannot queue
        // a second one.
        m_seen = true;
        // Queued: the rest of the window paints and reaches the screen first.
        QMetaObject::invokeMethod(this, [this, size = window->size()] { Report(size); }, Qt::QueuedConnection);
        return false;
    }

private:
    void Report(const QSize& size)
    {
        // Taken when the queued call runs, so it includes the painting that was handled before it.
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        if (FILE* file = std::fopen(m_path.c_str(), "w")) {
            std::fprintf(file, "%lld %d %d\n",
                         static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
                         size.width(), size.height());
            std::fclose(file);
        }
        Quit();
    }

    // The start may pump events before the event loop runs, and a quit then
    // would be lost: it waits for the loop.
    void Quit()
    {
        if (QThread::currentThread()->loopLevel() > 0)
            QCoreApplication::exit(0);
        else
            QMetaObject::invokeMethod(this, [this] { Quit(); }, Qt::QueuedConnection);
    }

    std::string m_path;
    std::function<QWidget*()> m_window;
    bool m_seen = false;
};

}  // namespace

void InstallStartupProbe(std::function<QWidget*()> window)
{
    const char* path = std::getenv(kProbeVariable);
    // An empty value counts as unset. The application object must exist by now, since it carries
    // the filter and owns the probe.
    if (!path || !*path || !QCoreApplication::instance())
        return;
    QCoreApplication::instance()->installEventFilter(new FirstPaintProbe(path, std::move(window)));
}
