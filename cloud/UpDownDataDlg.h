#pragma once
// The cloud window's upload page: the user names a preset, picks the
// vehicles and style it suits from the server's lists, sets free or a price,
// a description, the preset file and a cover picture, and submits it to the
// catalogue. The main view keeps one for the whole run and hands it to the
// cloud window:
//     CUpDownDataDlg m_uploadPage{m_fileNames[NAME_OPEN_SINGLE]};
//     CLoadingAndUpDownDlg m_cloudDlg{m_firmwareFolder, &m_uploadPage};

#include "cloud/CloudListQuery.h"
#include "cloud/CloudUploadPage.h"
#include "cloud/HttpClient.h"
#include "cloud/UploadSubmission.h"
#include "controls/BitButton.h"
#include "controls/ComBoxBtn.h"
#include "controls/PictureEx.h"
#include "controls/PriceEdit.h"
#include "platform/io/InternetSession.h"
#include "platform/ui/CFont.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"

// Posted by the page to itself with the chosen brand's id.
constexpr UINT WM_CLOUD_BRAND_CHANGED = WM_USER + 1001;

class CUpDownDataDlg : public CDialog, public CloudUploadPage {
public:
    // presetFileName: the view's start of its single-preset dialogs (folder
    // "DataFile" with "*.jssh"), where Add effects starts too.
    explicit CUpDownDataDlg(const CString& presetFileName);
    ~CUpDownDataDlg() override;

    BOOL CreatePage(CWnd* container, CLoadingAndUpDownDlg* window) override;
    CDialog& Page() override { return *this; }
    void FocusSoundName() override { m_soundNameEdit.SetFocus(); }
    void ClearLists() override;
    void QueryLists() override;
    void FillLists() override;

    const CloudLists& Lists() const { return m_lists; }
    const SubmissionKeys& Keys() const { return m_keys; }

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    void OnSubmit();
    void OnCancelButton();
    // 1 when every check passes, else 0 after the first failing check's message.
    int Validate();
    // 1 when the catalogue entry was added, else 0 after a failure message.
    int Upload();

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnPaint();
    afx_msg void OnBrowseSoundFile();
    afx_msg void OnBrowsePicture();
    afx_msg LRESULT OnListSelected(WPARAM tag, LPARAM index);
    afx_msg LRESULT OnBrandChanged(WPARAM brandId, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    void SetupControls();
    void SetupListButton(CComBoxBtn& button, UINT bitmap, int tag);
    void OnBrandSelected();
    void OnChargeSelected();
    void FillMotorcycles();
    void ForgetMotorcycle();
    // Shows the fetch's message, if any.
    void ReportFetch(const ListFetch& fetch, const char* noConnectionText);
    // Tab steps name, price (while enabled), path, description; Enter submits.
    bool OnKeyNavigate(const MSG* msg);
    // Shows the message, empties the edit and gives it the focus.
    void RejectField(CEdit& edit, const char* chinese, const char* english, bool focus);
    void ResolveIds();
    PresetSubmission TakeSubmission();

    CEdit m_soundNameEdit;
    CComBoxBtn m_brandButton;
    CComBoxBtn m_motorcycleButton;
    CComBoxBtn m_modelButton;
    CComBoxBtn m_styleButton;
    CComBoxBtn m_chargeButton;
    CPriceEdit m_priceEdit;
    CEdit m_pathEdit;
    CBitButton m_addSoundButton;
    CEdit m_descriptionEdit;
    CPictureEx m_picture;
    CBitButton m_addPictureButton;
    CBitButton m_cancelButton;
    CBitButton m_okButton;
    CFont m_font;

    CInternetSession m_session;
    CloudLists m_lists;
    SubmissionKeys m_keys;
    CHttpClient m_uploadClient;
    int m_brandId = 0;
    int m_motorcycleId = 0;  // 0 from each brand change until a motorcycle of the brand is resolved
    int m_modelId = 0;
    int m_styleId = 0;
    int m_price = 0;
    CString m_soundPath;
    CString m_picturePath;
    CString m_soundName;
    CString m_description;
    CString m_soundFileName;
    CString m_pictureFileName;
    int m_pictureShown = 0;
    CRect m_pictureRect;
    const CString& m_presetFileName;
    CLoadingAndUpDownDlg* m_window = nullptr;
};
