#pragma once
// A preset's way into the cloud catalogue: the preset file and the cover
// picture go up through the upload client, then the catalogue entry names
// both by the keys the uploads returned. Nothing undoes an upload when a
// later step fails; each attempt uploads both files again.

#include "platform/core/CString.h"

class CHttpClient;
class CInternetSession;

struct PresetSubmission {
    CString soundName;  // trimmed on the way out, as is the description
    int brandId = 0;
    int motorcycleId = 0;
    int modelId = 0;
    int styleId = 0;
    int price = 0;
    CString soundPath;      // the file sent
    CString soundFileName;  // the name chosen with Add effects: "Forname", base name and extension
    CString picturePath;
    CString pictureFileName;
    CString description;
};

struct SubmissionKeys {
    CString sound;
    CString picture;
};

enum class SubmissionOutcome { SoundUploadFailed, PictureUploadFailed, AddFailed, Added };

// Errors of the HTTP layer during the catalogue request pass to the caller
// as CInternetException; those of an upload count as a failed upload.
SubmissionOutcome SubmitPreset(CHttpClient& client, CInternetSession& session, const PresetSubmission& submission,
                               SubmissionKeys& keys);
