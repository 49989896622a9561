/*
 * Packs the arguments into a modal request and lets RunModal obtain the answer, either from an
 * installed answerer or from Qt's file dialog in ShowDialog. Both routes yield a ModalAnswer,
 * which is reduced to one path or an empty text.
 */
#include "platform/ui/OpenFileDialog.h"

#include <QFileDialog>
#include <QStringList>

#include "platform/ui/ModalRun.h"
#include "platform/ui/Wnd.h"

namespace {

// "desc|pattern|desc|pattern||" as Qt's "desc (pattern);;..."; a pair with no
// pattern filters by its description.
QString QtFilter(const CString& filter)
{
    const QStringList parts = QString::fromUtf8(filter.c_str()).split('|');
    QStringList filters;
    // "Text|*.txt;*.log||" splits into "Text", "*.txt;*.log" and two empty parts: the first pair
    // becomes "Text (*.txt *.log)", and the empty description at index 2 ends the loop.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty())
            break;
        const QString pattern = parts[i + 1].isEmpty() ? parts[i] : parts[i + 1];
        filters << parts[i] + " (" + QString(pattern).replace(';', ' ') + ")";
    }
    return filters.join(";;");
}

ModalAnswer ShowDialog(const ModalRequest& request)
{
    const QString path = QFileDialog::getOpenFileName(nullptr, QString::fromUtf8(request.caption.c_str()),
                                                      QString::fromUtf8(request.initialPath.c_str()),
                                                      QtFilter(request.filter));
    if (path.isEmpty())
        return ModalAnswer::Button(IDCANCEL);
    return ModalAnswer::Paths({CString(path.toUtf8().constData())});
}

}  // namespace

CString RunOpenFileDialog(CWnd* owner, const CString& initialPath, const CString& filter, unsigned flags)
{
    ModalRequest request;
    request.kind = ModalKind::OpenFile;
    request.owner = owner ? owner->m_hWnd : nullptr;
    request.type = flags;
    request.initialPath = initialPath;
    request.filter = filter;
    const ModalAnswer answer = RunModal(request, [&] { return ShowDialog(request); });
    // An answerer may give another result than IDCANCEL and still name no path, so the list is
    // checked before front().
    if (answer.result == IDCANCEL || answer.paths.empty())
        return CString();
    return answer.paths.front();
}
