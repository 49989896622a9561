#include "platform/ui/SkinPainters.h"

#include <algorithm>
#include <utility>

#include <QThread>
#include <QThreadPool>

#include "platform/ui/SkinPicture.h"

namespace {

// One core is left to the user-interface thread, which draws too; beyond a
// few workers the font database's own lock is what they would wait on.
constexpr int kMostWorkers = 4;

class Painters : public QThreadPool {
public:
    Painters() { setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, kMostWorkers)); }
};

QThreadPool& Pool()
{
    static Painters pool;  // its end waits for its workers
    return pool;
}

}  // namespace

void DrawAhead(std::shared_ptr<SkinPicture> picture)
{
    Pool().start([picture = std::move(picture)] { picture->DrawUnlessStarted(); });
}

void WaitForSkinPainters()
{
    Pool().waitForDone();
}
