#pragma once
// How the page tests look at a page as a person sees it: a picture left in
// the build tree's artifacts folder, and the controls that do not lie whole
// inside the page.

#include <QDir>
#include <QImage>
#include <QString>

#include <vector>

#include "tests/support/PersonInput.h"

inline void SavePagePicture(const CWnd& page, const char* name)
{
    const QString folder = QStringLiteral(DSP_ARTIFACT_DIR);
    QDir().mkpath(folder);
    person::WidgetOf(page)->grab().toImage().save(folder + "/" + QString::fromUtf8(name) + ".png");
}

// The ids of the shown controls that reach past the page's edges.
inline std::vector<int> ControlsOutside(const CWnd& page)
{
    std::vector<int> outside;
    QWidget* widget = person::WidgetOf(page);
    for (WindowHost* child : ChildHosts(*HostFromHandle(page.GetSafeHwnd()))) {
        QWidget* control = child->Widget();
        if (control->isVisible() && !widget->rect().contains(control->geometry()))
            outside.push_back(CWnd::FromHandle(child->Handle())->GetDlgCtrlID());
    }
    return outside;
}
