// The upload page's server lists and its list buttons.

#include "cloud/CloudFailureTexts.h"
#include "cloud/CloudLanguage.h"
#include "cloud/UpDownDataDlg.h"
#include "platform/io/InternetException.h"
#include "platform/ui/MessageBoxes.h"
#include "res/CloudDialogIds.h"

namespace {

// Empties the button, then gives it the names and shows the first.
void ShowNames(CComBoxBtn& button, const CloudList& list)
{
    button.ResetContent();
    for (const CloudListItem& item : list.Items())
        button.AddString(item.name);
    if (!list.IsEmpty())
        button.SetCurSel(0);
}

}  // namespace

void CUpDownDataDlg::QueryLists()
{
    ForgetMotorcycle();
    try {
        ReportFetch(FetchCloudLists(m_session, m_lists), kNoServerConnection.Pick());
    } catch (const CInternetException& e) {
        // The lists read whole before the error stay; the page sets up with them.
        AfxMessageBox(e.GetErrorMessage());
    }
}

void CUpDownDataDlg::ReportFetch(const ListFetch& fetch, const char* noConnectionText)
{
    if (fetch.outcome == ListFetch::Outcome::NoConnection)
        AfxMessageBox(noConnectionText);
    else if (fetch.outcome == ListFetch::Outcome::NoRequest)
        AfxMessageBox(kNoNetworkAddress.Pick());
    if (fetch.malformed)
        AfxMessageBox(ByLanguage("服务器的列表数据无法识别", "The server sent list data that cannot be read"));
}

void CUpDownDataDlg::FillLists()
{
    FillMotorcycles();
    ShowNames(m_brandButton, m_lists.brands);
    ShowNames(m_modelButton, m_lists.models);
    ShowNames(m_styleButton, m_lists.styles);
    m_chargeButton.ResetContent();
    m_chargeButton.AddString(ByLanguage("收费", "charge"));
    m_chargeButton.AddString(ByLanguage("免费", "Free"));
    m_chargeButton.SetCurSel(1);
    OnChargeSelected();
}

void CUpDownDataDlg::FillMotorcycles()
{
    ShowNames(m_motorcycleButton, m_lists.motorcycles);
    m_motorcycleButton.ShowWindow(m_lists.motorcycles.IsEmpty() ? SW_HIDE : SW_SHOW);
}

// A motorcycle resolved for one brand is no motorcycle of another: a brand
// without any sends 0.
void CUpDownDataDlg::ForgetMotorcycle() { m_motorcycleId = 0; }

void CUpDownDataDlg::ClearLists()
{
    m_lists.Free();
    // The chosen picture's path and name stay for the next submission.
    m_picture.Unload();
}

LRESULT CUpDownDataDlg::OnListSelected(WPARAM tag, LPARAM)
{
    if (static_cast<int>(tag) == kUploadBrandTag)
        OnBrandSelected();
    else if (static_cast<int>(tag) == kUploadChargeTag)
        OnChargeSelected();
    // Motorcycle, model and style ids are read from the captions at submission.
    return 0;
}

void CUpDownDataDlg::OnBrandSelected()
{
    if (const auto id = m_lists.brands.IdOf(TextOf(m_brandButton)))
        m_brandId = *id;
    PostMessage(WM_CLOUD_BRAND_CHANGED, static_cast<WPARAM>(m_brandId));
}

void CUpDownDataDlg::OnChargeSelected()
{
    m_priceEdit.SetWindowText("0");
    m_priceEdit.EnableWindow(m_chargeButton.GetCurSel() == 0);
}

LRESULT CUpDownDataDlg::OnBrandChanged(WPARAM brandId, LPARAM)
{
    ForgetMotorcycle();
    m_lists.motorcycles.Free();
    try {
        const ListFetch fetch = FetchMotorcycles(m_session, static_cast<int>(brandId), m_lists.motorcycles);
        ReportFetch(fetch, kNoNetworkAddress.Pick());
        if (fetch.outcome != ListFetch::Outcome::Done)
            return 0;
    } catch (const CInternetException& e) {
        AfxMessageBox(e.GetErrorMessage());
        return 0;
    }
    FillMotorcycles();
    return 0;
}
