#include "platform/ui/SocketReadWatcher.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <memory>

#include "platform/io/ReadWatch.h"

namespace {

class SocketReadWatch : public ReadWatch {
public:
    SocketReadWatch(int fd, std::function<void()> onReadable)
        : m_notifier(std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read)), m_onReadable(std::move(onReadable))
    {
        // The callback may destroy this watch: it runs on a copy.
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [callback = m_onReadable] { callback(); });
    }

    // Safe from inside the callback: the notifier goes once its signal is over.
    ~SocketReadWatch() override
    {
        m_notifier->setEnabled(false);
        m_notifier.release()->deleteLater();
    }

private:
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::function<void()> m_onReadable;
};

}  // namespace

void InstallSocketReadWatcher()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    SetReadWatcher([](int fd, std::function<void()> onReadable) -> std::unique_ptr<ReadWatch> {
        return std::make_unique<SocketReadWatch>(fd, std::move(onReadable));
    });
}

void ProcessPendingEvents() { QCoreApplication::processEvents(); }
