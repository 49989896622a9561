// The upload page's checks and the submission of a preset.

#include "cloud/CloudLanguage.h"
#include "cloud/LoadingAndUpDownDlg.h"
#include "cloud/UpDownDataDlg.h"
#include "cloud/UploadChecks.h"
#include "model/NameFields.h"
#include "platform/io/InternetException.h"
#include "platform/ui/MessageBoxes.h"

namespace {

// The id of the first item named as the button's caption; else the id stays.
void ResolveId(const CloudList& list, const CWnd& button, int& id)
{
    if (const auto found = list.IdOf(TextOf(button)))
        id = *found;
}

}  // namespace

void CUpDownDataDlg::OnSubmit()
{
    if (Validate() == 1 && Upload() == 1 && m_window)
        m_window->Close();
}

void CUpDownDataDlg::OnCancelButton()
{
    if (m_window)
        m_window->Close();
}

int CUpDownDataDlg::Validate()
{
    m_soundName = TextOf(m_soundNameEdit);
    if (IsBlankText(m_soundName)) {
        RejectField(m_soundNameEdit, "音效名不能为空", "The sound name cannot be empty", true);
        return 0;
    }
    if (HasSpecialChars(m_soundName)) {
        RejectField(m_soundNameEdit, "文件名不能包含特殊字符:", "File name cannot contain special characters", true);
        return 0;
    }
    struct ListCheck {
        const CloudList& list;
        const char* chinese;
        const char* english;
    };
    const ListCheck lists[] = {{m_lists.brands, "汽车品牌数据异常", "Car brand data anomalies"},
                               {m_lists.models, "适用机型数据异常", "Applicable type data exception"},
                               {m_lists.styles, "风格数据异常", "Style data exception"}};
    for (const ListCheck& check : lists) {
        if (check.list.IsEmpty()) {
            AfxMessageBox(ByLanguage(check.chinese, check.english));
            return 0;
        }
    }
    struct FieldCheck {
        CEdit& edit;
        const char* chinese;
        const char* english;
    };
    const FieldCheck fields[] = {{m_priceEdit, "价格数据异常", "Price data exception"},
                                 {m_pathEdit, "音效文件数据不能为空", "The sound file data cannot be empty"},
                                 {m_descriptionEdit, "文件介绍不能为空", "File description cannot be empty"}};
    for (const FieldCheck& check : fields) {
        if (IsBlankText(TextOf(check.edit))) {
            RejectField(check.edit, check.chinese, check.english, false);
            return 0;
        }
    }
    if (IsBlankText(m_picturePath)) {
        AfxMessageBox(ByLanguage("商家封面图片不能为空", "Businesses cover picture cannot be empty"));
        return 0;
    }
    return 1;
}

void CUpDownDataDlg::RejectField(CEdit& edit, const char* chinese, const char* english, bool focus)
{
    AfxMessageBox(ByLanguage(chinese, english));
    edit.SetWindowText("");
    if (focus)
        edit.SetFocus();
}

void CUpDownDataDlg::ResolveIds()
{
    ResolveId(m_lists.motorcycles, m_motorcycleButton, m_motorcycleId);
    ResolveId(m_lists.brands, m_brandButton, m_brandId);
    ResolveId(m_lists.models, m_modelButton, m_modelId);
    ResolveId(m_lists.styles, m_styleButton, m_styleId);
}

PresetSubmission CUpDownDataDlg::TakeSubmission()
{
    m_soundName = TextOf(m_soundNameEdit);
    ResolveIds();
    m_price = PriceFromText(TextOf(m_priceEdit));
    m_soundPath = TextOf(m_pathEdit);
    m_description = TextOf(m_descriptionEdit);
    return {.soundName = m_soundName,
            .brandId = m_brandId,
            .motorcycleId = m_motorcycleId,
            .modelId = m_modelId,
            .styleId = m_styleId,
            .price = m_price,
            .soundPath = m_soundPath,
            .soundFileName = m_soundFileName,
            .picturePath = m_picturePath,
            .pictureFileName = m_pictureFileName,
            .description = m_description};
}

int CUpDownDataDlg::Upload()
{
    SubmissionOutcome outcome;
    try {
        outcome = SubmitPreset(m_uploadClient, m_session, TakeSubmission(), m_keys);
    } catch (const CInternetException& e) {
        AfxMessageBox(e.GetErrorMessage());
        return 0;
    }
    switch (outcome) {
    case SubmissionOutcome::SoundUploadFailed:
        AfxMessageBox(ByLanguage("上传音效文件失败", "Upload audio file failed"));
        return 0;
    case SubmissionOutcome::PictureUploadFailed:
        AfxMessageBox(ByLanguage("上传封面图片失败", "Upload cover picture failed"));
        return 0;
    case SubmissionOutcome::AddFailed:
        AfxMessageBox(ByLanguage("添加音效数据失败", "Add audio data failed"));
        return 0;
    case SubmissionOutcome::Added:
        AfxMessageBox(ByLanguage("添加音效数据成功", "Added sound data success"));
        return 1;
    }
    return 0;
}
