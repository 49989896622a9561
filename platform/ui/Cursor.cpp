#include "platform/ui/Cursor.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <mutex>
#include <vector>

#include "platform/ui/CursorHandles.h"
#include "platform/ui/CursorTarget.h"
#include "platform/ui/SkinLibrary.h"

namespace {

std::vector<QCursor>& Pictures()
{
    static std::vector<QCursor> pictures;
    return pictures;
}

HCURSOR g_current = nullptr;
QPointer<QWidget> g_target;

struct SystemCursor {
    WORD id;
    Qt::CursorShape shape;
};

const SystemCursor kSystemCursors[] = {
    {32512, Qt::ArrowCursor},     {32513, Qt::IBeamCursor},     {32514, Qt::WaitCursor},
    {32515, Qt::CrossCursor},     {32516, Qt::UpArrowCursor},   {32642, Qt::SizeFDiagCursor},
    {32643, Qt::SizeBDiagCursor}, {32644, Qt::SizeHorCursor},   {32645, Qt::SizeVerCursor},
    {32646, Qt::SizeAllCursor},   {32648, Qt::ForbiddenCursor}, {32649, Qt::PointingHandCursor},
};

QWidget* CursorWidget()
{
    if (g_target)
        return g_target;
    return QApplication::widgetAt(QCursor::pos());
}

}  // namespace

HCURSOR CursorHandle(const QCursor& cursor)
{
    std::vector<QCursor>& pictures = Pictures();
    for (size_t i = 0; i < pictures.size(); ++i) {
        if (pictures[i] == cursor)
            return reinterpret_cast<HCURSOR>(i + 1);
    }
    pictures.push_back(cursor);
    return reinterpret_cast<HCURSOR>(pictures.size());
}

QCursor CursorFromHandle(HCURSOR cursor)
{
    const auto index = reinterpret_cast<std::uintptr_t>(cursor);
    const std::vector<QCursor>& pictures = Pictures();
    if (index == 0 || index > pictures.size())
        return QCursor(Qt::BlankCursor);
    return pictures[index - 1];
}

HCURSOR LoadCursor(HINSTANCE, LPCTSTR lpCursorName)
{
    if (!IS_INTRESOURCE(lpCursorName))
        return nullptr;
    const auto id = static_cast<WORD>(reinterpret_cast<std::uintptr_t>(lpCursorName));
    for (const SystemCursor& system : kSystemCursors) {
        if (system.id == id)
            return CursorHandle(QCursor(system.shape));
    }
    const std::optional<QCursor> program = LoadSkinCursor(id);
    return program ? CursorHandle(*program) : nullptr;
}

HCURSOR SetCursor(HCURSOR hCursor)
{
    const HCURSOR previous = g_current;
    g_current = hCursor;
    if (QWidget* widget = CursorWidget())
        ShowCursorOver(*widget, CursorFromHandle(hCursor));
    return previous;
}

HCURSOR GetCursor()
{
    return g_current;
}

HCURSOR CopyCursor(HCURSOR hCursor)
{
    return hCursor;
}

BOOL DestroyCursor(HCURSOR)
{
    return TRUE;
}

CursorTargetScope::CursorTargetScope(QWidget* widget) : m_previous(g_target)
{
    g_target = widget;
}

CursorTargetScope::~CursorTargetScope()
{
    g_target = m_previous;
}

void ShowCursorOver(QWidget& widget, const QCursor& cursor)
{
    widget.setCursor(cursor);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(&widget))
        area->viewport()->setCursor(cursor);
}
