// The upload page's choices of the preset file and the cover picture.

#include "cloud/UpDownDataDlg.h"
#include "platform/ui/FileDialog.h"

void CUpDownDataDlg::OnBrowseSoundFile()
{
    CFileDialog dialog(TRUE, nullptr, m_presetFileName, OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST,
                       "(*.jssh,*.jsah)|*.jssh;*.jsah|*.*|*.*||", this);
    if (dialog.DoModal() != IDOK)
        return;
    m_pathEdit.SetWindowText(dialog.GetPathName());
    m_soundFileName = dialog.GetFileName();
}

void CUpDownDataDlg::OnBrowsePicture()
{
    // The third pattern has no point: it takes any name ending in jpeg.
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY, "(*.bmp *.jpg *jpeg)|*.bmp;*.jpg;*jpeg|*.*|*.*||");
    if (dialog.DoModal() != IDOK)
        return;
    m_pictureShown = 0;
    m_picture.Unload();
    m_picturePath = dialog.GetPathName();
    m_pictureFileName = dialog.GetFileName();
    m_picture.Load(m_picturePath);
    m_picture.SetPaintRect(&m_pictureRect);
    m_pictureShown = 1;
    Invalidate();
}
