#include "platform/ui/SkinPainters.h"

#include <utility>

#include <QThreadPool>

#include "platform/ui/SkinPicture.h"

namespace {

// One worker: Qt keeps its font engines per thread and loads them under one
// process-wide lock, so each further worker loads the captions' fonts again
// and holds up the user-interface thread's own font loading; one has every
// bitmap of the main window drawn long before its first paint.
class Painters : public QThreadPool {
public:
    Painters() { setMaxThreadCount(1); }
};

QThreadPool& Pool()
{
    static Painters pool;  // its end waits for its worker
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
