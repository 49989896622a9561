/*
 * Carries window messages between threads on top of Qt's event queue. Post and Send wrap a message
 * in an event for the one dispatcher object that Start creates; posted messages go on to
 * PumpMessage, sent ones to DispatchToWindow, with the result handed back through a promise. A
 * window's serial is taken on queueing and compared on delivery. Start has to run first: until
 * then Post returns false and Send returns 0.
 */
#include "platform/ui/MessageQueue.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QThread>

#include <atomic>
#include <chrono>
#include <future>

#include "platform/ui/DispatchContext.h"
#include "platform/ui/HandleTable.h"
#include "platform/ui/WindowHost.h"

namespace {

const QEvent::Type kPostedMessage = static_cast<QEvent::Type>(QEvent::registerEventType());
const QEvent::Type kSentMessage = static_cast<QEvent::Type>(QEvent::registerEventType());

struct QueuedMessage : QEvent {
    QueuedMessage(QEvent::Type type, HWND window, std::uint64_t windowSerial, UINT msg, WPARAM w, LPARAM l)
        : QEvent(type), hwnd(window), serial(windowSerial), message(msg), wParam(w), lParam(l)
    {
    }
    HWND hwnd;
    // Tells the window apart from a later one that has the same handle value.
    std::uint64_t serial;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

struct SentMessage : QueuedMessage {
    using QueuedMessage::QueuedMessage;
    // If Qt destroys the event undelivered, the promise breaks and the waiting sender wakes with a
    // future_error.
    std::promise<LRESULT> result;
};

// The window the message was meant for, if it still is the same window.
WindowHost* Target(const QueuedMessage& message)
{
    WindowHost* host = HostFromHandle(message.hwnd);
    return host && host->Serial() == message.serial ? host : nullptr;
}

// Belongs to the thread that ran Start, so Qt calls event() there whichever thread queued the
// message.
class Dispatcher : public QObject {
public:
    bool event(QEvent* event) override
    {
        if (event->type() == kPostedMessage) {
            auto* posted = static_cast<QueuedMessage*>(event);
            if (WindowHost* host = Target(*posted))
                PumpMessage(*host, posted->message, posted->wParam, posted->lParam);
            return true;
        }
        if (event->type() == kSentMessage) {
            auto* sent = static_cast<SentMessage*>(event);
            WindowHost* host = Target(*sent);
            // A window that is gone still gets an answer, 0, so the sender need not wait for the
            // event's destruction.
            sent->result.set_value(host ? DispatchToWindow(*host, sent->message, sent->wParam, sent->lParam) : 0);
            return true;
        }
        return QObject::event(event);
    }
};

std::atomic<Dispatcher*> g_dispatcher{nullptr};

}  // namespace

namespace MessageQueue {

void Start()
{
    if (!g_dispatcher.load())
        g_dispatcher.store(new Dispatcher);  // lives as long as the program
}

bool IsUserInterfaceThread()
{
    Dispatcher* dispatcher = g_dispatcher.load();
    return dispatcher && QThread::currentThread() == dispatcher->thread();
}

bool Post(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    Dispatcher* dispatcher = g_dispatcher.load();
    const auto serial = HandleTable::SerialOf(hwnd);
    if (!dispatcher || !serial)
        return false;
    QCoreApplication::postEvent(dispatcher, new QueuedMessage(kPostedMessage, hwnd, *serial, message, wParam, lParam));
    return true;
}

LRESULT Send(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // On this thread the call is made directly: waiting for a queued event would block the very
    // thread that has to deliver it.
    if (IsUserInterfaceThread()) {
        WindowHost* host = HostFromHandle(hwnd);
        return host ? DispatchToWindow(*host, message, wParam, lParam) : 0;
    }
    Dispatcher* dispatcher = g_dispatcher.load();
    const auto serial = HandleTable::SerialOf(hwnd);
    if (!dispatcher || !serial)
        return 0;
    auto* sent = new SentMessage(kSentMessage, hwnd, *serial, message, wParam, lParam);
    // The future is taken before posting, because postEvent hands the event to Qt, which may have
    // delivered and deleted it by the time the call returns.
    std::future<LRESULT> result = sent->result.get_future();
    QCoreApplication::postEvent(dispatcher, sent);
    // Waits while the user-interface thread lives; a caller holding a lock the
    // user-interface thread waits for would wait for ever, so senders from
    // workers must not hold one.
    while (result.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
        if (!QCoreApplication::instance() || QCoreApplication::closingDown())
            return 0;
    }
    try {
        return result.get();
    } catch (const std::future_error&) {
        return 0;  // the queue was torn down before the message ran
    }
}

}  // namespace MessageQueue
