#include "cloud/UploadSubmission.h"

#include <cjson/cJSON.h>

#include <optional>

#include "cloud/CloudReply.h"
#include "cloud/CloudServer.h"
#include "cloud/CloudText.h"
#include "cloud/FormEncoding.h"
#include "cloud/FormRequest.h"
#include "cloud/HttpClient.h"
#include "cloud/UploadChecks.h"
#include "platform/io/InternetSession.h"

namespace {

// The "key" of an accepted upload: a reply with "code" 0 and a string "key".
std::optional<CString> UploadOne(CHttpClient& client, const CString& path, const CString& fileName)
{
    client.SetTarget(CloudServer(), "/upload/uploadPic", CloudPort());
    client.AddTextField("Forname", fileName);
    const char* bytes = nullptr;
    int length = 0;
    if (client.UploadFile(path, "filename", bytes, length) != CHttpClient::kUploadOk)
        return std::nullopt;
    const CloudReply reply(ThroughAnsiCodePage(std::string_view(bytes, static_cast<size_t>(length))));
    if (!reply.Succeeded())
        return std::nullopt;
    const cJSON* key = cJSON_GetObjectItem(reply.Root(), "key");
    if (!cJSON_IsString(key) || !key->valuestring)
        return std::nullopt;
    return CString(key->valuestring);
}

CString Decimal(int value) { return CString::Formatted("%d", value); }

CString Trimmed(CString text) { return text.Trim(); }

std::string CatalogueForm(const PresetSubmission& s, const SubmissionKeys& keys)
{
    const SoundFileParts parts = SplitSoundFileName(s.soundFileName);
    return FormBody({{"sound_name", Trimmed(s.soundName)},
                     {"brand_id", Decimal(s.brandId)},
                     {"motorcycle_id", Decimal(s.motorcycleId)},
                     {"model_id", Decimal(s.modelId)},
                     {"style_id", Decimal(s.styleId)},
                     {"sound_price", Decimal(s.price)},
                     {"sound_path", keys.sound},
                     {"pic_path", keys.picture},
                     {"file_ext", parts.extension},
                     {"file_name", parts.base},
                     {"sound_introduce", Trimmed(s.description)}});
}

bool AddToCatalogue(CInternetSession& session, const std::string& form)
{
    const auto connection = session.GetHttpConnection(CloudServer(), CloudPort());
    if (!connection)
        return false;
    const FormReply reply = SendFormRequest(*connection, "/tuner/sound/addSound", form, false);
    return reply.outcome == FormReply::Outcome::Replied && CloudReply(reply.line).Succeeded();
}

}  // namespace

SubmissionOutcome SubmitPreset(CHttpClient& client, CInternetSession& session, const PresetSubmission& submission,
                               SubmissionKeys& keys)
{
    const auto soundKey = UploadOne(client, submission.soundPath, submission.soundFileName);
    if (!soundKey)
        return SubmissionOutcome::SoundUploadFailed;
    keys.sound = *soundKey;
    const auto pictureKey = UploadOne(client, submission.picturePath, submission.pictureFileName);
    if (!pictureKey)
        return SubmissionOutcome::PictureUploadFailed;
    keys.picture = *pictureKey;
    return AddToCatalogue(session, CatalogueForm(submission, keys)) ? SubmissionOutcome::Added
                                                                     : SubmissionOutcome::AddFailed;
}
