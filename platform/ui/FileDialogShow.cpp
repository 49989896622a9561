/*
 * Runs Qt's file and folder dialogs for a ModalRequest and answers with the chosen paths, or with
 * IDCANCEL. Both share PrepareDialog for the setup and Chosen for the result, and block until the
 * user is done. The file dialog also reads the initial name and the filter list through the plain
 * path and filter rules.
 */
#include "platform/ui/FileDialogShow.h"

#include <QFileDialog>
#include <QStringList>

#include "platform/ui/CommonFileDialogs.h"
#include "platform/ui/FileStart.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/WindowFrame.h"

namespace {

// Strings are read as UTF-8 here and written as UTF-8 in Chosen, so names with accents survive
// both ways.
QString ToQt(const CString& text)
{
    return QString::fromUtf8(text.c_str());
}

void PrepareDialog(QFileDialog& dialog, const ModalRequest& request)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    ApplyQtDialogFrame(dialog);
    if (!request.caption.IsEmpty())
        dialog.setWindowTitle(ToQt(request.caption));
}

std::vector<CString> Chosen(const QFileDialog& dialog)
{
    std::vector<CString> paths;
    for (const QString& path : dialog.selectedFiles())
        paths.emplace_back(path.toUtf8().toStdString());
    return paths;
}

}  // namespace

ModalAnswer ShowFileDialog(const ModalRequest& request, int* filterIndex)
{
    QFileDialog dialog(ModalOwnerWidget(request.owner));
    PrepareDialog(dialog, request);
    const bool open = request.kind == ModalKind::OpenFile;
    dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // Tested first because ExistingFiles already demands that the files exist. AnyFile, the last
    // case, lets the user type a name that isn't there yet, which saving needs.
    if (open && (request.type & OFN_ALLOWMULTISELECT))
        dialog.setFileMode(QFileDialog::ExistingFiles);
    else if (open && (request.type & OFN_FILEMUSTEXIST))
        dialog.setFileMode(QFileDialog::ExistingFile);
    else
        dialog.setFileMode(QFileDialog::AnyFile);
    // Qt's option switches the question off, so the flag is inverted.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(request.type & OFN_OVERWRITEPROMPT));
    const FileStart start = SplitInitialName(request.initialPath, "");
    if (!start.folder.IsEmpty())
        dialog.setDirectory(ToQt(start.folder));
    if (!start.name.IsEmpty())
        dialog.selectFile(ToQt(start.name));
    std::vector<NameFilter> filters = ParseFileFilter(request.filter);
    const size_t listed = filters.size();
    const int first = FilterForWildcard(filters, start.wildcard);
    // 1 if the wildcard got a filter of its own at the front, else 0. With two listed filters and
    // one added, picking the last gives 2 - 1 = 1, its place in the request's list, and picking
    // the added one gives -1.
    const int added = static_cast<int>(filters.size() - listed);
    QStringList names;
    for (const NameFilter& filter : filters)
        names << ToQt(filter.QtFilter());
    if (!names.isEmpty()) {
        dialog.setNameFilters(names);
        // Without a wildcard first is -1, and the dialog starts with the first filter.
        dialog.selectNameFilter(names[std::max(first, 0)]);
    }
    // A copy, because TrimLeft changes the string: ".txt" becomes "txt".
    CString suffix = request.defaultExtension;
    dialog.setDefaultSuffix(ToQt(suffix.TrimLeft(".")));
    if (dialog.exec() != QDialog::Accepted)
        return ModalAnswer::Button(IDCANCEL);
    // Written only after a confirmed choice; a cancelled dialog leaves the caller's value alone.
    if (filterIndex)
        *filterIndex = static_cast<int>(names.indexOf(dialog.selectedNameFilter())) - added;
    return ModalAnswer::Paths(Chosen(dialog));
}

ModalAnswer ShowFolderDialog(const ModalRequest& request)
{
    QFileDialog dialog(ModalOwnerWidget(request.owner));
    PrepareDialog(dialog, request);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (!request.initialPath.IsEmpty())
        dialog.setDirectory(ToQt(SlashedPath(request.initialPath)));
    if (dialog.exec() != QDialog::Accepted)
        return ModalAnswer::Button(IDCANCEL);
    return ModalAnswer::Paths(Chosen(dialog));
}
